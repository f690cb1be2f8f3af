#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

/// Straight alpha: the colour is not multiplied by it.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top.
struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    int width, height;
    std::vector<Pixel> pixels;
};

/// Favours speed over size: the files never leave the build folder.
std::string encodePng(const Bitmap& bitmap);

} // namespace baker
