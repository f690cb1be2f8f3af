/*
 * Moves an object along a parabola worked out from the time since the throw, so the path does not
 * depend on the frame rate. `Throw()` resets the state of a flight, `eachFrame()` places the
 * object, and the flight ends at the floor, near the named target or on a bump. Contacts are
 * merely noted by id when they begin and acted on after the next move, in `checkBumps()`. The
 * start is kept in local coordinates, while the floor, the target and `posList` are in the world.
 */
#include "behaviours/motion/ballistic.h"

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(ObjectBallistic);

Vec3 ObjectBallistic::calcPos(Vec3 startPos, Vec3 v, float t, float g) {
    return startPos + Vec3{v.x * t, v.y * t - g * t * t / 2, 0};
}

float ObjectBallistic::calcY(Vec3 startPos, float x, Vec3 v, float g) {
    return v.x == 0 ? startPos.y : calcPos(startPos, v, (x - startPos.x) / v.x, g).y;
}

// Solves the height for the later of its two times. With v = (10, 9.8), g = 9.8 and `yTo` 0 that
// is 19.6 / 9.8 = 2, so the distance is 20. `g` must not be 0.
float ObjectBallistic::calcMaxDist(Vec3 v, float yTo, float g) {
    const float sinkingSpeed = std::sqrt(std::max(v.y * v.y - 2 * g * yTo, 0.0f));
    return v.x * (v.y + sinkingSpeed) / g;
}

void ObjectBallistic::Throw() {
    obstacleBumpId = targetBumpId = 0;
    target = targetName.empty() ? nullptr : Scene::findByName(targetName);
    hadTarget = static_cast<bool>(target);
    startPos = object().localPosition();
    startTime = now();
    posList = {object().position()};
    flying = true;
    Enable();
}

void ObjectBallistic::Throw(Vec3 point, float dt) {
    const float time = timeRate * dt;
    const Vec3 way = point - object().position();
    // The second term makes up for the fall on the way: over 20 flight units with g = 9.8 a level
    // throw needs 98 upwards. `dt` must not be 0.
    velocity = {way.x / time, way.y / time + g * time / 2, 0};
    Throw();
}

void ObjectBallistic::Throw(Ref<Object> goal, float dt) {
    targetName = goal->name();
    if (goal->tag() != Object::noTag)
        targetTag = goal->tag();
    Throw(goal->position(), dt);
}

void ObjectBallistic::Disable() {
    Log::info("{} disabled", object().name());
    body().lock = Lock::none;
    body().sleep();
}

void ObjectBallistic::Enable() {
    Body& own = body();
    Log::info("{} enabled: {}", object().name(), static_cast<int>(constraints));
    own.lock = constraints;
    own.wake();
}

void ObjectBallistic::whenStarted() {
    // Called to note the body's locks now, even if no throw follows yet.
    body();
    if (startOnAwake)
        Throw();
}

void ObjectBallistic::eachFrame() {
    if (flying && (hadTarget || !targetTag.empty()))
        fly();
}

void ObjectBallistic::whenContactBegins(const Contact& contact) {
    if (obstacleBumpId != 0)
        return;
    if (contact.otherTag == obstacleTag) {
        obstacleBumpId = contact.otherId;
        // An obstacle outranks a target touched since the last move, and the check above keeps the
        // first obstacle.
        targetBumpId = 0;
    } else if (contact.otherTag == targetTag) {
        targetBumpId = contact.otherId;
    }
}

Body& ObjectBallistic::body() {
    if (!rigidBody) {
        rigidBody = object().get<Body>();
        constraints = rigidBody->lock;
    }
    return *rigidBody;
}

void ObjectBallistic::fly() {
    object().setLocalPosition(calcPos(startPos, velocity, (now() - startTime) * timeRate, g));
    const Vec3 position = object().position();
    posList.push_back(position);

    if (position.y <= floorY) {
        flying = false;
        SendMessage(onFloorMessage);
        onFloorAction();
    } else if (!target) {
        checkBumps();
    } else if (distanceXY(position, target->position()) < targetRadius) {
        endFlight(onTargetMessage, onTargetAction, target->id());
    }
}

void ObjectBallistic::checkBumps() {
    if (obstacleBumpId != 0) {
        endFlight(onObstacleMessage, onObstacleAction, obstacleBumpId);
    } else if (targetBumpId != 0) {
        object().setPosition(landingPoint());
        endFlight(onTargetMessage, onTargetAction, targetBumpId);
    }
}

/// Where the path first entered a target, which the object has passed by the time it hears of it.
Vec3 ObjectBallistic::landingPoint() const {
    for (std::size_t i = 1; i < posList.size(); ++i)
        if (const auto hit = targetHitBetween(posList[i - 1], posList[i]); hit && *hit != posList[i])
            return *hit;
    return object().position();
}

std::optional<Vec3> ObjectBallistic::targetHitBetween(Vec3 from, Vec3 to) const {
    std::optional<Vec3> last;
    for (const CastHit& hit : Physics::castRayAll(from, to - from, glm::distance(from, to)))
        if (hit.object->tag() == targetTag && hit.object.get() != &object())
            last = hit.point;
    return last;
}

void ObjectBallistic::endFlight(const std::string& message, const Callback<int>& action, int hitId) {
    // Cleared first, so that a handler may call `Throw()` again; `hitId` is a copy, which the
    // reset of the bump ids does not touch.
    flying = false;
    SendMessage(message);
    action(hitId);
}
