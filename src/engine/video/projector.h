#pragma once

#include "engine/audio/channel.h"
#include "engine/render/texture.h"
#include "engine/video/decoder.h"

struct SwsContext;

/// Runs a film: its pictures into a texture and its sound to the speaker.
/// Whatever meets a damaged place throws a `MediaError`.
class Projector {
public:
    /// Stands at the first picture. Decoding it takes tens of milliseconds and touches nothing of
    /// the game's, so this may be done on another thread; `putUp` follows on the game's.
    Projector(std::string name, MediaBytes bytes);

    /// Makes the texture of the first picture. Textures are numbered on the game's thread.
    void putUp();
    /// The same texture for the whole film, once it is put up.
    const Asset<Texture>& texture() const { return screen; }
    /// In seconds.
    float length() const { return static_cast<float>(pictures.length()); }
    float position() const { return static_cast<float>(elapsed); }
    int frameCount() const;
    /// Pictures a second; 0 when the file does not tell.
    float frameRate() const;

    /// Once a frame while it runs. False when the film is over.
    bool advance(float seconds);
    /// Until the next `advance`.
    void pause();
    void seek(float seconds);

private:
    struct Free {
        void operator()(SwsContext* converter) const;
        void operator()(AVFrame* frame) const;
    };

    void showPictureAt(double seconds);
    Image toImage(const AVFrame& picture);

    std::string name;
    MediaBytes bytes;
    Decoder pictures;
    const AVFrame* upcoming = nullptr; ///< Decoded but not yet due; null after the last.
    double firstPictureTime = 0;
    double elapsed = 0;
    std::unique_ptr<SwsContext, Free> converter;
    std::unique_ptr<AVFrame, Free> converted;
    std::optional<Image> firstPicture;
    Asset<Texture> screen;
    bool hasSound;
    std::optional<Channel> sound;
};
