#pragma once

#include "engine/render/texture.h"

#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

/// What the parts of a draw list hand each other: vertices, batches and the pieces that become them.

struct DrawVertex {
    /// The depth of a vertex until its mesh's place in the order is known, which a picture painted
    /// without the depth test never needs: within the range, where no painter cuts a triangle off.
    static constexpr float unsetDepth = 0.5f;

    Vec2 position;
    float depth; ///< From 0 in front to 1 at the back: the mesh's place in the order.
    Vec2 uv;
    Pixel tint; ///< Premultiplied.
    bool operator==(const DrawVertex&) const = default;
};

/// A point of the screen, in pixels, kept as two plain numbers. Unlike a `Vec2`, to which the build
/// gives constructors of its own, it copies as bytes do, and so do the lists that hold it.
struct DrawPoint {
    float x, y;
    DrawPoint(Vec2 point = {}) : x(point.x), y(point.y) {}
    DrawPoint(float across, float up) : x(across), y(up) {}
    operator Vec2() const { return {x, y}; }
    bool operator==(const DrawPoint&) const = default;
};

/// Triangles drawn in one call.
struct DrawBatch {
    const Texture* texture;
    std::uint64_t textureRevision;
    float cutoff;
    int indexCount;
    /// Drawn at its texture's own size or larger, so that mipmaps would change nothing.
    bool magnified = false;
    /// Its pixels are all opaque: drawn unblended, writing the depth.
    bool opaque = false;
    /// Shows the still layer, whose texture the painter keeps.
    bool showsLayer = false;
    static constexpr std::int8_t noTexelLevel = -1;
    /// The level of mipmaps, 0 for the texture itself, of which each texel lies exactly on a pixel,
    /// so that a pixel's nearest texel there is its colour; `noTexelLevel` for none.
    std::int8_t texelLevel = noTexelLevel;
    /// Holds its pieces' boxes on the screen, in pixels, once the list is finished.
    DrawPoint low{Vec2(std::numeric_limits<float>::max())}, high{Vec2(std::numeric_limits<float>::lowest())};
    bool operator==(const DrawBatch&) const = default;
};

/// Meshes painted once and then shown as one picture, from the bottom left corner `low` to `high` in
/// whole pixels. Its batches are blended over a transparent picture of that size.
struct DrawLayer {
    std::uint64_t key = 0; ///< Changes with what it shows; 0 for no layer.
    glm::ivec2 low{0}, high{0};
    std::span<const DrawBatch> batches; ///< Their indices follow those of the list's own.
    bool operator==(const DrawLayer& other) const { return key == other.key; }
};

/// What a mesh looks like, with the mesh just below it, and the box around it on the screen.
struct DrawRegion {
    std::uint64_t fingerprint;
    Vec2 low, high;
};

/// A mesh's triangles that are drawn in one way, as a batch of their own.
struct DrawPiece {
    float depth;
    int mesh; ///< Counts the meshes in the order they were added.
    int firstIndex;
    int firstVertex, vertexCount;
    bool inLayer = false;
    /// Its box is the mesh's on the screen, which starts that of the batch that it joins.
    DrawBatch batch;
    /// Of its mesh.
    std::uint64_t fingerprint = 0;
    std::uintptr_t owner = 0; ///< Of its mesh, or 0.
    /// Unblended, with the depth test; those in the layer show through it.
    bool isDrawnOpaque() const { return batch.opaque && !inLayer; }
    bool isDrawnBlended() const { return !batch.opaque && !inLayer; }
};
// Sorting moves every piece in each picture.
static_assert(std::is_trivially_copyable_v<DrawPiece>);
