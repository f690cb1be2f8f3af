/*
 * Once at the start, hooks the `onPress` of the `Control` on the same object to play `sound`.
 */
#include "behaviours/input/widget_sound.h"

#include "engine/ui/control.h"

REGISTER_COMPONENT(WidgetSound);

void WidgetSound::whenStarted() {
    object().get<Control>()->onPress.listen({this, [this] { playAudio(sound); }});
}
