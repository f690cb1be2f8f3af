#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/bullet.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

class btDynamicsWorld;

/// One rigid thing in Bullet's world: a body with its colliders, or a collider by itself.
/// Its poses are those of the scene object, while Bullet's are those of the centre of mass.
class Actor {
public:
    struct Piece {
        Shape shape; ///< Relative to the actor's pose.
        Surface surface;
    };

    explicit Actor(btDynamicsWorld& world);
    ~Actor();
    Actor(const Actor&) = delete;

    static const Actor& of(const btCollisionObject& object);

    /// Nothing can push an actor of mass 0. True when its shape or its mass has changed.
    bool shapeAs(std::vector<Piece> newPieces, float newMass);
    const std::vector<Piece>& pieces() const { return ownPieces; }
    bool isPushable() const { return mass > 0; }

    Pose pose() const;
    void setPose(const Pose& pose);
    /// Of a point of the world that moves with the actor, in scene units per second.
    Vec3 velocityAt(Vec3 point) const;
    /// A frame that is given relative to the actor's pose, as Bullet's joints want it.
    btTransform fromCentreOfMass(const Pose& frame) const;

    btRigidBody rigid;

private:
    void rebuild();
    btVector3 inertia() const;

    btDynamicsWorld& world;
    std::vector<Piece> ownPieces;
    float mass = -1; ///< Negative until the actor has entered the world.
    Vec3 centreOfMass;
    std::vector<std::unique_ptr<btCollisionShape>> solids;
    std::unique_ptr<btCompoundShape> compound;
};
