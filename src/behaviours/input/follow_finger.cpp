/*
 * Once started, by the flag or by a message, sets the object to the touch point in each frame with
 * a touch, and tweens it back to its starting place in the first frame without one.
 */
#include "behaviours/input/follow_finger.h"

#include "behaviours/message_match.h"
#include "core/touch_object.h"
#include "engine/animation/tween.h"

REGISTER_COMPONENT(ObjectFollowFinger);

void ObjectFollowFinger::whenStarted() {
    startPos = object().localPosition();
    started |= startOnAwake;
}

void ObjectFollowFinger::CatchMessage(const std::string& message) {
    started |= matches(message, messageToStart);
}

void ObjectFollowFinger::eachFrame() {
    if (!started)
        return;
    if (TouchObject::getTouchPointScreen() != NULL_VECTOR2) {
        isDrag = true;
        // A glide home from the last touch may still be running and would pull against the finger.
        Tweens::stop(object());
        object().setLocalPosition({TouchObject::getTouchPoint(), object().localPosition().z});
    } else if (std::exchange(isDrag, false)) {
        tween(object()).moveTo(startPos).local();
    }
}
