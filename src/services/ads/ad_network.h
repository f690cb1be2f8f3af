#pragma once

// What the game needs of an advertising network. Every answer and event arrives in a later frame,
// on the main thread, exactly once.

#include "engine/scene/callback.h"

#include <fmt/core.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

struct AdError {
    int code = 0;
    std::string message;

    std::string ToString() const { return fmt::format("{} (code {})", message, code); }
};

struct AdRequest {
    std::set<std::string> keywords;
};

/// A banner across the bottom of the screen. It stays hidden until `show`.
class AdBannerView {
public:
    virtual ~AdBannerView() = default;

    Action onLoaded;
    Callback<const AdError&> onFailedToLoad;

    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// An interstitial or a rewarded ad, good for one show, under which the game stands still.
/// Letting go of it destroys it, though a show that has begun runs to its end.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    Action onOpened, onClicked, onClosed;
    /// In place of all the others.
    Callback<const AdError&> onFailedToOpen;

    virtual bool canShow() const = 0;
    /// A rewarded ad that is watched to its end gives the amount before it closes.
    virtual void show(Callback<double> onReward = {}) = 0;
    virtual std::string responseInfo() const = 0;
};

class AdNetwork {
public:
    /// Either an ad or an error.
    using OnLoad = Callback<std::shared_ptr<FullScreenAd>, std::optional<AdError>>;

    virtual ~AdNetwork() = default;

    /// Answers with a line about its state. Nothing else may be asked before that.
    virtual void start(Callback<const std::string&> onComplete) = 0;
    virtual std::shared_ptr<AdBannerView> createBanner(const std::string& unit) = 0;
    virtual void loadInterstitial(const std::string& unit, const AdRequest& request, OnLoad onLoad) = 0;
    virtual void loadRewarded(const std::string& unit, const AdRequest& request, OnLoad onLoad) = 0;
};
