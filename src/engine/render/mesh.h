#pragma once

#include "engine/base/math.h"

#include <boost/container/small_vector.hpp>

#include <cstdint>

/// Triangles in an object's own coordinates. They are unlit and have two faces, so no normals.
struct Mesh {
    /// Holds as many as a quad has within itself, and more elsewhere. Most meshes are quads, and every
    /// picture reads each mesh that it draws: within the mesh, that memory is fetched with it, instead
    /// of after it from three places apart.
    template <class T, std::size_t inQuad>
    using List = boost::container::small_vector<T, inQuad>;

    struct Bounds {
        Vec3 centre;
        Vec3 size;
    };

    /// Corners in the order lower left, upper left, upper right, lower right.
    static Mesh quad(Rect area, Rect textureArea = {0, 0, 1, 1});

    List<Vec3, 4> vertices;
    List<Vec2, 4> uvs;                ///< One for each vertex; (0, 0) is the texture's lower left.
    List<std::uint16_t, 6> triangles; ///< Three indices into `vertices` for each.

    bool empty() const { return vertices.empty(); }
    void clear() { *this = {}; }
    /// All zero for an empty mesh.
    Bounds bounds() const;
};
