/*
 * Taps the button of the hill whose first child is stretched tallest, then waits 1.1 seconds.
 */
#include "playing/play.h"

namespace {

void digTheHighest(Play& play) {
    constexpr const char* buttons[] = {"button-left-down", "button-left-up", "button-right-up",
                                       "button-right-down"};
    const auto hills = play.childrenOf("HILLS");
    const auto height = [](const Ref<Object>& hill) { return hill->child(0)->localScale().y; };
    while (true) {
        // Buttons pair with hills by index, so HILLS may have at most four children, in this
        // order.
        play.tap(buttons[std::ranges::max_element(hills, {}, height) - hills.begin()]);
        play.wait(1.1f);
    }
}

const Player player("GameMoxtable", digTheHighest, doNothing);

} // namespace
