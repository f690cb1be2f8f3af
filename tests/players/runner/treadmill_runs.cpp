/*
 * Sets up four treadmill games on shared steering: two seek items and two bonuses, past obstacles,
 * while their second players seek obstacles and shun bonuses.
 */
#include "players/runner/lane_steering.h"

namespace {

void gather(Play& play) {
    steerBetweenLanes(play, "ITEM", "OBSTACLE");
}

void hurry(Play& play) {
    steerBetweenLanes(play, "BONUS", "OBSTACLE");
}

void blunder(Play& play) {
    steerBetweenLanes(play, "OBSTACLE", "BONUS");
}

const Player gatherer("GameRun", gather, blunder);
const Player harvester("GameRunHarvest", gather, blunder);
const Player racer("GameRunCompetition", hurry, blunder);
const Player sailor("GameRunTime", hurry, blunder);

} // namespace
