/*
 * HideOnLoading sets two lists of objects to opposite states: true shows the signs and hides the
 * controls, false reverses it.
 */
#include "screens/localized_screen.h"

#include "engine/scene/object.h"

REGISTER_COMPONENT(LocalizedScreen);

void LocalizedScreen::HideOnLoading(bool hide) {
    for (const Ref<Object>& control : hideOnLoading)
        control->setActive(!hide);
    for (const Ref<Object>& sign : showOnLoading)
        sign->setActive(hide);
}
