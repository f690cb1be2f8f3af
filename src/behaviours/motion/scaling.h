#pragma once

#include "core/touch_object.h"

/// Each tap multiplies the scale, by a tween.
class ObjectScaleTo : public TouchObject {
public:
    std::string messageToStart; ///< Acts as a tap.
    Vec3 scaleTo{1, 1, 1};      ///< Factors on the scale at the moment of the tap.
    float scaleTime = 1;
    COMPONENT(ObjectScaleTo, TouchObject, messageToStart, scaleTo, scaleTime)

    void CatchMessage(const std::string& message) override;

protected:
    void onTapAction() override;
};

/// Grows or shrinks at a steady rate between two bounds. A tap heads for the farther one.
class ObjectScaleUpDown : public TouchObject {
public:
    Sound audioScaleUp;
    Sound audioScaleDown;
    Vec2 scaleMin{0, 0};
    Vec2 scaleMax{1, 1};
    float scaleTime = 1; ///< Seconds from one bound to the other.
    bool startFromMin = false;
    std::string messageScaleUp;
    std::string messageScaleDown;
    COMPONENT(ObjectScaleUpDown, TouchObject, audioScaleUp, audioScaleDown, scaleMin, scaleMax, scaleTime,
              startFromMin, messageScaleUp, messageScaleDown)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    int dir = 0; ///< +1 growing, -1 shrinking, 0 at rest.
};

/// The scale follows how far the object has come on the way between two points of the world.
class ObjectScalePosition : public ObjBase {
public:
    Vec3 posFrom{0, 0, 0};
    Vec3 posTo{1, 1, 1};
    Vec3 scaleFrom{0, 0, 0};
    Vec3 scaleTo{1, 1, 1};
    bool startFromCurrentPos = true; ///< Calls `ResetFrom` at the start.
    COMPONENT(ObjectScalePosition, ObjBase, posFrom, posTo, scaleFrom, scaleTo, startFromCurrentPos)

    /// Lets the way begin with the object's present place and scale.
    void ResetFrom();

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    float shareTravelled() const;
};
