/*
 * Tests `BANNER` in two halves. One puts recording providers in place of the real ones with
 * useProviders() and moves the clock, to see when requests and shows happen and who gets them. The
 * other lets Init() fetch the configuration from a local web server, and looks at what is used and
 * what is stored. The providers are shared static state that Init() fills in later, so load()
 * waits for them before a test replaces them.
 */
#include "core/stores/json_store.h"
#include "engine/base/time.h"
#include "engine/frame.h"
#include "services/ads/banner.h"
#include "support/bad_answers.h"
#include "support/full_disk.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

using testing::ElementsAre;

namespace {

const std::string adsPath = "resources/org.example.bramblenuts/org.example.bramblenuts.jads";

/// Offers what the test tells it to, and notes what it is asked.
class Provider : public BANNER {
public:
    using BANNER::bannerH, BANNER::isReady, BANNER::scheduleRequestBanner,
        BANNER::scheduleRequestInterstitial, BANNER::scheduleRequestRewarded;
    bool configured = true, loaded = true, visible = false;
    std::vector<std::string> requests;

    bool isBannerAvailable() override { return configured; }
    bool isInterstitialAvailable() override { return configured; }
    bool isRewardedAvailable() override { return configured; }
    bool isBannerVisible() override { return visible; }
    bool hasInterstitial() override { return loaded; }
    bool hasRewardedVideo() override { return loaded; }
    void showBanner() override { visible = true; }
    void hideBanner() override { visible = false; }
    void requestBanner() override { requests.push_back("banner"); }
    void requestInterstitial() override { requests.push_back("interstitial"); }
    void requestRewardedVideo() override { requests.push_back("video"); }
};

/// Puts that many providers in the place of the real ones.
std::vector<Ref<Provider>> useProviders(int count) {
    std::vector<Ref<Provider>> added;
    for (int i = 0; i < count; ++i) {
        added.push_back(Object::create("provider")->add<Provider>());
        added.back()->isReady = true;
    }
    BANNER::providers.emplace(added.begin(), added.end());
    return added;
}

// Covers the rest of the way in one long frame: at 15, jumpTo(30) runs a frame of 15 seconds. The
// target must not lie behind the clock.
void jumpTo(double realSeconds) {
    Frame::run(realSeconds - Time::real());
}

// Built like the file on the server: a byte order mark, then the scrambled JSON. Its
// `show_ads_on_exit` is true where the built-in configuration has false, and the banner unit tells
// one copy from another.
std::string configuration(const std::string& bannerUnit) {
    return "\xEF\xBB\xBF" +
           Scramble::EncodeString(R"({"show_ads_on_exit": true, "id_AdNetwork_Android_banner": ")" +
                                  bannerUnit + R"(", "myBanners": [{"id": "app"}]})");
}

RecordAds stored() {
    return BANNER::LoadAds(BANNER::AdsFileName()).value();
}

class BannerConfiguration : public testing::Test {
protected:
    // `server` is declared further down but is already constructed when this body runs, so its
    // address can go into the settings. They must be there before Init().
    BannerConfiguration() { writeFile("settings.yaml", "resourceServer: " + server.address()); }

    void load(bool showBanner = false) {
        BANNER::Init(showBanner);
        ASSERT_TRUE(runUntil([] { return BANNER::providers.has_value(); }, 6));
    }

    WebServer server;
};

class BannerFromABadServer : public BannerConfiguration, public testing::WithParamInterface<BadAnswer> {};

} // namespace

TEST(Banner, WithNothingToShowCallsBackAtOnce) {
    std::vector<int> answers;
    BANNER::ShowInterstitial();
    BANNER::ShowInterstitial(BANNER::OnResult::unowned([&](BannerResult r) { answers.push_back(int(r)); }));
    BANNER::ShowRewardedVideo(BANNER::OnReward::unowned([&](BannerResult, int n) { answers.push_back(n); }));
    EXPECT_THAT(answers, ElementsAre(int(BannerResult::None), -1));
    EXPECT_EQ(BANNER::getSize(), Vec2(0));
}

