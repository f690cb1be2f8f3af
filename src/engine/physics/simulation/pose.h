#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/transform.h"

/// A place and a turn in the world, without a scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    static Pose of(const Transform& object) { return {object.position(), object.rotation()}; }
    static Pose between(const Pose& from, const Pose& to, float share) {
        const bool turns = from.rotation != to.rotation;
        return {glm::mix(from.position, to.position, share),
                turns ? glm::normalize(glm::slerp(from.rotation, to.rotation, share)) : to.rotation};
    }

    Pose inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    /// What is given relative to this pose, in the terms of the pose itself.
    Pose operator*(const Pose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Shape operator*(const Shape& inner) const {
        return {position + rotation * inner.centre, rotation * inner.rotation, inner.halfSize, inner.radius};
    }
    bool operator==(const Pose&) const = default;
};
