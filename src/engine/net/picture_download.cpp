/*
 * Takes a picture from its address to a texture in steps that are made when somebody asks:
 * `isDone` and the wait from `finished` both poll one shared state. A poll starts the decoding
 * once the download is done, and makes the texture once the decoding is. Failures on the way end
 * in `settle`, which leaves the picture null. Files from disk go through the same checks by way of
 * `decodeFileBeside`.
 */
#include "engine/net/picture_download.h"

#include "engine/render/texture.h"
#include "engine/storage/files.h"

#include <fmt/core.h>

struct PictureDownload::State {
    State(std::string address, Bounds bounds, float deadline)
        : download(address, bounds.bytes, deadline), address(std::move(address)), bounds(bounds) {}

    /// Moves it on: from the download to the decoding, and from there to the texture.
    void poll() {
        // Keeps the result from being taken twice, since polling goes on after the end.
        if (settled)
            return;
        if (!decoding) {
            if (!download.isDone())
                return;
            if (download.failed())
                return settle(download.error());
            // The errand gets its own copy of the bytes, as it runs on another thread and may
            // outlast this state.
            decoding =
                Errands::send([bytes = download.bytes(), bounds = bounds] { return decode(bytes, bounds); });
        }
        // Taken only once it is done: a frame that waited for the decoding of a list of icons would
        // wait for them all.
        if (!decoding.isDone())
            return;
        Decoded decoded = decoding.take();
        if (!decoded.image)
            return settle(fmt::format("The picture {} is left out: {}", address, decoded.problem));
        picture = Texture::fromImage(std::move(*decoded.image), address);
        settled = true;
    }

    void settle(const std::string& problem) {
        Log::warning("{}", problem);
        settled = true;
    }

    // Declared before `address` and therefore built first, while the constructor's parameter still
    // holds its text. In the other order it would be given a string that has been moved from.
    Download download;
    const std::string address;
    const Bounds bounds;
    Errands::Errand<Decoded> decoding;
    Asset<Texture> picture;
    bool settled = false;
};

PictureDownload::PictureDownload(std::string address, Bounds bounds, float deadline)
    : state(std::make_shared<State>(std::move(address), bounds, deadline)) {}

Wait PictureDownload::finished() const {
    // The wait shares ownership of the state, so it may outlive the `PictureDownload` it came
    // from.
    return Wait::until([awaited = state] {
        awaited->poll();
        return awaited->settled;
    });
}

bool PictureDownload::isDone() const {
    state->poll();
    return state->settled;
}

Asset<Texture> PictureDownload::picture() const {
    return state->picture;
}

const std::string& PictureDownload::bytes() const {
    static const std::string none;
    // The reference points into the state, so it is good for as long as the state lives.
    return state->picture ? state->download.bytes() : none;
}

PictureDownload::Decoded PictureDownload::decode(std::string_view bytes, const Bounds& bounds) {
    if (bytes.size() > bounds.bytes)
        return {{}, fmt::format("it is longer than {} bytes", bounds.bytes)};
    // Reads the claimed size before any pixels are decoded, so an oversized picture is refused
    // before memory is spent on it.
    const auto size = Image::sizeOf(bytes);
    if (!size)
        return {{}, "it is no PNG or JPEG picture"};
    // Multiplied in 64 bits, since 65536 by 65536 would overflow an int. With the usual bound of
    // 4194304 pixels, 4096 by 1024 just passes and 4096 by 1025 does not.
    if (std::int64_t(size->width) * size->height > bounds.pixels)
        return {
            {},
            fmt::format("its {} by {} pixels are more than {}", size->width, size->height, bounds.pixels)};
    auto image = Image::decode(bytes);
    if (!image)
        return {{}, "it is damaged"};
    return {image->fittedInto(bounds.place), ""};
}

Errands::Errand<PictureDownload::Decoded> PictureDownload::decodeFileBeside(std::string path, Bounds bounds) {
    return Errands::send([path = std::move(path), bounds]() -> Decoded {
        const auto bytes = Files::read(path, bounds.bytes);
        return bytes ? decode(*bytes, bounds) : Decoded{{}, "there is no such file, or it is too long"};
    });
}
