#pragma once

// Bullet is tuned for things about one unit large, so it gets metres of a hundred scene units.

#include "engine/physics/simulation/pose.h"

#include <LinearMath/btTransform.h>

constexpr float unitsPerMetre = 100;

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline btVector3 toMetres(Vec3 units) {
    return toBullet(units / unitsPerMetre);
}
inline Vec3 fromMetres(const btVector3& metres) {
    return fromBullet(metres) * unitsPerMetre;
}

inline btTransform toMetres(const Pose& pose) {
    const Quat turn = pose.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, toMetres(pose.position));
}
inline Pose fromMetres(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {fromMetres(transform.getOrigin()), {turn.w(), turn.x(), turn.y(), turn.z()}};
}
