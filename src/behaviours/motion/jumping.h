#pragma once

#include "core/touch_object.h"

/// A tap makes the object jump straight up. Taps during a jump send no message.
class ObjectJump : public TouchObject {
public:
    std::string messageToStart;
    std::string messageToStop;
    std::string onLoopMessage;
    std::string onLimitMessage; ///< An open jump has left the screen.
    std::string onFinishMessage;
    Sound audioOnLimit;
    float jumpHeight = 200;
    float jumpTime = 1; ///< Seconds until it is back at the height it started from.
    bool startOnAwake = false;
    bool loop = false;
    bool limited = true; ///< False for an open jump, which falls on until it is below the screen.
    float screenDY = 0;  ///< How far below the screen's edge an open jump ends.
    COMPONENT(ObjectJump, TouchObject, messageToStart, messageToStop, onLoopMessage, onLimitMessage,
              onFinishMessage, audioOnLimit, jumpHeight, jumpTime, startOnAwake, loop, limited, screenDY,
              StartJump, StopJump)

    // For game code. The argument is the id of this object.
    Callback<int> onJumpFinish;
    Callback<int> onJumpLoop;
    Callback<int> onJumpLimit;

    /// With the tap sound; nothing during a jump.
    void StartJump();
    /// Leaves the object where it is and reports the finish, even when it was not jumping.
    void StopJump();

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    void land();
    void leaveScreen();

    Vec3 startPos;
    float startTime = -1;
    bool onJump = false;
};

/// A tap makes the object hop out and back, changing its scale on the way. Taps during a hop send
/// no message.
class ObjectJump2D : public TouchObject {
public:
    std::string messageToStart;
    Vec3 jumpVector{100, 100, 0}; ///< To the turning point; z is not used.
    float scaleTo = 1;            ///< The scale at the turning point, not a factor.
    float jumpTime = 1;           ///< Seconds out and back.
    COMPONENT(ObjectJump2D, TouchObject, messageToStart, jumpVector, scaleTo, jumpTime, StartJump)

    /// Nothing during a hop.
    void StartJump();

    void CatchMessage(const std::string& message) override;

protected:
    void onTapAction() override { StartJump(); }
    void Update_This() override;

private:
    Vec3 startPos;
    Vec3 startScale;
    float startTime = -1;
    bool onJump = false;
};
