#pragma once

#include "engine/animation/ease.h"
#include "flow/game.h"
#include "games/common/mistake_counter.h"

/// Obstacles and bonuses rush at the racer from the horizon. The level is won by lasting `raceTime`,
/// and lost with the last life. Moving the racer is left to a component of the scene, such as `Helm`.
class GameRace : public Game {
public:
    std::string racerName; ///< Carries a sphere collider.
    std::vector<Ref<Object>> obstaclesProtos;
    std::vector<Ref<Object>> bonusesProto;
    float obstaclePeriod = 2; ///< Seconds.
    float bonusPeriod = 5;    ///< Seconds between the chances of a bonus, give or take a tenth.
    int minStarsForBonus = 1; ///< A player with more stars than this meets no bonus.
    Vec3 obstacleStartPos;
    float obstacleStartShift = 100; ///< The most that an obstacle starts to either side.
    Vec3 obstacleScaleStart;
    float obstacleAlphaStart = 0;
    float obstacleAlphaRiseRate = 0.5f;
    float raceSpeed = 50; ///< An item travels for as long as half the screen's height takes at this speed.
    float raceTime = 30;  ///< Seconds.
    int lifeCountMax = 5;
    std::string lifeProgressName = "PROGRESS-FAIL";
    std::string timeProgressName = "PROGRES";
    Sound bonusAudio;
    Sound crashAudio;
    std::string onBonusMessage;
    std::string onWreckMessage; ///< Sent with the fail card; `onFailMessage` also goes out at every crash.
    COMPONENT(GameRace, Game, racerName, obstaclesProtos, bonusesProto, obstaclePeriod, bonusPeriod,
              minStarsForBonus, obstacleStartPos, obstacleStartShift, obstacleScaleStart, obstacleAlphaStart,
              obstacleAlphaRiseRate, raceSpeed, raceTime, lifeCountMax, lifeProgressName, timeProgressName,
              bonusAudio, crashAudio, onBonusMessage, onWreckMessage)

    int currStars() override { return crashes.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

private:
    using Game::GameFail;

    void correctParams();

    void generateItems();
    void generateObstacle();
    void generateBonus();
    Ref<Object> generateItem(const Object& proto, float dxFrom, float dxTo);
    float startShift(const Object& item, float dxFrom, float dxTo) const;
    float calcNextBonusTime() const;

    int getObstacleIndex(int id) const;
    int getBonusIndex(int id) const { return getObstacleIndex(id); }
    void onObstacleCome(int id);
    bool isCollided(Ref<Object> obj) const;
    void meet(const Object& item);
    int lifeCount() const { return lifeCountMax - crashes.count(); }

    void stopRace();
    void stopObstacles();
    Task GameFail(float delay);

    Ref<Object> racer;
    std::vector<Ref<Object>> obstacles; ///< Bonuses too: all that has yet to reach the racer.
    MistakeCounter crashes;
    Ref<ProgressBar> lifeProgress;
    Ref<ProgressBar> timeProgress;
    std::optional<float> lastObstTime;
    float nextBonusTime = -1;
};

/// Carries one item from the horizon to the bottom of the screen, growing and spreading sideways.
class GameRace_Item : public ObjBase {
public:
    Ref<Object> racer;
    Vec3 scaleStart; ///< A factor on the item's own scale.
    float alphaStart = 0;
    float alphaRiseRate = 0.5f; ///< The share of `goTime` in which it fades in.
    bool autoLoop = false;      ///< Starts again from the horizon, where it would be deleted.
    float goTime = 5;           ///< Seconds.
    Ease easeType = Ease::easeInExpo;
    COMPONENT(GameRace_Item, ObjBase, racer, scaleStart, alphaStart, alphaRiseRate, autoLoop, goTime,
              easeType)

    Callback<int> onCompleteAction; ///< Given the object's id when it is level with the racer.

    /// Sets `goTime`.
    void setSpeed(float speed);
    /// Where the world's x of a point at the item's height lay on its way when it set out, since its
    /// way spreads sideways from the middle as it comes.
    float placeAtStart(float x) const;

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    static constexpr float spread = 10; ///< How many times further from the middle it ends than it starts.

    void Go();
    void passRacer();
    void onComplete();

    bool yCheckDone = false;
    float startTime = -1;
    Vec3 posFrom;
    Vec3 posTo;
    Vec3 scaleTo{1};
};
