/*
 * Keeps the list of enabled bodies and takes in what pushes them. Impulses and forces end up in
 * `addVelocity` and change the velocity at once, while twists gather in `pendingTwist`.
 */
#include "engine/physics/body.h"

#include "engine/scene/object.h"

REGISTER_COMPONENT(Body);

namespace {

std::vector<Body*> runningBodies;

} // namespace

void readField(const Data& data, Lock& locks, const Object* owner) {
    locks = Lock::none;
    for (const Data& name : data.isScalar() ? std::vector{data} : data.items()) {
        Lock one = Lock::none;
        // The explicit `<Lock>` picks the template for a single name; without it this overload
        // would call itself without end. The list [z, turnX] gives 4 | 8 = 12.
        readField<Lock>(name, one, owner);
        locks = locks | one;
    }
}

const std::vector<Body*>& Body::running() {
    return runningBodies;
}

void Body::whenEnabled() {
    runningBodies.push_back(this);
}

void Body::whenDisabled() {
    std::erase(runningBodies, this);
}

void Body::addVelocity(Vec3 change) {
    if (takesPushes())
        velocity += change;
}

void Body::addImpulse(Vec3 impulse) {
    // The floor keeps a mass of 0 from dividing by zero.
    addVelocity(impulse / std::max(mass, leastMass));
}

void Body::addForce(Vec3 force) {
    addImpulse(force * deltaTime());
}

void Body::addTorque(Vec3 torque) {
    if (takesPushes())
        pendingTwist += torque * deltaTime();
}

void Body::sleep() {
    putToSleep = true;
    velocity = angularVelocity = pendingTwist = {};
}

void Body::wake() {
    putToSleep = resting = false;
}
