#include "behaviours/input/press_feedback.h"

#include "core/touch_object.h"
#include "engine/base/time.h"

REGISTER_COMPONENT(PressFeedback);

namespace {

constexpr float secondsToSwell = 0.05f;
constexpr float secondsToSettle = 0.15f;

/// Presses sound from an object of their own. On the button, the sound would end with the button,
/// and its `TouchObject` would take it for the tap sound and play it again.
Ref<Object> speaker() {
    static Ref<Object> shared;
    if (!shared)
        shared = Object::create("PRESS SOUND");
    return shared;
}

} // namespace

void PressFeedback::eachFrame() {
    const bool pressed = isPressed();
    if (pressed && !wasPressed)
        PlayAudio(speaker(), sound);
    wasPressed = pressed;
    setSwell(clamp01(swell + Time::delta() / (pressed ? secondsToSwell : -secondsToSettle)));
}

void PressFeedback::whenDisabled() {
    wasPressed = false;
    setSwell(0);
}

bool PressFeedback::isPressed() const {
    return TouchObject::isTouchID(object().id()) && !TouchObject::isLocked() && !frozen && !object().isHeld();
}

void PressFeedback::setSwell(float newSwell) {
    if (newSwell == swell)
        return;
    swell = newSwell;
    if (object().localScale() != shownScale)
        restScale = object().localScale();
    const float factor = mix(1.0f, pressedScale, swell);
    shownScale = restScale * Vec3(factor, factor, 1);
    object().setLocalScale(*shownScale);
}
