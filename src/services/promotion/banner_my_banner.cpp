/*
 * Keeps one strip object that shows a downloaded picture and opens an address when tapped. The
 * static calls create it from its template when needed, and `whenCreated` sets `Instance`. `Set`
 * starts a load and `ShowBanner` records the wish; each change ends in `refresh`, which shows the
 * picture only when both agree.
 */
#include "services/promotion/banner_my_banner.h"

#include "core/obj_base.h"
#include "engine/platform/device.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

REGISTER_COMPONENT(BannerMyBanner);

void BannerMyBanner::Init() {
    ObjBase::initROOT();
    if (!Instance)
        Templates::create("BannerMyBanner", ObjBase::Root);
}

void BannerMyBanner::Show(const std::string& banner_url, const std::string& target_url) {
    Init();
    if (!Instance)
        return;
    Instance->Set(banner_url, target_url);
    Instance->ShowBanner();
}

void BannerMyBanner::Hide() {
    if (Instance)
        Instance->HideBanner();
}

float BannerMyBanner::GetBannerHeight() {
    // Asking for the height may create the strip. With 2 pixels per unit the answer is 140;
    // without a strip it is 0.
    Init();
    return Instance ? Instance->banner->object().getUpwards<Canvas>()->pixelsPerUnit() * height : 0;
}

void BannerMyBanner::whenCreated() {
    Instance = this;
    refresh();
}

void BannerMyBanner::Set(const std::string& banner_url, const std::string& target_url) {
    isReady = false;
    refresh();
    url = target_url;
    // Stopped first, so that an earlier picture arriving late cannot appear with the new `url`.
    ieLoad.stop();
    ieLoad = startTask(IELoad(banner_url));
}

Task BannerMyBanner::IELoad(std::string banner_url) {
    const PictureDownload download(std::move(banner_url), stripBounds);
    co_await download.finished();
    banner->setTexture(download.picture());
    isReady = banner->texture != nullptr;
    refresh();
}

void BannerMyBanner::ShowBanner() {
    isVisible = true;
    refresh();
}

void BannerMyBanner::HideBanner() {
    isVisible = false;
    refresh();
}

void BannerMyBanner::refresh() {
    banner->object().setActive(isVisible && isReady);
}

void BannerMyBanner::OnTap() {
    if (!url.empty())
        Device::openAddress(url);
}
