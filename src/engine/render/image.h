#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top.
class Image {
public:
    /// Larger PNG files are refused unread: a few bytes can claim gigabytes.
    static constexpr int maxSide = 8192;

    struct Size {
        int width = 0, height = 0;
    };

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// From the bytes of a PNG or JPEG file; nothing when they are damaged.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size that the first `pngHeaderLength` bytes of a PNG file state.
    static std::optional<Size> pngSize(std::string_view bytes);
    static constexpr std::size_t pngHeaderLength = 24;
    /// The size that a PNG or JPEG file states, read without decoding it; nothing for any other.
    static std::optional<Size> sizeOf(std::string_view bytes);
    /// The bytes of a PNG file. Throws for an image without pixels.
    std::string encodePng() const;
    /// Made smaller, keeping its shape, until it fits into `box`; each pixel the average of those it
    /// covers. One that fits already is returned as it is.
    Image fittedInto(Size box) const;

    int width() const { return size.width; }
    int height() const { return size.height; }
    Pixel& at(int x, int y) { return data[y * size.width + x]; }
    Pixel at(int x, int y) const { return data[y * size.width + x]; }
    std::span<Pixel> pixels() { return data; }
    std::span<const Pixel> pixels() const { return data; }

private:
    Size size;
    std::vector<Pixel> data;
};

/// A white picture in a quarter of the memory, such as the characters of a font: one byte for each
/// pixel, its alpha, in rows from the top.
class Mask {
public:
    Mask() = default;
    Mask(int width, int height);

    /// White pixels with the mask's alphas.
    Image image() const;

    int width() const { return size.width; }
    int height() const { return size.height; }
    std::uint8_t& at(int x, int y) { return data[y * size.width + x]; }
    std::uint8_t at(int x, int y) const { return data[y * size.width + x]; }
    std::span<std::uint8_t> pixels() { return data; }
    std::span<const std::uint8_t> pixels() const { return data; }

private:
    Image::Size size;
    std::vector<std::uint8_t> data;
};
