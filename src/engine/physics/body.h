#pragma once

#include "engine/scene/component.h"

#include <vector>

/// The world axes along and about which a body cannot move. A scene file gives one name or a list:
/// `lock: plane` or `lock: [z, turnX, turnY]`.
enum class Lock {
    none = 0,
    x = 1,
    y = 2,
    z = 4,
    turnX = 8,
    turnY = 16,
    turnZ = 32,
    position = x | y | z,
    rotation = turnX | turnY | turnZ,
    plane = z | turnX | turnY, ///< Moves and spins in the plane of the screen.
    all = position | rotation,
};
BOOST_DESCRIBE_ENUM(Lock, none, x, y, z, turnX, turnY, turnZ, position, rotation, plane, all)

constexpr Lock operator|(Lock a, Lock b) {
    return static_cast<Lock>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool includes(Lock locks, Lock wanted) {
    return (locks | wanted) == locks;
}
void readField(const Data& data, Lock& locks, const Object* owner);

/// Makes an object move by the laws of physics, with the colliders on it and below it as its shape.
/// Any field may be changed at any time. The object may also be moved by other means (its transform,
/// a tween, a clip, its parent): the body goes on from there with the velocity it had.
class Body : public Component {
public:
    float mass = 1;
    float drag = 0; ///< The speed falls by a factor of e in 1 / `drag` seconds.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false; ///< Moved only through its object; it pushes and carries other bodies.
    Lock lock = Lock::none;
    /// Slower than this for two seconds, the body rests until something disturbs it; 0 for never.
    float sleepThreshold = 4;
    Vec3 velocity;        ///< Scene units per second, in world axes.
    Vec3 angularVelocity; ///< Degrees per second, about the world axes.
    COMPONENT(Body, Component, mass, drag, angularDrag, useGravity, isKinematic, lock, sleepThreshold,
              velocity, angularVelocity)

    /// Changes `velocity` at once, whatever the mass.
    void addVelocity(Vec3 change);
    /// Changes `velocity` at once, by `impulse / mass`.
    void addImpulse(Vec3 impulse);
    /// Pushes for the length of this frame; call it in every frame for a lasting force.
    void addForce(Vec3 force);
    /// Twists for the length of this frame. In mass times square scene units per square second.
    void addTorque(Vec3 torque);

    /// Stops the body where it is until `wake`. Meanwhile it ignores gravity and all pushes, but
    /// still stands in the way of others and reports its contacts.
    void sleep();
    void wake();
    /// Put to sleep, or come to rest by itself.
    bool isAsleep() const { return putToSleep || resting; }

    /// All running bodies, in the order in which they were enabled.
    static const std::vector<Body*>& running();

protected:
    void whenEnabled() override;
    void whenDisabled() override;

private:
    friend class Mover;

    static constexpr float leastMass = 1e-4f;

    bool takesPushes() const { return !putToSleep && !isKinematic; }

    Vec3 pendingTwist; ///< The angular impulse gathered since the last step.
    bool putToSleep = false;
    bool resting = false;
};
