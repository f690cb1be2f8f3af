#pragma once

#include "engine/physics/body.h"
#include "engine/physics/simulation/actor.h"
#include "engine/scene/object.h"

/// Keeps a running `Body`, its object and its actor in agreement.
///
/// The simulation runs up to one step ahead of what is drawn, so the mover remembers the last two
/// poses and shows one between them. Whatever else moves the object moves those two along.
class Mover {
public:
    Mover(Body& body, btDynamicsWorld& world);

    /// Takes over what has been done to the body and its object since it was last shown.
    void followObject();

    /// A kinematic body makes up `share` of the way to its object, which took `seconds` to go that
    /// far. True when what other bodies rest on may have changed.
    bool beginStep(std::vector<Actor::Piece> pieces, float share, float seconds);
    /// `share` of the step has passed.
    void beginSubstep(float share);
    void endStep();

    /// Puts the object `share` of the way through the last step. Ancestors must be shown first.
    void show(float share);

    /// Where the simulation has the body now.
    Pose pose() const { return actor.pose(); }
    /// No point within `radius` of the body's origin moves faster, in scene units per second.
    float topSpeed(float radius) const;

    const Ref<Body> body;
    Actor actor;

private:
    void followMove(Vec3 position);
    void followTurn(Quat rotation);
    void prepareFree();
    void prepareGuided(float share, float seconds);
    void applyLocks();

    Pose previous;
    Pose current;

    // As things stood when the object was last shown or followed.
    Pose shown;
    Vec3 shownLocalPosition;
    float shownShare = 1;
    Vec3 velocitySeen;
    Vec3 angularVelocitySeen;

    bool disturbed = true; ///< Moved or pushed since the last step.
    Lock lockSeen = Lock::none;
};
