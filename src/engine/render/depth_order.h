#pragma once

#include "engine/render/draw_pieces.h"

#include <vector>

/// Puts pieces in the order of drawing, deepest first, equal depths in the order of adding. The order
/// is strict, so it has one answer, which is mostly that of the last picture: that is checked in one
/// pass, and sorted anew only when it fails.
class DepthOrder {
public:
    void sort(std::vector<DrawPiece>& pieces);

    /// Gives each vertex the depth of its mesh's place among all, from 0 in front to 1 at the back,
    /// for the depth test. `meshCount` counts the meshes of the pieces, which lie in the order of
    /// drawing with each mesh's together.
    static void setDepths(std::span<const DrawPiece> pieces, int meshCount, std::span<DrawVertex> vertices);

private:
    std::vector<std::uint32_t> order; ///< Of the pieces, by depth, in the last sorting.
    /// Room for putting them in that order: for each place, the piece that is to come there, or the
    /// place itself once it has its piece.
    std::vector<std::uint32_t> unplaced;
};
