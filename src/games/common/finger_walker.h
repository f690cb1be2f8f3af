#pragma once

#include "core/obj_base.h"

/// During play the object walks left and right to stand under the finger, wherever that is.
/// An idling `Animator` on it or below it plays `clipWalk` meanwhile.
class FingerWalker : public ObjBase {
public:
    float reach = 400; ///< How far from the middle of the screen it may go.
    float speed = 900; ///< Units per second.
    Clip clipStand;
    Clip clipWalk;
    Sound stepSound; ///< On setting off.
    COMPONENT(FingerWalker, ObjBase, reach, speed, clipStand, clipWalk, stepSound)

protected:
    void whenStarted() override { goalX = object().position().x; }
    void eachFrame() override;

private:
    void showWalking(bool walking);

    float goalX = 0; ///< Where the finger was last, so that a tap is enough.
    float lastStepTime = -1;
};
