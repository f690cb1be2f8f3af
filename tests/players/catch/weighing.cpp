#include "playing/play.h"

namespace {

/// The heaviest first, each onto the left pan as long as that stays within its half.
void shareEvenly(Play& play) {
    auto loads = play.childrenOf("ITEMS");
    const auto weightOf = [](const Ref<Object>& load) { return load->childCount(); };
    std::ranges::sort(loads, std::greater{}, weightOf);
    int roomOnTheLeft = 0;
    for (const Ref<Object>& load : loads)
        roomOnTheLeft += weightOf(load);
    roomOnTheLeft /= 2;

    for (const Ref<Object>& load : loads) {
        const bool fitsLeft = weightOf(load) <= roomOnTheLeft;
        roomOnTheLeft -= fitsLeft ? weightOf(load) : 0;
        play.drag(load, fitsLeft ? "PAN-LEFT" : "PAN-RIGHT");
        play.wait(0.6f);
    }
}

const Player player("GameBallanceLoad", shareEvenly);

} // namespace
