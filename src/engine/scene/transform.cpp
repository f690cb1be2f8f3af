#include "engine/scene/transform.h"

#include <utility>

namespace {

/// The rotation as it appears in a space whose axes are mirrored by `signs`. Its own inverse.
Quat mirrored(Quat q, Vec3 signs) {
    return {q.w, q.x * signs.y * signs.z, q.y * signs.x * signs.z, q.z * signs.x * signs.y};
}

Vec3 signsOf(Vec3 scale) {
    return {std::copysign(1.0f, scale.x), std::copysign(1.0f, scale.y), std::copysign(1.0f, scale.z)};
}

float divideOrZero(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

} // namespace

void Transform::setLocalPosition(Vec3 position) {
    offset = position;
    invalidate(false);
}

void Transform::setLocalRotation(Quat rotation) {
    turn = rotation;
    invalidate();
}

void Transform::setLocalScale(Vec3 scale) {
    stretch = scale;
    invalidate();
}

Quat Transform::rotation() const {
    Quat world = turn;
    for (const Transform* ancestor = above; ancestor; ancestor = ancestor->above)
        world = ancestor->turn * mirrored(world, signsOf(ancestor->stretch));
    return world;
}

Vec3 Transform::worldScale() const {
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(rotation())) * glm::mat3(matrix());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(above ? above->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(above ? mirrored(glm::conjugate(above->rotation()) * rotation, above->mirroring())
                           : rotation);
}

void Transform::setX(float x) {
    setPosition({x, position().y, position().z});
}

void Transform::setY(float y) {
    setPosition({position().x, y, position().z});
}

void Transform::setZ(float z) {
    setPosition({position().x, position().y, z});
}

Vec3 Transform::toLocal(Vec3 worldPoint) const {
    return vectorToLocal(worldPoint - position());
}

void Transform::keepWorldPoseUnder(Transform* newParent) {
    const Mat4 world = matrix();
    const Quat worldRotation = rotation();
    above = newParent;
    setPosition(world[3]);
    setRotation(worldRotation);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 edge = above ? above->vectorToLocal(world[axis]) : Vec3(world[axis]);
        // A parent scaled to nothing cannot be made up for; the object then keeps its own scale.
        if (edge != Vec3{} || Vec3(world[axis]) == Vec3{})
            stretch[axis] = (glm::conjugate(turn) * edge)[axis];
    }
}

void Transform::invalidate(bool turned) {
    if (stale && (turnStale || !turned))
        return;
    stale = true;
    turnStale = turnStale || turned;
    for (Transform* child : below)
        child->invalidate(turned);
}

void Transform::refresh() const {
    const glm::vec4 origin(offset, 1);
    if (turnStale) {
        // Column by column in place: a whole matrix built apart and then copied costs a fifth more.
        const glm::mat3 axes = glm::mat3_cast(turn);
        for (int axis = 0; axis < 3; ++axis)
            cached[axis] = glm::vec4(axes[axis] * stretch[axis], 0);
        cached[3] = origin;
        if (above)
            cached = above->matrix() * cached;
    } else {
        // Only this object or an ancestor has moved, as scrolling rows of things do in every
        // frame: the axes stand, and only the origin is placed again.
        cached[3] = above ? above->matrix() * origin : origin;
    }
    stale = false;
    ++version;
    if (std::exchange(turnStale, false))
        ++turnedVersion;
}

Vec3 Transform::vectorToLocal(Vec3 worldVector) const {
    const Vec3 v = glm::conjugate(turn) * (above ? above->vectorToLocal(worldVector) : worldVector);
    return {divideOrZero(v.x, stretch.x), divideOrZero(v.y, stretch.y), divideOrZero(v.z, stretch.z)};
}

Vec3 Transform::mirroring() const {
    return above ? above->mirroring() * signsOf(stretch) : signsOf(stretch);
}
