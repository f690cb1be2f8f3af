/*
 * Runs one promotion from `Show` to its callback. `Play` picks a handler for film, bundle or
 * picture, switches the game off and first downloads the picture if one is named but not handed
 * over. The handlers start timers and downloads that decide when the close button appears.
 * Whichever way it ends, `GoTo` and `Close` meet in `finish`, which drops `Instance` before
 * calling back, and the game comes back later, in `whenDestroyed`. The static `heldBefore` is
 * shared by successive promotions, so that one can follow another without the game waking in
 * between.
 */
#include "services/promotion/banner_my_show_controller.h"

#include "core/sound_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/base/errands.h"
#include "engine/base/time.h"
#include "engine/base/utf8.h"
#include "engine/net/download.h"
#include "engine/net/url.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/video/film.h"
#include "engine/video/film_player.h"
#include "services/promotion/bundle.h"

REGISTER_COMPONENT(BannerMyShowController);
const Resets::Entry BannerMyShowController::startsAfresh(Resets::Stage::game, [] { heldBefore.reset(); });

namespace {

constexpr float noTimer = -1;
constexpr float guessedFilmSeconds = 5; ///< For a film that does not tell its frame rate.

bool isMusicOn() {
    return SoundManager::MANAGER && !SoundManager::MANAGER->isMuted();
}

// Yields the name under which the bundle's template is looked up: "ads/puzzle.bundle" gives
// "puzzle", so the bundle must hold a part "puzzle.yaml". A backslash anywhere in the address
// makes that the separator.
std::string assetNameIn(const std::string& url) {
    const char separator = url.find('\\') != url.npos ? '\\' : '/';
    return Utf8::replace(Utf8::split(url, separator).back(), ".bundle", "");
}

} // namespace

void BannerMyShowController::Show(const RecordMyBanner& ads, Asset<Texture> adsTexture,
                                  Callback<bool> onComplete) {
    // The earlier promotion calls back with false at once, but its object lives until the end of
    // the frame. By then `Instance` is the new one, so the old one leaves the game switched off.
    if (Instance)
        Instance->Close();
    ObjBase::initROOT();
    const Ref<Object> view = Templates::create("BannerMyShow", ObjBase::Root);
    if (!view) {
        onComplete(false);
        return;
    }
    Instance = view->get<BannerMyShowController>();
    Instance->Play(ads, std::move(adsTexture), std::move(onComplete));
}

void BannerMyShowController::CheckEventSystems() {
    const auto own = object().getInTree<EventSystem>();
    if (own.empty()) {
        Log::error("no local EventSystems was found");
    } else if (Scene::findAll<EventSystem>().size() > 1) {
        Log::info("destroy EventSystem {}", own.front()->object().name());
        own.front()->object().destroy();
    }
}

void BannerMyShowController::Play(const RecordMyBanner& entry, Asset<Texture> picture,
                                  Callback<bool> callback) {
    ads = entry;
    adsTexture = std::move(picture);
    onComplete = std::move(callback);
    waitEnd = WaitEnd();
    // Chosen before the game is touched: an entry with nothing to show closes while `heldBefore`
    // is still empty, and `EnableGame` then has nothing to undo.
    const Handler handler = chooseHandler();
    if (!handler)
        return Close();
    DisableGame();
    if (adsTexture || ads.pic_url.empty())
        (this->*handler)();
    else
        startTask(IELoadPic(ads.pic_url, handler));
}

// A film goes before a bundle, and a bundle before a picture. An entry with a film and a picture
// therefore plays the film, and the picture is left for its end.
BannerMyShowController::Handler BannerMyShowController::chooseHandler() const {
    if (!ads.video_url.empty())
        return &BannerMyShowController::ShowVideo;
    if (!ads.bundle_url().empty())
        return &BannerMyShowController::ShowBundle;
    return ads.pic_url.empty() ? nullptr : &BannerMyShowController::ShowPic;
}

Task BannerMyShowController::IELoadPic(std::string pic_url, Handler then) {
    // The game is switched off meanwhile, so it waits a few seconds at most, the picture and what
    // follows it together.
    const PictureDownload download(std::move(pic_url), pictureBounds, waitEnd.secondsLeft());
    co_await download.finished();
    // May be empty after a failed download. `ShowPic` then closes, while a film or bundle still
    // goes ahead without it.
    adsTexture = download.picture();
    (this->*then)();
}

// The game underneath.

