/*
 * In each step of the ride, the clip, the sound and the injuries follow from isPushing, which the
 * two buttons set, and from the velocity of the sled. A plunge while pushing raises doFail, which
 * ride then shows, clears and checks for a loss. The tilt of the sled is limited in the same step.
 */
#include "games/catch/sled_ride.h"

#include "engine/animation/clip_player.h"
#include "engine/base/plane.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/stars.h"

namespace {

/// Hands the contacts of its object to the level.
class ContactRelay : public Component {
public:
    COMPONENT(ContactRelay, Component)

    Callback<const Contact&> onBegin, onEnd;

protected:
    // Neither callback is tested before the call, so Init sets both as soon as it has added the
    // relay.
    void whenContactBegins(const Contact& contact) override { onBegin(contact); }
    void whenContactEnds(const Contact& contact) override { onEnd(contact); }
};

} // namespace

REGISTER_COMPONENT(ContactRelay);
REGISTER_COMPONENT(GameBobsley);

void GameBobsley::correctParams() {
    const float rate = simpleRate(3);
    // At a rate of 1, 3 allowed injuries become 5, failSpeed is halved, and a distance of 1000
    // shrinks to 600.
    maxFailCount = roundHalfEven(maxFailCount + 2 * rate);
    failSpeed *= 1 - 0.5f * rate;
    maxDist = roundHalfEven(maxDist * (1 - 0.4f * rate));
}

/// Three kinds of hill at first, and all of them from half way on.
int GameBobsley::hardestHill(float share, int lastIndex) const {
    return roundHalfEven(std::min(2 * share, 1.0f) * lastIndex + 2);
}

void GameBobsley::Init() {
    SledGame::Init();
    // The starting rotation is both the zero for measuring tilt and the first one that can be
    // restored.
    baseRunnerRotation = lastRunnerRotation = runner->object().localRotation();
    buttonRide = findWithNameDeep("button-up");
    buttonPush = findWithNameDeep("button-down");
    Menu::attachTapAction(buttonRide, duringPlay(&GameBobsley::onRide));
    Menu::attachTapAction(buttonPush, duringPlay(&GameBobsley::onPush));
    if (const auto hints = Scene::findAllByTag("HELPER"); !hints.empty())
        helper = hints.front();

    const auto relay = runner->object().add<ContactRelay>();
    relay->onBegin = {this, &GameBobsley::onRunnerCollisionEnter};
    relay->onEnd = {this, &GameBobsley::onRunnerCollisionExit};
}

void GameBobsley::onRide() {
    runnerDown(true);
    isPushing = false;
}

void GameBobsley::onPush() {
    runnerDown(false);
    isPushing = true;
}

void GameBobsley::ride() {
    updateState();
    correctRunner();
    // Has to read doFail before the next line clears it, so the explosion shows only in steps with
    // an injury.
    runnerExplosion->setActive(doFail);
    if (!std::exchange(doFail, false))
        return;
    // Comes before currStars, which reads the count from the bar.
    showLivesLeft();
    if (currStars() == 0)
        lose();
}

void GameBobsley::updateState() {
    if (!isPushing) {
        startClip(clipRide);
        startAudio(audioRide, State::RIDE);
    } else if (isPlunging()) {
        startClip(clipFall);
        startAudio(audioFall, State::FALL);
        // Injuries grow with time, in fractions: at a failSpeed of 0.5, two seconds of plunging
        // cost one. Riding down the same slope costs nothing here.
        failCount += deltaTime() * failSpeed;
        doFail = true;
    } else {
        startClip(clipPush);
        startAudio(audioPush, State::PUSH);
    }
    if (helper)
        updateHelper();
}

bool GameBobsley::isPlunging() const {
    constexpr float steep = 30; // Degrees.
    const Vec2 velocity = runner->velocity;
    // The absolute value makes the angle the same to the left and to the right. With a top speed
    // of 500, (-150, -120) is a plunge at about 39 degrees, but (-300, -120) is too flat at about
    // 22.
    return -velocity.y > runnerMaxSpeed / 5 && angleOf(glm::abs(velocity)) > steep;
}

void GameBobsley::startClip(const Clip& clip) {
    // The clip is stored and compared in one go, so it starts on a change and not anew in every
    // step.
    if (std::exchange(currClip, clip) != clip)
        PlayAnimation(runner->object().getOrAdd<ClipPlayer>(), clip);
}

void GameBobsley::startAudio(const std::vector<Sound>& clips, State state) {
    // currState changes only when a sound starts. An empty list leaves it as it was, and
    // updateHelper depends on it.
    if (clips.empty() || (IsAudioPlaying() && state == currState))
        return;
    playAudio(clips);
    currState = state;
}

void GameBobsley::updateHelper() {
    // helperState is 1 while the helper points at the push button, and 0 when it points at the
    // other or is hidden. On the way down it moves to the ride button only if it was at the push
    // button before, and riding hides it.
    if (runner->velocity.y >= 0) {
        if (currState != State::PUSH && helperState != 1)
            pointAt(buttonPush);
    } else if (currState == State::RIDE) {
        helper->setActive(false);
        helperState = 0;
    } else if (helperState == 1) {
        pointAt(buttonRide);
    }
}

void GameBobsley::pointAt(Ref<Object> button) {
    helper->setActive(true);
    helper->setX(button->position().x);
    helperState = button == buttonPush ? 1 : 0;
}

void GameBobsley::correctRunner() {
    constexpr float mostTilt = 45; // Degrees.
    Object& sled = runner->object();
    if (angleBetween(baseRunnerRotation, sled.localRotation()) <= mostTilt) {
        lastRunnerRotation = sled.localRotation();
    } else {
        sled.setLocalRotation(lastRunnerRotation);
        // Without this, the remaining spin would tip the sled over again at once.
        runner->angularVelocity = {};
    }
}

/// By the injuries as they were last shown.
int GameBobsley::currStars() {
    // The bar holds what is left: with 5 allowed and 3.4 shown, 1.6 rounds to 2 mistakes.
    return starsForMistakes(roundHalfEven(maxFailCount - progressFail->GetCount()), maxFailCount);
}
