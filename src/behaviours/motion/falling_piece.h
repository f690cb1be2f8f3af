#pragma once

#include "behaviours/motion/spin_type.h"
#include "core/touch_object.h"

/// A piece that flies and falls without a body, as those that explosions fling. Its velocity is the
/// sum of its own speed, a "force" from the tilt or a finger, and a pull that grows with time.
class ObjectFallSimple : public TouchObject {
public:
    bool sleepOnStart = false;    ///< No force until the piece is first touched.
    float dragRate = 40;          ///< Force for each unit between the piece and the finger.
    float accelerationRate = 200; ///< The force of the fall; 0 or less leaves the force as it is.
    float lifeTime = -1;          ///< Seconds; 0 or less for ever.
    bool killOutside = false;     ///< Leaving the screen finishes the fall.
    bool killOnFinish = true;
    SpinType spin = SpinType::ROTATE;
    COMPONENT(ObjectFallSimple, TouchObject, sleepOnStart, dragRate, accelerationRate, lifeTime, killOutside,
              killOnFinish, spin, StartFall, GoToBasePosition)

    /// Given the object's id when the fall has finished and the piece is back where it started.
    Callback<int> onKillAction;

    /// Starts, or starts again, from where the piece is.
    void StartFall();
    void GoToBasePosition() { object().setPosition(basePos); }

    // These replace the former value.
    void addForce(Vec3 force) { thisForce = force; }
    void addTorque(float spinSpeed) { thisSpin = spinSpeed; }
    void addVelocity(Vec3 speed) { thisSpeed = speed; }

protected:
    void whenStarted() override { StartFall(); }
    void onTouchAction() override;
    void Update_This() override;

private:
    static constexpr float forceLimit = 50;

    void updateForce();
    Vec3 dragForce() const;
    Vec3 fallForce() const;
    void move();
    bool isOutside() const;
    void finish();

    Vec2 tapLast; ///< Pixels from the centre of the screen.
    bool isDrag = false;
    bool sleep = false;
    float startTime = -1; ///< Negative while it does not fall.
    Vec3 thisForce;
    Vec3 thisSpeed;
    float thisSpin = 0; ///< Degrees per second.
    Vec3 basePos;
};
