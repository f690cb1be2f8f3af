#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

class Body;
class ObjectBlink;
class ScrollingScenery;

/// The runner's side of a `GameRunNJump`, which adds it: reports what the runner runs into.
class GameRunNJump_Runner : public ObjBase {
public:
    COMPONENT(GameRunNJump_Runner, ObjBase)

    /// Gets the tag of the other object, or failing that of its parent.
    Callback<const std::string&> onBump;

    Ref<ClipPlayer> GetAnimation();
    Ref<Body> getRigidBody();
    /// With a positive delay the body wakes again after so many seconds.
    void Sleep(float delay = 0);
    void WakeUp();

protected:
    void whenStarted() override;
    void whenContactBegins(const Contact& contact) override;

private:
    Task restartRigidBody(float delay);

    TaskHandle waking;
};

/// The runner jumps over obstacles or ducks under them, as their own clips carry them past one at a
/// time. A bump is a mistake and a bonus forgives one; lasting `runTime` wins.
class GameRunNJump : public Game {
public:
    // Times are in seconds.
    float runTime = 15;
    int maxFailCount = 3;
    float minObstacleDelay = 2; ///< From the end of one pass to the start of the next.
    float maxObstacleDelay = 4;
    float minObstacleTime = 3; ///< Of one pass; they get shorter as the run goes on.
    float maxObstacleTime = 5;
    float minBonusDelay = 5;
    float maxBonusDelay = 10;
    /// The scene units that an obstacle's clip covers, by which a `ScrollingScenery` keeps pace with it.
    float passLength = 2000;

    std::string runnerName = "RUNNER";
    Clip clipRun, clipJump, clipDown; ///< A jump or a duck lasts as long as its clip.
    float runClipSpeed = 1;
    std::string damageName; ///< Optional: an object that swells and shrinks away after a bump.
    float damageTime = 2;
    std::string onDamageMessage;

    Sound audioJump, audioDown, audioDamage, audioBonus;
    std::vector<Sound> audioRun;
    std::string buttonJumpName = "button-jump";
    std::string buttonDownName = "button-down";
    std::string progressBarName = "PROGRESS";
    std::string progressFailName = "PROGRESS-FAIL";
    std::string catchSetName; ///< Has no effect.

    COMPONENT(GameRunNJump, Game, runTime, maxFailCount, minObstacleDelay, maxObstacleDelay, minObstacleTime,
              maxObstacleTime, minBonusDelay, maxBonusDelay, passLength, runnerName, clipRun, clipJump,
              clipDown, runClipSpeed, damageName, damageTime, onDamageMessage, audioJump, audioDown,
              audioDamage, audioBonus, audioRun, buttonJumpName, buttonDownName, progressBarName,
              progressFailName, catchSetName)

    int currStars() override;
    /// A random length for a pass that starts now.
    float getObstacleTime() const;
    float getBonusTime() const { return getObstacleTime(); }
    /// A random value from a window a quarter as wide as the range, which lies at `from` for a rate
    /// of 0 and at `to` for 1.
    static float getRated(float from, float to, float rate);

protected:
    void Init() override;
    void StartGame() override;
    void Update_This_Always() override;
    void Update_This() override;
    void onKeyboardUp() override { onJump(); }
    void onKeyboardDown() override { onDown(); }

private:
    enum class RunState { RUN, JUMP, DOWN };

    void initButton();
    void initDamage();

    void onJump() { dodge(RunState::JUMP, clipJump, audioJump); }
    void onDown() { dodge(RunState::DOWN, clipDown, audioDown); }
    void dodge(RunState state, const Clip& clip, const Sound& sound);
    void run();
    void setRunnerClip(const Clip& clip, float speed);
    void playRunSounds();

    void updateObstacle();
    void updateBonus();
    bool availableBonus() const;
    void endBonus();
    float getNextBonusTime() const;
    static void launch(Ref<Object> thing, float seconds);
    static void setCollider(Ref<Object> obj, bool enabled);

    // Contacts only take note; the next step shows what came of them.
    void onBump(const std::string& tag);
    void onBumpObstacle();
    void onBumpBonus();
    bool acceptBump();

    void updateProgressBar();
    void updateProgressFail();
    void outDamage();
    void closeDamage();
    void blinkRunner();
    void win();
    void lose();

    Ref<GameRunNJump_Runner> runner;
    Ref<ObjectBlink> runnerBlink;
    RunState runState = RunState::RUN;
    Ref<ScrollingScenery> scenery; ///< Optional.
    Ref<Object> objDamage;
    Vec3 objDamageScale;
    Ref<ProgressBar> progressBar;
    MistakeCounter shownMistakes;

    std::vector<Ref<Object>> obstacles, bonuses;
    Randomizer obstacleRnd, bonusRnd;
    Ref<Object> obstacle, bonus; ///< Those that are passing.

    float nextObstacleTime = -1;
    float startObstacleTime = -1;
    float nextBonusTime = -1;
    float lastBumpTime = -1;
    float nextRunAudioTime = -1;
    int failCount = 0;
    bool doProgressFail = false;
    bool doGameFail = false;
};