void BannerMyShowController::DisableGame() {
    const Ref<Object> game = findGame();
    // When one promotion follows another the clock is already held by the first. Recording it
    // again would store true, and the game would stay frozen after the last one.
    if (!game || heldBefore)
        return;
    if (const auto voice = game->get<SoundSource>())
        voice->stop();
    if (isMusicOn())
        SoundManager::MANAGER->stopSound();
    game->setActive(false);
    // Switching off stops neither the level's timers nor its time limit.
    heldBefore = Time::isHeld();
    Time::hold(true);
}

void BannerMyShowController::EnableGame() {
    if (!heldBefore)
        return;
    const Ref<Object> game = findGame();
    // A clock that stood still before stays held, but only if there is still a game to return to;
    // otherwise it runs. Emptying `heldBefore` makes a second call do nothing.
    Time::hold(*std::exchange(heldBefore, std::nullopt) && game);
    if (isMusicOn())
        SoundManager::MANAGER->startSound();
    if (game)
        game->setActive(true);
}

// A picture.

void BannerMyShowController::ShowPic() {
    if (!adsTexture)
        return Close();
    image->setTexture(adsTexture);
    if (ads.delay_close_button_secs > 0)
        ButtonCloseDisable(static_cast<float>(ads.delay_close_button_secs));
    else
        ButtonCloseEnable();
}

// A film.

void BannerMyShowController::ShowVideo() {
    // Anything else would be taken for the name of one of the game's own files.
    if (!Url::isWeb(ads.video_url))
        return PlayError(ads.video_url + " is no web address");
    image->setTexture(adsTexture);
    // Here `Film` gets `Close` as its callback, and neither the timers nor the close button below
    // are used.
    if (ads.full_screen || !player) {
        Film::play(ads.video_url,
                   {.background = {1, 1, 1, 1},
                    .scaling = Film::Scaling::fill,
                    .downloadSeconds = waitEnd.secondsLeft()},
                   {this, &BannerMyShowController::Close});
        return;
    }
    player->object().setActive(true);
    // The film's texture is set only in `PlayVideo`, so until then this image has nothing to show.
    player->object().get<RawImage>()->setEnabled(false);
    player->source = ads.video_url;
    player->downloadSeconds = waitEnd.secondsLeft();
    player->onPrepared = {this, &BannerMyShowController::PlayVideo};
    player->onError = {this, &BannerMyShowController::PlayError};
    player->prepare();
    image->object().setActive(false);
    // No timer yet, since the length of the download is unknown: `PlayVideo` sets one, or
    // `PlayError` closes the promotion.
    ButtonCloseDisable(noTimer);
}

void BannerMyShowController::PlayVideo() {
    const Ref<RawImage> screen = player->object().get<RawImage>();
    screen->setEnabled(true);
    screen->setTexture(player->texture());
    player->onPrepared = {};
    const float rate = player->frameRate();
    // 300 frames at 30 a second make 10 seconds; without a rate it is 5. The check comes two
    // frames later, and if the film is still running it repeats every second, so a wrong guess
    // does not cut it short.
    const float length = rate > 0 ? static_cast<float>(player->frameCount()) / rate : guessedFilmSeconds;
    ieCheckPlayComplete = IEAction(length + 2 * deltaTime(), &BannerMyShowController::CheckPlayVideoComplete);
    // With a delay of 4 the button comes 4 seconds into the film. With 0 no timer is set, and it
    // comes when `CheckPlayVideoComplete` finds the film over.
    ButtonCloseDisable(static_cast<float>(ads.delay_close_button_secs));
    player->play();
}

void BannerMyShowController::CheckPlayVideoComplete() {
    if (player->isPlaying()) {
        Log::info("!=!=!=!=!=!=!=!=!=!=! BannerMyShowController: wait for play complete");
        ieCheckPlayComplete = IEAction(1, &BannerMyShowController::CheckPlayVideoComplete);
        return;
    }
    Log::info("!_!_!_!_!_!_!_!_!_!_! BannerMyShowController: stop playing");
    ButtonCloseEnable();
    // The picture takes the film's place at the end; an entry without one keeps the player's
    // object on.
    if (!ads.pic_url.empty()) {
        player->object().setActive(false);
        image->object().setActive(true);
    }
}

void BannerMyShowController::PlayError(std::string message) {
    Log::warning("BannerMyShowController.PlayError: {}", message);
    Close();
}

// A bundle.

void BannerMyShowController::ShowBundle() {
    Log::info("+ + + + BannerMyShowController.ShowBundle from url {}", ads.bundle_url());
    image->setTexture(adsTexture);
    // Hidden but already given its texture, since `ShowBundleComplete` only has to switch it on.
    image->object().setActive(false);
    ButtonCloseDisable(noTimer);
    startTask(IELoadAsset(ads.bundle_url()));
}

