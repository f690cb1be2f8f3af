#pragma once

#include "engine/base/random.h"
#include "games/runner/pushed_walker.h"
#include "games/runner/treadmill_runner.h"

class GameRunCompetition_Enemy;
class ProgressFishki;

/// A treadmill race against rivals, who start ahead and slowly drift back. A bonus makes them fall
/// back faster, and an obstacle sends them ahead.
///
/// A race lasts `runTime` and is rated by the lead at its end. With a `catchRadius` it is a chase:
/// the first rival must be reached, and the stars go by the level's times.
class GameRunCompetition : public TreadmillRunner {
public:
    float runTime = -1; ///< Seconds. A chase needs it too, since it sets the rivals' drift.
    float walkerMoveImpulse = 3;
    std::vector<std::string> enemieNames;
    float enemieMoveSpeed = 100; ///< Of their sidesteps, in scene units per second.
    float enemyFora = 300;       ///< Their head start, and the lead that earns three stars.
    float bonusSpeedRate = 20;   ///< The factor on their drift after a bonus, an obstacle or a shove.
    float catchRadius = -1;
    COMPONENT(GameRunCompetition, TreadmillRunner, runTime, walkerMoveImpulse, enemieNames, enemieMoveSpeed,
              enemyFora, bonusSpeedRate, catchRadius)

    int currStars() override;
    /// The speed that the treadmill's next cycle would have.
    float getSegSpeed() const;

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardUp() override { onUp(); }
    void onKeyboardRight() override { onUp(); }
    void onKeyboardDown() override { onDown(); }
    void onKeyboardLeft() override { onDown(); }

    using TreadmillRunner::startSegs;
    void startSegs() override;
    void halt() override;
    void reportWin(int stars) override;

private:
    using Enemy = GameRunCompetition_Enemy;
    static constexpr int bonusClip = 2;

    bool isChase() const { return catchRadius > 0; }
    void correctParams();
    void initEnemies();
    void initProgress();
    void updateProgress();

    void onUp() { pushWalker(1); }
    void onDown() { pushWalker(-1); }
    void pushWalker(float dir);

    float getItemRadius() const { return itemRadius * steering.scale(); }
    void meetThings();
    void onObstacleCollide(Ref<Object> obstacle);
    void onBonusCollide(Ref<Object> bonus);
    void setEnemiesDrift(float speed);
    void catchQuarry();

    void correctEnemies();
    /// Whether the walker is close enough to shove the rival back.
    bool isAtElbow(const Enemy& enemy) const;
    float getEnemyCorrectionDelay();

    /// The distance that a steady gain from the lowest speed to the highest covers in `seconds`.
    float calcRaceDist(float seconds) const;
    float calcRaceDist() const { return calcRaceDist(runTime); }
    float distanceRun() const { return startTime < 0 ? 0 : calcRaceDist(playTime()); }
    /// How far a rival is in front of the walker.
    float gapTo(const Enemy& enemy) const;
    /// The rearmost rival.
    int getNextEnemyIndex() const;
    /// The walker's lead over that one.
    float getOvertake() const;
    /// The least lead that earns `stars`.
    float getStarDist(int stars) const;

    PushedWalker steering;
    std::vector<Ref<Enemy>> enemies;
    Ref<ProgressFishki> progressBar;
    float loseSpeed = 0; ///< The rivals' plain drift, in scene units per second.
    // The bounds of the random factor on the speed at which a rival catches up.
    float loseSpeedRateMin = 0.75f;
    float loseSpeedRateMax = 1.25f;
    float lastAnimationSwitchTime = -1;
    float nextEnemyCorrectionTime = 0;
    float nextEnemyBumpTime = 0;
    /// The rivals' corrections draw from a stream of their own, which the draws of every frame
    /// elsewhere leave alone.
    RandomStream corrections{1};
};
