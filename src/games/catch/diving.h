#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

class SFX;

/// A place at which plants grow, live for a while and fade. A plant can be taken at any of these stages.
class GameCraftDive_Item : public ObjBase {
public:
    COMPONENT(GameCraftDive_Item, ObjBase)

    /// Fading takes as long as growing. `onDie` runs when the plant has faded untaken.
    void Activate(float growSeconds, float lifeSeconds, Action onDie);
    void DeActivate();
    bool IsActive() const { return isActive; }

protected:
    void whenCreated() override;
    void eachFrame() override;

private:
    void Reset();
    void onGrowComplete() { startLifeTime = now(); }
    void onLifeComplete();
    void onDie();

    Vec3 baseScale;
    float growTime = 1;
    float lifeTime = 1;
    float startLifeTime = -1; ///< Below 0 unless the plant is fully grown and not yet fading.
    bool isActive = false;
    Action onDieAction;
};

/// A diver moves above a row of places and dives for the plants that come up there, one at a time.
/// A plant that fades untaken is a miss, and so is touching an obstacle.
class GameCraftDive : public Game {
public:
    enum class Mode { IDLE, MOVE, TAKE };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, IDLE, MOVE, TAKE)

    std::string plantsContainer = "PLANTS"; ///< Its children are the places, numbered from the left.
    std::string playerName = "PLAYER";      ///< Starts over the middle place.
    std::string playerBumperName = "body";
    std::string obstacleTag = "OBSTACLE";
    float obstacleBumpDist = 50;
    std::string obstacleBumpSFXProto; ///< A template with an `SFX`; optional.
    Clip clipIdle;
    Clip clipMove;
    Clip clipTake; ///< The whole dive; the plant is taken halfway through.
    Sound audioMove;
    Sound audioTake;
    Sound audioCatch;
    Sound audioLost;
    float playerMoveTime = 0.5f;
    int startDir = -1;            ///< The way that the diver is drawn facing: -1 left, 1 right.
    std::string waterSplashProto; ///< A template with an `ObjectExplosion`.
    float waterSplashDelay = 0;   ///< Seconds into the dive.
    int maxCount = 20;            ///< Plants in the level, taken or lost.
    int maxFailCount = 5;
    float plantGrowTime = 0.5f;
    float plantLifeTimeMax = 5; ///< Seconds, at the start of the level.
    float plantLifeTimeMin = 2; ///< At its end.
    COMPONENT(GameCraftDive, Game, plantsContainer, playerName, playerBumperName, obstacleTag,
              obstacleBumpDist, obstacleBumpSFXProto, clipIdle, clipMove, clipTake, audioMove, audioTake,
              audioCatch, audioLost, playerMoveTime, startDir, waterSplashProto, waterSplashDelay, maxCount,
              maxFailCount, plantGrowTime, plantLifeTimeMax, plantLifeTimeMin)

    int currStars() override { return misses.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }
    void onKeyboardDown() override { onTake(); }

private:
    void initPlants();
    float getPlantLifeTime() const;
    void startPlant();
    Task startPlant(float delay);
    void preparePlant();
    void onLostPlant();
    void GameOver(bool win);

    bool takesOrders() const { return isPlaying() && playerMode == Mode::IDLE; }
    void startPlayer(Mode mode);
    void onLeft();
    void onRight();
    void moveToDir(int dir);
    void moveToDirComplete();
    void onTake();
    Task catchPlant(float delay);
    Task takeComplete(float delay);
    Task outWaterSplash(Vec3 pos, float delay);
    void onObstacleBump();

    Ref<ClipPlayer> player;
    Ref<Object> playerBumper;
    Mode playerMode = Mode::IDLE;
    int playerDir = -1;
    int currPosIndex = 0;

    std::vector<Ref<GameCraftDive_Item>> plants;
    int currPlantIndex = -1;
    Randomizer rnd;
    int count = 0;
    Ref<ProgressBar> progress;
    MistakeCounter misses;

    std::vector<Ref<Object>> obstacles;
    Ref<SFX> obstacleBumpSfx;
    float lastObstacleBump = -1;
};
