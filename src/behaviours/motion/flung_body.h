#pragma once

#include "core/touch_object.h"

#include <optional>

class Body;

/// A body that a finger can fling and the device's tilt pushes. It sounds when it bumps into
/// something, but not again on the same surface until it has been away from it.
class ObjectFall : public TouchObject {
public:
    Sound collisionAudio;
    bool sleepOnStart = false; ///< Until the first touch.
    float accelerationRate = 200;
    bool useAccelerometer = true;
    float lifeTime = -1;      ///< Seconds from the waking touch to the deletion; 0 or less for ever.
    bool killOutside = false; ///< Deletes it when it leaves the screen, and not by `lifeTime`.
    COMPONENT(ObjectFall, TouchObject, collisionAudio, sleepOnStart, accelerationRate, useAccelerometer,
              lifeTime, killOutside)

protected:
    void whenStarted() override;
    void whenContactBegins(const Contact& contact) override;
    void Update_This() override;

private:
    void followFinger();
    void pushByTilt();
    bool isDueToGo() const;
    void forgetDistantBump();
    bool isNewBump(Vec3 normal) const;

    Ref<Body> body;
    bool useGravity = true; ///< As the scene set it; a device that tilts has no gravity.
    float startTime = -1;
    Vec2 lastTouchPos = NULL_VECTOR2;
    std::optional<Vec3> lastCollisionPoint; ///< The local position at the last bump, while it is near.
    std::vector<Vec3> collisionNormals;     ///< Of the last bump.
};
