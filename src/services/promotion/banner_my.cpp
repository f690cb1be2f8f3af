/*
 * Runs two kinds of promotion from one list of entries: a strip that changes its entry on a timer,
 * and a full-screen show chosen by its history. `Init` takes the list and `Prepare` picks the next
 * full-screen entry and fetches its picture; `hasRewardedVideo` tells when it can be shown, and
 * `OnPlayComplete` records the show, saves the history and prepares again. The strip's rotation is
 * a task that starts its own successor until `hideBanner` stops it.
 */
#include "services/promotion/banner_my.h"

#include "core/account.h"
#include "core/screen/design_camera.h"
#include "core/settings.h"
#include "core/stores/json_store.h"
#include "engine/net/download.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "services/promotion/banner_my_banner.h"
#include "services/promotion/banner_my_show_controller.h"

#include <algorithm>
#include <limits>

REGISTER_COMPONENT(BannerMy);

void BannerMy::whenCreated() {
    Instance = this;
    // Loaded on creation, because the choice made in `Prepare` depends on the history.
    LoadStates();
}

void BannerMy::Init(const std::optional<RecordAds>& ads) {
    // Without a configuration the earlier one stays in force.
    if (!ads)
        return;
    recordAds = *ads;
    isReady = true;
    Prepare();
}

void BannerMy::whenEnabled() {
    if (is_banner_visible)
        ShowNextBanner();
}

void BannerMy::eachFrame() {
    if (showNextBanner)
        ShowNextBanner();
    if (!banners.empty())
        CalcBannerSize(); // The window may have been resized.
    BANNER::eachFrame();
}

// The strip.

float BannerMy::getBannerH() {
    // Keeps the strip's share of the design height on any screen: a strip of a tenth of that
    // height takes 240 of 2400 pixels.
    return Screen::size().y * BannerMyBanner::height / Camera2D::targetHeight;
}

void BannerMy::CalcBannerSize() {
    bannerW = Screen::size().x;
    bannerH = getBannerH();
}

bool BannerMy::IsBanner(const RecordMyBanner& entry) {
    const bool fitsLanguage =
        entry.language.empty() || ACCOUNT::ParseLanguage(entry.language) == ACCOUNT::language();
    return fitsLanguage && !entry.banner_url.empty() && !entry.GoToURL().empty() &&
           entry.id != ACCOUNT::APP_ID();
}

bool BannerMy::isBannerAvailable() {
    return std::ranges::any_of(recordAds.myBanners, IsBanner);
}

const RecordMyBanner* BannerMy::GetNextBanner() {
    // The fitting entries are copied once and then shown in turn; with three of them, index 2 is
    // followed by 0. The returned pointer leads into this copy.
    if (banners.empty())
        std::ranges::copy_if(recordAds.myBanners, std::back_inserter(banners), IsBanner);
    if (banners.empty()) {
        Log::warning("no banners!");
        return nullptr;
    }
    CalcBannerSize();
    banner_index = (banner_index + 1) % static_cast<int>(banners.size());
    return &banners[banner_index];
}

void BannerMy::ShowNextBanner() {
    showNextBanner = false;
    // One rotation at a time: while an entry's time is running, a further call changes nothing.
    if (ieShowNextBanner.isRunning())
        return;
    if (const RecordMyBanner* entry = GetNextBanner()) {
        is_banner_visible = true;
        BannerMyBanner::Show(entry->banner_url, entry->GoToURL());
        // An entry without a delay would be fetched again in every frame, and never shown.
        const float delay = std::max(static_cast<float>(entry->banner_delay), shortestStripSeconds);
        ieShowNextBanner = startTask(IEShowNextBanner(delay));
    }
}

Task BannerMy::IEShowNextBanner(float delay) {
    co_await Wait::seconds(delay);
    // Cleared before the next call, because this task is itself still running and `ShowNextBanner`
    // would otherwise turn back at its first test.
    ieShowNextBanner = {};
    if (is_banner_visible)
        ShowNextBanner();
}

void BannerMy::hideBanner() {
    showNextBanner = false;
    // Stopping the task ends the rotation, and clearing the visible flag keeps `whenEnabled` from
    // bringing the strip back.
    ieShowNextBanner.stop();
    is_banner_visible = false;
    BannerMyBanner::Hide();
}

// Choosing the full-screen promotion.

bool BannerMy::IsSuitableInterstitial(const RecordMyBanner& entry) {
    return !entry.pic_url.empty() || !entry.video_url.empty() || !entry.bundle_url().empty();
}

bool BannerMy::isInterstitialAvailable() {
    return std::ranges::any_of(recordAds.myBanners, IsSuitableInterstitial);
}

const RecordMyBanner* BannerMy::GetNextInterstitial() const {
    const RecordMyBanner* soonest = nullptr;
    for (const RecordMyBanner& entry : recordAds.myBanners) {
        if (!IsSuitableInterstitial(entry))
            continue;
        const RecordAdsState* state = GetState(entry.id);
        // An entry without a history wins at once, in list order, ahead of those already shown.
        if (!state)
            return &entry;
        const bool usedUp = entry.max_show_count > 0 && state->show_count >= entry.max_show_count;
        // Among the others the one due soonest wins: -60 seconds beats 600, and on a tie the
        // earlier entry stays. The winner may still lie in the future, which `hasRewardedVideo`
        // checks.
        if (!usedUp && (!soonest || secondsUntilDue(entry) < secondsUntilDue(*soonest)))
            soonest = &entry;
    }
    return soonest;
}

