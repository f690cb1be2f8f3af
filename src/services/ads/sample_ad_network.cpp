/*
 * Plays the part of an advertising network: it answers through the usual callbacks but builds its
 * ads from local templates. Loading a banner or an ad, and showing a full-screen ad, return first
 * and report in the game's next frame through `later`, and the static switches decide the outcome.
 * A full-screen ad goes from `load` to the caller, whose `show` opens it as a `Showing` takeover;
 * that object counts the time, looks for releases and reports back to the ad. Shared pointers keep
 * banners and ads alive until their queued events have run.
 */
#include "services/ads/sample_ad_network.h"

#include "engine/base/resets.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/takeover.h"
#include "engine/ui/canvas.h"
#include "services/ads/banner_ad_network.h"

REGISTER_COMPONENT(SampleAdNetwork);

namespace {

const AdError noFill{1, "there is no advertisement for this unit"};
const AdError cannotOpen{2, "the advertisement could not be opened"};

const Resets::Entry nothingGoesWrong(Resets::Stage::game, [] {
    SampleAdNetwork::neverStarts = SampleAdNetwork::loadsFail = SampleAdNetwork::showsFail = false;
});

/// In the game's next frame.
void later(Component& network, std::function<void()> event) {
    // Putting off even an answer that is already known lets the caller finish first, for instance
    // store the banner it was given, before an event arrives.
    network.after(0, std::move(event));
}

/// Makes the banner's picture as high as the room that the layout keeps for it.
class SampleBannerLayout : public Component {
public:
    COMPONENT(SampleBannerLayout, Component)

protected:
    void whenStarted() override { fit(); }
    void eachFrame() override { fit(); }

private:
    void fit() {
        // The room is in screen pixels and the canvas turns it into units: 150 pixels at 100
        // pixels per unit are 1.5 units, so a widget 3 units high is scaled by 0.5 and placed at
        // 0.75. Doing this in each frame follows a changed window.
        const float height = BannerAdNetwork::getBannerH() / object().getUpwards<Canvas>()->pixelsPerUnit();
        const float scale = height / object().get<WidgetRect>()->size.y;
        object().setLocalScale({scale, scale, 1});
        object().setLocalY(height / 2);
    }
};

class SampleBanner : public AdBannerView, public std::enable_shared_from_this<SampleBanner> {
public:
    explicit SampleBanner(Component& network) : network(&network) {}

    void load(const AdRequest&) override {
        // `shared_from_this` needs a `shared_ptr` as owner, which `createBanner` provides.
        // `loadsFail` is read when the event runs, not when the load is requested.
        later(*network, [self = shared_from_this()] {
            if (SampleAdNetwork::loadsFail)
                self->onFailedToLoad(noFill);
            else
                self->onLoaded();
        });
    }

    void show() override {
        if (!view)
            view = Templates::create("ads/sample-banner", network->object());
    }

    void hide() override {
        if (view)
            view->destroy();
    }

private:
    Ref<Component> network;
    Ref<Object> view;
};

/// Where a finger or the mouse was let go in this frame.
std::optional<Vec2> release() {
    // Fingers come before the mouse, and the first that ended counts. Without a release the result
    // is empty.
    for (const Finger& finger : Input::fingers())
        if (finger.phase == Finger::Phase::ended)
            return finger.position;
    return Input::mouseWentUp() ? std::optional(Input::mousePosition()) : std::nullopt;
}

/// An ad on the screen. It ends on a release, so that the game never sees the finger that closed it.
class Showing : public Takeover {
public:
    Showing(Component& network, std::shared_ptr<FullScreenAd> ad, Ref<Object> view, Callback<double> onReward)
        : network(&network), ad(std::move(ad)), view(view), onReward(std::move(onReward)) {}

