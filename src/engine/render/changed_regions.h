#pragma once

#include "engine/render/draw_pieces.h"

#include <optional>
#include <vector>

/// Lists the regions of a picture whose pieces lie in the order of drawing: one for each mesh outside
/// the still layer, and one for the layer in place of its meshes. A region's key is the mesh's
/// fingerprint mixed with which thing lies just below it, its owner, not how that thing looks: where
/// that changes, the thing's own regions are painted again, with whatever lies in front of it there.
/// So two pictures differ only within the regions that one has and the other lacks.
void listRegions(std::span<const DrawPiece> pieces, std::vector<DrawRegion>& regions);

/// Remembers what a canvas holds, by its regions, so that a new picture paints again only the areas
/// where it differs.
class CanvasRegions {
public:
    /// Corners and sizes, in pixels, of the areas where a picture of the screen's size differs from
    /// what the canvas holds, in a few boxes; the whole screen when that is unknown, when the
    /// background changed, or when the changes are too many or cover most of it.
    std::vector<glm::ivec4> changedAreas(glm::ivec2 screenSize, Color background,
                                         std::span<const DrawRegion> regions) const;
    /// The canvas holds such a picture now.
    void remember(Color background, std::span<const DrawRegion> regions);
    /// Nothing is known of what the canvas holds: the next picture is painted whole.
    void forget() { holds.reset(); }
    bool knowsAny() const { return holds.has_value(); }

private:
    struct Holds {
        Color background;
        std::vector<DrawRegion> regions; ///< By fingerprint.
    };
    std::optional<Holds> holds;
};
