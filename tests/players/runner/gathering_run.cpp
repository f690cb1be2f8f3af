/*
 * One player heads for items past obstacles; the other seeks obstacles and shuns bonuses.
 */
#include "players/runner/lane_steering.h"

namespace {

void gather(Play& play) {
    steerBetweenLanes(play, "ITEM", "OBSTACLE");
}

void blunder(Play& play) {
    steerBetweenLanes(play, "OBSTACLE", "BONUS");
}

const Player player("GameRun", gather, blunder);

} // namespace
