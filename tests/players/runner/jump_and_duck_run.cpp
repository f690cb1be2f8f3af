#include "players/runner/approach.h"

namespace {

/// Obstacles that hang are ducked under, and the others jumped over.
void dodge(Play& play) {
    const auto runner = play.find("RUNNER");
    while (true) {
        const auto obstacle = awaitArrival(play, [&](const Object&) { return runner; });
        play.tap(obstacle->name().ends_with("bough") ? "button-down" : "button-jump");
    }
}

const Player player("GameRunNJump", dodge, doNothing);

} // namespace
