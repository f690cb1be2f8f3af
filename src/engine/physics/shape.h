#pragma once

#include "engine/base/math.h"

/// The upright box around a shape.
struct Extent {
    Vec3 low;
    Vec3 high;

    bool overlaps(const Extent& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
               other.low.y <= high.y && low.z <= other.high.z && other.low.z <= high.z;
    }
};

/// The space that a collider takes up: all that lies within `radius` of a box, its core.
/// A sphere has a point for a core, a capsule a line along y, and a box has no radius.
struct Shape {
    Vec3 centre;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    /// Scaled down to a point or a line, so that nothing can meet it.
    bool isEmpty() const;
    Vec3 nearestOnCore(Vec3 point) const;
    /// 0 or less inside.
    float distanceTo(Vec3 point) const { return glm::distance(point, nearestOnCore(point)) - radius; }
    /// With `margin` to spare on all sides.
    Extent extent(float margin = 0) const;
    /// Holds `extent()`, and is found without turning the shape, so it is quicker and looser.
    Extent roughExtent() const {
        const float reach = halfSize.x + halfSize.y + halfSize.z + radius;
        return {centre - reach, centre + reach};
    }
};
