#pragma once

#include "engine/physics/contact.h"
#include "flow/game.h"
#include "games/common/hill_row.h"

class Body;
class ProgressBar;

/// The base of the games in which a sled slides over a `HillRow`, helped by kicks up and down. It
/// must cover `maxDist`; what is tagged "OBSTACLE" hurts it, and what is tagged "BONUS" heals it.
class SledGame : public Game {
public:
    std::string runnerName = "RUNNER";
    std::string runnerExplosionName = "explosion"; ///< Below the sled; shown when it is hurt.
    float runnerMaxSpeed = 1000;                   ///< From this speed on it is not kicked forward.
    std::string hillsContainer = "HILLS";          ///< Its children are the templates of the hills.
    float hillsWidth = 1000;
    float minImpulseDelay = 0.2f; ///< Seconds from any kick until one forward is allowed.
    int maxDist = 10000;
    int maxFailCount = 10;
    Sound onBonusAudio;
    Sound onObstacleAudio;
    COMPONENT(SledGame, Game, runnerName, runnerExplosionName, runnerMaxSpeed, hillsContainer, hillsWidth,
              minImpulseDelay, maxDist, maxFailCount, onBonusAudio, onObstacleAudio)

protected:
    /// Eases the level after losses in a row.
    virtual void correctParams() = 0;
    /// The highest index of a template when that share of the way is done.
    virtual int hardestHill(float share, int lastIndex) const = 0;
    /// The step of each frame from the set-up until the end.
    virtual void ride() = 0;
    /// The localisation key under which the win card counts `failCount`.
    virtual std::string resultKey() const = 0;

    void Init() override;
    void StartGame() override;
    void Update_This_Always() override;
    void Update_This() override;

    /// Presses the sled down and back, or else kicks it up and forward.
    void runnerDown(bool down);
    void onRunnerCollisionEnter(const Contact& contact);
    void onRunnerCollisionExit(const Contact& contact);
    int failCount2Stars() const { return roundHalfEven(failCount * 2 / 3); }
    void showLivesLeft();
    void lose();

    Ref<Body> runner;
    Ref<Object> runnerExplosion;
    Ref<ProgressBar> progressFail;
    float failCount = 0;
    bool doFail = false; ///< `failCount` has yet to be shown.

private:
    static constexpr float longAgo = -1000;

    void initRunner();
    void initProgress();
    void stopAtStartLine();
    void takeBonus(Ref<Object> bonus);
    void hitObstacle(int id);
    Task outExplosion(float delay);

    HillRow hillRow;
    Ref<ProgressBar> progress;
    std::vector<int> groundIds; ///< What the sled stands on; at a joint that is more than one thing.
    bool runnerOnLand = true;
    float lastImpulseTime = longAgo;
    float lastObstacleTime = longAgo;
    int lastColliderId = 0; ///< Of the last obstacle.
};
