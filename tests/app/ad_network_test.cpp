/*
 * Runs the game without a screen against a sample ad network and checks when banners,
 * interstitials and rewarded videos appear and what their callers are told. The fixture turns
 * advertising on, starts with made-up ad ids and keeps the newest provider; tests then move time
 * on through the hand and look for objects by name. Static switches on the sample network make
 * loading, showing or starting fail. Two tests do without the fixture: one for the defaults and
 * one for the banner's height.
 */
#include "engine/base/time.h"
#include "engine/net/download.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"
#include "playing/screens.h"
#include "screens/level_message.h"
#include "services/ads/banner_ad_network.h"
#include "services/ads/sample_ad_network.h"
#include "services/sample_server.h"

using testing::ElementsAre;

namespace {

bool shows(const char* name) {
    return bool(Scene::findByName(name));
}

class AdNetworkProvider : public SampleServerTest {
protected:
    // The configuration and the ids must be in place before startWith. The provider is taken from
    // the end of the list afterwards, and a few frames pass so that it can begin its work.
    void start() {
        configure("advertising: true");
        RecordAds ads;
        ads.id_AdNetwork_Android_banner = "banner";
        ads.id_AdNetwork_Android_interstitial = "interstitial";
        ads.id_AdNetwork_Android_rewarded = "rewarded";
        startWith(ads);
        provider = BANNER::providers->back();
        hand.wait(0.1f);
    }

    BANNER::OnResult noteResult() {
        return BANNER::OnResult::unowned([this](BannerResult result) { results.push_back(result); });
    }

    /// Opens the level afresh, and tells whether an interstitial comes before it.
    bool levelBringsAnAd() {
        // A level left over from an earlier call is removed first, so that the message opens a new
        // one.
        if (Game::currGame)
            Game::currGame->Delete();
        ObjBase::SendMessageUp(messageToOpen(LEVELS::GetLevel(0)->id));
        hand.wait(0.2f);
        return shows("sample-ad");
    }

    // Waits until a point on the real clock, not for a length of time: at 3.1 seconds,
    // waitTill(14) waits 10.9. Time spent on taps and cards in between therefore does not shift
    // the later checks.
    void waitTill(float realSeconds) { hand.wait(realSeconds - Time::real()); }

    Ref<BANNER> provider;
    std::vector<BannerResult> results;
};

} // namespace

TEST(Advertising, ByDefaultNothingShowsAndNoConnectionIsOpened) {
    Hand hand;
    // Checked after each frame, so an ad that flashes up briefly during the forty seconds or on
    // the way into the level fails the test too.
    hand.afterFrame = [] { ASSERT_FALSE(shows("strip") || shows("sample-banner") || shows("sample-ad")); };
    Scene::open("index");
    hand.wait(40);
    hand.tap("slot-1");
    hand.awaitCard("MENU-INTRO");
    EXPECT_EQ(BANNER::getSize(), Vec2(0));
    EXPECT_EQ(Download::networkRequestCount(), 0);
}

TEST(Advertising, TheNetworksBannerIsAsHighAsSuitsTheScreen) {
    Headless::get().screen.density = 2 * 164.83f;
    // The pairs sit on both sides of each step: 800 and 801, 1440 and 1441. Halved, as the density
    // is doubled, they read 32 up to a height of 400, 50 up to 720 and 90 above.
    for (const auto& [screenHeight, bannerHeight] :
         {std::pair{800, 64}, {801, 100}, {1440, 100}, {1441, 180}}) {
        Headless::get().resize(2000, screenHeight);
        EXPECT_FLOAT_EQ(BannerAdNetwork::getBannerH(), bannerHeight);
    }
}

TEST_F(AdNetworkProvider, AnInterstitialComesBeforeALevelAtItsPace) {
    start();
    waitTill(14);
    EXPECT_FALSE(levelBringsAnAd());
    waitTill(15);
    EXPECT_TRUE(levelBringsAnAd());
    hand.tap("ad-picture");
    hand.wait(3);
    // The ad is still in front after its picture was tapped and three seconds have passed; only
    // closing it lets the level's card come.
    EXPECT_FALSE(shows("MENU-INTRO"));
    hand.tap("ad-close");
    hand.awaitCard("MENU-INTRO");

    waitTill(44);
    EXPECT_FALSE(levelBringsAnAd());
    // About thirty seconds after the first ad opened, but only some 27 after it closed, so the
    // pause does not run from the closing. The refused try at 44 does not start it afresh either.
    waitTill(45.2f);
    EXPECT_TRUE(levelBringsAnAd());
}

