/*
 * Shows the children in each frame of play, hides them outside it, and calls Delete at the first
 * touch during play.
 */
#include "games/common/opening_hint.h"

#include "core/touch_object.h"
#include "flow/game.h"

REGISTER_COMPONENT(OpeningHint);

void OpeningHint::eachFrame() {
    const bool playing = Game::currGame && Game::currGame->isPlaying();
    if (playing && TouchObject::isGlobalTouch())
        Delete();
    else
        show(playing);
}

void OpeningHint::show(bool shown) {
    for (const Ref<Object>& child : object().children())
        child->setActive(shown);
}
