/*
 * Gives buttons their dip and toggles their state; each press saves the scale for the release to
 * restore, so whenPressed() has to come before whenReleased().
 */
#include "engine/ui/control.h"

#include "engine/scene/object.h"

REGISTER_COMPONENT(Control);
REGISTER_COMPONENT(ButtonWidget);
REGISTER_COMPONENT(Toggle);

void ButtonWidget::whenPressed() {
    restScale = object().localScale();
    object().setLocalScale(restScale * Vec3(pressedScale, pressedScale, 1));
}

void ButtonWidget::whenReleased() {
    object().setLocalScale(restScale);
}

void Toggle::setOn(bool on) {
    isOn = on;
    if (checkMark)
        checkMark->setActive(on);
}

void Toggle::whenClicked(Vec2 pointer) {
    setOn(!isOn);
    ButtonWidget::whenClicked(pointer);
}
