#pragma once

#include "services/ads/ad_network.h"
#include "services/ads/banner.h"

/// The provider of an ad network's banner and interstitials. It loads rewarded ads too, but does not
/// offer them: the rewarded videos of `BANNER` are the maker's own promotions.
class BannerAdNetwork : public BANNER {
public:
    COMPONENT(BannerAdNetwork, BANNER)

    /// An empty unit switches its kind of advertisement off.
    void Init(std::string bannerUnit, std::string interstitialUnit, std::string rewardedUnit);
    std::string Name() const override { return "BannerAdNetworkAndroid"; }

    /// In screen pixels.
    static float getBannerH();
    static float GetDensity();

    bool isBannerAvailable() override { return !banner_id.empty(); }
    bool isBannerVisible() override { return visible; }
    void requestBanner() override;
    void showBanner() override;
    void hideBanner() override;

    bool isInterstitialAvailable() override { return !interstitial_id.empty(); }
    bool hasInterstitial() override { return bannerInterstitial && bannerInterstitial->canShow(); }
    bool IsShowingInterstitial() override { return isShowingInterstitial; }
    void requestInterstitial() override;
    void showInterstitial(OnResult onComplete) override;

    bool isRewardedAvailable() override { return !rewarded_id.empty(); }
    void requestRewardedVideo() override;
    /// Answers with `None` and the amount that was earned.
    void showRewardedVideo(OnReward onComplete) override;

    // For networks that have these events.
    void OnAdLoadedRewarded();
    void OnAdFailedToLoadRewarded(const AdError& error);
    void OnAdLeavingApplicationInterstitial();

protected:
    void eachFrame() override;

private:
    static void OutDebug(std::string_view obj, bool warning = false, bool error = false);
    void OnInitComplete(const std::string& status);

    void calcBannerSize();
    void OnAdLoaded();
    void OnAdFailedToLoad(const AdError& error);
    static void HideMyBanner();
    static void ShowMyBanner();

    void LoadInterstitialAd();
    void onInterstitialLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error);
    void OnAdOpenedInterstitial();
    void OnAdClickedInterstitial();
    void OnAdClosedInterstitial();
    void OnAdFailedInterstitial(const AdError& error);
    void ShowInterstitialFinished(BannerResult result);

    bool canShowRewarded() const { return bannerRewarded && bannerRewarded->canShow(); }
    void LoadRewardedAd();
    void onRewardedLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error);
    void OnAdOpenedRewarded();
    void OnUserEarnedReward(double amount);
    void OnAdClosedRewarded();
    void OnAdFailedRewarded(const AdError& error);
    void showRewardedVideoComplete();

    AdNetwork* network = nullptr; ///< A component of the same object; null until it has started.
    std::string banner_id, interstitial_id, rewarded_id;
    bool visible = false; ///< The banner is wanted, loaded or not.
    std::shared_ptr<AdBannerView> bannerView;
    std::shared_ptr<FullScreenAd> bannerInterstitial, bannerRewarded;
    bool isShowingInterstitial = false;
    int rewardedVideoReward = 0;
};
