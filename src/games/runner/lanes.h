#pragma once

#include "engine/base/math.h"

#include <vector>

/// The lanes of a runner, seen from the side and a little from above: what stands higher on the
/// screen is farther away, so it is drawn smaller and behind.
class Lanes {
public:
    Lanes() = default;
    /// At least two ways, nearest first.
    Lanes(const std::vector<Vec3>& ways, float scaleFar);

    /// 0 on the nearest way and 1 on the farthest; not clamped.
    float getRate(Vec3 point) const { return (point.y - nearest.y) / (farthest.y - nearest.y); }
    /// How large things are there, against the nearest way.
    float scaleAt(Vec3 point) const { return mix(1.0f, farScale, getRate(point)); }
    /// The point at the depth that goes with its height.
    Vec3 correctPos(Vec3 point) const;
    bool shareALane(Vec3 a, Vec3 b) const { return std::abs(a.y - b.y) < waysDist / 2; }

    float lowest() const { return nearest.y; }
    float highest() const { return farthest.y; }

private:
    Vec3 nearest;
    Vec3 farthest{0, 1, 0};
    float farScale = 1;
    float waysDist = 0; ///< Between the two ways that lie closest together.
};
