#include "core/touch/varied_tap_sound.h"

#include "engine/base/random.h"

REGISTER_COMPONENT(TouchObjectExtended);

void TouchObjectExtended::onTapAction() {
    const int sounds = static_cast<int>(audioActions.size());
    if (sounds == 0)
        return;
    audioAction = audioActions[n % sounds];
    n = random ? Random::integer(0, sounds) : (n + 1) % sounds;
    if (n == lastN && ++count == 2) {
        count = 0;
        n = (n + 1) % sounds;
    }
    lastN = n;
}
