/*
 * Watches each frame for an AIM within one unit of the walker, and moves away only then.
 */
#include "games/runner/stonefall.h"

#include "playing/play.h"

namespace {

void dodge(Play& play) {
    const auto walker = play.find("WALKER");
    for (;; play.frame()) {
        const auto aim = play.find("AIM");
        if (!aim || distanceXY(aim->position(), walker->position()) > 1)
            continue;
        // Goes towards the middle, so that repeated dodges do not end at a side: from x 120 it
        // goes left, from -120 right.
        const bool goesLeft = walker->position().x > 0;
        if (play.hasKeys())
            play.key(goesLeft ? Key::left : Key::right);
        else
            play.tap(goesLeft ? "button-left" : "button-right");
    }
}

const Player player("GameStonefall", dodge, doNothing);

} // namespace
