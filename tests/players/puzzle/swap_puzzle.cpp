/*
 * Drags misplaced tiles home until the finish button appears, asking each one's place just before
 * its drag because earlier drags may have moved it.
 */
#include "players/puzzle/picture_looking.h"

namespace {

void carryEachHome(Play& play) {
    dismissHint(play);
    while (!play.find("button-finish")) {
        for (const Ref<Object>& tile : play.childrenOf("PUZZLE")) {
            if (isHome(*tile))
                continue;
            play.drag(tile, homeOf(*tile), 600);
            play.wait(0.5f);
        }
        // Lets time pass even when no tile needed a drag.
        play.frame();
    }
    admireAndFinish(play);
}

const Player player("GamePuzzle", carryEachHome);

} // namespace
