/*
 * To win, taps the items one by one and passes over those tagged as obstacles; to lose, taps just
 * the obstacles.
 */
#include "playing/play.h"

namespace {

void findEveryone(Play& play) {
    for (const Ref<Object>& item : play.childrenOf("ITEMS")) {
        if (item->tag() == "OBSTACLE")
            continue;
        play.wait(0.7f);
        play.tap(item);
    }
}

void tapTraps(Play& play) {
    for (const Ref<Object>& trap : play.tagged("OBSTACLE"))
        play.tap(trap);
}

const Player player("GameHiddenObject", findEveryone, tapTraps);

} // namespace
