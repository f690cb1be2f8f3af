/*
 * Pushes a body along +z and scales the object down as it gets further from the depth where its
 * fall began. The fall starts at a tap or, without `sleepOnStart`, in the first update.
 * `startFalling()` notes the depth and time that later updates measure from.
 */
#include "behaviours/motion/depth_fall.h"

#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(ObjectFallZ);

namespace {

constexpr float inwardAcceleration = 10; // Scene units per square second.

} // namespace

void ObjectFallZ::whenStarted() {
    // The first physics step may come before the first frame of this component.
    if (sleepOnStart && !started)
        object().get<Body>()->sleep();
}

void ObjectFallZ::onTapAction() {
    if (!started)
        startFalling();
}

void ObjectFallZ::startFalling() {
    object().get<Collider>()->surface = {.friction = 1, .bounce = 1};
    Body& body = *object().get<Body>();
    body.wake();
    body.velocity = startSpeed;
    body.angularVelocity = {0, 0, Random::real(startRotationMin, startRotationMax)};
    startZ = object().position().z;
    startTime = now();
    started = true;
}

void ObjectFallZ::Update_This() {
    Body& body = *object().get<Body>();
    if (!started && sleepOnStart) {
        body.sleep();
        return;
    }
    if (!started)
        startFalling();
    // Times the mass, so that heavy and light bodies gain speed alike.
    body.addForce({0, 0, inwardAcceleration * body.mass});
    // At depth 3 with a factor of 1 the scale is 1/4.
    object().setLocalScale(Vec3(1 / (scaleVsDeep * std::abs(object().position().z - startZ) + 1)));
    if (lifeTime > 0 && now() - startTime > lifeTime)
        Delete();
}
