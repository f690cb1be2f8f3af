#pragma once

#include "flow/game.h"

class ObjectAnimationPlayer;
class ProgressBar;
class ScrollingScenery;

/// One of the two runners of a `GameRunTeam`, which adds it. It meets whatever collider lies on the
/// screen over its descendant "body". Its clips are running, jumping and bumping, in that order.
class GameRunTeam_Runner : public ObjBase {
public:
    enum class State { UNKNOWN, RUN, JUMP, BUMP };
    COMPONENT(GameRunTeam_Runner, ObjBase)

    /// `whenHit` hears of obstacles and bonuses alike.
    void Init(std::string_view obstacles, std::string_view bonuses, Callback<Ref<Object>> whenHit);
    /// Refused during a jump or a bump.
    void Play(State wanted);

protected:
    void whenCreated() override;
    void eachFrame() override;

private:
    void playState(State newState);
    void meetThings();
    void take(Ref<Object> bonus);

    std::string obstacleTag, bonusTag;
    Callback<Ref<Object>> onObstacle;
    Ref<Object> body;
    Ref<ObjectAnimationPlayer> player;
    State state = State::UNKNOWN;
    float lastStateTime = -1;
};

/// Two runners, each with a jump button, let obstacles fly past under them, ever faster and more
/// often. A bump costs a life and a bonus gives one back; lasting `raceTime` wins.
class GameRunTeam : public Game {
public:
    static constexpr std::string_view obstacleTag = "OBSTACLE";
    static constexpr std::string_view bonusTag = "BONUS";

    std::vector<std::string> runnerNames;    ///< For "button-1" and "button-2".
    std::vector<Ref<Object>> obstacleProtos; ///< Bonuses are among them.
    float maxObstacleDelay = 2;              ///< Seconds between launches, at the start.
    float minObstacleDelay = 1;
    float minObstacleSpeed = 300; ///< Scene units per second, at the start.
    float maxObstacleSpeed = 800;
    int dir = 1;               ///< +1 when they come from the right, -1 from the left.
    float obstacleSize = 1000; ///< How much farther than across the screen they fly.
    float raceTime = 90;       ///< Seconds.
    int failCountMax = 5;
    Sound onBonusAudio;
    COMPONENT(GameRunTeam, Game, runnerNames, obstacleProtos, maxObstacleDelay, minObstacleDelay,
              minObstacleSpeed, maxObstacleSpeed, dir, obstacleSize, raceTime, failCountMax, onBonusAudio)

    int currStars() override;

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardLeft() override { onJump1(); }
    void onKeyboardRight() override { onJump2(); }

private:
    using Runner = GameRunTeam_Runner;

    void easeAfterLosses();
    void initBars();
    void onJump1() { jump(*runners.at(0)); }
    void onJump2() { jump(*runners.at(1)); }
    void jump(Runner& runner);

    /// The share of the race that is over.
    float raceRate() const { return std::min(playTime() / raceTime, 1.0f); }
    float getNextStartTime() const { return now() + mix(maxObstacleDelay, minObstacleDelay, raceRate()); }
    void StartObstacle();
    void StopObstacle(Ref<Object> obstacle);
    void onObstacle(Ref<Object> obstacle);
    void countPendingFails();
    void finish();

    std::vector<Ref<Runner>> runners;
    std::vector<Ref<Object>> obstacles; ///< In flight.
    Randomizer rnd;
    Ref<ProgressBar> progress, progressFail;
    Ref<ScrollingScenery> scenery; ///< Optional.
    int failCount = 0;
    int dFailCount = 0; ///< What the runners have reported since the last step.
    float nextStartTime = -1;
    float lastFailTime = -1;
};
