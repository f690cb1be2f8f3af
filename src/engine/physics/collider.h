#pragma once

#include "engine/physics/shape.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

class MeshFilter;

/// What a collider is made of. Between two surfaces the bouncier one counts, and the friction is
/// the geometric mean, so one slippery side is enough to make things slide.
struct Surface {
    float friction = 0.6f;
    float bounce = 0; ///< The share of its speed that a bounce keeps, from 0 to 1.
    FIELDS(Surface, friction, bounce)
};

/// The outline by which an object is picked and collides. It is a part of the nearest `Body` on
/// its object or above; without one it stays wherever it is put. Sizes are in the object's own
/// units and follow its scale. A collider that is not enabled is not there.
class Collider : public Component {
public:
    Vec3 centre;
    bool isTrigger = false; ///< Reports contacts but stops nothing.
    Surface surface;
    COMPONENT(Collider, Component, centre, isTrigger, surface)

    /// The middle of the outline in the object's own coordinates.
    virtual Vec3 localCentre() const { return centre; }
    /// In world coordinates, as the object stands now.
    Shape shape() const;

    /// All running colliders, in the order in which they were enabled.
    static const std::vector<Collider*>& running();

protected:
    void whenEnabled() override;
    void whenDisabled() override;

    /// The outline about the origin, stretched by a scale that is nowhere negative.
    virtual Shape outline(Vec3 scale) const = 0;

private:
    // Working these out walks up the tree, so they are kept until the object turns or is scaled.
    mutable std::optional<std::uint32_t> turnSeen;
    mutable Quat worldRotation;
    mutable Vec3 worldScale;
};

/// Casts see a box as it is, even without depth. Against other colliders it is at least
/// `leastDepth` deep, so that flat pictures at about the same depth meet edge to edge.
class BoxCollider : public Collider {
public:
    static constexpr float leastDepth = 50;

    /// Without a size the box fits the object's mesh, and `centre` counts from the middle of that.
    std::optional<Vec3> size;
    COMPONENT(BoxCollider, Collider, size)

    Vec3 localCentre() const override;
    /// The given size, else the mesh's, else (1, 1, 1).
    Vec3 localSize() const;
    /// Leaves the middle of the box where it is.
    void setSize(Vec3 newSize);

protected:
    Shape outline(Vec3 scale) const override;

private:
    std::optional<Mesh::Bounds> fittedBounds() const;

    mutable Ref<MeshFilter> meshFilter;
};

/// Under an uneven scale the larger of x and y counts.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    COMPONENT(SphereCollider, Collider, radius)

protected:
    Shape outline(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { x, y, z };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, x, y, z)

    float radius = 0.5f;
    float height = 1; ///< From tip to tip.
    Axis axis = Axis::y;
    COMPONENT(CapsuleCollider, Collider, radius, height, axis)

protected:
    Shape outline(Vec3 scale) const override;
};
