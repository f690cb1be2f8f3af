/*
 * Keeps the advertising configuration and passes the game's ad calls on to the providers. Init
 * downloads the configuration, falling back first on the copy on the device and then on the
 * built-in settings; InitAds then builds the maker's own provider and the ad network's, in that
 * order of priority. Until then there are no providers, so queries answer no and shows report None
 * at once. The query and show calls choose through providersThat and share the two times of the
 * last shows, which pace interstitials and videos. Each provider also runs its own timers in
 * eachFrame.
 */
#include "services/ads/banner.h"

#include "core/account.h"
#include "core/settings.h"
#include "core/stores/json_store.h"
#include "core/tools.h"
#include "core/touch_object.h"
#include "engine/base/time.h"
#include "services/ads/banner_ad_network.h"
#include "services/promotion/banner_my.h"

REGISTER_COMPONENT(BANNER);
// The captures copy both times while they still hold their initial values, -15 and -30, because
// constant initialization comes before this constructor runs. A reset thus restores the same first
// pauses.
const Resets::Entry BANNER::startsAfresh(Resets::Stage::game, [firstInterstitial = lastInterstitialTime,
                                                               firstVideo = lastVideoTime] {
    providers.reset();
    recordAds.reset();
    lastInterstitialTime = firstInterstitial;
    lastVideoTime = firstVideo;
    showBannerOnStart = false;
    ieLoadAdsFromUrl.reset();
});

namespace {

/// Seconds from building the providers to the first banner.
constexpr float firstBannerDelay = 3;

// The static methods have no object of their own to run a task on, so the root store carries them.
TaskHandle startOnRoot(Task task) {
    return JsonStoreClass::root()->startTask(std::move(task));
}

} // namespace

// The configuration.

void BANNER::Init(bool showBanner) {
    initROOT();
    Log::info("Ads-Ads-Ads BANNER.Init showBanner={}", showBanner ? "True" : "False");
    showBannerOnStart = showBanner;
    if (recordAds)
        InitAds();
    else
        LoadAdsFromUrl();
}

// The last resort when neither the download nor the device gives a configuration. Fields not named
// here keep their defaults.
RecordAds BANNER::recordAdsHardcoded() {
    const Settings& settings = Settings::get();
    return {.id_SecondNetwork_Android = settings.secondNetworkAndroidId,
            .id_SecondNetwork_iOS = settings.secondNetworkIosId,
            .id_AdNetwork_Android_banner = settings.androidBannerUnit,
            .id_AdNetwork_Android_interstitial = settings.androidInterstitialUnit,
            .id_AdNetwork_Android_rewarded = settings.androidRewardedUnit,
            .id_AdNetwork_iOS_banner = settings.iosBannerUnit,
            .id_AdNetwork_iOS_interstitial = settings.iosInterstitialUnit,
            .id_AdNetwork_iOS_rewarded = settings.iosRewardedUnit,
            .myBanners = {}};
}

void BANNER::LoadAdsFromUrl() {
    // The handle is kept after the task ends, so repeated calls to Init start one download until a
    // reset clears it.
    if (!ieLoadAdsFromUrl)
        ieLoadAdsFromUrl = startOnRoot(IELoadAdsFromUrl(ACCOUNT::ResourcesURL() + AdsFileName()));
}

Task BANNER::IELoadAdsFromUrl(std::string url) {
    // The answer is parsed in memory, so that a damaged one never replaces the good copy on the device.
    const auto onText = [](std::optional<std::string> text) {
        const std::string json = StoredFile::unwrap(text.value_or(""), StoredForm::scrambled);
        OnLoadAdsFromUrlComplete(JsonStoreClass::ParseJson<RecordAds>(json));
    };
    return JsonStoreClass::IELoadFromURL(std::move(url), JsonStoreClass::TextCallback::unowned(onText));
}

