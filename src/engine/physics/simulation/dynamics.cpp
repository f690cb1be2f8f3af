#include "engine/physics/simulation/dynamics.h"

#include "engine/physics/simulation/actor.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace {

// In scene units and seconds.

/// Resting things overlap by this much, so that their contact does not come and go.
constexpr float restingOverlap = 0.1f;
/// Bullet keeps a contact point until the two sides are this far apart.
constexpr float contactReach = 0.4f;
/// Slower impacts do not bounce, or the little that each step adds would keep a ball hopping.
constexpr float slowestBounce = 60;
/// A ledge lower than this between two colliders counts as a seam, which stops nothing.
constexpr float seamHeight = 3;
constexpr float roundingError = 0.0005f;

class TunedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    /// Kinematic actors are given their velocities; Bullet would take every shift for a motion.
    void saveKinematicState(btScalar) override {}

    void solveConstraints(btContactSolverInfo& info) override {
        gatherGround();
        for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(i);
            dropSeams(manifold);
            for (int point = 0; point < manifold.getNumContacts(); ++point)
                applySurfaces(manifold, manifold.getContactPoint(point), info.m_timeStep);
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

private:
    void gatherGround() {
        ground.clear();
        for (int i = 0; i < getNumCollisionObjects(); ++i) {
            const Actor& actor = Actor::of(*getCollisionObjectArray()[i]);
            if (!actor.isPushable())
                for (const Actor::Piece& piece : actor.pieces())
                    ground.push_back(actor.pose() * piece.shape);
        }
    }

    /// Forgets where a body has met a face or an edge of the ground that other ground covers, such
    /// as the end of the next box in a row. Those points would trip whatever slides along the row.
    void dropSeams(btPersistentManifold& manifold) const {
        if (Actor::of(*manifold.getBody0()).isPushable() == Actor::of(*manifold.getBody1()).isPushable())
            return;
        std::vector<btVector3> openNormals;
        for (int i = 0; i < manifold.getNumContacts(); ++i)
            if (!liesInSeam(manifold, manifold.getContactPoint(i)))
                openNormals.push_back(manifold.getContactPoint(i).m_normalWorldOnB);

        // The foot of a wall is covered by the floor, yet counts as long as the wall does.
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            const btVector3 normal = manifold.getContactPoint(i).m_normalWorldOnB;
            if (std::ranges::none_of(openNormals,
                                     [&](const btVector3& open) { return open.dot(normal) > 0.9999f; }))
                manifold.removeContactPoint(i);
        }
    }

    bool liesInSeam(const btPersistentManifold& manifold, const btManifoldPoint& point) const {
        const Actor& a = Actor::of(*manifold.getBody0());
        const Actor& b = Actor::of(*manifold.getBody1());
        const bool groundIsB = a.isPushable();
        const Vec3 outwards = fromBullet(point.m_normalWorldOnB) * (groundIsB ? 1.0f : -1.0f);
        Vec3 onGround = fromMetres(groundIsB ? point.m_positionWorldOnB : point.m_positionWorldOnA);
        // The boxes of a row need not be equally deep.
        if (std::abs(outwards.z) < 0.01f)
            onGround.z = fromMetres((groundIsB ? a : b).rigid.getCenterOfMassPosition()).z;
        const Actor::Piece& piece = groundIsB ? b.pieces()[point.m_index1] : a.pieces()[point.m_index0];

        // Above an open surface, no other ground is nearer than that surface.
        const Vec3 above = onGround + outwards * seamHeight;
        const Shape met = (groundIsB ? b : a).pose() * piece.shape;
        const float clearance = std::min(met.distanceTo(above), seamHeight) - roundingError;
        return std::ranges::any_of(ground,
                                   [&](const Shape& other) { return other.distanceTo(above) < clearance; });
    }

    static void applySurfaces(const btPersistentManifold& manifold, btManifoldPoint& point, float seconds) {
        const Actor& a = Actor::of(*manifold.getBody0());
        const Actor& b = Actor::of(*manifold.getBody1());
        const Surface& first = a.pieces()[point.m_index0].surface;
        const Surface& second = b.pieces()[point.m_index1].surface;
        point.m_combinedFriction = std::sqrt(std::max(first.friction * second.friction, 0.0f));

        const Vec3 place = fromMetres(point.m_positionWorldOnB);
        const float approach =
            glm::dot(b.velocityAt(place) - a.velocityAt(place), fromBullet(point.m_normalWorldOnB));
        const float gap = point.getDistance() * unitsPerMetre + restingOverlap;
        const bool hits = approach > slowestBounce && approach * seconds > gap;
        point.m_combinedRestitution = hits ? clamp01(std::max(first.bounce, second.bounce)) : 0;
        // Bullet would take the gap that is still open out of the bounce.
        if (point.m_combinedRestitution > 0 && gap > 0)
            point.setDistance(-restingOverlap / unitsPerMetre);
    }

    std::vector<Shape> ground; ///< Every piece that cannot be pushed, in the world.
};

/// Bullet's pools of contacts and of the ways to collide each pair hold 4096 of each unless told
/// otherwise, over 4 MB for the whole run, where the busiest level has 25 pairs in contact; past
/// what a pool holds, Bullet takes the memory from the heap.
btDefaultCollisionConstructionInfo pools() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

} // namespace

struct Dynamics::Parts {
    btDefaultCollisionConfiguration configuration{pools()};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereOnBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxOnSphere;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    TunedWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() : parts(std::make_unique<Parts>()) {
    gContactBreakingThreshold = contactReach / unitsPerMetre;
    parts->dispatcher.setDispatcherFlags(0); // That reach holds whatever the size of a shape.

    // The general method sends a ball off a long wall a degree or two askew; this one is exact.
    parts->boxOnSphere.m_swapped = true;
    parts->dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                  &parts->sphereOnBox);
    parts->dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                  &parts->boxOnSphere);

    btContactSolverInfo& solving = parts->world.getSolverInfo();
    solving.m_numIterations = 20;
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solving.m_linearSlop = restingOverlap / unitsPerMetre;
    solving.m_restitutionVelocityThreshold = 0;
    // Every overlap is undone by moving the bodies, never by speeding them up.
    solving.m_splitImpulsePenetrationThreshold = 0;
}

Dynamics::~Dynamics() = default;

btDynamicsWorld& Dynamics::world() {
    return parts->world;
}

void Dynamics::advance(float seconds) {
    constexpr int oneStepOfAnyLength = 0;
    parts->world.stepSimulation(seconds, oneStepOfAnyLength);
}

void Dynamics::disturbAll() {
    const btCollisionObjectArray& objects = parts->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        objects[i]->activate();
}

void Dynamics::forgetHistory() {
    parts->broadphase.resetPool(&parts->dispatcher);
}
