/*
 * Walks left or right towards the first ITEM, and takes it once it is within 50 units across. The
 * item is looked up again at each step.
 */
#include "playing/play.h"

namespace {

void fetchToys(Play& play) {
    const auto walker = play.find("WALKER");
    while (true) {
        play.wait(0.6f);
        const float way = play.tagged("ITEM").front()->position().x - walker->position().x;
        if (std::abs(way) > 50) {
            play.tap(way < 0 ? "button-left" : "button-right");
        } else {
            play.tap("button-take");
            play.wait(1);
        }
    }
}

const Player player("GameToySorting", fetchToys, doNothing);

} // namespace
