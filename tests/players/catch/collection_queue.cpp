/*
 * Plays GameCollectionQueue by dragging the item that matches the request to the targets, once a
 * second.
 */
#include "players/named_thing.h"

namespace {

void bringWhatIsAsked(Play& play) {
    while (true) {
        play.wait(1);
        if (const auto thing = namedThing(play, "INFORMER", "ITEMS"))
            play.drag(thing, play.find("TARGETS"), 600);
    }
}

const Player player("GameCollectionQueue", bringWhatIsAsked);

} // namespace