void BANNER::OnLoadAdsFromUrlComplete(std::optional<RecordAds> res) {
    if (res) {
        Log::info(". . . . . . BANNER data load complete: SUCCESS");
        recordAds = std::move(res);
    } else {
        Log::info(". . . . . . BANNER data load complete: FAIL");
        // May leave recordAds empty, when the device has no usable copy either; SaveAds then fills
        // it.
        LoadAds();
    }
    // Must come before InitAds: it guarantees that recordAds holds a value, which CreateAdNetwork
    // dereferences without a check.
    SaveAds();
    InitAds();
}

std::optional<RecordAds> BANNER::LoadAds(const std::string& fileName) {
    return JsonStoreClass::LoadFromJson<RecordAds>(fileName, true);
}

void BANNER::LoadAds() {
    recordAds = LoadAds(AdsFileName());
}

void BANNER::SaveAds() {
    if (!recordAds)
        recordAds = recordAdsHardcoded();
    try {
        JsonStoreClass::SaveToJson(*recordAds, AdsFileName(), true);
    } catch (const SaveError& failure) {
        // A failed write costs only the copy for later runs; this run goes on with the
        // configuration in memory.
        Log::warning("{}", failure.what());
    }
}

void BANNER::InitAds() {
    if (providers)
        return;
    // The list must exist before the two calls below, which append to it. Their order is the
    // priority: ShowBanner and the other shows take the first provider that qualifies.
    providers.emplace();
    CreateMyAds();
    CreateAdNetwork();
    if (showBannerOnStart)
        startOnRoot(Tools::IEAction(firstBannerDelay, Action::unowned(ShowBanner)));
}

void BANNER::CreateMyAds() {
    Log::info("Ads-Ads-Ads BANNER.CreateMyAds");
    const Ref<BannerMy> provider = Root->add<BannerMy>();
    provider->Init(recordAds);
    providers->push_back(provider);
}

void BANNER::CreateAdNetwork() {
    Log::info("Ads-Ads-Ads BANNER.CreateAdNetwork");
    const Ref<BannerAdNetwork> provider = Root->add<BannerAdNetwork>();
    provider->Init(recordAds->Id_AdNetwork_banner(), recordAds->Id_AdNetwork_interstitial(),
                   recordAds->Id_AdNetwork_rewarded());
    providers->push_back(provider);
}

bool BANNER::ShowAdsOnExit() {
    return recordAds && recordAds->show_ads_on_exit;
}

std::string BANNER::AdsFileName() {
    return ACCOUNT::APP_ID() + ".jads";
}

void BANNER::PrintAdsData() {
    Log::info("Banner recordAds={}", recordAds ? recordAds->ToString() : "null");
}

// Routing to the providers.

std::vector<Ref<BANNER>> BANNER::providersThat(bool (BANNER::*question)(), Among among) {
    // The question is a pointer to a virtual method, so each provider answers with its own
    // override. With Among::ready, a provider whose isReady is still false is left out without
    // being asked.
    std::vector<Ref<BANNER>> found;
    if (providers)
        for (const Ref<BANNER>& provider : *providers)
            if (provider && (among == Among::existing || provider->isReady) && (*provider.*question)())
                found.push_back(provider);
    return found;
}

void BANNER::Close() {
    // Cleared first, so that a configuration still on its way does not bring the banner up when
    // InitAds finally runs.
    showBannerOnStart = false;
    HideBanner();
    HideInterstitial();
}

void BANNER::ShowBanner() {
    if (const auto able = providersThat(&BANNER::isBannerAvailable, Among::existing); !able.empty())
        able.front()->showBanner();
}

void BANNER::HideBanner() {
    for (const Ref<BANNER>& provider : providersThat(&BANNER::isBannerAvailable, Among::ready))
        if (provider->isBannerVisible())
            provider->hideBanner();
}

bool BANNER::IsBannerVisible() {
    return !providersThat(&BANNER::isBannerVisible, Among::existing).empty();
}

Vec2 BANNER::getSize() {
    const auto able = providersThat(&BANNER::isBannerAvailable, Among::existing);
    return able.empty() ? Vec2(0) : able.front()->bannerSize();
}

float BANNER::heightInScene() {
    return TouchObject::screenToWorldY(getSize().y);
}

