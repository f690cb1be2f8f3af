/*
 * Waits for each arriving obstacle and taps the jump button of the runner nearest to it in height.
 */
#include "games/runner/team_run.h"
#include "players/runner/approach.h"

namespace {

void jumpInTurn(Play& play) {
    const auto& names = play.settings<GameRunTeam>().runnerNames;
    const auto first = play.find(names[0]);
    const auto second = play.find(names[1]);
    const auto runnerInItsWay = [&](const Object& obstacle) {
        const auto offset = [&](Ref<Object> runner) {
            return std::abs(runner->position().y - obstacle.position().y);
        };
        return offset(first) < offset(second) ? first : second;
    };
    while (true)
        play.tap(runnerInItsWay(*awaitArrival(play, runnerInItsWay)) == first ? "button-1" : "button-2");
}

const Player player("GameRunTeam", jumpInTurn, doNothing);

} // namespace
