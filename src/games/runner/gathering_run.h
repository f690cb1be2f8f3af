#pragma once

#include "games/runner/treadmill_runner.h"

class GameRun_AutoPilot;
class ProgressBar;

/// The walker gathers items and avoids obstacles; a bonus forgives mistakes. The level is won after
/// `runTime`, or else with `itemsCountMax` items, and lost with `failCountMax` mistakes.
class GameRun : public TreadmillRunner {
public:
    int itemsCountMax = 20;
    int failCountMax = 5;   ///< 0 or less switches mistakes off.
    float failAddTime = -1; ///< When positive, this many seconds without a change add a mistake.
    int bonusValue = 1;     ///< Mistakes that one bonus forgives.
    bool countMissedItems = false;
    COMPONENT(GameRun, TreadmillRunner, itemsCountMax, failCountMax, failAddTime, bonusValue,
              countMissedItems)

    int currStars() override;

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardUp() override { onUp(); }
    void onKeyboardLeft() override { onUp(); }
    void onKeyboardDown() override { onDown(); }
    void onKeyboardRight() override { onDown(); }

    void startSegs() override;
    int getRndSegIndex() override;

private:
    using Game::GameWin;
    using TreadmillRunner::startSegs;

    void correctParams();
    void initProgress();
    std::vector<int> getBonusIdxs(const std::vector<Ref<Object>>& prototypes) const;
    static bool isInList(int value, const std::vector<int>& list) {
        return std::ranges::count(list, value) > 0;
    }

    void onUp() { pushWalker(1); }
    void onDown() { pushWalker(-1); }
    void pushWalker(float dir);

    void meetThings();
    void onItemCollide(Ref<Object> item);
    void onBonusCollide(Ref<Object> bonus);
    void onObstacleCollide(Ref<Object> obstacle);
    void onItemMissed(Ref<Object> item);
    /// Obstacles shrink for a player who is down to the last star.
    float getRadiusRate() { return currStars() > 1 ? 1 : radiusRate; }

    void addFailCount(const Sound& clip, int delta = 1);
    /// The most mistakes that still earn `stars`.
    int getFailCount(int stars) const;
    int getFailCount() const { return failCount; }
    bool isRatedByMistakes() const { return !hasTimeLimit() && failCountMax > 0; }
    bool isOutOfLives() const { return failCountMax > 0 && failCount >= failCountMax; }

    float getProgress() const;
    float getPrograssMax() const;
    void showRunTime();

    void gameWinDelay();
    Task GameWin(float delay);
    void gameOver();

    Ref<ProgressBar> progressBar;
    Ref<ProgressBar> progressFail;
    Ref<GameRun_AutoPilot> autoPilot;
    std::vector<int> bonusIdxs; ///< The prototypes that hold a bonus.
    int itemsCount = 0;
    int failCount = 0;
    float radiusRate = 1;
    float lastObstacleBumpTime = -1;
    float lastFailAddTime = -1;
    int lastProgressTime = -1; ///< The whole seconds that the bar shows.
};

/// Beside a `GameRun`: pushes the walker up or down at random moments, like a bumpy road.
class GameRun_AutoPilot : public ObjBase {
public:
    float pushDelayMin = 1; ///< Seconds.
    float pushDelayMax = 5;
    COMPONENT(GameRun_AutoPilot, ObjBase, pushDelayMin, pushDelayMax)

    void Init(float impulse, Ref<Body> walker, Action up, Action down);
    void Play() { nextPushTime = generatePushTime(); }
    void Stop() { nextPushTime = -1; }
    /// Also stops the walker.
    void StopAll();
    void PushBody();
    void PushBody(Vec3 impulse);

protected:
    void eachFrame() override;

private:
    float generatePushTime() const;

    float pushImpulse = 100;
    Ref<Body> body;
    Action onUp;
    Action onDown;
    float nextPushTime = -1; ///< Below 0 while stopped.
};
