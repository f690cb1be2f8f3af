#pragma once

#include "games/runner/lane_hopper.h"
#include "games/runner/treadmill_runner.h"

#include <optional>

class ProgressBar;

/// The treadmill gathers speed by itself, and top speed wins. An obstacle sets it back and a bonus
/// moves it on; the stars go by the level's times.
class GameRunTime : public TreadmillRunner {
public:
    float walkerMoveTime = 0.5f; ///< Seconds for one hop.
    float obstacleTimeLost = 1;  ///< Seconds of gathering speed.
    float bonusTimeAdd = 1;
    Ref<Object> obstacleMessageProto; ///< The sign that floats up from an obstacle.
    Ref<Object> bonusMessageProto;
    // These two have no effect here. They let a track be shared with a `GameRunHarvest`.
    int bonusValue = 1;
    float obstacleRadius = 50;
    COMPONENT(GameRunTime, TreadmillRunner, walkerMoveTime, obstacleTimeLost, bonusTimeAdd,
              obstacleMessageProto, bonusMessageProto, bonusValue, obstacleRadius)

    /// Scene units per second. The treadmill takes it up with its next cycle.
    float getCurrSpeed() const;
    float getSegsSpeed() const { return getCurrSpeed(); }
    /// Seconds to top speed, for a walker that meets nothing.
    static float getAccelTime() { return 0.95f * currLevel->timeGold; }
    /// The speed gained, and the most that can be.
    float getProgress() const { return getCurrSpeed() - segsSpeedMin; }
    float getPrograssMax() const { return segsSpeedMax - segsSpeedMin; }
    /// This game counts no mistakes, so one is only heard.
    void addFailCount(const Sound& clip, int /*delta*/ = 1) { playAudio(clip); }

protected:
    void Init() override;
    void Update_This() override;
    void onKeyboardUp() override { hopper->onUp(); }
    void onKeyboardRight() override { hopper->onUp(); }
    void onKeyboardDown() override { hopper->onDown(); }
    void onKeyboardLeft() override { hopper->onDown(); }

    using TreadmillRunner::startSegs;
    void startSegs() override;

private:
    void initProgress();
    void meetThings();
    void onObstacleCollide(Ref<Object> obstacle);
    void onBonusCollode(Ref<Object> bonus);
    void setBack(float seconds) { startSpeedTime = startSpeedTime.value_or(startTime) + seconds; }
    void outMessage(Ref<Object> prototype, Vec3 position);

    Ref<LaneHopper> hopper;
    Ref<ProgressBar> progressBar;
    Ref<Object> obstacleMessage, bonusMessage; ///< Made when first needed.
    /// When the gathering of speed counts as begun, once that is no longer the start of play.
    std::optional<float> startSpeedTime;
};
