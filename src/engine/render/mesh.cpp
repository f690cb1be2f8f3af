/*
 * Makes quads and measures meshes.
 */
#include "engine/render/mesh.h"

namespace {

// Serves positions and texture coordinates alike, so that corners pair up by index; the quad's
// triangles, 0-1-2 and 0-2-3, rely on this order.
template <class Point>
Mesh::List<Point, 4> cornersOf(Rect area) {
    const float right = area.x + area.width;
    const float top = area.y + area.height;
    return {Point(Vec3{area.x, area.y, 0}), Point(Vec3{area.x, top, 0}), Point(Vec3{right, top, 0}),
            Point(Vec3{right, area.y, 0})};
}

} // namespace

Mesh Mesh::quad(Rect area, Rect textureArea) {
    return {cornersOf<Vec3>(area), cornersOf<Vec2>(textureArea), {0, 1, 2, 0, 2, 3}};
}

Mesh::Bounds Mesh::bounds() const {
    if (empty())
        return {};
    Vec3 low = vertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    // Lowest (1, 2, 0) and highest (5, 4, 0) give centre (3, 3, 0) and size (4, 2, 0).
    return {(low + high) / 2.0f, high - low};
}
