#pragma once

// Measures in the plane of the screen. A `Vec3` may be passed; its depth is left aside.

#include "engine/base/math.h"

/// Degrees counter-clockwise from +x, from -180 to 180.
inline float angleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// Whether a point lies outside the rectangle that reaches that far either way from the origin.
inline bool isBeyond(Vec2 point, Vec2 reach) {
    return std::abs(point.x) > reach.x || std::abs(point.y) > reach.y;
}
