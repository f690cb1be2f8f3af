#pragma once

#include "engine/base/resets.h"
#include "engine/net/picture_download.h"
#include "engine/scene/object.h"
#include "services/ads/record_ads.h"

#include <optional>

class FilmPlayer;
class RawImage;
class Texture;

/// One promotion over the whole screen: a film, a bundle or a picture. Meanwhile the level or screen
/// is switched off, its clock stands still and the music is silent.
class BannerMyShowController : public Component {
public:
    static inline Ref<BannerMyShowController> Instance;
    /// A promotion's picture fills the frame of the template, whatever the screen; a larger file is
    /// cut to it before it is kept.
    static constexpr PictureDownload::Bounds pictureBounds{.place = {880, 495}, .bytes = 2 << 20};

    Ref<RawImage> image;
    Ref<FilmPlayer> player; ///< Its object also carries the `RawImage` that shows the film.
    Ref<Object> bundleContainer;
    Ref<Object> buttonClose;
    COMPONENT(BannerMyShowController, Component, image, player, bundleContainer, buttonClose, GoTo, Close)

    /// Calls back exactly once: true when the link was followed, false when the promotion was closed
    /// or cannot be shown. Without `adsTexture` the entry's picture is downloaded first.
    static void Show(const RecordMyBanner& ads, Asset<Texture> adsTexture, Callback<bool> onComplete);

    void GoTo();
    void Close();

    /// Says how to find the object of the level or screen in play, which the promotion switches off.
    /// The flow of scenes, which stands above the services, registers that once, with a global
    /// beside its controller; where it is not in the program, no game is ever found.
    struct GameInPlay {
        explicit GameInPlay(Ref<Object> (*find)()) { findGame = find; }
    };

protected:
    void whenStarted() override { CheckEventSystems(); }
    void whenDestroyed() override;

private:
    using Handler = void (BannerMyShowController::*)();

    void CheckEventSystems();
    void Play(const RecordMyBanner& entry, Asset<Texture> picture, Callback<bool> callback);
    Handler chooseHandler() const;
    Task IELoadPic(std::string pic_url, Handler then);
    static void DisableGame();
    static void EnableGame();

    void ShowPic();

    void ShowVideo();
    void PlayVideo();
    void CheckPlayVideoComplete();
    void PlayError(std::string message);

    void ShowBundle();
    Task IELoadAsset(std::string url);
    void playBundle();
    void ShowBundleComplete();

    /// Hides the button, and brings it back after `delay` seconds if that is above 0.
    void ButtonCloseDisable(float delay);
    void ButtonCloseEnable();
    TaskHandle IEAction(float delay, Handler action);

    void finish(bool followedLink);
    void Hide();
    void Clear();

    static inline Ref<Object> (*findGame)() = [] { return Ref<Object>(); };
    /// While the game is switched off: whether its clock stood still already.
    static inline std::optional<bool> heldBefore;
    static const Resets::Entry startsAfresh;

    RecordMyBanner ads;
    Asset<Texture> adsTexture;
    Ref<Object> bundle;
    Callback<bool> onComplete;
    WaitEnd waitEnd; ///< Of the game, switched off until the picture and the bundle or film have come.
    TaskHandle ieButtonClose, ieCheckPlayComplete, ieShowBundleComplete;
    bool finished = false;
};
