/*
 * Decodes PNG and JPEG bytes into RGBA pixels through SDL_image, encodes pixels as PNG, and
 * shrinks pictures. Decoding first reads the size from the file's own header, which both picks the
 * decoder and turns away sides outside 1 to `maxSide` before the library allocates anything. SDL
 * surfaces and streams are held by owning pointers, so that each way out of a function frees them.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// Through unsigned char, since a plain char of 0x80 or more could be negative and its sign would
// fill the upper bits. The bytes 01 02 give 258; more than four would push the first ones out.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

// Takes 64 bits so that a side from a file's 32-bit field is compared before it is narrowed to
// int, where a huge one could turn negative.
bool isSensibleSide(std::int64_t pixels) {
    return pixels >= 1 && pixels <= Image::maxSide;
}

/// Walks the segments up to the first frame header, which is the one that the decoder goes by.
std::optional<Image::Size> jpegSize(std::string_view bytes) {
    constexpr std::size_t frameHeaderLength = 9; // Marker, length, precision, height, width.
    if (!bytes.starts_with("\xff\xd8"))
        return {};
    // The bound keeps each read below within `bytes`, as a frame header's last field ends nine
    // bytes after its marker begins.
    for (std::size_t at = 2; at + frameHeaderLength <= bytes.size() && bytes[at] == '\xff';) {
        const unsigned char marker = bytes[at + 1];
        // 0xc4 and 0xcc lie in the range of the frame markers but introduce tables, so they are
        // skipped like other segments.
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xcc;
        if (isFrame) {
            const std::uint32_t height = bigEndian(bytes.substr(at + 5, 2));
            const std::uint32_t width = bigEndian(bytes.substr(at + 7, 2));
            if (!isSensibleSide(width) || !isSensibleSide(height))
                return {};
            return Image::Size{static_cast<int>(width), static_cast<int>(height)};
        }
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda))
            return {}; // Out of place here, and the decoder would not skip it as we do.
        const bool isPadding = marker == 0xff;
        // A segment's length counts its own two bytes but not the marker's: one of length 16 at 2
        // leads on to 20. Each step moves forward, even for a length of 0, so the loop ends.
        at += isPadding ? 1 : 2 + bigEndian(bytes.substr(at + 2, 2));
    }
    return {};
}

/// Only these two decoders ever see a download, though the library has a dozen.
Surface readSurface(std::string_view bytes) {
    // The stream reads `bytes` in place and is closed on return, by when the surface holds pixels
    // of its own.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (stream && Image::pngSize(bytes))
        return own(IMG_LoadPNG_RW(stream.get()));
    if (stream && jpegSize(bytes))
        return own(IMG_LoadJPG_RW(stream.get()));
    return own(nullptr);
}

/// A stream that appends all that is written to `bytes`.
Stream appendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    stream->hidden.unknown.data1 = &bytes;
    // Moves nothing and reports the end, as writing only ever appends.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : size{width, height}, data(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    Surface surface = readSurface(bytes);
    // RGBA32 names the order of the bytes in memory, the same as that of `Pixel`'s members, so
    // rows can be copied whole below. A failed conversion leaves null, which the next check
    // catches.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || !isSensibleSide(surface->w) || !isSensibleSide(surface->h))
        return {};
    Image image(surface->w, surface->h);
    // Row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(&image.at(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    image.width() * sizeof(Pixel));
    return image;
}

std::optional<Image::Size> Image::pngSize(std::string_view bytes) {
    // The signature takes 8 bytes and the chunk's length 4, so its name is at 12, the width at 16
    // and the height at 20.
    if (bytes.size() < pngHeaderLength || !bytes.starts_with("\x89PNG\r\n\x1a\n") ||
        bytes.substr(12, 4) != "IHDR")
        return {};
    const std::uint32_t width = bigEndian(bytes.substr(16, 4));
    const std::uint32_t height = bigEndian(bytes.substr(20, 4));
    if (!isSensibleSide(width) || !isSensibleSide(height))
        return {};
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image::Size> Image::sizeOf(std::string_view bytes) {
    const auto size = pngSize(bytes);
    return size ? size : jpegSize(bytes);
}

Image Image::fittedInto(Size box) const {
    const double shrink = std::min({1.0, double(box.width) / width(), double(box.height) / height()});
    if (shrink == 1 || data.empty())
        return *this;
    Image fitted(std::max(1, int(width() * shrink)), std::max(1, int(height() * shrink)));
    // Colours are weighed by their alpha, so that clear pixels lend the edges no colour of theirs.
    for (int y = 0; y < fitted.height(); ++y) {
        // Neighbouring ranges share their bounds, so each source pixel counts once: 10 rows made
        // into 4 split at 0, 2, 5, 7 and 10. None is empty, since the result is never larger than
        // the source.
        const int top = y * height() / fitted.height(), bottom = (y + 1) * height() / fitted.height();
        for (int x = 0; x < fitted.width(); ++x) {
            const int left = x * width() / fitted.width(), right = (x + 1) * width() / fitted.width();
            // In 64 bits, as the sums over a large picture outgrow 32.
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx) {
                    const Pixel pixel = at(sx, sy);
                    r += pixel.r * pixel.a;
                    g += pixel.g * pixel.a;
                    b += pixel.b * pixel.a;
                    a += pixel.a;
                }
            const std::uint64_t count = std::uint64_t(bottom - top) * (right - left);
            // Where all is clear the pixel stays clear, and nothing is divided by zero. An opaque
            // red pixel averaged with a clear one stays fully red, at alpha 127.
            if (a > 0)
                fitted.at(x, y) = {std::uint8_t(r / a), std::uint8_t(g / a), std::uint8_t(b / a),
                                   std::uint8_t(a / count)};
        }
    }
    return fitted;
}

std::string Image::encodePng() const {
    // The surface borrows the pixels, which saving only reads and freeing it leaves alone.
    const Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(data.data()), width(), height(), 32, width() * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    if (data.empty() || !surface || IMG_SavePNG_RW(surface.get(), appendingTo(bytes).get(), 0) != 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

Mask::Mask(int width, int height) : size{width, height}, data(static_cast<std::size_t>(width) * height) {}

Image Mask::image() const {
    Image image(width(), height());
    std::ranges::transform(data, image.pixels().begin(), [](std::uint8_t alpha) {
        return Pixel{255, 255, 255, alpha};
    });
    return image;
}
