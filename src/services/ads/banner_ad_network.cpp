/*
 * Connects one advertising network to the provider interface of BANNER. Init starts the network,
 * and its answer leads to OnInitComplete, which creates the banner view and loads the first
 * interstitial and rewarded ad. Loaded ads are held until they are shown or replaced, and the
 * events of a show end in ShowInterstitialFinished or showRewardedVideoComplete, which answer the
 * waiting caller and schedule the next request. The banner works with the maker's own one: a
 * loaded banner hides it, and a failed load can bring it up instead.
 */
#include "services/ads/banner_ad_network.h"

#include "engine/platform/screen.h"
#include "services/ads/sample_ad_network.h"
#include "services/promotion/banner_my.h"

#include <cmath>

REGISTER_COMPONENT(BannerAdNetwork);

namespace {

constexpr float baseDotsPerInch = 164.83f;

AdRequest targetedRequest() {
    return {.keywords = {"games for children"}};
}

std::string describe(const std::optional<AdError>& error) {
    return error ? error->ToString() : "NULL";
}

} // namespace

void BannerAdNetwork::OutDebug(std::string_view obj, bool warning, bool error) {
    const std::string line = fmt::format("Ads-Ads-Ads {}", obj);
    if (error)
        Log::error("{}", line);
    else if (warning)
        Log::warning("{}", line);
    else
        Log::info("{}", line);
}

void BannerAdNetwork::Init(std::string bannerUnit, std::string interstitialUnit, std::string rewardedUnit) {
    // Set before the network has answered, so the base's timers and routed calls may arrive early;
    // the checks for a null network and a null bannerView cover that time.
    isReady = true;
    OutDebug("BannerAdNetworkAndroid.init --- IOS BANNER INIT");
    banner_id = std::move(bannerUnit);
    interstitial_id = std::move(interstitialUnit);
    rewarded_id = std::move(rewardedUnit);
    AdNetwork* starting = object().add<SampleAdNetwork>().get();
    // The network may not be asked for anything before it answers, so the pointer travels in the
    // capture and the member stays null until then.
    starting->start({this, [this, starting](const std::string& status) {
                         network = starting;
                         OnInitComplete(status);
                     }});
}

void BannerAdNetwork::OnInitComplete(const std::string& status) {
    Log::info("{}", status);
    if (isBannerAvailable()) {
        bannerView = network->createBanner(banner_id);
        bannerView->onLoaded = {this, &BannerAdNetwork::OnAdLoaded};
        bannerView->onFailedToLoad = {this, &BannerAdNetwork::OnAdFailedToLoad};
    }
    LoadInterstitialAd();
    LoadRewardedAd();
}

void BannerAdNetwork::eachFrame() {
    // The height is zero until showBanner first computes it, so getSize reports no space for a
    // banner that was never wanted.
    if (bannerH > 0)
        calcBannerSize(); // The window may have been resized.
    BANNER::eachFrame();
}

// The banner.

float BannerAdNetwork::GetDensity() {
    return Screen::density() / baseDotsPerInch;
}

float BannerAdNetwork::getBannerH() {
    const float density = GetDensity();
    const float height = Screen::size().y;
    // The height in pixels is density times 32, 50 or 90, by how tall the screen is for its
    // density. With a density of 2, a height of 720 gives 64 (800 >= 720), 1280 gives 100 (1440 >=
    // 1280), and 1920 gives 180.
    return density * (density * 400 >= height ? 32.0f : density * 720 >= height ? 50.0f : 90.0f);
}

void BannerAdNetwork::calcBannerSize() {
    bannerW = Screen::size().x;
    bannerH = getBannerH();
}

void BannerAdNetwork::showBanner() {
    // The flag records the wish, not the state of the view. A second call while the banner is
    // wanted changes nothing and loads nothing; the view itself comes up in OnAdLoaded.
    if (std::exchange(visible, true)) {
        OutDebug("BannerAdNetworkAndroid.showBanner ... banner is invisible !!!");
        return;
    }
    calcBannerSize();
    requestBanner();
    OutDebug("BannerAdNetworkAndroid.showBanner - BANNER ON");
}

void BannerAdNetwork::hideBanner() {
    visible = false;
    if (bannerView)
        bannerView->hide();
    OutDebug("BannerAdNetworkAndroid.hideBanner - BANNER OFF");
}

