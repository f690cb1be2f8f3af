#pragma once

#include "engine/base/errands.h"
#include "engine/net/download.h"
#include "engine/render/image.h"

#include <cstdint>
#include <memory>

class Texture;

/// A picture from the web for a place of known size. It is decoded beside the game and cut down to
/// its place before it is kept, so that however large a file a server sends, neither a frame nor the
/// memory pays for more than what the screen shows. A file that breaks a bound is left out with a
/// line in the log.
///
///     const PictureDownload icon(address, {.place = {200, 200}});
///     co_await icon.finished();
///     tile->setTexture(icon.picture());
class PictureDownload {
public:
    struct Bounds {
        Image::Size place;                               ///< Pixels that it covers on the widest screen.
        std::size_t bytes = 1 << 20;                     ///< Of the file.
        std::int64_t pixels = std::int64_t(2048) * 2048; ///< That the file may claim before it is decoded.
    };

    /// An image that fits its place, or why there is none.
    struct Decoded {
        std::optional<Image> image;
        std::string problem;
    };

    PictureDownload(std::string address, Bounds bounds, float deadline = Download::usualDeadline);

    Wait finished() const;
    bool isDone() const;
    /// Null when it could not be had or was refused.
    Asset<Texture> picture() const;
    /// The file as it came, to be kept as it is; empty unless there is a picture.
    const std::string& bytes() const;

    /// What the bytes of a file give within the bounds. On any thread.
    static Decoded decode(std::string_view bytes, const Bounds& bounds);
    /// Reads the file and decodes it on the errands' thread.
    static Errands::Errand<Decoded> decodeFileBeside(std::string path, Bounds bounds);

private:
    struct State;
    std::shared_ptr<State> state;
};
