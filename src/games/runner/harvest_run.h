#pragma once

#include "games/runner/gathering_runner.h"
#include "games/runner/lane_hopper.h"

/// The gathering game with a walker that hops from lane to lane, and reaches equally far on each.
class GameRunHarvest : public GatheringRunner {
public:
    float walkerMoveTime = 0.5f; ///< Seconds for one hop.
    float obstacleRadius = 50;   ///< Has no effect: obstacles too are met within `itemRadius`.
    COMPONENT(GameRunHarvest, GatheringRunner, walkerMoveTime, obstacleRadius)

protected:
    void Init() override;
    void Update_This() override;
    void onKeyboardUp() override { hopper->onUp(); }
    void onKeyboardRight() override { hopper->onUp(); }
    void onKeyboardDown() override { hopper->onDown(); }
    void onKeyboardLeft() override { hopper->onDown(); }

    void meetThings() override;

private:
    void correctParams();

    Ref<LaneHopper> hopper;
};
