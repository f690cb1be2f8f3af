#pragma once

#include "engine/render/texture.h"

#include <unordered_map>

struct FT_FaceRec_;

/// The font of the widgets. Characters are drawn into one texture when they are first asked for.
/// Lengths are in units of the font size, from the pen's place on the baseline.
class Typeface {
public:
    struct Glyph {
        Rect area;
        Rect textureArea;
        float advance = 0;
    };

    /// Throws when the font "text" is missing or damaged.
    static Typeface& get();

    /// A question mark stands for what the font lacks, or the texture has no room for.
    const Glyph& glyph(char32_t character);
    float widthOf(std::u32string_view line);
    float capitalHeight() { return glyph(U'H').area.height; }
    /// With every glyph so far. It is the same texture for the whole run.
    const Asset<Texture>& texture();

private:
    Typeface();

    std::optional<Glyph> draw(char32_t character);
    /// The upper left corner of a free place in the texture.
    std::optional<glm::ivec2> reserve(int width, int height);

    FT_FaceRec_* face = nullptr; ///< Open for the whole run.
    std::unordered_map<char32_t, Glyph> glyphs;
    Asset<Texture> sheetTexture;
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
};
