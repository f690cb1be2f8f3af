/*
 * Starts the film with one button and, six seconds later, finishes with another.
 */
#include "playing/play.h"

namespace {

void watchTwice(Play& play) {
    play.wait(2);
    play.tap("button-watch");
    play.wait(6);
    play.tap("button-done");
}

const Player player("GameVideoPlay", watchTwice, nullptr, Player::Level::show);

} // namespace
