#pragma once

#include "games/runner/treadmill_runner.h"

class ProgressBar;

/// The rules of the treadmill games in which the walker gathers items and avoids obstacles; a bonus
/// forgives mistakes. The level is won after `runTime`, or else with `itemsCountMax` items, and lost
/// with `failCountMax` mistakes.
class GatheringRunner : public TreadmillRunner {
public:
    float runTime = -1; ///< Seconds.
    int itemsCountMax = 20;
    int failCountMax = 5;   ///< 0 or less switches mistakes off.
    float failAddTime = -1; ///< When positive, this many seconds without a change add a mistake.
    int bonusValue = 1;     ///< Mistakes that one bonus forgives.
    bool countMissedItems = false;
    COMPONENT(GatheringRunner, TreadmillRunner, runTime, itemsCountMax, failCountMax, failAddTime, bonusValue,
              countMissedItems)

    int currStars() override;

protected:
    void StartGame() override;
    using TreadmillRunner::startSegs;
    void startSegs() override;
    bool isOutOfLives() const override { return failCountMax > 0 && failCount >= failCountMax; }
    void reportWin(int stars) override;

    /// Looks for what the walker meets in this frame, and calls the reactions below.
    virtual void meetThings() = 0;

    void initProgress();
    /// A frame of play.
    void applyRules();
    void onItemCollide(Ref<Object> item);
    void onBonusCollide(Ref<Object> bonus);
    void onObstacleCollide(Ref<Object> obstacle);
    void checkForMiss();

    int getFailCount() const { return failCount; }

private:
    void onItemMissed(Ref<Object> item);
    void addFailCount(const Sound& clip, int delta = 1);
    /// The most mistakes that still earn `stars`.
    int getFailCount(int stars) const;
    bool isRatedByMistakes() const { return !hasTimeLimit() && failCountMax > 0; }

    float getProgress() const;
    float getPrograssMax() const;
    void showRunTime();

    Ref<ProgressBar> progressBar;
    Ref<ProgressBar> progressFail;
    Randomizer rndItemAudios;
    int itemsCount = 0;
    int failCount = 0;
    float lastFailAddTime = -1;
    int lastProgressTime = -1; ///< The whole seconds that the bar shows.
};
