// Casts measure against the colliders themselves rather than against the simulation. So they see
// every change at once, and a collider that is only there to be picked needs no upkeep.

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <span>

namespace {

constexpr float closeEnough = 0.005f; // Scene units.
constexpr float sameDistance = 0.02f;
constexpr int mostAdvances = 64;

/// Nothing of a convex shape lies before the plane that touches it at its nearest point, so the
/// sphere can advance to that plane again and again until it touches the shape or has passed it.
std::optional<CastHit> sweep(const Shape& shape, Vec3 origin, float radius, Vec3 direction, float length) {
    CastHit hit;
    for (int advances = 0; advances < mostAdvances && hit.distance <= length; ++advances) {
        const Vec3 place = origin + direction * hit.distance;
        const Vec3 core = shape.nearestOnCore(place);
        const float fromCore = glm::distance(place, core);
        if (fromCore > closeEnough)
            hit.normal = (place - core) / fromCore;

        const float gap = fromCore - shape.radius - radius;
        if (gap <= closeEnough) {
            hit.point = core + hit.normal * shape.radius;
            return advances > 0 ? std::optional(hit) : std::nullopt;
        }
        const float approach = -glm::dot(direction, hit.normal);
        if (approach < 1e-6f)
            break;
        hit.distance += gap / approach;
    }
    return std::nullopt;
}

/// Puts first what is drawn last: the smaller depth, and at equal depth the later in the tree.
void sortTopmostFirst(std::span<CastHit> hits) {
    std::unordered_map<const Object*, int> treeOrder;
    for (const CastHit& hit : hits)
        treeOrder[hit.object.get()] = 0;
    int visited = 0;
    World::get().walk(Search::active, [&](const Object& object) {
        if (const auto entry = treeOrder.find(&object); entry != treeOrder.end())
            entry->second = ++visited;
    });
    std::ranges::stable_sort(hits, {}, [&](const CastHit& hit) {
        return std::pair(hit.object->position().z, -treeOrder[hit.object.get()]);
    });
}

void sortNearestFirst(std::vector<CastHit>& hits) {
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    for (auto first = hits.begin(); first != hits.end();) {
        const auto isFarther = [&](const CastHit& hit) {
            return hit.distance - first->distance > sameDistance;
        };
        const auto last = std::find_if(first, hits.end(), isFarther);
        if (last - first > 1)
            sortTopmostFirst({first, last});
        first = last;
    }
}

} // namespace

std::vector<CastHit> Physics::castSphereAll(Vec3 origin, float radius, Vec3 direction, float length) {
    direction = unit(direction);
    std::vector<CastHit> hits;
    for (Collider* collider : Collider::running()) {
        const Shape shape = collider->shape();
        if (auto hit = shape.isEmpty() ? std::nullopt : sweep(shape, origin, radius, direction, length)) {
            hit->collider = collider;
            hit->object = collider->object();
            hits.push_back(*hit);
        }
    }
    sortNearestFirst(hits);
    return hits;
}

std::vector<CastHit> Physics::castRayAll(Vec3 origin, Vec3 direction, float length) {
    return castSphereAll(origin, 0, direction, length);
}

std::optional<CastHit> Physics::castSphere(Vec3 origin, float radius, Vec3 direction, float length) {
    const std::vector<CastHit> hits = castSphereAll(origin, radius, direction, length);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<CastHit> Physics::castRay(Vec3 origin, Vec3 direction, float length) {
    return castSphere(origin, 0, direction, length);
}
