#pragma once

#include "core/touch_object.h"

/// A body that falls away from the viewer and shrinks with the depth.
class ObjectFallZ : public TouchObject {
public:
    float scaleVsDeep = 1; ///< The scale is 1 / (`scaleVsDeep` * depth + 1).
    Vec3 startSpeed;
    float startRotationMin = 0; ///< Degrees per second about z.
    float startRotationMax = 0;
    bool sleepOnStart = true; ///< Waits for a tap.
    float lifeTime = -1;      ///< Seconds from the start of the fall to the deletion; 0 or less for ever.
    COMPONENT(ObjectFallZ, TouchObject, scaleVsDeep, startSpeed, startRotationMin, startRotationMax,
              sleepOnStart, lifeTime)

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    void startFalling();

    bool started = false;
    float startTime = 0;
    float startZ = 0;
};
