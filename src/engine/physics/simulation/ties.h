#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/simulation/mover.h"

#include <functional>
#include <memory>
#include <vector>

/// Hands the running joints to Bullet. Its constraints last for one step only, so between steps
/// the bodies are free to change or go.
class Ties {
public:
    using MoverOf = std::function<Mover*(const Object&)>;

    explicit Ties(btDynamicsWorld& world);
    ~Ties();

    /// True when a joint has come, gone or changed.
    bool beginStep(const MoverOf& moverOf);
    void endStep();

    bool areTied(const Body& a, const Body& b) const;

private:
    /// A joint's fields, and where they put its pivot for each of the two bodies.
    struct Tie {
        Ref<Joint> joint;
        const Body* connected = nullptr;
        Vec3 anchor;
        Vec3 axis;
        Pose onOwn;
        Pose onConnected;
    };

    static void measure(Tie& tie, const Mover& own, const Mover* connected);
    void constrain(const Tie& tie, Mover& own, Mover* connected);

    btDynamicsWorld& world;
    std::vector<Tie> ties;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
};
