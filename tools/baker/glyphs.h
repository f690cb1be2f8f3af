#pragma once

#include "atlas.h"

#include <span>

namespace baker {

struct FontStyle {
    const char* name; ///< Of the atlas and its material.
    Pixel ink;
    bool bold = false;
    Pixel glow = {}; ///< A soft outline, unless it is transparent.
};

std::span<const FontStyle> fontStyles();

/// One frame for each character that the game's texts may hold, 90 pixels to the em.
///
/// Text layout knows nothing of baselines or advances: it puts the pivots of a line on one level and
/// steps by the width of the frame. So the pivot lies half a capital's height above the baseline, and a
/// frame is as wide as its character's advance less the gap that the layout adds.
std::vector<Frame> renderGlyphs(const Path& font, const FontStyle& style);

} // namespace baker
