/*
 * Draws an alphabet from a font in one style and returns a frame for each character. FreeType
 * renders the character to a coverage mask, which is centred in a larger bitmap, coloured and,
 * where the style asks for it, laid over a glow. The frame's width and offset then stand in for
 * the font's advance and baseline. Each call opens its own Typeface, since calls may run on
 * several threads and a FreeType library object must not be shared between them unguarded.
 */
#include "glyphs.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace baker {
namespace {

// Lengths are pixels.
constexpr int em = 90;
constexpr int layoutGap = 6;     ///< What text layout adds after every frame.
constexpr int wordGap = 24;      ///< Wrapped text parts its words by the width of the frame of "I".
constexpr int boldening = 3;     ///< Added to the thickness of a stroke.
constexpr int glowReach = 8;     ///< Any further, and a glow would cover the letter before it.
constexpr double glowFade = 4.5; ///< The outer part of the reach, over which the glow dies away.
constexpr int subpixels = 64;    ///< FreeType's units to the pixel.

constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel brown{107, 58, 24, 255};
constexpr Pixel orange{240, 132, 24, 255};
constexpr Pixel black{42, 28, 20, 255};

constexpr FontStyle styles[] = {
    {"font-base", white},
    {"font-base-brown", brown},
    {"font-base-orange", orange},
    {"font-base-black", black},
    {"font-bold", white, true},
    {"font-bold-brown", brown, true},
    {"font-glow-black", white, true, black},
    {"font-glow-white", brown, true, white},
};

std::u32string alphabet() {
    // These lie outside the two ranges below; a character in both would give two frames of one
    // name.
    std::u32string characters = U"ЁёЄєІіЇїҐґ«»„“”‘’–—…№×÷°©·•€";
    for (const auto& [first, last] : {std::pair{U'!', U'~'}, std::pair{U'А', U'я'}})
        for (char32_t character = first; character <= last; ++character)
            characters += character;
    return characters;
}

/// A character as the font draws it.
struct Shape {
    Bitmap coverage; ///< Only the alpha is set.
    int top;         ///< Of the first row, above the baseline.
    int advance;
};

class Typeface {
public:
    explicit Typeface(const Path& file) : file(file) {
        FT_Library opened = nullptr;
        const bool failed = FT_Init_FreeType(&opened);
        // Taken over before the checks, so that a throw still frees the library, and the face with
        // it.
        freeType.reset(opened);
        if (failed || FT_New_Face(opened, file.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, em))
            throw Fault(file, "is not a font");
    }

    Shape draw(char32_t character, bool bold) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING))
            throw Fault(file, fmt::format("has no character U+{:04X}", unsigned(character)));
        const FT_GlyphSlot glyph = face->glyph;
        if (bold) {
            // Emboldening adds its 3 pixels at the top; moving down by 96 units, or 1.5 pixels,
            // shares them between top and bottom. The advance stays that of the plain letter.
            FT_Outline_Embolden(&glyph->outline, boldening * subpixels);
            FT_Outline_Translate(&glyph->outline, 0, -boldening * subpixels / 2);
        }
        FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL);

        Bitmap coverage(int(glyph->bitmap.width), int(glyph->bitmap.rows));
        // The next character overwrites the glyph's buffer, so it is copied out here, row by row,
        // as the pitch may exceed the width.
        for (int y = 0; y < coverage.height; ++y)
            for (int x = 0; x < coverage.width; ++x)
                coverage.at(x, y).a = glyph->bitmap.buffer[y * glyph->bitmap.pitch + x];
        return {std::move(coverage), glyph->bitmap_top, int((glyph->advance.x + subpixels / 2) / subpixels)};
    }

private:
    Path file;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> freeType{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr; ///< Owned by `freeType`.
};