Date BannerMy::GetShowDate(const RecordAdsState* state, const RecordMyBanner& entry) {
    // Never shown means due now.
    if (!state)
        return Device::utcDate();
    // With a delay of 60 minutes and 1440 after a click, a clicked entry waits 1440 minutes, or
    // 86400 seconds, and an unclicked one 3600. The 64-bit type keeps the multiplication by 60
    // from overflowing.
    const std::int64_t minutes =
        state->clicked ? std::max(entry.delay_mins, entry.delay_after_click_mins) : entry.delay_mins;
    return Date::fromFileTime(state->date).plusSeconds(minutes * 60);
}

std::int64_t BannerMy::secondsUntilDue(const RecordMyBanner& entry) const {
    // Zero or negative once the entry may be shown.
    return GetShowDate(GetState(entry.id), entry).secondsSince(Device::utcDate());
}

void BannerMy::Prepare() {
    const RecordMyBanner* next = GetNextInterstitial();
    // A copy, so the choice does not point into a list that a later `Init` replaces.
    adsNext = next ? std::optional(*next) : std::nullopt;
    if (!next || next->pic_url.empty())
        adsTexture = nullptr; // Or this one would end on the picture of the last.
    else if (Settings::get().advertising && !iePrepare.isRunning()) // Nothing is shown without it.
        PreparePic(next->pic_url);
}

void BannerMy::PreparePic(const std::string& pic_url) {
    // The picture already in memory is kept when the same entry, or one with the same picture,
    // comes next.
    if (adsTexture && adsTexture->name() == pic_url)
        return;
    // Emptied before the download, so `hasRewardedVideo` does not offer the new entry with the old
    // picture.
    adsTexture = nullptr;
    iePrepare = startTask(IEPrepare(pic_url));
}

Task BannerMy::IEPrepare(std::string pic_url) {
    const PictureDownload download(std::move(pic_url), BannerMyShowController::pictureBounds);
    co_await download.finished();
    // Stays null when the download fails, which lets `requestRewardedVideo` try again.
    adsTexture = download.picture();
}

// Showing it.

bool BannerMy::hasRewardedVideo() {
    // An entry without a picture address has no picture to wait for.
    return !isShowing && adsNext && (adsTexture || adsNext->pic_url.empty()) &&
           secondsUntilDue(*adsNext) <= 0;
}

void BannerMy::requestRewardedVideo() {
    if (!isShowing && !adsTexture && !iePrepare.isRunning())
        Prepare();
}

void BannerMy::showRewardedVideo(OnReward onComplete) {
    if (!adsNext || isShowing) {
        // A refused call is answered at once with -1; a finished show later gives 1 if the link
        // was followed and 0 if not.
        onComplete(BannerResult::None, -1);
        return;
    }
    onShowComplete = std::move(onComplete);
    Show(*adsNext);
}

void BannerMy::Show(const RecordMyBanner& entry) {
    isShowing = true;
    BannerMyShowController::Show(entry, adsTexture, {this, &BannerMy::OnPlayComplete});
}

void BannerMy::OnPlayComplete(bool clicked) {
    Log::info("BannerMy.OnPlayComplete: bannerClicked={}", clicked ? "True" : "False");
    isShowing = false;
    // Comes before `Prepare`, which replaces `adsNext` and chooses by the history including this
    // show.
    AddState({.id = adsNext->id, .clicked = clicked, .date = Device::fileTime(), .show_count = 1});
    SaveStates();
    Prepare(); // First, since the caller may ask for the next one at once.
    // The stored callback is taken out before it is called, so a show started from inside it can
    // store its own.
    std::exchange(onShowComplete, {})(BannerResult::Complete, clicked ? 1 : 0);
    Log::info("BannerMy.OnPlayComplete: done");
}

// The history.

void BannerMy::LoadStates() {
    adsStates =
        JsonStoreClass::LoadFromJson<RecordAdsStates>(statesFileName, true).value_or(RecordAdsStates{});
}

void BannerMy::SaveStates() const try {
    JsonStoreClass::SaveToJson(adsStates, statesFileName, true);
} catch (const SaveError& failure) {
    Log::warning("{}", failure.what()); // The history is in memory, and goes out with the next save.
}

const RecordAdsState* BannerMy::GetState(std::string_view id) const {
    const auto found = std::ranges::find(adsStates.states, id, &RecordAdsState::id);
    // The pointer leads into the vector, so it must not be kept across `AddState`, which may move
    // the elements.
    return found != adsStates.states.end() ? &*found : nullptr;
}

void BannerMy::AddState(const RecordAdsState& state) {
    const auto known = std::ranges::find(adsStates.states, state.id, &RecordAdsState::id);
    if (known == adsStates.states.end()) {
        adsStates.states.push_back(state);
        return;
    }
    // A click is never forgotten, so the longer delay holds for later shows too: a clicked entry
    // with 2 shows, shown again without a click, stays clicked with 3.
    known->clicked |= state.clicked;
    known->date = state.date;
    // Stops at the largest value instead of overflowing, which would be undefined for a signed
    // number.
    if (known->show_count < std::numeric_limits<std::int64_t>::max())
        ++known->show_count;
}
