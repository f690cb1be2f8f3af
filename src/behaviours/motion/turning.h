#pragma once

#include "core/touch_object.h"

/// A tap spins the object, unless it is spinning.
class ObjectRotate : public TouchObject {
public:
    bool startOnAwake = false;
    std::string messageToStart; ///< Acts as a tap.
    float rotationTime = 1;     ///< Seconds of one spin.
    float rotationNumber = 1;   ///< Full turns in one spin.
    bool loop = false;          ///< Spins on at a steady speed.
    bool linear = false;        ///< Does not ease in and out.
    int dir = 1;                ///< +1 is counter-clockwise.
    COMPONENT(ObjectRotate, TouchObject, startOnAwake, messageToStart, rotationTime, rotationNumber, loop,
              linear, dir)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override { activate(); }

private:
    void activate();
    void spin();
    void onComplete();

    float startTime = -1;
};

/// A ring dance: the children that the object has at its start circle on the ellipse that fits the
/// box around them.
class ObjectHorovod : public TouchObject {
public:
    float rotationTime = 1; ///< Seconds of one round.
    int dir = 1;            ///< Above 0 is counter-clockwise.
    COMPONENT(ObjectHorovod, TouchObject, rotationTime, dir)

protected:
    void whenStarted() override;
    void Update_This() override;

private:
    struct Dancer {
        Ref<Object> object;
        float angle; ///< Radians at the start of a round.
        float rate;  ///< The size of its own ellipse against the ring's.
    };

    void fitRing(const std::vector<Ref<Object>>& children);
    Vec2 onRing(float angle) const;

    Vec2 centre;
    Vec2 semiAxes{1, 1};
    std::vector<Dancer> dancers;
    float startTime = 0;
};
