#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <vector>

/// The place of an object in the tree and in space. What is not called local is in world terms.
class Transform {
public:
    Vec3 localPosition() const { return offset; }
    Quat localRotation() const { return turn; }
    Vec3 localScale() const { return stretch; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const;
    /// Exact unless a turned object hangs below an unevenly scaled one.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    // One coordinate of the position.
    void setX(float x);
    void setY(float y);
    void setZ(float z);
    void setLocalX(float x) { setLocalPosition({x, offset.y, offset.z}); }
    void setLocalY(float y) { setLocalPosition({offset.x, y, offset.z}); }
    void setLocalZ(float z) { setLocalPosition({offset.x, offset.y, z}); }

    /// The local rotation about z in degrees, from 0 up to 360.
    float localAngle() const { return toEuler(turn).z; }
    void setLocalAngle(float degrees) { setLocalRotation(turnAboutZ(degrees)); }

    void moveBy(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about the object's own axes, in degrees.
    void rotateBy(Vec3 degrees) { setLocalRotation(glm::normalize(turn * fromEuler(degrees))); }
    /// Turns the object's +z towards a point.
    void lookAt(Vec3 target, Vec3 up = {0, 1, 0}) { setRotation(lookRotation(target - position(), up)); }

    Vec3 toWorld(Vec3 localPoint) const { return matrix() * glm::vec4(localPoint, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 toLocal(Vec3 worldPoint) const;
    /// Turned and scaled, but not moved.
    Vec3 vectorToWorld(Vec3 localVector) const { return matrix() * glm::vec4(localVector, 0); }

    /// From local to world coordinates.
    const Mat4& matrix() const {
        if (stale)
            refresh();
        return cached;
    }

    /// Differs from an earlier value whenever the object or an ancestor has been moved since.
    std::uint32_t poseVersion() const {
        matrix();
        return version;
    }
    /// Differs from an earlier value whenever the object or an ancestor has been turned, scaled or
    /// put under another parent since. Moving them leaves it, and `rotation` and `worldScale`, alone.
    std::uint32_t turnVersion() const {
        matrix();
        return turnedVersion;
    }

protected:
    Transform() = default;
    ~Transform() = default;

    /// Changes `above` and works out the local values that keep the world pose.
    void keepWorldPoseUnder(Transform* newParent);
    /// `turned` when more than the position changed.
    void invalidate(bool turned = true);

    Transform* above = nullptr;
    std::vector<Transform*> below;

private:
    void refresh() const;
    Vec3 vectorToLocal(Vec3 worldVector) const;
    /// -1 for each axis that this object and its ancestors mirror, else 1.
    Vec3 mirroring() const;

    Vec3 offset;
    Quat turn;
    Vec3 stretch{1};
    mutable Mat4 cached;
    mutable std::uint32_t version = 0;
    mutable std::uint32_t turnedVersion = 0;
    mutable bool stale = true;     ///< When set, it is set on all descendants too.
    mutable bool turnStale = true; ///< Likewise; it implies `stale`.
};
