#pragma once

#include "engine/render/frame_cache.h"
#include "engine/render/mesh.h"
#include "engine/render/shape_trimming.h"

#include <memory>
#include <optional>
#include <vector>

/// The texture's side of a quad's mapping to the screen: from its texture coordinates to the quad's
/// own axes, the inverse of theirs.
struct UvAxes {
    Vec2 corner;
    glm::mat2 inverse;
};

/// What the texture coordinates of a quad, a rectangle of a picture as most are, tell of it, which
/// holds from one picture to the next while they, the texture and the frame cache's layout do.
struct KnownQuad {
    std::array<Vec2, 4> uvs{}; ///< The mesh's own.
    const Texture* texture = nullptr;
    std::uint64_t revision = 0; ///< Of the texture.
    FrameCache::Place place;
    std::array<Vec2, 4> placedUvs{}; ///< On the place's texture.
    std::optional<UvAxes> uvAxes;    ///< None when they are no parallelogram.
    int layout = -1;                 ///< Of the frame cache.
    /// A step of a texel across the texture and one up it, in the quad's own axes.
    glm::mat2 texelSteps{1};
    /// Of the place's texture and the placed coordinates: `Fingerprint::ofPicture`.
    std::uint64_t fingerprint = 0;
    /// None until it is cut to its frame's shape, and again when the frame changes. Apart, since
    /// every picture reads the rest of the quads' in turn, and few are ever cut.
    std::unique_ptr<ShapeTrimmer::Cut> cut;
};

/// What is known of the quads of the last picture, by the place of their mesh in the order of adding:
/// a picture mostly lists the quads of the last one in the same order.
class KnownQuads {
public:
    /// What the mesh added in this place of the order in the last picture left known, brought up to
    /// date for this one. The mesh must be a quad of a texture.
    KnownQuad& know(std::size_t slot, const Mesh& mesh, const Texture& texture);

private:
    std::vector<KnownQuad> known;
};

/// Of a quad whose texture coordinates form a parallelogram; none for other ones.
std::optional<UvAxes> uvAxesOf(std::span<const Vec2> uv);
/// From a step of a texel across the texture and one up it to their steps in its coordinates.
glm::mat2 texelAxes(const Texture& texture);