TEST_F(AdNetworkProvider, NothingHappensToALevelUnderAnAd) {
    start();
    const Ref<Game> level = startLevel("scene-1");
    const LogCapture log;
    const float stoppedAt = level->now();
    BANNER::ShowInterstitial(noteResult());
    hand.wait(300);
    hand.tap("button-pause"); // It lies under the close button.
    hand.wait(0.1f);
    // The level's clock has stood still through 300 seconds of the ad. The tolerance leaves room
    // for the few frames before it opens and after it closes.
    EXPECT_NEAR(level->now(), stoppedAt, 0.3);
    EXPECT_TRUE(level->isPlaying());
    EXPECT_THAT(results, ElementsAre(BannerResult::Complete));
    EXPECT_EQ(log.count("OnAdOpenedInterstitial"), 1);
}

TEST_F(AdNetworkProvider, AFailedShowIsAnsweredAndAFailedLoadWaitsToBeAskedAgain) {
    start();
    SampleAdNetwork::showsFail = SampleAdNetwork::loadsFail = true;
    BANNER::ShowInterstitial(noteResult());
    hand.wait(18);
    EXPECT_THAT(results, ElementsAre(BannerResult::None));

    SampleAdNetwork::showsFail = SampleAdNetwork::loadsFail = false;
    // Loading works again, but a minute passes without a new interstitial: after a failed load it
    // takes a request to get one.
    hand.wait(60);
    EXPECT_FALSE(BANNER::HasInterstitial());
    BANNER::RequestInterstitial();
    ASSERT_TRUE(hand.waitUntil(BANNER::HasInterstitial, 1));

    results.clear();
    // The second call comes while the first ad is still due, so it is turned down with None at
    // once. That is why None stands before Complete in the results.
    provider->showInterstitial(noteResult());
    provider->showInterstitial(noteResult());
    tapWhenShown(hand, "ad-close");
    hand.wait(1);
    EXPECT_THAT(results, ElementsAre(BannerResult::None, BannerResult::Complete));
}

TEST_F(AdNetworkProvider, ARewardIsForWatchingToTheEnd) {
    start();
    EXPECT_FALSE(BANNER::HasRewardedVideo());
    std::vector<int> rewards;
    // Presses back after the given time, then waits long enough for the answer to arrive before
    // the next video is asked for.
    const auto watch = [&](float seconds) {
        provider->showRewardedVideo(
            BANNER::OnReward::unowned([&](BannerResult, int n) { rewards.push_back(n); }));
        hand.wait(seconds);
        hand.key(Key::back);
        hand.wait(26);
    };
    watch(6);
    watch(4);
    SampleAdNetwork::showsFail = true;
    watch(6);
    // Back after 6 seconds still earns 10, back after 4 earns nothing, and a video that fails to
    // show is answered with 0 instead of silence.
    EXPECT_THAT(rewards, ElementsAre(10, 0, 0));
}

TEST_F(AdNetworkProvider, AFailedBannerIsLoadedAgainAndAHiddenOneStaysHidden) {
    // Set before start, so that the very first load fails as well.
    SampleAdNetwork::loadsFail = true;
    start();
    const LogCapture log;
    hand.wait(11);
    EXPECT_EQ(log.count("FAILED RECEIVE"), 2);
    SampleAdNetwork::loadsFail = false;
    hand.wait(7);
    // The banner has had time to load by now, yet it must not appear until ShowBanner is called. A
    // tenth of a second is then enough to show it.
    EXPECT_FALSE(shows("sample-banner") || BANNER::IsBannerVisible());

    BANNER::ShowBanner();
    hand.wait(0.1f);
    EXPECT_TRUE(shows("sample-banner"));
    BANNER::HideBanner();
    EXPECT_FALSE(shows("sample-banner"));
}

TEST_F(AdNetworkProvider, ANetworkThatNeverStartsHoldsNothingUp) {
    SampleAdNetwork::neverStarts = true;
    start();
    BANNER::RequestInterstitial();
    BANNER::RequestRewardedVideo();
    // Past the 15 seconds at which a working network brings its first interstitial, so the level
    // opens without an ad because the network is not there, not because it is too early.
    waitTill(20);
    EXPECT_FALSE(levelBringsAnAd());
    hand.awaitCard("MENU-INTRO");
}
