#pragma once

#include "core/touch_object.h"

/// Wanders between random points around its starting place, with a rest after each trip.
class ObjectTraveler : public TouchObject {
public:
    Vec2 travelSize; ///< Width and height of the area; (0, 0) for the size of the screen.
    Vec2 minTravelSize;
    float travelSpeed = 100;      ///< Scene units per second.
    float travelPause = 1;        ///< Seconds of rest; below 0 it rests until it is tapped.
    float pauseAnimationRate = 1; ///< Factors on the speed of its clip.
    float goAnimationRate = 1;
    bool startOnAwake = false; ///< Travels to its first point, where it would otherwise be put.
    bool rotateToGo = true;    ///< Turns its right side to the front.
    bool flipToGo = false;     ///< Mirrors itself to go left; only without `rotateToGo`.
    COMPONENT(ObjectTraveler, TouchObject, travelSize, minTravelSize, travelSpeed, travelPause,
              pauseAnimationRate, goAnimationRate, startOnAwake, rotateToGo, flipToGo)

    /// Of the object's current clip; 0 when there is none.
    float getSpeed() const;
    void setSpeed(float speed);

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    Vec3 randomTarget() const;
    void goTo(Vec3 target);
    void onGoComplete();
    void setPos(Vec3 target);
    void face(Vec3 direction);
    void playClip(float rate);

    Vec3 startPos;
    float startA = 0;
    bool isTraveling = false;
    float stopTime = -1;
    float animSpeed = 1;
};
