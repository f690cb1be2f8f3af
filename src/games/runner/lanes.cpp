#include "games/runner/lanes.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"

Lanes::Lanes(const std::vector<Vec3>& ways, float scaleFar)
    : nearest(ways.at(0)), farthest(ways.back()), farScale(scaleFar),
      waysDist(distanceXY(ways.at(1), ways[0])) {
    for (std::size_t way = 2; way < ways.size(); ++way)
        waysDist = std::min(waysDist, distanceXY(ways[way], ways[way - 1]));
}

Vec3 Lanes::correctPos(Vec3 point) const {
    return {point.x, point.y, mix(nearest.z, farthest.z, getRate(point))};
}

void Lanes::place(Body& body, Vec3 baseScale) const {
    Object& runner = body.object();
    Vec3 point = runner.position();
    // Only motion outwards is stopped, or a push could never take the runner off an outer way.
    if ((point.y <= nearest.y && body.velocity.y < 0) || (point.y >= farthest.y && body.velocity.y > 0))
        body.velocity = {};
    point.y = std::clamp(point.y, nearest.y, farthest.y);
    runner.setLocalScale(baseScale * scaleAt(point));
    runner.setPosition(correctPos(point));
}