TEST(Banner, PacesInterstitialsAndVideos) {
    useProviders(1);
    const auto requiredAt = [](double seconds) {
        jumpTo(seconds);
        return std::pair(BANNER::RequiredInterstitial(), BANNER::RequiredRewardedVideo());
    };
    // An interstitial is first due at 15 seconds. Shown then, it holds back the next one until 45,
    // but not the video at 44.75. The video shown at 45 holds back both at 74.75. By 105 an
    // interstitial is due again, while a video needs more than 60 seconds: not yet at 105, but at
    // 105.25.
    EXPECT_EQ(requiredAt(14.75), std::pair(false, false));
    EXPECT_EQ(requiredAt(15), std::pair(true, false));
    BANNER::ShowInterstitial();
    EXPECT_EQ(requiredAt(30), std::pair(false, false));
    EXPECT_EQ(requiredAt(44.75), std::pair(false, true));
    EXPECT_EQ(requiredAt(45), std::pair(true, true));
    BANNER::ShowRewardedVideo();
    EXPECT_EQ(requiredAt(74.75), std::pair(false, false));
    EXPECT_EQ(requiredAt(105), std::pair(true, false));
    EXPECT_EQ(requiredAt(105.25), std::pair(true, true));
}

TEST(Banner, GoesToTheFirstProviderThatHasOneReadyOrNot) {
    const auto providers = useProviders(4);
    // The first is gone and the second offers no banner, so the third is chosen, although it is
    // not ready and the fourth is.
    providers[0]->destroy();
    providers[1]->configured = false;
    providers[2]->isReady = false;
    providers[2]->bannerH = 70;
    BANNER::ShowBanner();
    EXPECT_TRUE(providers[2]->visible);
    EXPECT_FALSE(providers[3]->visible);
    EXPECT_EQ(BANNER::getSize().y, 70);

    // Hiding does not reach a provider that is not ready, so the banner stays up until the
    // provider is ready and Close() takes it down.
    BANNER::HideBanner();
    EXPECT_TRUE(BANNER::IsBannerVisible());
    providers[2]->isReady = true;
    BANNER::Close();
    EXPECT_FALSE(BANNER::IsBannerVisible());
}

TEST(Banner, ARequestThatIsDueWaitsUntilNothingIsLoaded) {
    const auto provider = useProviders(1)[0];
    runFrames();
    provider->scheduleRequestBanner();
    provider->scheduleRequestInterstitial();
    provider->scheduleRequestRewarded();
    jumpTo(6.9);
    EXPECT_THAT(provider->requests, ElementsAre());
    jumpTo(18);
    EXPECT_THAT(provider->requests, ElementsAre("banner"));
    // The banner's request went out regardless of `loaded`. The other two were held back while
    // something was loaded, and now follow one after the other.
    provider->loaded = false;
    jumpTo(24.9);
    EXPECT_THAT(provider->requests, ElementsAre("banner", "interstitial"));
    runFor(1);
    EXPECT_THAT(provider->requests, ElementsAre("banner", "interstitial", "video"));
}

TEST_F(BannerConfiguration, IsDownloadedOnceAndTheLatestInitDecidesTheBanner) {
    server.serve(adsPath, configuration("fresh"));
    // The second Init(), inside load(), comes before the first has finished: it starts no second
    // download, but its `true` replaces this `false`.
    BANNER::Init(false);
    load(true);
    EXPECT_EQ(server.requestCount(adsPath), 1);
    EXPECT_TRUE(BANNER::ShowAdsOnExit());
    EXPECT_EQ(stored().Id_AdNetwork_banner(), "fresh");
    // The entry gives just an id, so this is the default: 24 * 60 = 1440 minutes, one day.
    EXPECT_EQ(stored().myBanners.at(0).delay_after_click_mins, 1440);

    const auto provider = useProviders(1)[0];
    runFor(2.9);
    EXPECT_FALSE(provider->visible);
    runFor(0.2);
    EXPECT_TRUE(provider->visible);
}

TEST_F(BannerConfiguration, WithNoCopyAnywhereIsTheBuiltInOne) {
    load();
    EXPECT_FALSE(BANNER::ShowAdsOnExit());
    EXPECT_EQ(stored().Id_AdNetwork_interstitial(), "sample-android-interstitial");
}

TEST_F(BannerConfiguration, IsUsedEvenWhenItCannotBeSaved) {
    server.serve(adsPath, configuration("fresh"));
    const FullDisk fullDisk;
    load();
    EXPECT_TRUE(BANNER::ShowAdsOnExit());
}

TEST_P(BannerFromABadServer, KeepsTheLastGoodCopy) {
    // The earlier copy has `show_ads_on_exit` true, so falling back to the built-in configuration
    // would show below.
    writeFile(BANNER::AdsFileName(), configuration("earlier"));
    answerBadly(server, adsPath, GetParam(), configuration("fresh"));
    load();
    EXPECT_TRUE(BANNER::ShowAdsOnExit());
    EXPECT_EQ(stored().Id_AdNetwork_banner(), "earlier");
}

INSTANTIATE_TEST_SUITE_P(, BannerFromABadServer, testing::ValuesIn(everyBadAnswer), badAnswerName);