void BannerAdNetwork::requestBanner() {
    OutDebug("i-i-i-i-i-i BannerAdNetworkAndroid.refreshAd");
    // There is no view before the network has started, nor when the banner's unit is empty.
    if (bannerView)
        bannerView->load({});
}

void BannerAdNetwork::OnAdLoaded() {
    OutDebug("BannerAdNetworkAndroid.OnAdLoaded");
    HideMyBanner();
    // The answer comes in a later frame, and hideBanner may have been called meanwhile; the banner
    // then stays hidden.
    if (visible)
        bannerView->show();
}

void BannerAdNetwork::OnAdFailedToLoad(const AdError& error) {
    Log::warning("BannerAdNetworkAndroid.OnAdFailedToLoad -- FAILED RECEIVE -- args = {}", error.ToString());
    // The maker's own banner steps in only if a banner was wanted. The exchange clears the wish,
    // so a further failure does not call it up again. The base repeats the request about 7 s
    // later.
    if (std::exchange(visible, false))
        ShowMyBanner();
    scheduleRequestBanner();
}

void BannerAdNetwork::HideMyBanner() {
    if (BannerMy::Instance)
        BannerMy::Instance->hideBanner();
}

void BannerAdNetwork::ShowMyBanner() {
    if (BannerMy::Instance)
        BannerMy::Instance->showBanner();
}

// Interstitials.

void BannerAdNetwork::LoadInterstitialAd() {
    if (!network || !isInterstitialAvailable())
        return;
    // The old ad is let go before the request, so hasInterstitial answers no until the new one
    // arrives. Callers must therefore make sure that the old one is no longer needed.
    bannerInterstitial = nullptr;
    OutDebug("BannerAdNetworkAndroid.LoadInterstitialAd");
    network->loadInterstitial(interstitial_id, targetedRequest(),
                              {this, &BannerAdNetwork::onInterstitialLoaded});
}

void BannerAdNetwork::onInterstitialLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        Log::warning(
            "BannerAdNetwork.LoadInterstitialAd error interstitial ad failed to load an ad with error : {}",
            describe(error));
        return;
    }
    OutDebug("interstitial loaded: " + ad->responseInfo());
    // The handlers are attached before the ad is stored, so no ad can be shown whose end would go
    // unnoticed.
    ad->onOpened = {this, &BannerAdNetwork::OnAdOpenedInterstitial};
    ad->onClosed = {this, &BannerAdNetwork::OnAdClosedInterstitial};
    ad->onFailedToOpen = {this, &BannerAdNetwork::OnAdFailedInterstitial};
    ad->onClicked = {this, &BannerAdNetwork::OnAdClickedInterstitial};
    bannerInterstitial = std::move(ad);
    // This does not replace the new ad after 17 s: the base holds the due request back until the
    // ad can no longer be shown.
    scheduleRequestInterstitial();
}

void BannerAdNetwork::requestInterstitial() {
    OutDebug(fmt::format("i-i-i-i-i requestInterstitial: exists={} has={}", bool(bannerInterstitial),
                         hasInterstitial()));
    // LoadInterstitialAd drops the ad it holds, so one that can still be shown must not get that
    // far.
    if (!hasInterstitial())
        LoadInterstitialAd();
}

void BannerAdNetwork::showInterstitial(OnResult onComplete) {
    OutDebug(fmt::format("showInterstitial: exists={} can show={} pending={}", bool(bannerInterstitial),
                         hasInterstitial(), bool(onInterstitialAction)));
    // A caller still waiting from an earlier show gets None before its callback is replaced, so it
    // is not left without an answer.
    std::exchange(onInterstitialAction, {})(BannerResult::None);
    onInterstitialAction = std::move(onComplete);
    if (!hasInterstitial()) {
        ShowInterstitialFinished(BannerResult::Complete);
        return;
    }
    // While this is set, the base's timer does not request a new interstitial, which would drop
    // the one on screen.
    isShowingInterstitial = true;
    bannerInterstitial->show();
}

void BannerAdNetwork::ShowInterstitialFinished(BannerResult result) {
    OutDebug("ShowInterstitialFinished");
    // The flag is cleared before the message and the callback, so listeners find the show over.
    // The exchange empties the member before the call, so a callback that starts another show can
    // store its own there.
    isShowingInterstitial = false;
    SendMessage(MESSAGE_INTERSTITIAL_FINISHED);
    std::exchange(onInterstitialAction, {})(result);
    scheduleRequestInterstitial();
}

