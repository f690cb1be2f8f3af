#include "games/runner/harvest_run.h"

REGISTER_COMPONENT(GameRunHarvest);

void GameRunHarvest::Init() {
    correctParams();
    setUpTrack(Depths::asPlaced);
    hopper = required(walkerName)->add<LaneHopper>();
    hopper->Init(*this, walkerMoveTime);
    initProgress();
}

/// Losses in a row slow the run down, and until the first star is won there is a spare life.
void GameRunHarvest::correctParams() {
    segsSpeedMax = mix(segsSpeedMax, segsSpeedMin, 0.5f * simpleRate(3));
    if (failCountMax > 0)
        failCountMax += floorToInt(simpleRateStars());
}

void GameRunHarvest::Update_This() {
    if (!started)
        return;
    resumeRunClip();
    applyRules();
}

void GameRunHarvest::meetThings() {
    if (const auto item = collideObjs(items, itemRadius))
        onItemCollide(item);
    else if (const auto bonus = collideObjs(bonuses, itemRadius))
        onBonusCollide(bonus);
    else if (const auto obstacle = collideObjs(obstacles, itemRadius))
        onObstacleCollide(obstacle);
    checkForMiss();
}
