/*
 * Builds rotations, takes them apart and normalizes vectors. `fromEuler` and `toEuler` rely on the
 * same order of axes, so a change to one needs the matching change to the other. Inputs without a
 * definite answer, such as a tiny vector or parallel axes, get a fixed substitute.
 */
#include "engine/base/math.h"

namespace {

constexpr float shortestDirection = 1e-5f;

float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise below zero must not come out as a whole turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Vec3 unit(Vec3 vector) {
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : Vec3{};
}

Vec2 unit(Vec2 vector) {
    return unit(Vec3(vector, 0));
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // With x at 90 or -90 degrees, y and z turn about the same line and cannot be told apart. z
    // becomes 0 and y takes the whole turn: (90, 50, 20) comes back as (90, 30, 0), the same
    // rotation.
    const bool axesCoincide = std::abs(sinX) > 0.999999f;
    const float y = axesCoincide ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = axesCoincide ? 0 : std::atan2(m[0][1], m[1][1]);
    return {wrapDegrees(std::asin(sinX)), wrapDegrees(y), wrapDegrees(z)};
}

Quat turnAboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3{0, 0, 1});
}

float angleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, so the sign is dropped and the angle
    // stays within 0 to 180. The next line also keeps a cosine rounded above 1 out of `acos`.
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > 0.999999f ? 0 : glm::degrees(2 * std::acos(cosine));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = unit(forward);
    if (z == Vec3{})
        return {};
    Vec3 x = unit(glm::cross(up, z));
    // Here `up` is parallel to `forward` or too short, so another axis stands in. It must not be
    // near `z` itself: z serves unless `forward` is close to it, then y does.
    if (x == Vec3{})
        x = std::abs(z.z) < 0.9f ? unit(glm::cross(z, Vec3{0, 0, 1})) : unit(glm::cross(Vec3{0, 1, 0}, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}
