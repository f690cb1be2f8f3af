#pragma once

#include "core/touch_object.h"

/// Turns about its own centre with a finger that went down on it.
class ObjectRotor : public TouchObject {
public:
    std::string messageToStart; ///< Without one it works from the start.
    std::string messageToStop;
    // Scenes may carry these; the rotor does not act on them.
    bool randomOnStart = false;
    std::vector<std::string> linkedNames;
    float checkRotationAngle = 0;
    std::string checkRotationMessage;
    bool checkOnce = true;
    float checkDelay = 2;
    COMPONENT(ObjectRotor, TouchObject, messageToStart, messageToStop, randomOnStart, linkedNames,
              checkRotationAngle, checkRotationMessage, checkOnce, checkDelay)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTouchAction() override;
    void Update_This() override;

private:
    float angleOnScreen() const;
    float bearingOf(Vec2 screenPoint) const;

    bool started = false;
    bool touched = false;
    std::vector<Ref<Object>> linkedRotors;
    Vec2 startTouchPos = NULL_VECTOR2; ///< In pixels.
    float startAngle = 0;
};

/// Turns by a step at each tap, and says when the taps have brought it the right way round.
class ObjectRotorTap : public TouchObject {
public:
    std::string onZeroMessage;
    float angleStep = 90;
    float delayTap = 1; ///< Seconds from one tap until the next is taken.
    bool linear = false;
    bool randomStartRotation = true; ///< Starts one or two quarter turns on.
    bool blockOnZero = false;        ///< Takes no more taps once it is right.
    float startRotation = 0;         ///< The right angle, counted from how the scene placed it.
    COMPONENT(ObjectRotorTap, TouchObject, onZeroMessage, angleStep, delayTap, linear, randomStartRotation,
              blockOnZero, startRotation, activate)

    void activate();
    /// Still turning, or not the right way round.
    bool isRotated() const { return isTurning() || thisRotation != startRotation; }

protected:
    void whenStarted() override;
    void onTapAction() override { activate(); }
    void Update_This() override;

private:
    bool isTurning() const { return startTime >= 0 && now() <= startTime + delayTap; }

    float startTime = -1;   ///< Of the last tap that was taken.
    float thisRotation = 0; ///< From 0 up to 360.
    float lastRotation = 0; ///< Equal to `thisRotation` once that has been reported.
};

/// A pipe puzzle: each child not tagged "STATIC" becomes an `ObjectRotorTap`, and needs a collider.
class ObjectPipeline : public ObjBase {
public:
    std::string onCompleteMessage;
    COMPONENT(ObjectPipeline, ObjBase, onCompleteMessage)

protected:
    void whenCreated() override;
    void eachFrame() override;

private:
    void onComplete();
    static void addScaler(Object& obj);

    std::vector<Ref<ObjectRotorTap>> pipes; ///< Empty once the puzzle is solved.
};
