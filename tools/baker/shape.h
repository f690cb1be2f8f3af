#pragma once

#include "bitmap.h"
#include "packing.h"

#include <optional>
#include <vector>

namespace baker {

/// Pixels around a painted one that drawing may still colour: what filtering reaches on the coarsest
/// mipmap that the game makes of a frame, a quarter of its size, where it reaches 6.
constexpr int filterMargin = 8;
/// The same on the finest level alone, where a pixel blends the texels within 1.5 of its middle.
constexpr int solidMargin = 2;

/// Where a frame's picture lies, in pixels of the texture from its top left, so that the game can
/// draw less than its whole rectangle.
struct Shape {
    /// The picture and its margin lie within an octagon: between these columns and rows, and where
    /// x + y and x - y lie between these.
    int left, top, right, bottom, lowSum, highSum, lowDifference, highDifference;
    /// Areas where every pixel is opaque, and so are those within `solidMargin` around it: wherever
    /// the game draws a frame from its finest level alone. Drawn with mipmaps, they lose
    /// `filterMargin - solidMargin` on every side.
    std::vector<Slot> solids;
    /// Columns side by side, from left to right, outside which no pixel within `filterMargin` of the
    /// picture lies: what of the octagon may be left out. Neighbours share their edge. A column may
    /// come in several runs of rows, one after the other from the top, with empty rows between.
    std::vector<Slot> covers;
};

/// Nothing for an area that is wholly transparent.
std::optional<Shape> shapeOf(const Bitmap& texture, const Slot& area);

} // namespace baker
