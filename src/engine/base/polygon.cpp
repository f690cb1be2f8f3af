/*
 * Walks the edges once, keeps corners inside or on the line, adds the crossings, and swaps the
 * buffers, which leaves the old corners in `spare`.
 */
#include "engine/base/polygon.h"

void clip(Polygon& polygon, HalfPlane plane, Polygon& spare) {
    spare.clear();
    const auto inside = [&](Vec2 p) { return plane.a * p.x + plane.b * p.y - plane.c; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromSide = inside(from), toSide = inside(to);
        if (fromSide <= 0)
            spare.push_back(from);
        // Strict signs keep a corner on the line from being added twice. Sides of -1 and 3 cut at
        // -1 / -4, a quarter of the way.
        if ((fromSide < 0 && toSide > 0) || (fromSide > 0 && toSide < 0))
            spare.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
    polygon.swap(spare);
}
