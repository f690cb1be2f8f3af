#pragma once

#include "core/touch_object.h"

class Body;
class ObjectAnimator;

/// A body that is steered by tilting the device or, where there is no tilt, by a finger dragged like
/// a joystick. It grows smaller towards the top of the screen.
class ObjectAccelerated : public TouchObject {
public:
    std::vector<Sound> audioMove;
    bool loopAudioMove = false; ///< One sound after another, not only on a change of direction.
    std::string messageToStart;
    bool startOnAwake = true;
    Vec2 maxVelocity;                 ///< At full tilt, in scene units per second.
    std::string onOutOfScreenMessage; ///< Sent the first time only.
    float yFrom = -384;               ///< The local height at which the scale is `scaleFrom`.
    float yTo = 384;                  ///< Equal to `yFrom`, it leaves the size alone.
    float scaleFrom = 1;
    float scaleTo = 0.5f;
    bool syncAnimation = false; ///< The clip runs as fast as the object moves.
    bool flipToDirection = false;
    Vec2 precision; ///< Smaller tilts count as none.
    COMPONENT(ObjectAccelerated, TouchObject, audioMove, loopAudioMove, messageToStart, startOnAwake,
              maxVelocity, onOutOfScreenMessage, yFrom, yTo, scaleFrom, scaleTo, syncAnimation,
              flipToDirection, precision)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void Update_This() override;

private:
    Vec3 joystickTilt();
    void Accelerate(Vec3 tilt);
    float forwardResponse(float tiltY) const;
    void updateScale();
    void playMotionSound();
    void reportLeaving();

    Ref<Body> body;
    int currDir = 1;
    float startDirX = 1;
    bool outOfScreen = false;
    Ref<ObjectAnimator> anim;
    float animSpeed = 0;
    Randomizer audioMoveRandom;
    Vec3 accelerationBase; ///< How the device was held at the start.
    bool started = false;
    Vec2 lastTouchPoint = NULL_VECTOR2; ///< The middle of the joystick, in pixels.
    Vec3 lastRigidSpeed;
};
