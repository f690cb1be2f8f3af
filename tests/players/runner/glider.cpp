/*
 * Jumps whenever an obstacle is between 200 and 300 units ahead, and otherwise lets a frame pass.
 */
#include "playing/play.h"

namespace {

void jumpTheSnags(Play& play) {
    const Ref<Object> sled = play.find("RUNNER");
    const auto isJustAhead = [&](const Ref<Object>& snag) {
        // Ahead is to the left here, so the gap is positive.
        const float gap = sled->position().x - snag->position().x;
        return gap > 200 && gap < 300;
    };
    while (true)
        if (std::ranges::any_of(play.tagged("OBSTACLE"), isJustAhead))
            play.tap("button-up");
        else
            play.frame();
}

const Player player("GameGlide", jumpTheSnags, doNothing);

} // namespace
