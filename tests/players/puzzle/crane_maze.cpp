/*
 * Walks to each highlight as it appears and takes it; the losing player presses the same button
 * without ever walking.
 */
#include "players/puzzle/maze_map.h"

namespace {

void takeWhatBlinks(Play& play) {
    const MazeMap map(play);
    while (play.waitUntil([&] { return bool(play.find("highlight")); })) {
        const Ref<Object> highlight = play.find("highlight");
        map.walkTo(highlight->position());
        play.tap("button-take");
        // The reference empties once that highlight is gone; after 5 seconds the loop looks
        // afresh.
        play.waitUntil([&] { return !highlight; }, 5);
    }
}

void grabAtNothing(Play& play) {
    while (true) {
        play.tap("button-take");
        play.wait(1);
    }
}

const Player player("GameLabirinthCrane", takeWhatBlinks, grabAtNothing);

} // namespace
