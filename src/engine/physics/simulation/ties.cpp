/*
 * Rebuilds Bullet's constraints from the running joints at the start of each step and removes them
 * at its end. What lasts from step to step is the list of ties, which remembers where each joint's
 * pivot lay on both bodies when it was first seen. `beginStep` needs the movers to have begun
 * theirs, as it relies on their actors' poses and on which can be pushed.
 */
#include "engine/physics/simulation/ties.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include <algorithm>

Ties::Ties(btDynamicsWorld& world) : world(world) {}

Ties::~Ties() = default;

bool Ties::beginStep(const MoverOf& moverOf) {
    const std::vector<Tie> former = std::exchange(ties, {});
    bool changed = false;
    for (Joint* joint : Joint::running()) {
        Mover* own = moverOf(joint->object());
        Mover* connected = joint->connectedBody ? moverOf(joint->connectedBody->object()) : nullptr;
        // Skips a joint whose own object has no mover, that ties a body to itself, or whose
        // connected body has no mover yet. Without a connected body it is tied to the world.
        if (!own || own == connected || (joint->connectedBody && !connected))
            continue;

        const auto* hinge = dynamic_cast<const HingeJoint*>(joint);
        Tie tie{joint,
                joint->connectedBody.get(),
                hinge ? hinge->anchor : Vec3(),
                hinge ? hinge->axis : Vec3(0, 0, 1),
                {},
                {}};
        const auto known = std::ranges::find_if(former, [&](const Tie& old) {
            return old.joint == tie.joint && old.connected == tie.connected && old.anchor == tie.anchor &&
                   old.axis == tie.axis;
        });
        if (known != former.end()) {
            // The old frames are kept because measuring again would accept any error of the last
            // step as the new rest position, and the joint would slowly drift apart.
            tie = *known;
        } else {
            measure(tie, *own, connected);
            changed = true;
        }
        constrain(ties.emplace_back(tie), *own, connected);
    }
    // If nothing is new, each tie was known before, so a smaller count means that a joint has
    // gone.
    return changed || ties.size() != former.size();
}

void Ties::endStep() {
    // The world holds plain pointers, so each constraint leaves it before it is destroyed.
    for (const auto& constraint : constraints)
        world.removeConstraint(constraint.get());
    constraints.clear();
}

bool Ties::areTied(const Body& a, const Body& b) const {
    return std::ranges::any_of(ties, [&](const Tie& tie) {
        const Object* own = &tie.joint->object();
        return (own == &a.object() && tie.connected == &b) || (own == &b.object() && tie.connected == &a);
    });
}

void Ties::measure(Tie& tie, const Mover& own, const Mover* connected) {
    // Bullet's hinges turn about the z of their frames.
    tie.onOwn = {tie.anchor * tie.joint->object().worldScale(), lookRotation(tie.axis)};
    const Pose inWorld = own.pose() * tie.onOwn;
    // The same pivot as the other body sees it, or in world terms when there is none, which suits
    // Bullet's fixed body at the origin.
    tie.onConnected = connected ? connected->pose().inverse() * inWorld : inWorld;
}

void Ties::constrain(const Tie& tie, Mover& own, Mover* connected) {
    if (!own.actor.isPushable() && !(connected && connected->actor.isPushable()))
        return;
    btRigidBody& a = own.actor.rigid;
    btRigidBody& b = connected ? connected->actor.rigid : btTypedConstraint::getFixedBody();
    const btTransform onA = own.actor.fromCentreOfMass(tie.onOwn);
    const btTransform onB =
        connected ? connected->actor.fromCentreOfMass(tie.onConnected) : toMetres(tie.onConnected);
    if (tie.joint.as<HingeJoint>())
        constraints.push_back(std::make_unique<btHingeConstraint>(a, b, onA, onB));
    else
        constraints.push_back(std::make_unique<btFixedConstraint>(a, b, onA, onB));
    constexpr bool keepFromColliding = true;
    world.addConstraint(constraints.back().get(), keepFromColliding);
}