Bitmap centredInk(const Bitmap& coverage, int width, int height, Pixel ink) {
    Bitmap bitmap(width, height);
    const int left = (width - coverage.width) / 2, top = (height - coverage.height) / 2;
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            bitmap.at(left + x, top + y) = {ink.r, ink.g, ink.b, coverage.at(x, y).a};
    return bitmap;
}

/// From 0 to 1, by the distance to the nearest ink.
double glowAt(const Bitmap& letter, int x, int y) {
    // Without ink in reach the distance stays 8 and the glow 0. Up to 3.5 pixels the glow is full;
    // at 5 it is 3 / 4.5 = 0.67, smoothed to 0.74.
    int nearestSquared = glowReach * glowReach;
    for (int v = std::max(0, y - glowReach); v < std::min(letter.height, y + glowReach + 1); ++v)
        for (int u = std::max(0, x - glowReach); u < std::min(letter.width, x + glowReach + 1); ++u)
            if (letter.at(u, v).a >= 128)
                nearestSquared = std::min(nearestSquared, (u - x) * (u - x) + (v - y) * (v - y));
    const double strength = std::min(1.0, (glowReach - std::sqrt(nearestSquared)) / glowFade);
    return strength * strength * (3 - 2 * strength);
}

Pixel overGlow(Pixel ink, Pixel glow, double glowStrength) {
    const double inkShare = ink.a / 255.0, glowShare = glowStrength * (1 - inkShare);
    const double alpha = inkShare + glowShare;
    if (alpha == 0)
        return {};
    const auto mix = [&](int a, int b) {
        return std::uint8_t(std::lround((a * inkShare + b * glowShare) / alpha));
    };
    return {mix(ink.r, glow.r), mix(ink.g, glow.g), mix(ink.b, glow.b),
            std::uint8_t(std::lround(alpha * 255))};
}

Bitmap withGlow(const Bitmap& letter, Pixel glow) {
    Bitmap bitmap(letter.width, letter.height);
    for (int y = 0; y < letter.height; ++y)
        for (int x = 0; x < letter.width; ++x)
            bitmap.at(x, y) = overGlow(letter.at(x, y), glow, glowAt(letter, x, y));
    return bitmap;
}

Frame glyphFrame(char32_t character, const Shape& shape, const FontStyle& style, int capitalHeight) {
    const bool glows = style.glow.a > 0;
    // The margin keeps the outermost pixels transparent, so the gutter repeats nothing visible. A
    // glow needs its full reach, where it has faded to 0.
    const int margin = glows ? glowReach : 1;
    // Ink 40 pixels wide with an advance of 50 makes a plain frame of 44, and the layout's 6
    // restore the 50; with a glow the frame needs 56.
    const int width = std::max(
        {shape.coverage.width + 2 * margin, shape.advance - layoutGap, character == U'I' ? wordGap : 0});
    const int height = shape.coverage.height + 2 * margin;
    const Bitmap letter = centredInk(shape.coverage, width, height, style.ink);
    // Equal margins above and below cancel out of the offset. With top 50, 70 rows and a capital
    // of 64, the centre is 15 above the baseline and the pivot 32, so the offset is -17.
    return {.name = fmt::format("font-{:04}.png", unsigned(character)),
            .bitmap = glows ? withGlow(letter, style.glow) : letter,
            .size = {double(width), double(height)},
            .offset = {0, shape.top - (shape.coverage.height + capitalHeight) / 2.0},
            .sourceSize = {double(width), 1.6 * em}};
}

} // namespace

std::span<const FontStyle> fontStyles() {
    return styles;
}

std::vector<Frame> renderGlyphs(const Path& font, const FontStyle& style) {
    Typeface typeface(font);
    // Measured on the plain letter for bold styles too, so that the styles share one level.
    const int capitalHeight = typeface.draw(U'I', false).top;
    std::vector<Frame> frames;
    for (const char32_t character : alphabet())
        frames.push_back(glyphFrame(character, typeface.draw(character, style.bold), style, capitalHeight));
    return frames;
}

} // namespace baker
