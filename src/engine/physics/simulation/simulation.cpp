#include "engine/base/resets.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/contact_watch.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/ties.h"

#include <algorithm>
#include <unordered_map>

namespace {

/// With four, a ball of radius 20 cannot cross a wall 20 thick at 4000 units a second.
constexpr int substeps = 4;
/// Scene units added to the way that a body can go in one step, for what it gains meanwhile.
constexpr float lookAround = 10;

constexpr Vec3 usualGravity(0, -981, 0);
Vec3 gravityNow = usualGravity;

Shape collidingShape(const Collider& collider) {
    Shape shape = collider.shape();
    if (shape.radius <= 0 && !shape.isEmpty())
        shape.halfSize.z = std::max(shape.halfSize.z, BoxCollider::leastDepth / 2);
    return shape;
}

int depthInTree(const Object& object) {
    return object.parent() ? 1 + depthInTree(*object.parent()) : 0;
}

/// A collider without a body. It has an actor only for as long as a body is near it.
struct Obstacle {
    Ref<Collider> collider;
    std::unique_ptr<Actor> actor;
    Pose pose;
    bool isNeeded = true;
};

class Simulation {
public:
    void advance(float seconds);

private:
    void followObjects();
    void showObjects(float share);
    Mover* moverOn(const Object& object) const;
    Mover* moverAtOrAbove(const Object& object) const;

    void step(float share, float seconds);
    void findCarriers();
    void findCarried(const Object& object, const Mover* carrier);
    void gatherColliders();
    void beginMovers(float share, float seconds);
    void findNeighbours();
    float longestStride() const;
    void keepObstacle(const Probe& probe);

    Dynamics dynamics;
    Ties ties{dynamics.world()};
    ContactWatch contacts;
    std::vector<std::unique_ptr<Mover>> movers;
    std::unordered_map<const Object*, Mover*> moverByObject;
    std::vector<Obstacle> obstacles;

    /// The body that carries each collider that has one, in the current step.
    std::unordered_map<const Collider*, const Mover*> carrierOf;
    // The colliders of the current step.
    std::vector<Probe> carried; ///< Those of bodies.
    std::vector<Probe> loose;

    double unstepped = 0; ///< Seconds by which the clock is ahead of the last step.
    float sinceStep = 0;  ///< Seconds since the last frame that had a step.
};

void Simulation::advance(float seconds) {
    followObjects();
    if (movers.empty() && obstacles.empty() && contacts.isIdle()) {
        dynamics.forgetHistory();
        unstepped = sinceStep = 0;
        return;
    }
    unstepped += seconds;
    sinceStep += seconds;
    const int steps = floorToInt(unstepped / Physics::stepSeconds);
    for (int left = steps; left > 0; --left) {
        step(1.0f / left, sinceStep / steps);
        showObjects(1); // Listeners see the bodies where the step has left them.
        contacts.report();
        followObjects();
    }
    if (steps > 0)
        sinceStep = 0;
    unstepped -= static_cast<double>(steps) * Physics::stepSeconds;
    showObjects(static_cast<float>(unstepped / Physics::stepSeconds));
}

void Simulation::followObjects() {
    const auto isGone = [](const auto& mover) { return !mover->body || !mover->body->isRunning(); };
    if (std::erase_if(movers, isGone) > 0)
        dynamics.disturbAll();

    moverByObject.clear();
    for (const auto& mover : movers)
        moverByObject[&mover->body->object()] = mover.get();
    for (Body* body : Body::running())
        if (Mover*& mover = moverByObject[&body->object()]; !mover)
            mover = movers.emplace_back(std::make_unique<Mover>(*body, dynamics.world())).get();

    for (const auto& mover : movers)
        mover->followObject();
}

void Simulation::showObjects(float share) {
    std::vector<std::pair<int, Mover*>> byDepth;
    for (const auto& mover : movers)
        byDepth.emplace_back(depthInTree(mover->body->object()), mover.get());
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, Mover*>::first);
    for (const auto& [depth, mover] : byDepth)
        mover->show(share);
}

Mover* Simulation::moverOn(const Object& object) const {
    const auto entry = moverByObject.find(&object);
    return entry == moverByObject.end() ? nullptr : entry->second;
}

Mover* Simulation::moverAtOrAbove(const Object& object) const {
    Mover* own = moverOn(object);
    return own || !object.parent() ? own : moverAtOrAbove(*object.parent());
}

void Simulation::step(float share, float seconds) {
    gatherColliders();
    beginMovers(share, seconds);
    if (ties.beginStep([this](const Object& object) { return moverOn(object); }))
        dynamics.disturbAll();
    findNeighbours();

    for (int done = 0; done < substeps; ++done) {
        for (const auto& mover : movers)
            mover->beginSubstep(static_cast<float>(done) / substeps);
        contacts.sample();
        dynamics.advance(Physics::stepSeconds / substeps);
    }

    ties.endStep();
    for (const auto& mover : movers)
        mover->endStep();
}

void Simulation::findCarriers() {
    carrierOf.clear();
    for (const auto& mover : movers) {
        const Object& top = mover->body->object();
        if (!top.parent() || !moverAtOrAbove(*top.parent()))
            findCarried(top, mover.get());
    }
}

