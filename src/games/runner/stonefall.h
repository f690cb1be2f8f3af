#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"
#include "games/common/stepping.h"

class ObjectExplosion;

/// Stones fly, one at a time and ever faster, at the places on which the walker can stand. The player
/// steps it out of the way. A node "AIM", if the scene has one, marks where the next will land.
class GameStonefall : public Game {
public:
    std::vector<Vec2> sourcePoints;    ///< Each throws at the place of its index, or else at the last.
    std::vector<Vec2> placePoints;     ///< From left to right.
    std::string walkerName = "WALKER"; ///< The clip of its player is the walk.
    float walkerMoveTime = 0.5f;       ///< Seconds of one step.
    float walkerAnimationRate = 1;
    std::string itemsContainer = "ITEMS";
    std::string explosionsContainer = "EXPLOSIONS"; ///< One for each stone.
    float itemFlyTimeMax = 3;                       ///< Seconds, at the start of the level.
    float itemFlyTimeMin = 1;                       ///< At its end.
    float scaleFrom = 1;                            ///< A factor on a stone's scale as it sets out.
    int countMax = 20;                              ///< Stones to outlast.
    int failCountMax = 5;
    std::string onWrongMessage;
    std::string onThrowMessage; ///< Sent with the number of the source after it, counted from 1.
    Sound throwAudio;
    Sound hitAudio;
    COMPONENT(GameStonefall, Game, sourcePoints, placePoints, walkerName, walkerMoveTime, walkerAnimationRate,
              itemsContainer, explosionsContainer, itemFlyTimeMax, itemFlyTimeMin, scaleFrom, countMax,
              failCountMax, onWrongMessage, onThrowMessage, throwAudio, hitAudio)

    int currStars() override { return hits.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }

private:
    void onLeft() { stepBy(-1); }
    void onRight() { stepBy(1); }
    void stepBy(int places);
    void moveWalkerTo(int index, float dt);
    void moveWalkerToComplete(int index);
    int nearestPlace(int index) const;
    /// Below 0 with a single place.
    float smallestSpacing() const;

    void NextRound();
    float getFlyTime() const;
    void StartFly(int itemIndex, float dt);
    void announceThrow(int source, Vec2 place);
    void StopFly(int itemIndex);
    void onDamage();
    void endRound();

    Ref<ClipPlayer> walker;
    Clip walkClip;
    int walkerPlaceIndex = 0;
    Stepping steps; ///< Of the walker.
    std::vector<Ref<Object>> items;
    std::vector<Ref<ObjectExplosion>> explosions;
    Ref<Object> aim;
    Randomizer rndPoints;
    Randomizer rndItems;
    float explosionSize = -1; ///< Across.
    int countRound = 0;       ///< Stones that have landed.
    MistakeCounter hits;
    Ref<ProgressBar> progressBar;
    Ref<ProgressBar> progressFail;
};
