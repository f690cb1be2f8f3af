#pragma once

#include "core/touch_object.h"

class Body;

/// A piece that is shot across a flat field. It reports, with its object's id, when it touches a
/// border and when it has come to rest after a shot.
class FlickPiece : public TouchObject {
public:
    COMPONENT(FlickPiece, TouchObject)

    /// The scene's own body, or else one that slides without turning. It never falls asleep.
    Ref<Body> getRigidBody();
    /// Adds `force` to the velocity, whatever the mass.
    void Throw(Vec3 force);

protected:
    /// A contact has begun with something that is no border.
    virtual void bumpInto(int /*otherId*/) {}

    void whenStarted() override { getRigidBody(); }
    void whenContactBegins(const Contact& contact) override;
    void whenContactLasts(const Contact& contact) override;
    void Update_This() override;

    float maxMoveTime = 3; ///< Seconds after which a shot piece is stopped dead.
    float minSpeed = 5;    ///< Slower than this it counts as stopped.
    std::string borderTag;
    Callback<int> onBorder;
    Callback<int> onStop;
    Callback<int> onUpdateAction; ///< The report that waits for the next step.

private:
    bool hasStopped() const;

    Ref<Body> rigidBody;
    float throwTime = -1;         ///< Below 0 unless it moves from a shot.
    float lastCollisionTime = -1; ///< Below 0 before the first contact.
};
