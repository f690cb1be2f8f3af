#include "engine/physics/simulation/actor.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include <algorithm>

namespace {

/// Scene units by which the edges of a box are rounded. Bullet's own 4 would make a groove of each seam.
constexpr float edgeRounding = 0.01f;
constexpr float leastHalfSize = 0.5f;
/// A body without a solid collider turns like a ball of this radius.
constexpr float bareRadius = 10;

/// Layouts are measured in the world anew for each step, so they differ by rounding errors.
bool isSameShape(const Actor::Piece& a, const Actor::Piece& b) {
    constexpr float units = 0.05f;
    return glm::distance(a.shape.centre, b.shape.centre) < units &&
           glm::distance(a.shape.halfSize, b.shape.halfSize) < units &&
           std::abs(a.shape.radius - b.shape.radius) < units &&
           glm::length(a.shape.rotation - b.shape.rotation) < 1e-4f;
}

/// Bullet's capsule rocks and hops on flat ground. One that lies in the plane of the screen has
/// the same outline as a box between two balls, and those glide.
std::vector<Actor::Piece> withFlatCapsules(const std::vector<Actor::Piece>& pieces) {
    std::vector<Actor::Piece> result;
    for (const auto& [shape, surface] : pieces) {
        const Vec3 toEnd = shape.rotation * shape.halfSize;
        if (shape.radius <= 0 || shape.halfSize.y <= 0 || std::abs(toEnd.z) > 0.01f * shape.halfSize.y) {
            result.push_back({shape, surface});
            continue;
        }
        result.push_back(
            {{shape.centre, shape.rotation, {shape.radius, shape.halfSize.y, shape.radius}}, surface});
        for (const Vec3& end : {shape.centre - toEnd, shape.centre + toEnd})
            result.push_back({{end, {}, {}, shape.radius}, surface});
    }
    return result;
}

std::unique_ptr<btCollisionShape> makeSolid(const Shape& shape) {
    const float radius = shape.radius / unitsPerMetre;
    if (radius > 0 && shape.halfSize.y > 0)
        return std::make_unique<btCapsuleShape>(radius, 2 * shape.halfSize.y / unitsPerMetre);
    if (radius > 0)
        return std::make_unique<btSphereShape>(radius);
    auto box = std::make_unique<btBoxShape>(toMetres(glm::max(shape.halfSize, leastHalfSize)));
    box->setMargin(edgeRounding / unitsPerMetre);
    return box;
}

/// Mass is spread by the area that a piece shows, since its depth is mostly make-believe.
float weightOf(const Shape& shape) {
    return std::max((shape.halfSize.x + shape.radius) * (shape.halfSize.y + shape.radius), 1e-3f);
}

float totalWeight(const std::vector<Actor::Piece>& pieces) {
    float total = 0;
    for (const Actor::Piece& piece : pieces)
        total += weightOf(piece.shape);
    return total;
}

} // namespace

Actor::Actor(btDynamicsWorld& world) : rigid(0, nullptr, nullptr), world(world) {
    rigid.setUserPointer(this);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Actor::~Actor() {
    if (rigid.isInWorld())
        world.removeRigidBody(&rigid);
}

const Actor& Actor::of(const btCollisionObject& object) {
    return *static_cast<const Actor*>(object.getUserPointer());
}

bool Actor::shapeAs(std::vector<Piece> newPieces, float newMass) {
    newPieces = withFlatCapsules(newPieces);
    if (newMass == mass && std::ranges::equal(newPieces, ownPieces, isSameShape)) {
        for (std::size_t i = 0; i < ownPieces.size(); ++i)
            ownPieces[i].surface = newPieces[i].surface;
        return false;
    }
    // Leaving the world makes Bullet forget what it knew of the old shape.
    if (rigid.isInWorld())
        world.removeRigidBody(&rigid);
    const Pose kept = pose();
    ownPieces = std::move(newPieces);
    mass = newMass;
    rebuild();
    setPose(kept);
    world.addRigidBody(&rigid);
    // Bullet lets nothing come to rest against a kinematic actor that is awake.
    rigid.forceActivationState(isPushable() ? ACTIVE_TAG : ISLAND_SLEEPING);
    return true;
}

Pose Actor::pose() const {
    return fromMetres(rigid.getWorldTransform()) * Pose{-centreOfMass, {}};
}

void Actor::setPose(const Pose& pose) {
    rigid.setCenterOfMassTransform(toMetres(pose * Pose{centreOfMass, {}}));
}

Vec3 Actor::velocityAt(Vec3 point) const {
    return fromMetres(rigid.getVelocityInLocalPoint(toMetres(point) - rigid.getCenterOfMassPosition()));
}

btTransform Actor::fromCentreOfMass(const Pose& frame) const {
    return toMetres(Pose{frame.position - centreOfMass, frame.rotation});
}

void Actor::rebuild() {
    const float total = totalWeight(ownPieces);
    centreOfMass = {};
    for (const Piece& piece : ownPieces)
        centreOfMass += piece.shape.centre * (weightOf(piece.shape) / total);

    compound = std::make_unique<btCompoundShape>();
    solids.clear();
    for (const Piece& piece : ownPieces) {
        solids.push_back(makeSolid(piece.shape));
        compound->addChildShape(fromCentreOfMass({piece.shape.centre, piece.shape.rotation}),
                                solids.back().get());
    }
    rigid.setCollisionShape(compound.get());
    rigid.setMassProps(mass, inertia());
    rigid.setCollisionFlags(isPushable() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
}

btVector3 Actor::inertia() const {
    btVector3 sum(0, 0, 0);
    if (ownPieces.empty())
        btSphereShape(bareRadius / unitsPerMetre).calculateLocalInertia(mass, sum);

    const float total = totalWeight(ownPieces);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const float share = mass * weightOf(ownPieces[i].shape) / total;
        const btTransform& place = compound->getChildTransform(i);
        btVector3 own(0, 0, 0);
        solids[i]->calculateLocalInertia(share, own);
        for (int axis = 0; axis < 3; ++axis) {
            const btVector3 row = place.getBasis()[axis];
            const float offAxis =
                place.getOrigin().length2() - place.getOrigin()[axis] * place.getOrigin()[axis];
            sum[axis] += own.dot(row * row) + share * offAxis;
        }
    }
    return sum;
}
