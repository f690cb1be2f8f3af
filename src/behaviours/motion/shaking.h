#pragma once

#include "core/touch_object.h"

/// A tap makes the object swing about its pivot, clockwise first for a positive `dir`.
class ObjectShaker : public TouchObject {
public:
    std::string messageToStart; ///< Acts as a tap, unless it is shaking.
    std::string messageToStop;
    float angleMax = 45; ///< Degrees.
    float shakeTime = 1; ///< Seconds of one run.
    float shakeNum = 1;  ///< Swings in one run.
    float dir = 0;       ///< A factor on the angle; 0 picks a side at each start.
    bool startOnAwake = false;
    bool loop = false;   ///< Goes on at full strength, where a single run dies away.
    bool linear = false; ///< At a steady speed, to both sides and without dying away.
    bool half = false;   ///< To one side only.
    COMPONENT(ObjectShaker, TouchObject, messageToStart, messageToStop, angleMax, shakeTime, shakeNum, dir,
              startOnAwake, loop, linear, half)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override { activate(); }
    void Update_This() override;

private:
    void activate();
    void stop();
    float angleAt(float shareOfRun) const;

    bool isON = false;
    float startTime = 0;
    std::optional<Quat> startRotation; ///< Of the latest run.
    float dirSign = 1;
};

/// A tap makes the object wobble about its place.
class ObjectOscillator : public TouchObject {
public:
    std::string messageToStart; ///< Starts it without the sound and the message of a tap.
    std::string messageOnFinish;
    float maxDX = 20;
    float maxDY = 20;
    float actionTime = 1; ///< Seconds of one run.
    float oscillNum = 3;  ///< Swings in one run.
    float dir = 0;        ///< A factor on both axes; 0 picks a side for each at each start.
    bool startOnAwake = false;
    bool loop = false; ///< Goes on at full strength, where a single run dies away.
    bool half = false; ///< To one side only.
    COMPONENT(ObjectOscillator, TouchObject, messageToStart, messageOnFinish, maxDX, maxDY, actionTime,
              oscillNum, dir, startOnAwake, loop, half, Stop)

    /// Puts the object back where the latest run started.
    void Stop();

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override { activate(); }
    void Update_This() override;

private:
    void activate();
    Vec3 offsetAt(float shareOfRun) const;

    bool isON = false;
    float startTime = 0;
    std::optional<Vec3> startPosition; ///< Of the latest run.
    float dirSignX = 1;
    float dirSignY = 1;
};
