#pragma once

#include "engine/base/polygon.h"
#include "engine/render/draw_pieces.h"
#include "engine/render/frame_file.h"

#include <memory>
#include <vector>

/// How a rectangle's texture coordinates map to the screen: `corner + axes * (uv - cornerUv)`.
struct UvMapping {
    Vec2 corner, cornerUv;
    glm::mat2 axes;

    Vec2 operator()(Vec2 uv) const { return corner + axes * (uv - cornerUv); }
};

/// Cuts a large picture of an atlas to where its frame's shape lies, so that the empty rest of its
/// rectangle is never painted: within the frame's columns where it stands upright, or else within
/// its octagon. Where it may be solid, its solid areas are cut apart, to be drawn opaque, and a
/// column leaves out what the best of them hides. The work keeps its room from one cut to the next.
class ShapeTrimmer {
public:
    /// A quad as it was last cut, which it is again while what the cutting takes stays the same:
    /// cutting a large picture into its columns costs more than the rest of its listing. The cut lies
    /// in the texture, so a quad that moves, turns, scales or fades only places its kept vertices anew.
    struct Cut {
        std::array<Vec2, 4> corners{}; ///< Where the vertices were placed for.
        Pixel tint{};
        bool mayBeSolid = false;
        float solidInset = 0;
        bool upright = false; ///< Its sides run along the screen's.
        /// With the texture's own coordinates, not yet placed.
        std::vector<DrawVertex> vertices;
        /// Counted from its first vertex.
        std::vector<std::uint32_t> shapeIndices, solidIndices;
    };

    /// Replaces the four corners of a rectangle of an atlas's frame, from `firstVertex` on, by the
    /// vertices of its shape and of its solid areas, all with the atlas's own texture coordinates.
    /// The solid areas count only where `mayBeSolid`, narrowed by `solidInset` atlas pixels on every
    /// side. Their triangles are then `shapeIndices()` and `solidIndices()`.
    void trim(const UvMapping& mapping, const Texture& atlas, const FrameFile::Shape& shape,
              std::vector<DrawVertex>& vertices, std::uint32_t firstVertex, bool mayBeSolid,
              float solidInset);
    /// The same, but takes the cut kept in `kept` if that had the same inputs, placing its vertices
    /// anew where the quad has moved; otherwise cuts afresh and keeps that there.
    void trimKept(std::unique_ptr<Cut>& kept, const UvMapping& mapping, const Texture& atlas,
                  const FrameFile::Shape& shape, std::vector<DrawVertex>& vertices, std::uint32_t firstVertex,
                  bool mayBeSolid, float solidInset);

    /// Of the last cut, as indices of the list's vertices: the shape's triangles, blended, and those of
    /// the solid areas, opaque.
    std::span<const std::uint32_t> shapeIndices() const { return shapeIndexList; }
    std::span<const std::uint32_t> solidIndices() const { return solidIndexList; }

private:
    std::vector<std::uint32_t> shapeIndexList, solidIndexList;
    std::vector<Rect> solids; ///< Room for those of a frame, narrowed.
    /// Room for cutting a rectangle to a frame's shape.
    Polygon clipQuad, clipped, clipSpare;
    /// Room for the blended parts of a frame's columns, and where each column's begin.
    std::vector<Rect> coverParts;
    std::vector<std::uint32_t> firstCoverPart;
};
