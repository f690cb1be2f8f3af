#include "games/runner/heating.h"

#include "playing/play.h"

namespace {

/// Reads each needle against the top of its dial, which is the middle of the warm zone.
void keepWarm(Play& play) {
    const auto& game = play.settings<GameHeating>();
    const float leeway = (game.overheatZone - game.heatZone) / 4;
    const auto gauges = play.childrenOf(game.devicesContainer);
    const auto switches = play.childrenOf(game.switchersContainer);
    for (;; play.frame())
        for (std::size_t index = 0; index < gauges.size(); ++index) {
            const float pastTop = -std::remainder(gauges[index]->find("arrow")->localAngle(), 360.0f);
            const bool burns = gauges[index]->find("when-on")->isActive();
            if (burns ? pastTop > leeway : pastTop < -leeway / 2)
                play.tap(switches[index]);
        }
}

const Player player("GameHeating", keepWarm, doNothing);

} // namespace