bool BANNER::HasInterstitial() {
    return !providersThat(&BANNER::hasInterstitial, Among::ready).empty();
}

bool BANNER::RequiredInterstitial() {
    // The pause is inclusive here and exclusive for videos. After a rewarded video started at 100
    // s, an interstitial is allowed from 130 s and the next video only past 160 s.
    return Time::real() - lastInterstitialTime >= minInterstitialDelay && HasInterstitial();
}

void BANNER::RequestInterstitial() {
    for (const Ref<BANNER>& provider : providersThat(&BANNER::isInterstitialAvailable, Among::ready))
        provider->requestInterstitial();
}

void BANNER::ShowInterstitial(OnResult onComplete) {
    const auto able = providersThat(&BANNER::hasInterstitial, Among::existing);
    if (able.empty()) {
        // The default argument is an empty callback and is called all the same, here and in the
        // providers, so calling an empty one has to stay harmless.
        onComplete(BannerResult::None);
        return;
    }
    // Taken before the show, so the pause runs from its start, however long the ad lasts and even
    // if it then fails to open.
    lastInterstitialTime = Time::real();
    able.front()->showInterstitial(std::move(onComplete));
}

void BANNER::HideInterstitial() {
    for (const Ref<BANNER>& provider : providersThat(&BANNER::hasInterstitial, Among::ready))
        provider->hideBanner();
}

bool BANNER::HasRewardedVideo() {
    return !providersThat(&BANNER::hasRewardedVideo, Among::ready).empty();
}

bool BANNER::RequiredRewardedVideo() {
    return Time::real() - lastVideoTime > minVideoDelay && HasRewardedVideo();
}

void BANNER::RequestRewardedVideo() {
    // Unlike RequestInterstitial, this does not ask whether the kind is available; a provider has
    // to check that itself, as BannerAdNetwork does in LoadRewardedAd.
    for (const Ref<BANNER>& provider : providers.value_or(std::vector<Ref<BANNER>>()))
        if (provider && provider->isReady)
            provider->requestRewardedVideo();
}

void BANNER::ShowRewardedVideo(OnReward onComplete) {
    const auto able = providersThat(&BANNER::hasRewardedVideo, Among::ready);
    if (able.empty()) {
        onComplete(BannerResult::None, -1);
        return;
    }
    // A video also restarts the interstitial's pause, so that the player does not get one right
    // after the other.
    lastInterstitialTime = lastVideoTime = Time::real();
    able.front()->showRewardedVideo(std::move(onComplete));
}

// A provider's timers.

void BANNER::eachFrame() {
    if (!isReady)
        return;
    // A time that has come stays due until the rest of its conditions hold.
    const auto isDue = [](float time) { return time > 0 && Time::real() > time; };
    // The timer is cleared before the request, so a new time set during the request is not lost.
    if (isDue(nextRequestTimeBanner) && isBannerAvailable()) {
        nextRequestTimeBanner = notDue;
        requestBanner();
    }
    // A due request waits while an ad is on screen or ready to show. Set at 40 s, it falls due
    // past 57 s; if the loaded ad stays good until 300 s, the replacement is requested only then.
    if (isDue(nextRequestTimeInterstitial) && !IsShowingInterstitial() && isInterstitialAvailable() &&
        !hasInterstitial()) {
        nextRequestTimeInterstitial = notDue;
        requestInterstitial();
    }
    if (isDue(nextRequestTimeRewarded) && isRewardedAvailable() && !hasRewardedVideo()) {
        nextRequestTimeRewarded = notDue;
        requestRewardedVideo();
    }
}

// There is one time for each kind of ad, so scheduling again moves the pending request instead of
// adding a second.
void BANNER::scheduleRequestBanner() {
    nextRequestTimeBanner = Time::real() + nextRequestDelayBanner;
}

void BANNER::scheduleRequestInterstitial() {
    nextRequestTimeInterstitial = Time::real() + nextRequestDelayInterstitial;
}

void BANNER::scheduleRequestRewarded() {
    nextRequestTimeRewarded = Time::real() + nextRequestDelayRewarded;
}