    bool step(float realSeconds) override {
        watched += realSeconds;
        // Checked before the close button, so a release in the very frame that completes the time
        // still earns the reward: 4.99 + 0.02 seconds is 5.01, past the 5 needed. An empty
        // callback means that there is nothing to earn.
        if (onReward && watched >= SampleAdNetwork::secondsToReward)
            giveReward();
        if (isReleasedOn("ad-close") || Input::keyWentDown(Key::back)) {
            view->destroy();
            // The event holds the ad rather than this object, which need not outlive the `false`
            // returned below.
            later(*network, [ad = ad] { ad->onClosed(); });
            return false;
        }
        if (isReleasedOn("ad-picture"))
            later(*network, [ad = ad] { ad->onClicked(); });
        return true;
    }

    void draw(DrawList& list) override { Renderer::addScene(list); }

private:
    void giveReward() {
        view->find("ad-reward")->setActive(true);
        // Emptying `onReward` keeps the reward to a single one, although `watched` stays above the
        // limit in the frames that follow.
        later(*network, [reward = std::exchange(onReward, {})] { reward(SampleAdNetwork::rewardAmount); });
    }

    bool isReleasedOn(std::string_view name) const {
        // The release is in screen coordinates, so the camera and then the part bring it into the
        // space of the part's own rectangle. The template must contain a part of the name asked
        // for.
        const auto point = release();
        const Ref<Object> part = view->find(name);
        return point &&
               WidgetRect::of(*part).contains(part->toLocal(Camera::current()->screenToWorld(*point)));
    }

    Ref<Component> network;
    std::shared_ptr<FullScreenAd> ad;
    Ref<Object> view;
    Callback<double> onReward;
    float watched = 0;
};

class SampleAd : public FullScreenAd, public std::enable_shared_from_this<SampleAd> {
public:
    SampleAd(Component& network, std::string unit, std::string look)
        : network(&network), unit(std::move(unit)), look(std::move(look)) {}

    bool canShow() const override { return !used; }
    std::string responseInfo() const override { return "a sample for the unit " + unit; }

    void show(Callback<double> onReward) override {
        // Marked at the call, not at the opening: of two calls in one frame, the first gets false
        // and opens, the second gets true and ends in `cannotOpen`. A show that fails uses the ad
        // up too.
        const bool usedBefore = std::exchange(used, true);
        later(*network, [self = shared_from_this(), usedBefore, onReward] {
            if (usedBefore || SampleAdNetwork::showsFail)
                self->onFailedToOpen(cannotOpen);
            else
                self->open(onReward);
        });
    }

private:
    void open(Callback<double> onReward) {
        const Ref<Object> view = Templates::create(look, network->object());
        Takeover::begin(std::make_unique<Showing>(*network, shared_from_this(), view, std::move(onReward)));
        onOpened();
    }

    Ref<Component> network;
    std::string unit;
    std::string look; ///< A template.
    bool used = false;
};

REGISTER_COMPONENT(SampleBannerLayout);

} // namespace

void SampleAdNetwork::start(Callback<const std::string&> onComplete) {
    // With the switch on, the caller hears nothing at all, not even an error.
    if (!neverStarts)
        later(*this, [onComplete] { onComplete("the sample ad network is ready"); });
}

std::shared_ptr<AdBannerView> SampleAdNetwork::createBanner(const std::string&) {
    return std::make_shared<SampleBanner>(*this);
}

void SampleAdNetwork::loadInterstitial(const std::string& unit, const AdRequest&, OnLoad onLoad) {
    load(std::make_shared<SampleAd>(*this, unit, "ads/sample-interstitial"), std::move(onLoad));
}

void SampleAdNetwork::loadRewarded(const std::string& unit, const AdRequest&, OnLoad onLoad) {
    load(std::make_shared<SampleAd>(*this, unit, "ads/sample-rewarded"), std::move(onLoad));
}

void SampleAdNetwork::load(std::shared_ptr<FullScreenAd> ad, OnLoad onLoad) {
    // The caller gets either an ad without an error or an error without an ad.
    later(*this, [ad, onLoad] {
        if (loadsFail)
            onLoad(nullptr, noFill);
        else
            onLoad(ad, std::nullopt);
    });
}
