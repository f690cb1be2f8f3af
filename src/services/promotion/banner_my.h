#pragma once

#include "engine/platform/date.h"
#include "services/ads/banner.h"
#include "services/promotion/record_ads_states.h"

class Texture;

/// Promotes the maker's other apps: on a strip that rotates through them, and full screen, as the
/// rewarded video, in an order that follows from what was shown before.
class BannerMy : public BANNER {
public:
    COMPONENT(BannerMy, BANNER)

    static constexpr const char* statesFileName = "bannermy.states";
    /// An entry stays on the strip for its `banner_delay`, and at least this long.
    static constexpr float shortestStripSeconds = 5;
    static inline Ref<BannerMy> Instance;

    void Init(const std::optional<RecordAds>& ads);
    std::string Name() const override { return "BannerMy"; }

    /// In screen pixels.
    static float getBannerH();
    static bool IsBanner(const RecordMyBanner& entry);
    static bool IsSuitableInterstitial(const RecordMyBanner& entry);

    bool isBannerAvailable() override;
    bool isBannerVisible() override { return is_banner_visible; }
    void requestBanner() override { ShowNextBanner(); }
    void showBanner() override { showNextBanner = true; }
    void hideBanner() override;

    bool isInterstitialAvailable() override;
    bool isRewardedAvailable() override { return isInterstitialAvailable(); }
    bool hasRewardedVideo() override;
    void requestRewardedVideo() override;
    /// Answers with `Complete`, and 1 when the link was followed, else 0.
    void showRewardedVideo(OnReward onComplete) override;

    /// One that was never shown, failing that the one that is due first. Null when all are used up.
    const RecordMyBanner* GetNextInterstitial() const;

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void eachFrame() override;
    void whenDisabled() override { ieShowNextBanner.stop(); }

private:
    void CalcBannerSize();
    const RecordMyBanner* GetNextBanner();
    void ShowNextBanner();
    Task IEShowNextBanner(float delay);

    void Prepare();
    void PreparePic(const std::string& pic_url);
    Task IEPrepare(std::string pic_url);
    void Show(const RecordMyBanner& entry);
    void OnPlayComplete(bool clicked);

    void LoadStates();
    void SaveStates() const;
    const RecordAdsState* GetState(std::string_view id) const;
    void AddState(const RecordAdsState& state);
    /// The earliest time, in UTC, at which the entry may be shown again.
    static Date GetShowDate(const RecordAdsState* state, const RecordMyBanner& entry);
    std::int64_t secondsUntilDue(const RecordMyBanner& entry) const;

    RecordAds recordAds;
    std::optional<RecordMyBanner> adsNext;
    Asset<Texture> adsTexture; ///< Of `adsNext`, named by its address.
    bool isShowing = false;
    TaskHandle iePrepare;
    RecordAdsStates adsStates;
    OnReward onShowComplete;

    bool showNextBanner = false;         ///< The strip starts in the next frame.
    std::vector<RecordMyBanner> banners; ///< Chosen once, in the language of that moment.
    int banner_index = -1;
    bool is_banner_visible = false;
    TaskHandle ieShowNextBanner;
};
