#pragma once

#include "core/touch_object.h"

/// A panel that slides out at one tap and back at the next.
class ObjectMovingMenu : public TouchObject {
public:
    Sound audioFront;
    Sound audioBack;
    Vec3 moveTo{0, -500, 0}; ///< The local offset of the slid-out place.
    float moveTime = 1;
    std::string onMoveToMessage; ///< Sent on arriving, as is the next.
    std::string onMoveBackMessage;
    bool startOnAwake = false;
    std::string messageToStart; ///< Acts as a tap.
    std::string messageToFront;
    std::string messageToBack;
    COMPONENT(ObjectMovingMenu, TouchObject, audioFront, audioBack, moveTo, moveTime, onMoveToMessage,
              onMoveBackMessage, startOnAwake, messageToStart, messageToFront, messageToBack, moveFront,
              moveBack)

    void moveFront();
    void moveBack();
    void CatchMessage(const std::string& message) override;

protected:
    /// Runs first at the start.
    virtual void Init() {}

    void whenStarted() override;
    void onTapAction() override;

private:
    void MoveTo(Vec3 pos, void (ObjectMovingMenu::*completion)());
    void onMoveTo() { SendMessage(onMoveToMessage); }
    void onMoveBack();

    Vec3 basePos;
    float dir = 0; ///< 1 out or going out, -1 going back, 0 at the base.
};
