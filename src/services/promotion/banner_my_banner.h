#pragma once

#include "engine/net/picture_download.h"
#include "engine/scene/component.h"

#include <string>

class RawImage;

/// The strip at the bottom of the screen: a downloaded picture that opens a store page when tapped.
/// It shows only while it is both wanted and loaded. There is one, below the root.
class BannerMyBanner : public Component {
public:
    static constexpr float height = 70; ///< In canvas units.
    /// The strip is stretched over the screen, 1792 by 70 pixels on the widest one. A picture keeps its
    /// shape when it is cut, so it may stay taller than that and keep its width.
    static constexpr PictureDownload::Bounds stripBounds{.place = {1792, 256}, .bytes = 1 << 20};
    static inline Ref<BannerMyBanner> Instance;

    Ref<RawImage> banner;
    COMPONENT(BannerMyBanner, Component, banner, OnTap)

    static void Init();
    static void Show(const std::string& banner_url, const std::string& target_url);
    static void Hide();
    /// In screen pixels.
    static float GetBannerHeight();

    /// Hides the picture until the new one has arrived.
    void Set(const std::string& banner_url, const std::string& target_url);
    void ShowBanner();
    void HideBanner();
    void OnTap();

protected:
    void whenCreated() override;

private:
    Task IELoad(std::string banner_url);
    void refresh();

    TaskHandle ieLoad;
    std::string url;
    bool isReady = false;
    bool isVisible = false;
};
