#pragma once

#include "engine/scene/component.h"
#include "services/ads/ad_network.h"

/// A network that contacts nobody and shows plainly labelled samples, from `templates/ads/`.
class SampleAdNetwork : public Component, public AdNetwork {
public:
    COMPONENT(SampleAdNetwork, Component)

    /// Seconds for which a rewarded ad must be watched.
    static constexpr float secondsToReward = 5;
    static constexpr double rewardAmount = 10;

    // What goes wrong from now on, so that the game's answer to it can be tried out.
    static inline bool neverStarts = false;
    static inline bool loadsFail = false;
    static inline bool showsFail = false;

    void start(Callback<const std::string&> onComplete) override;
    std::shared_ptr<AdBannerView> createBanner(const std::string& unit) override;
    void loadInterstitial(const std::string& unit, const AdRequest& request, OnLoad onLoad) override;
    void loadRewarded(const std::string& unit, const AdRequest& request, OnLoad onLoad) override;

private:
    void load(std::shared_ptr<FullScreenAd> ad, OnLoad onLoad);
};
