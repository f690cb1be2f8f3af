#pragma once

#include "core/touch_object.h"

class Animator;

/// A cursor picture that follows the mouse, and stops to play the trigger "tap" at each press.
class MousePointer : public TouchObject {
public:
    float dz = 1;        ///< How far in front of the camera it hangs.
    float busyDT = 0.5f; ///< Seconds for which a press holds it in place.
    COMPONENT(MousePointer, TouchObject, dz, busyDT)

protected:
    void onGlobalTouchAction() override;
    void Update_This() override;

private:
    bool isBusy() const { return now() < busyTime; }
    void followMouse();

    Ref<Animator> anime;
    float busyTime = -1;
    bool isTouched = false; ///< The present press has had its answer.
};
