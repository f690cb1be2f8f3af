#pragma once

#include "core/obj_base.h"
#include "engine/base/resets.h"
#include "services/ads/record_ads.h"

#include <optional>

enum class BannerResult {
    None, ///< Nothing was shown, or the show failed.
    Closed,
    Complete,
};

/// Two things in one. Its statics are what the game calls for advertising: they load the configuration,
/// pace the shows, and hand each request to the first provider that can serve it. As a component it is
/// the base of those providers. All times are real seconds since the program started.
class BANNER : public ObjBase {
public:
    using OnResult = Callback<BannerResult>;
    /// Also receives the reward, or -1 when nothing was shown.
    using OnReward = Callback<BannerResult, int>;

    static constexpr const char* MESSAGE_INTERSTITIAL_FINISHED = "MESSAGE_INTERSTITIAL_FINISHED";

    /// From the start of an interstitial or a rewarded video to the next interstitial.
    static inline float minInterstitialDelay = 30;
    /// From the start of one rewarded video to the next.
    static inline float minVideoDelay = 60;
    /// In order of priority; nothing until the configuration is there.
    static inline std::optional<std::vector<Ref<BANNER>>> providers;

    /// Loads the configuration and builds the providers, once in a run. `showBanner` decides only
    /// whether the banner comes up soon after.
    static void Init(bool showBanner);
    /// Hides what is showing. What is loaded stays loaded.
    static void Close();

    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerVisible();
    /// In screen pixels, of the banner that would be shown; zero until its provider has prepared one.
    static Vec2 getSize();
    /// The same banner's height in scene units: what it takes of the screen's bottom.
    static float heightInScene();

    static bool HasInterstitial();
    /// There is one, and the pause since the last is over.
    static bool RequiredInterstitial();
    static void RequestInterstitial();
    /// Ignores the pacing. Calls back exactly once; at once when there is nothing to show.
    static void ShowInterstitial(OnResult onComplete = {});
    static void HideInterstitial();

    static bool HasRewardedVideo();
    /// There is one, and the pause since the last is over.
    static bool RequiredRewardedVideo();
    static void RequestRewardedVideo();
    /// Ignores the pacing. Calls back exactly once; at once when there is nothing to show.
    static void ShowRewardedVideo(OnReward onComplete = {});

    static bool ShowAdsOnExit();
    static std::string AdsFileName();
    static void PrintAdsData();
    static std::optional<RecordAds> LoadAds(const std::string& fileName);
    /// Makes the copy on the device the configuration in use.
    static void LoadAds();

    // A provider.

    COMPONENT(BANNER, ObjBase)

    virtual std::string Name() const { return "default"; }
    Vec2 bannerSize() const { return {bannerW, bannerH}; }

    /// "Available" means configured, whether or not anything is loaded.
    virtual bool isBannerAvailable() { return false; }
    virtual bool isBannerVisible() { return false; }
    virtual void requestBanner() {}
    virtual void showBanner() {}
    virtual void hideBanner() {}

    virtual bool isInterstitialAvailable() { return false; }
    virtual bool hasInterstitial() { return false; }
    virtual bool IsShowingInterstitial() { return false; }
    virtual void requestInterstitial() {}
    virtual void showInterstitial(OnResult /*onComplete*/) {}

    virtual bool isRewardedAvailable() { return false; }
    virtual bool hasRewardedVideo() { return false; }
    virtual void requestRewardedVideo() {}
    virtual void showRewardedVideo(OnReward /*onComplete*/) {}

protected:
    static constexpr float notDue = -1;

    /// Makes the requests whose time has come.
    void eachFrame() override;

    void scheduleRequestBanner();
    void scheduleRequestInterstitial();
    void scheduleRequestRewarded();

    OnResult onBannerAction;
    OnResult onInterstitialAction;
    OnReward onRewardedAction;
    bool isReady = false;
    float bannerW = 0, bannerH = 0; ///< Screen pixels.
    float nextRequestTimeBanner = notDue;
    float nextRequestTimeInterstitial = notDue;
    float nextRequestTimeRewarded = notDue;
    float nextRequestDelayBanner = 7;
    float nextRequestDelayInterstitial = 17;
    float nextRequestDelayRewarded = 25;

private:
    enum class Among { existing, ready };

    /// The providers that answer yes to a question, in order of priority.
    static std::vector<Ref<BANNER>> providersThat(bool (BANNER::*question)(), Among among);

    static RecordAds recordAdsHardcoded();
    static void LoadAdsFromUrl();
    static Task IELoadAdsFromUrl(std::string url);
    static void OnLoadAdsFromUrlComplete(std::optional<RecordAds> res);
    static void SaveAds();
    static void InitAds();
    static void CreateMyAds();
    static void CreateAdNetwork();

    static inline std::optional<RecordAds> recordAds;
    // These start so that the first interstitial may come after 15 s and the first video after 30.
    static inline float lastInterstitialTime = -15;
    static inline float lastVideoTime = -30;
    static inline bool showBannerOnStart = false;
    static inline std::optional<TaskHandle> ieLoadAdsFromUrl;
    static const Resets::Entry startsAfresh;
};