/// The carrier is the nearest body at or above the object.
void Simulation::findCarried(const Object& object, const Mover* carrier) {
    if (!object.isActiveInTree())
        return;
    if (const Mover* own = moverOn(object))
        carrier = own;
    object.forEach<Collider>([&](const Collider& collider) { carrierOf[&collider] = carrier; });
    for (int index = 0; index < object.childCount(); ++index)
        findCarried(*object.child(index), carrier);
}

void Simulation::gatherColliders() {
    carried.clear();
    loose.clear();
    // A row of hills has hundreds of colliders and a body has a few, so they are found from the
    // bodies down, not by climbing from each collider.
    findCarriers();
    for (Collider* collider : Collider::running()) {
        const Shape shape = collidingShape(*collider);
        if (shape.isEmpty())
            continue;
        const auto carrier = carrierOf.find(collider);
        if (carrier != carrierOf.end()) {
            const Mover* mover = carrier->second;
            carried.push_back({collider, mover, Pose::of(mover->body->object()).inverse() * shape});
        } else {
            loose.push_back({collider, nullptr, shape});
        }
    }
}

void Simulation::beginMovers(float share, float seconds) {
    bool groundChanged = false;
    for (const auto& mover : movers) {
        std::vector<Actor::Piece> pieces;
        for (const Probe& probe : carried)
            if (probe.mover == mover.get() && !probe.collider->isTrigger)
                pieces.push_back({probe.shape, probe.collider->surface});
        groundChanged |= mover->beginStep(std::move(pieces), share, seconds);
    }
    if (groundChanged)
        dynamics.disturbAll();
}

/// Any body may be struck by the fastest one, and leave at up to twice its speed.
float Simulation::longestStride() const {
    float fastest = 0;
    for (const Probe& probe : carried) {
        const Shape& shape = probe.shape;
        const float radius = glm::length(shape.centre) + glm::length(shape.halfSize) + shape.radius;
        fastest = std::max(fastest, probe.mover->topSpeed(radius));
    }
    return 2 * fastest * Physics::stepSeconds + lookAround;
}

void Simulation::findNeighbours() {
    const float stride = longestStride();
    std::vector<Extent> ranges;
    for (const Probe& probe : carried)
        ranges.push_back(probe.inWorld().extent(stride));

    for (std::size_t i = 0; i < carried.size(); ++i) {
        const Extent extent = carried[i].inWorld().extent();
        const Mover& own = *carried[i].mover;
        for (std::size_t j = 0; j < i; ++j) {
            const Mover& other = *carried[j].mover;
            if (&own != &other && extent.overlaps(ranges[j]) && !ties.areTied(*own.body, *other.body))
                contacts.watch(carried[j], carried[i]);
        }
    }

    for (Obstacle& obstacle : obstacles)
        obstacle.isNeeded = false;
    for (const Probe& probe : loose) {
        const Extent rough = probe.shape.roughExtent();
        if (std::ranges::none_of(ranges, [&](const Extent& range) { return rough.overlaps(range); }))
            continue; // As most of them are.
        const Extent extent = probe.shape.extent();
        bool isNear = false;
        for (std::size_t i = 0; i < carried.size(); ++i) {
            if (extent.overlaps(ranges[i])) {
                contacts.watch(carried[i], probe);
                isNear = true;
            }
        }
        if (isNear && !probe.collider->isTrigger)
            keepObstacle(probe);
    }
    if (std::erase_if(obstacles, [](const Obstacle& obstacle) { return !obstacle.isNeeded; }) > 0)
        dynamics.disturbAll();
}

void Simulation::keepObstacle(const Probe& probe) {
    auto obstacle = std::ranges::find(obstacles, Ref<Collider>(probe.collider), &Obstacle::collider);
    if (obstacle == obstacles.end())
        obstacle =
            obstacles.insert(obstacle, {probe.collider, std::make_unique<Actor>(dynamics.world()), {}});
    obstacle->isNeeded = true;

    const Shape& shape = probe.shape;
    const Pose pose{shape.centre, shape.rotation};
    const bool moved = std::exchange(obstacle->pose, pose) != pose;
    Actor& actor = *obstacle->actor;
    actor.setPose(pose);
    const bool reshaped =
        actor.shapeAs({{{{}, {}, shape.halfSize, shape.radius}, probe.collider->surface}}, 0);
    if (moved || reshaped)
        dynamics.disturbAll();
}

/// Made when first needed, and never freed, like the scene that it mirrors.
std::unique_ptr<Simulation>& simulation() {
    static auto& made = *new std::unique_ptr<Simulation>;
    return made;
}

/// Once the world is empty, nothing refers to the simulation.
const Resets::Entry restartPhysics(Resets::Stage::engine, [] {
    simulation().reset();
    gravityNow = usualGravity;
});

} // namespace

Vec3 Physics::gravity() {
    return gravityNow;
}

void Physics::setGravity(Vec3 acceleration) {
    gravityNow = acceleration;
}

void Physics::advance() {
    if (!simulation())
        simulation() = std::make_unique<Simulation>();
    if (!Time::isHeld())
        simulation()->advance(Time::playDelta());
}
