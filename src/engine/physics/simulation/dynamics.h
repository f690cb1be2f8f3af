#pragma once

#include <memory>

class btDynamicsWorld;

/// Bullet's world with this engine's rules for surfaces, bounces and the seams between colliders.
/// Everything in it is an `Actor`.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    btDynamicsWorld& world();
    void advance(float seconds);
    /// Rouses the bodies that have come to rest by themselves.
    void disturbAll();
    /// For an empty world: lets the next level run the same whatever was played before.
    void forgetHistory();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
