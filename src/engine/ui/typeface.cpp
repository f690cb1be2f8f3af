/*
 * Characters are rasterised on first request and remembered in `glyphs`, so a repeated request is
 * only a lookup. On a miss, `glyph` calls `draw`, which has FreeType render the character, gets a
 * place from `reserve` and copies the pixels into the sheet that `texture` hands out. Places are
 * never given back.
 */
#include "engine/ui/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// Lengths are pixels.
constexpr int em = 64;
constexpr int sheetSide = 1024;
constexpr int margin = 6;       ///< Keeps neighbours out of the smaller mipmaps.
constexpr float subpixels = 64; ///< FreeType's units to the pixel.

} // namespace

Typeface& Typeface::get() {
    static Typeface typeface;
    return typeface;
}

Typeface::Typeface() : sheetTexture(Texture::fromMask(Mask(sheetSide, sheetSide), "typeface")) {
    static FT_Library freeType = nullptr;
    const auto file = Resources::find(Resources::Kind::font, "text");
    if (!file || (!freeType && FT_Init_FreeType(&freeType)) ||
        FT_New_Face(freeType, file->c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, em))
        throw std::runtime_error("the font 'text' cannot be read");
    // Drawn first, because `glyph` falls back on this entry. A font without a question mark leaves
    // an empty glyph here, with no area and no advance.
    glyphs[U'?'] = draw(U'?').value_or(Glyph{});
}

const Typeface::Glyph& Typeface::glyph(char32_t character) {
    if (const auto known = glyphs.find(character); known != glyphs.end())
        return known->second;
    // The fallback is stored under the character itself, so a character that failed once is not
    // tried again.
    return glyphs.emplace(character, draw(character).value_or(glyphs[U'?'])).first->second;
}

float Typeface::widthOf(std::u32string_view line) {
    float width = 0;
    for (const char32_t character : line)
        width += glyph(character).advance;
    return width;
}

const Asset<Texture>& Typeface::texture() {
    return sheetTexture;
}

std::optional<Typeface::Glyph> Typeface::draw(char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
        return {};
    const FT_GlyphSlotRec& drawn = *face->glyph;
    const int width = drawn.bitmap.width, height = drawn.bitmap.rows;
    const auto corner = reserve(width, height);
    if (!corner)
        return {};

    // Drawn in place: copying the whole sheet once a character took milliseconds.
    Mask& sheet = sheetTexture->editMask();
    // Rows of FreeType's bitmap lie `pitch` bytes apart, which can be more than `width`.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sheet.at(corner->x + x, corner->y + y) = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];

    // The mask counts rows from the top, the texture area from the bottom: a glyph 40 high at row
    // 6 starts at (1024 - 6 - 40) / 1024.
    const auto inUnitsOf = [&](float unit, int left, int bottom) {
        return Rect{left / unit, bottom / unit, width / unit, height / unit};
    };
    return Glyph{.area = inUnitsOf(em, drawn.bitmap_left, drawn.bitmap_top - height),
                 .textureArea = inUnitsOf(sheetSide, corner->x, sheetSide - corner->y - height),
                 .advance = drawn.advance.x / subpixels / em};
}

std::optional<glm::ivec2> Typeface::reserve(int width, int height) {
    // Glyphs stand side by side on shelves as high as their tallest one. A first glyph 30 wide
    // gets its corner at x = 6 and moves the cursor to 36, so the next corner is 42 and 6 pixels
    // stay free between them.
    if (cursor.x + width + 2 * margin > sheetSide)
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + height + 2 * margin > sheetSide)
        return {};
    const glm::ivec2 corner = cursor + margin;
    cursor.x += width + margin;
    shelfHeight = std::max(shelfHeight, height + margin);
    return corner;
}
