#pragma once

#include "core/randomizer.h"
#include "flow/game.h"
#include "games/runner/lanes.h"
#include "games/runner/treadmill.h"

#include <string>
#include <vector>

class Body;
class ObjectAnimationPlayer;

/// What the treadmill games have in common: a walker runs on the spot while a `Treadmill` carries
/// tagged things past it, and the player steers it across the `Lanes`. The rules are the subclass's.
class TreadmillRunner : public Game {
public:
    std::vector<Vec3> ways; ///< The lanes in world coordinates, nearest first.
    std::string walkerName = "WALKER";
    float walkerScaleFar = 0.5f; ///< Its size on the farthest way.
    float walkerMoveImpulse = 3;
    float walkerSpeedRateMin = 1; ///< The speed of its clip at the start.
    float walkerSpeedRateMax = 2;

    std::string segsContainerName = "SEGMENTS";
    Vec3 segsDist{1000, 0, 0};
    float segsSpeedMin = 100; ///< Scene units per second, at the start.
    float segsSpeedMax = 500;
    float runTime = -1; ///< Seconds.

    std::string itemsTag = "ITEM";
    std::string bonusTag = "BONUS";
    std::string obstaclesTag = "OBSTACLE";
    float itemRadius = 50; ///< The walker's reach on the nearest way.
    std::string onObstacleMessage;
    std::string progressBarName = "PROGRESS";
    std::string progressFailName = "PROGRESS-FAIL";

    std::vector<Sound> defaultAudios; ///< Remarks made now and then.
    float defaultAudiosDelayMin = 1;  ///< Seconds between two.
    float defaultAudiosDelayMax = 3;
    std::vector<Sound> onItemAudios;
    std::vector<Sound> onObstacleAudios;
    Sound onBonusAudio;
    Sound onItemMissAudio;
    Sound onForwardAudio;
    Sound onBackAudio;

    COMPONENT(TreadmillRunner, Game, ways, walkerName, walkerScaleFar, walkerMoveImpulse, walkerSpeedRateMin,
              walkerSpeedRateMax, segsContainerName, segsDist, segsSpeedMin, segsSpeedMax, runTime, itemsTag,
              bonusTag, obstaclesTag, itemRadius, onObstacleMessage, progressBarName, progressFailName,
              defaultAudios, defaultAudiosDelayMin, defaultAudiosDelayMax, onItemAudios, onObstacleAudios,
              onBonusAudio, onItemMissAudio, onForwardAudio, onBackAudio)

protected:
    /// The places in the walker's list of clips.
    static constexpr int runClip = 0;
    static constexpr int bumpClip = 1;

    /// Things that the walker can still meet; an entry is emptied when it has.
    using HitList = std::vector<Ref<Object>>;

    /// Starts a cycle of the treadmill at the speed that is due.
    virtual void startSegs() = 0;
    /// The prototype of the next segment.
    virtual int getRndSegIndex() { return rndSegs.GetRandom(); }

    /// Finds the walker and lays the first segments.
    void setUpTrack();
    /// Runs a cycle at `speed`, with the walker's clip `share` of the way to its fastest.
    void startSegs(float speed, float share);
    void stopRunning();

    void correctWalkerPlace();
    /// The walker's size where it is, against the nearest way.
    float walkerScale() const;
    float getItemRadius() const { return itemRadius * walkerScale(); }
    bool isWalkerRunning() const;
    /// Returns to the run clip once another has ended, and half a second has passed since `switchTime`.
    void resumeRunClip(float switchTime);

    /// Takes the first thing in the walker's lane and within `radius` off the list.
    Ref<Object> collideObjs(HitList& list, float radius) const;
    /// Takes the first thing that is well behind the walker off the list.
    Ref<Object> missObjs(HitList& list) const;
    static void fadeAway(Ref<Object> thing);
    static void floatAway(Ref<Object> thing);

    void remarkWhenIdle();

    Lanes lanes;
    Treadmill treadmill;
    Ref<ObjectAnimationPlayer> walker;
    Ref<Body> walkerRigid;
    HitList items, obstacles, bonuses;
    Randomizer rndItemAudios, rndObstacleAudios;

private:
    void setUpWalker();
    void refreshSegs();
    void updateSegs();
    float getNextDefaultAudioTime() const;

    Vec3 walkerScaleBase;
    Randomizer rndSegs, rndDefaultAudios;
    float nextDefaultAudioTime = -1;
};
