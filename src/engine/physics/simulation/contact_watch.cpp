#include "engine/physics/simulation/contact_watch.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace {

// In scene units. The two differ so that a body which trembles on the ground keeps its contact.
constexpr float meetingGap = 1;
constexpr float partingGap = 2;
/// Scene units per second at which a gap counts as closing.
constexpr float slowestApproach = 20;

/// Boxes are measured with edges this round, so that their cores stay apart while they rest.
constexpr float leastRadius = 0.25f;

/// A shape in the form that Bullet measures distances between.
struct Convex {
    Convex(const Shape& shape, Vec3 origin)
        : radius(std::max(shape.radius, leastRadius)), box(btVector3(1, 1, 1)),
          place(toMetres(Pose{shape.centre - origin, shape.rotation})) {
        box.setMargin(radius / unitsPerMetre);
        box.setImplicitShapeDimensions(toMetres(glm::max(shape.halfSize + shape.radius - radius, 0.0f)));
    }

    float radius;
    btBoxShape box;
    btTransform place;
};

/// Where two shapes are within `gap` of each other.
std::optional<Meeting> meet(const Shape& a, const Shape& b, float gap) {
    if (!a.extent(gap).overlaps(b.extent()))
        return std::nullopt;
    const Convex first(a, a.centre);
    const Convex second(b, a.centre);
    const btVector3 guess(0, 1, 0);
    btGjkEpaSolver2::sResults result;

    if (btGjkEpaSolver2::Distance(&first.box, first.place, &second.box, second.place, guess, result)) {
        const Vec3 across = fromMetres(result.witnesses[0] - result.witnesses[1]);
        const float distance = glm::length(across) - first.radius - second.radius;
        if (distance > gap)
            return std::nullopt;
        if (const Vec3 normal = unit(across); normal != Vec3())
            return Meeting{a.centre + fromMetres(result.witnesses[1]) + normal * second.radius, normal,
                           distance <= 0};
    }
    if (btGjkEpaSolver2::Penetration(&first.box, first.place, &second.box, second.place, guess, result))
        if (const Vec3 normal = unit(fromMetres(result.witnesses[1] - result.witnesses[0])); normal != Vec3())
            return Meeting{a.centre + fromMetres(result.witnesses[1]), normal, true};
    // The cores overlap, but so evenly that no side is the nearest way out.
    return Meeting{b.nearestOnCore(a.centre), {0, 1, 0}, true};
}

} // namespace

ContactWatch::Side::Side(const Probe& probe)
    : collider(probe.collider), object(probe.collider->object()),
      bodyObject(probe.mover ? Ref<Object>(probe.mover->body->object()) : object), id(object->id()),
      name(object->name()), tag(object->tag()), isTrigger(probe.collider->isTrigger) {}

void ContactWatch::Side::hear(ContactPhase phase, const Side& other, Vec3 point, Vec3 normal) const {
    const Contact contact{.ownCollider = collider,
                          .otherCollider = other.collider,
                          .other = other.object,
                          .otherBody = other.bodyObject,
                          .otherId = other.id,
                          .otherName = other.name,
                          .otherTag = other.tag,
                          .point = point,
                          .normal = normal,
                          .isTrigger = isTrigger || other.isTrigger};
    if (object)
        object->notify(phase, contact);
    if (bodyObject && bodyObject != object)
        bodyObject->notify(phase, contact);
}

bool ContactWatch::Touch::isBetween(const Collider* one, const Collider* other) const {
    const std::pair pair(a.collider.get(), b.collider.get());
    return (pair.first == one && pair.second == other) || (pair.first == other && pair.second == one);
}

bool ContactWatch::Touch::isStillThere() const {
    return a.collider && a.collider->isRunning() && b.collider && b.collider->isRunning();
}

void ContactWatch::Touch::announce(ContactPhase phase) const {
    a.hear(phase, b, meeting.point, meeting.normal);
    b.hear(phase, a, meeting.point, -meeting.normal);
}

/// Such a pair is left to the next step, so that a listener always finds a collision resolved.
bool ContactWatch::Pair::isAboutToCollide() const {
    if (touchedBefore || meeting->overlaps || a.collider->isTrigger || b.collider->isTrigger)
        return false;
    const auto velocityOf = [&](const Probe& probe) {
        return probe.mover ? probe.mover->actor.velocityAt(meeting->point) : Vec3();
    };
    return glm::dot(velocityOf(b) - velocityOf(a), meeting->normal) > slowestApproach;
}

void ContactWatch::watch(const Probe& a, const Probe& b) {
    const auto isThisPair = [&](const Touch& touch) { return touch.isBetween(a.collider, b.collider); };
    watched.push_back({a, b, std::ranges::any_of(touches, isThisPair), std::nullopt});
}

void ContactWatch::sample() {
    for (Pair& pair : watched)
        if (!pair.meeting)
            pair.meeting =
                meet(pair.a.inWorld(), pair.b.inWorld(), pair.touchedBefore ? partingGap : meetingGap);
}

void ContactWatch::report() {
    std::vector<Touch> ended = std::exchange(touches, {});
    for (const Pair& pair : std::exchange(watched, {}))
        if (pair.meeting && !pair.isAboutToCollide())
            touches.push_back({Side(pair.a), Side(pair.b), *pair.meeting, pair.touchedBefore});
    std::erase_if(ended, [this](const Touch& old) {
        return std::ranges::any_of(touches, [&](const Touch& touch) {
            return touch.isBetween(old.a.collider.get(), old.b.collider.get());
        });
    });

    for (const Touch& touch : ended)
        touch.announce(ContactPhase::ends);
    for (Touch& touch : touches)
        if (touch.isStillThere())
            touch.announce(std::exchange(touch.hasBegun, true) ? ContactPhase::lasts : ContactPhase::begins);
    // A listener took these away before their turn, so they never began.
    std::erase_if(touches, [](const Touch& touch) { return !touch.hasBegun; });
}
