#pragma once

#include "engine/base/math.h"

/// Where a mesh lies on the screen, as a matrix from the mesh to screen pixels tells it under a flat
/// projection: the pixels, across and up, of a step along each of the mesh's own axes, where its
/// origin falls, and the depth there. It is all that drawing takes of that matrix, in a fraction of
/// its memory.
struct ScreenPlacement {
    Vec2 xAxis{0}, yAxis{0}, zAxis{0}, origin{0};
    float depth = 0;

    ScreenPlacement() = default;
    ScreenPlacement(const Mat4& toScreen)
        : xAxis(toScreen[0]), yAxis(toScreen[1]), zAxis(toScreen[2]), origin(toScreen[3]),
          depth(toScreen[3].z) {}
    /// That of `worldToScreen * toWorld`, to the last bit, without the rest of the product.
    ScreenPlacement(const Mat4& worldToScreen, const Mat4& toWorld)
        : xAxis(column(worldToScreen, toWorld[0])), yAxis(column(worldToScreen, toWorld[1])),
          zAxis(column(worldToScreen, toWorld[2])), origin(column(worldToScreen, toWorld[3])),
          depth(worldToScreen[0].z * toWorld[3][0] + worldToScreen[1].z * toWorld[3][1] +
                worldToScreen[2].z * toWorld[3][2] + worldToScreen[3].z * toWorld[3][3]) {}

    /// Where a point of the mesh falls.
    Vec2 operator()(Vec3 local) const { return origin + xAxis * local.x + yAxis * local.y + zAxis * local.z; }

    bool operator==(const ScreenPlacement&) const = default;

private:
    /// Across and up of `matrix * vector`, summed in the order in which the matrices' product sums.
    static Vec2 column(const Mat4& matrix, const glm::vec4& vector) {
        return Vec2(matrix[0]) * vector[0] + Vec2(matrix[1]) * vector[1] + Vec2(matrix[2]) * vector[2] +
               Vec2(matrix[3]) * vector[3];
    }
};