Task BannerMyShowController::IELoadAsset(std::string url) {
    // The game is switched off meanwhile, so it waits what is left of a few seconds.
    const Download download(url, Download::usualLimit, waitEnd.secondsLeft());
    co_await download.finished();
    if (download.failed()) {
        Log::warning("i i i i IELoadAsset {}", download.error());
    } else {
        // Its pictures and sounds are decoded beside the game, which goes on meanwhile.
        const auto reading = Errands::send(
            [bytes = download.bytes(), name = assetNameIn(url)] { return Bundle::read(bytes, name); });
        // Only the reading is done elsewhere; `place` makes objects and so waits until the task is
        // back here.
        co_await Wait::until([&] { return reading.isDone(); });
        try {
            bundle = Bundle::place(*reading.take(), bundleContainer);
        } catch (const DataError& fault) {
            Log::warning("i i i i IELoadAsset {}", fault.what());
        }
    }
    // A failed download and a refused bundle both leave `bundle` empty and meet here.
    // `ShowBundleComplete` then falls back on the picture, or closes if there is none.
    if (bundle) {
        playBundle();
    } else {
        Log::warning("+ + + unable to load bundle");
        ShowBundleComplete();
    }
}

void BannerMyShowController::playBundle() {
    // Done before the container is switched on, because the bundle's sources are set to play on
    // start and would otherwise be heard while the game is muted.
    for (const Ref<SoundSource>& source : bundle->getInTree<SoundSource>(Search::all))
        source->setEnabled(!ObjBase::mute);
    bundleContainer->setActive(true);

    const float duration = ads.bundle_duration_sec;
    const auto closeDelay = static_cast<float>(ads.delay_close_button_secs);
    if (duration > 0) {
        // The button never comes later than the end: 10 seconds with a delay of 4 give 4, and 3
        // seconds with a delay of 8 give 3. A delay of 0 sets no timer, so the button waits for
        // `ShowBundleComplete`.
        ButtonCloseDisable(std::min(duration, closeDelay));
        ieShowBundleComplete = IEAction(duration, &BannerMyShowController::ShowBundleComplete);
    } else if (closeDelay > 0) {
        ButtonCloseDisable(closeDelay);
    } else {
        ButtonCloseEnable(); // Nothing else would ever bring it.
    }
    Log::info("+ + + bundle loaded successfully");
}

void BannerMyShowController::ShowBundleComplete() {
    if (!adsTexture)
        return Close();
    image->object().setActive(true);
    bundleContainer->setActive(false);
    ButtonCloseEnable();
}

// The controls, and the end.

void BannerMyShowController::ButtonCloseDisable(float delay) {
    buttonClose->setActive(false);
    // A timer left from an earlier call would bring the button back too soon.
    ieButtonClose.stop();
    if (delay > 0)
        ieButtonClose = IEAction(delay, &BannerMyShowController::ButtonCloseEnable);
}

void BannerMyShowController::ButtonCloseEnable() {
    ieButtonClose.stop();
    buttonClose->setActive(true);
}

TaskHandle BannerMyShowController::IEAction(float delay, Handler action) {
    return after(delay, [this, action] { (this->*action)(); });
}

void BannerMyShowController::GoTo() {
    const std::string& link = ads.GoToURL();
    Log::info("BannerMyShowController.GoTo url={}", link.empty() ? "null" : link);
    // A link that is no web address leaves the promotion open, and a second tap after the first
    // does nothing.
    if (finished || !Url::isWeb(link))
        return;
    // `link` refers into `ads`, which remains valid here because the object is destroyed only at
    // the end of the frame.
    finish(true);
    Device::openAddress(link);
}

void BannerMyShowController::Close() {
    finish(false);
}

void BannerMyShowController::finish(bool followedLink) {
    // A film's end, a timer and a tap can each ask to finish; the first one decides the answer and
    // the rest are ignored.
    if (std::exchange(finished, true))
        return;
    Hide();
    // Called last, with `Instance` already empty, so the callback may itself show the next
    // promotion.
    onComplete(followedLink);
}

void BannerMyShowController::Hide() {
    Instance = nullptr;
    object().destroyAtEndOfFrame();
}

void BannerMyShowController::Clear() {
    ieCheckPlayComplete.stop();
    if (player)
        player->stop();
    ObjBase::Delete(bundle);
}

void BannerMyShowController::whenDestroyed() {
    Clear();
    if (!Instance || Instance.get() == this) // Else the next promotion has begun already.
        EnableGame();
}
