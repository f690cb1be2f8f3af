/*
 * Opens the door once a stroke begun on it is at least toActionLength long and passes the
 * direction test. Touch calls mark where the stroke starts, slides are measured from there, and a
 * frame without a touch ends it. Opening disables the collider, which also keeps later slides from
 * opening the door again.
 */
#include "behaviours/input/door.h"

#include "engine/animation/tween.h"
#include "engine/base/plane.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(ObjectDoor);

namespace {

constexpr float widestMiss = 45; // Degrees.

} // namespace

void ObjectDoor::whenStarted() {
    // Moving the sound out of audioAction leaves taps silent; it replaces any audioOpen that was
    // set.
    if (audioAction)
        audioOpen = std::exchange(audioAction, nullptr);
}

void ObjectDoor::onTouchAction() {
    if (!std::exchange(isDrug, true))
        firstTouchPos = getTouchPoint();
}

void ObjectDoor::Update_This() {
    if (getTouchPointScreen() == NULL_VECTOR2)
        isDrug = false;
}

void ObjectDoor::onGlobalSlideAction(Vec2) {
    const Ref<Collider> collider = object().get<Collider>();
    if (!isDrug || !collider || !collider->isEnabled())
        return;
    const Vec2 stroke = getTouchPoint() - firstTouchPos;
    if (glm::length(stroke) < toActionLength || !pointsTheRightWay(stroke))
        return;
    SendMessage(onSlideMessage);
    if (!collider) // The message has deleted the door.
        return;
    tween(object()).scaleTo(scaleTo).seconds(openTime);
    collider->setEnabled(false);
    playAudioClip(audioOpen);
}

bool ObjectDoor::pointsTheRightWay(Vec2 stroke) const {
    float angle = angleOf(stroke);
    if (slideDirection > 0 && angle < 0)
        angle += 360;
    const float miss = std::abs(slideDirection - angle);
    Log::debug("onSlideAction: dir={}, slideDir={}, d={}", angle, slideDirection, miss);
    return miss < widestMiss;
}
