/*
 * Turns a collider's settings into a `Shape` in world coordinates whenever one is asked for.
 * `shape` has the subclass make an outline about the origin, already scaled, then moves and turns
 * it with the object. The outline is a core box with a radius around it: a box sets the half size,
 * a sphere the radius and a capsule both.
 */
#include "engine/physics/collider.h"

#include "engine/render/mesh_filter.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

namespace {

std::vector<Collider*> runningColliders;

} // namespace

const std::vector<Collider*>& Collider::running() {
    return runningColliders;
}

void Collider::whenEnabled() {
    runningColliders.push_back(this);
}

void Collider::whenDisabled() {
    std::erase(runningColliders, this);
}

Shape Collider::shape() const {
    // Hills that scroll move every collider in every frame, but turn none of them.
    if (turnSeen != object().turnVersion()) {
        // `turnSeen` starts empty, so the first call fills in the rotation and scale.
        turnSeen = object().turnVersion();
        worldRotation = object().rotation();
        worldScale = glm::abs(object().worldScale());
    }
    Shape shape = outline(worldScale);
    shape.centre = object().toWorld(localCentre());
    // The outline's own rotation applies first and the object's after it, so a capsule is laid
    // along its axis before it turns with the object.
    shape.rotation = worldRotation * shape.rotation;
    return shape;
}

std::optional<Mesh::Bounds> BoxCollider::fittedBounds() const {
    if (size)
        return std::nullopt;
    // Asked in every physics step, so the search for the mesh is made only until there is one.
    if (meshFilter && !meshFilter->mesh.empty())
        return meshFilter->mesh.bounds();
    const auto bounds = pictureBounds(object());
    meshFilter = object().get<MeshFilter>();
    return bounds;
}

Vec3 BoxCollider::localCentre() const {
    const auto bounds = fittedBounds();
    return bounds ? centre + bounds->centre : centre;
}

Vec3 BoxCollider::localSize() const {
    const auto bounds = fittedBounds();
    return bounds ? bounds->size : size.value_or(Vec3(1));
}

void BoxCollider::setSize(Vec3 newSize) {
    // Must come before `size` is set, because from then on the mesh's middle is no longer added.
    // With a centre of 1 and a mesh middle of 3, `centre` becomes 4 and the box stays put.
    centre = localCentre();
    size = newSize;
}

Shape BoxCollider::outline(Vec3 scale) const {
    Shape box;
    box.halfSize = glm::abs(localSize()) * scale / 2.0f;
    return box;
}

Shape SphereCollider::outline(Vec3 scale) const {
    Shape sphere;
    sphere.radius = std::abs(radius) * std::max(scale.x, scale.y);
    return sphere;
}

Shape CapsuleCollider::outline(Vec3 scale) const {
    static const Quat fromY[] = {turnAboutZ(90), Quat(), fromEuler({90, 0, 0})};
    // The scale across each axis, in the order x, y, z of `Axis`, which also indexes `fromY`.
    const float across[] = {scale.y, scale.x, std::max(scale.x, scale.y)};
    const int along = static_cast<int>(axis);

    Shape capsule;
    capsule.rotation = fromY[along];
    capsule.radius = std::abs(radius) * across[along];
    // Half the straight part between the round ends. Unscaled, height 4 and radius 1 leave 1;
    // height 1 and radius 1 would give -0.5, so it becomes 0 and the capsule a sphere.
    capsule.halfSize.y = std::max(height * scale[along] / 2 - capsule.radius, 0.0f);
    return capsule;
}
