/*
 * Lets a finger fling a body, pushes it by tilt while it is not touched, and plays a sound when it
 * hits a new surface. `Update_This()` first lets go of a bump that the body has left behind, then
 * applies finger or tilt, then checks whether the object has to go. The contact handler shares the
 * last collision point and normals with it, and these decide whether the next contact is heard.
 */
#include "behaviours/motion/flung_body.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(ObjectFall);

namespace {

constexpr float fastestFling = 200 * 60; // Pixels per second.
constexpr float tiltForceFactor = 50;
constexpr float sameSurfaceDistance = 20; // Scene units along the surface's normal.
constexpr float sameSurfaceDegrees = 5;

} // namespace

void ObjectFall::whenStarted() {
    body = object().get<Body>();
    if (sleepOnStart)
        body->sleep();
    body->lock = Lock::plane;
    useGravity = body->useGravity;
}

void ObjectFall::Update_This() {
    if (frozen)
        return;
    forgetDistantBump();
    if (isTouchID(object().id())) {
        if (sleepOnStart && body->isAsleep()) {
            body->wake();
            startTime = now();
        }
        followFinger();
    } else {
        if (useAccelerometer)
            pushByTilt();
        // Forgotten between touches, so that a new touch is not measured from where the old one
        // ended.
        lastTouchPos = NULL_VECTOR2;
    }
    if (isDueToGo())
        Delete();
}

void ObjectFall::followFinger() {
    const Vec2 point = getTouchPointScreen();
    const Vec2 last = std::exchange(lastTouchPos, point);
    if (point == NULL_VECTOR2 || last == NULL_VECTOR2 || deltaTime() <= 0)
        return;
    const Vec2 pixelsPerSecond = (point - last) / deltaTime();
    // 100 pixels in 1/60 second is 6000 and counts; 300 would be 18000, and the body keeps the
    // velocity it has.
    if (glm::length(pixelsPerSecond) < fastestFling)
        body->velocity = screenToWorld3({pixelsPerSecond, 0});
}

void ObjectFall::pushByTilt() {
    const Vec3 tilt = Input::tilt();
    // A tilt reading takes the place of gravity; the body's own setting returns when the reading
    // is zero.
    body->useGravity = useGravity && tilt == Vec3();
    body->addForce({Vec2(tilt) * accelerationRate * tiltForceFactor, 0});
}

bool ObjectFall::isDueToGo() const {
    if (killOutside)
        return !Rect{0, 0, 1, 1}.contains(Camera::main()->worldToViewport(object().position()));
    return lifeTime > 0 && startTime > 0 && now() - startTime >= lifeTime;
}

void ObjectFall::forgetDistantBump() {
    const auto isFarAlong = [this](Vec3 normal) {
        // Measured along the normal alone, so sliding along a flat surface does not count as
        // leaving it.
        return std::abs(glm::dot(normal, object().localPosition() - *lastCollisionPoint)) >
               sameSurfaceDistance;
    };
    if (lastCollisionPoint && std::ranges::any_of(collisionNormals, isFarAlong))
        lastCollisionPoint.reset();
}

void ObjectFall::whenContactBegins(const Contact& contact) {
    if (contact.isTrigger)
        return;
    if (isNewBump(contact.normal))
        playAudioClip(collisionAudio);
    collisionNormals = {contact.normal};
    lastCollisionPoint = object().localPosition();
}

bool ObjectFall::isNewBump(Vec3 normal) const {
    const auto isAlike = [&](Vec3 old) {
        // For unit normals 3 degrees apart the product is 0.9986, above the limit of 0.9962, so
        // they are alike; 10 degrees gives 0.985.
        return glm::dot(old, normal) > std::cos(glm::radians(sameSurfaceDegrees));
    };
    return !lastCollisionPoint || std::ranges::none_of(collisionNormals, isAlike);
}
