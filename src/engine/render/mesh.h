#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <vector>

/// Triangles in an object's own coordinates. They are unlit and have two faces, so no normals.
struct Mesh {
    struct Bounds {
        Vec3 centre;
        Vec3 size;
    };

    /// Corners in the order lower left, upper left, upper right, lower right.
    static Mesh quad(Rect area, Rect textureArea = {0, 0, 1, 1});

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;                ///< One for each vertex; (0, 0) is the texture's lower left.
    std::vector<std::uint16_t> triangles; ///< Three indices into `vertices` for each.

    bool empty() const { return vertices.empty(); }
    void clear() { *this = {}; }
    /// All zero for an empty mesh.
    Bounds bounds() const;
};
