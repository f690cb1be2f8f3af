/*
 * Sets up the lane geometry from the ways and derives a point's depth from its height.
 */
#include "games/runner/lanes.h"

// `at` throws for fewer than two ways.
Lanes::Lanes(const std::vector<Vec3>& ways, float scaleFar)
    : nearest(ways.at(0)), farthest(ways.back()), farScale(scaleFar),
      waysDist(distanceXY(ways.at(1), ways[0])) {
    for (std::size_t way = 2; way < ways.size(); ++way)
        waysDist = std::min(waysDist, distanceXY(ways[way], ways[way - 1]));
}

Vec3 Lanes::correctPos(Vec3 point) const {
    return {point.x, point.y, mix(nearest.z, farthest.z, getRate(point))};
}
