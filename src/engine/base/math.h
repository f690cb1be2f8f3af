#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

// The build sets GLM_FORCE_CTOR_INIT: vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Channels from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    /// Whether the two share some area; boxes that only touch do not.
    bool overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// The nearest integer; halves go to the even neighbour, so 22.5 gives 22.
inline int roundHalfEven(double value) {
    return static_cast<int>(std::lrint(value));
}

inline int floorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

inline int ceilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `from` at share 0 and `to` at share 1; not clamped. Vectors have GLM's function of this name.
inline float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

/// The distance as seen on the screen, depth left aside.
inline float distanceXY(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a), Vec2(b));
}

/// The vector at length 1, or zero when it is too short to have a direction.
Vec3 unit(Vec3 vector);
Vec2 unit(Vec2 vector);

/// A turn about z, then x, then y, in degrees.
Quat fromEuler(Vec3 degrees);
/// The angles that `fromEuler` takes, each from 0 up to 360.
Vec3 toEuler(Quat rotation);
/// A counter-clockwise turn in the plane of the screen.
Quat turnAboutZ(float degrees);
/// The smallest turn from one rotation to the other, in degrees.
float angleBetween(Quat a, Quat b);
/// Turns +z to `forward` and +y as close to `up` as it can, also when the two are parallel.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
