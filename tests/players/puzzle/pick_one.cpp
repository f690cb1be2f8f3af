/*
 * Waits 2.5 seconds, taps the parent of the first ITEM, and repeats.
 */
#include "playing/play.h"

namespace {

void pickTheRightOne(Play& play) {
    while (true) {
        play.wait(2.5f);
        play.tap(play.tagged("ITEM").front()->parent());
    }
}

const Player player("GameSelectFrom", pickTheRightOne);

} // namespace
