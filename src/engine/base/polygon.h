#pragma once

#include "engine/base/math.h"

#include <vector>

/// The corners of a convex polygon, in order.
using Polygon = std::vector<Vec2>;

/// The points where `a x + b y <= c`.
struct HalfPlane {
    float a, b, c;
};

/// Cuts a convex polygon to what lies within the half-plane. `spare` is room for the work, which
/// may be kept from one call to the next.
void clip(Polygon& polygon, HalfPlane plane, Polygon& spare);
