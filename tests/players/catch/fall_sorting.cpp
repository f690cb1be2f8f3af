/*
 * Plays GameFallSorting by tapping each treat sideways until it is above the guest of the same
 * index.
 */
#include "playing/play.h"

namespace {

void steerEachToItsGuest(Play& play) {
    const auto treats = play.childrenOf("TREATS");
    const auto guests = play.childrenOf("guests");
    while (true) {
        for (std::size_t i = 0; i < treats.size(); ++i) {
            const float toGo = guests[i]->position().x - treats[i]->position().x;
            // Treats at 400 or higher are left alone, and one unit of offset counts as aligned.
            if (treats[i]->position().y < 400 && std::abs(toGo) > 1)
                play.tap(toGo > 0 ? "button-right" : "button-left");
        }
        play.frame();
    }
}

const Player player("GameFallSorting", steerEachToItsGuest, doNothing);

} // namespace