void BannerAdNetwork::OnAdOpenedInterstitial() {
    OutDebug("OnAdOpenedInterstitial");
}

void BannerAdNetwork::OnAdClickedInterstitial() {
    OutDebug("OnAdClickedInterstitial");
}

void BannerAdNetwork::OnAdClosedInterstitial() {
    OutDebug("OnAdClosedInterstitial");
    ShowInterstitialFinished(BannerResult::Complete);
}

void BannerAdNetwork::OnAdFailedInterstitial(const AdError& error) {
    OutDebug("i-i-i-i-i  OnAdFailedInterstitial: error=" + error.message, true);
    // A failure to open comes in place of the other events, so no closing event will follow to
    // finish the show.
    ShowInterstitialFinished(BannerResult::None);
}

void BannerAdNetwork::OnAdLeavingApplicationInterstitial() {
    OutDebug("OnAdLeavingApplicationInterstitial");
    ShowInterstitialFinished(BannerResult::Complete);
}

// Rewarded ads.

void BannerAdNetwork::LoadRewardedAd() {
    if (!network || !isRewardedAvailable())
        return;
    bannerRewarded = nullptr;
    network->loadRewarded(rewarded_id, targetedRequest(), {this, &BannerAdNetwork::onRewardedLoaded});
}

void BannerAdNetwork::onRewardedLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        Log::warning("BannerAdNetwork.LoadRewardedAd error : {}", describe(error));
        return;
    }
    OutDebug("rewarded ad loaded: " + ad->responseInfo());
    ad->onOpened = {this, &BannerAdNetwork::OnAdOpenedRewarded};
    ad->onClosed = {this, &BannerAdNetwork::OnAdClosedRewarded};
    ad->onFailedToOpen = {this, &BannerAdNetwork::OnAdFailedRewarded};
    bannerRewarded = std::move(ad);
    scheduleRequestRewarded();
}

void BannerAdNetwork::requestRewardedVideo() {
    // This provider leaves hasRewardedVideo at the base's false, so the base's timer cannot see
    // that an ad is held. This check keeps a good one from being dropped and loaded again.
    if (!canShowRewarded())
        LoadRewardedAd();
}

void BannerAdNetwork::showRewardedVideo(OnReward onComplete) {
    std::exchange(onRewardedAction, {})(BannerResult::None, -1);
    onRewardedAction = std::move(onComplete);
    // Reset for each show; otherwise a video closed early would report the amount earned in the
    // previous one.
    rewardedVideoReward = 0;
    if (canShowRewarded())
        bannerRewarded->show({this, &BannerAdNetwork::OnUserEarnedReward});
    else
        showRewardedVideoComplete();
}

void BannerAdNetwork::showRewardedVideoComplete() {
    std::exchange(onRewardedAction, {})(BannerResult::None, rewardedVideoReward);
    scheduleRequestRewarded();
}

void BannerAdNetwork::OnAdOpenedRewarded() {
    OutDebug("OnAdOpenedRewarded");
}

void BannerAdNetwork::OnUserEarnedReward(double amount) {
    OutDebug("OnUserEarnedReward");
    // Only stored here, since the reward comes before the ad closes; OnAdClosedRewarded then
    // delivers it. Fractions round up, so 0.2 becomes 1 and 10 stays 10.
    rewardedVideoReward = static_cast<int>(std::ceil(amount));
}

void BannerAdNetwork::OnAdClosedRewarded() {
    OutDebug("BannerAdNetworkAndroid.OnAdCloseRewarded");
    showRewardedVideoComplete();
}

void BannerAdNetwork::OnAdFailedRewarded(const AdError& error) {
    OutDebug("OnAdFailedRewarded: error=" + error.message, true);
    showRewardedVideoComplete();
}

void BannerAdNetwork::OnAdLoadedRewarded() {
    OutDebug("OnAdLoadedRewarded");
}

void BannerAdNetwork::OnAdFailedToLoadRewarded(const AdError& error) {
    OutDebug("OnAdFailedToLoadRewarded: error=" + error.message, true);
}
