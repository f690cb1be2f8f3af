#pragma once

#include "core/randomizer.h"
#include "flow/game.h"
#include "games/runner/lanes.h"
#include "games/runner/treadmill.h"

#include <functional>
#include <string>
#include <vector>

class ObjectAnimationPlayer;
class ScrollingScenery;

/// What the treadmill games have in common: a walker runs on the spot while a `Treadmill` carries
/// tagged things past it. A subclass brings the rules, and steers the walker across the `Lanes`
/// as a `PushedWalker` or with a `LaneHopper`.
class TreadmillRunner : public Game {
public:
    std::vector<Vec3> ways; ///< The lanes, nearest first.
    std::string walkerName = "WALKER";
    float walkerScaleFar = 0.5f;  ///< Its size on the farthest way.
    float walkerSpeedRateMin = 1; ///< The speed of its clip at the start.
    float walkerSpeedRateMax = 2;

    std::string segsContainerName = "SEGMENTS";
    Vec3 segsDist{1000, 0, 0};
    float segsSpeedMin = 100; ///< Scene units per second, at the start.
    float segsSpeedMax = 500;

    std::string itemsTag = "ITEM";
    std::string bonusTag = "BONUS";
    std::string obstaclesTag = "OBSTACLE";
    float itemRadius = 50; ///< The walker's reach on the nearest way.
    std::string onObstacleMessage;
    std::string progressBarName = "PROGRESS";
    std::string progressFailName = "PROGRESS-FAIL";

    std::vector<Sound> defaultAudios; ///< Remarks that a pushed walker makes now and then.
    float defaultAudiosDelayMin = 1;  ///< Seconds between two.
    float defaultAudiosDelayMax = 3;
    std::vector<Sound> onItemAudios;
    std::vector<Sound> onObstacleAudios;
    Sound onBonusAudio;
    Sound onItemMissAudio;
    Sound onForwardAudio; ///< For a hop to a farther way.
    Sound onBackAudio;

    COMPONENT(TreadmillRunner, Game, ways, walkerName, walkerScaleFar, walkerSpeedRateMin, walkerSpeedRateMax,
              segsContainerName, segsDist, segsSpeedMin, segsSpeedMax, itemsTag, bonusTag, obstaclesTag,
              itemRadius, onObstacleMessage, progressBarName, progressFailName, defaultAudios,
              defaultAudiosDelayMin, defaultAudiosDelayMax, onItemAudios, onObstacleAudios, onBonusAudio,
              onItemMissAudio, onForwardAudio, onBackAudio)

protected:
    /// The places in the walker's list of clips.
    static constexpr int runClip = 0;
    static constexpr int bumpClip = 1;

    /// Things that the walker can still meet; an entry is emptied when it has.
    using HitList = std::vector<Ref<Object>>;
    /// Whether obstacles and bonuses keep the depth that the scene gave them, or take their lane's.
    enum class Depths { asPlaced, byLane };

    void StartGame() override;
    void Update_This_Always() override;

    /// Starts a cycle of the treadmill at the speed that is due.
    virtual void startSegs() = 0;
    /// The prototype of the next segment.
    virtual int getRndSegIndex() { return rndSegs.GetRandom(); }
    virtual bool canBeMet(const Object& /*thing*/) const { return true; }
    /// Stops all that travels.
    virtual void halt();
    virtual bool isOutOfLives() const { return false; }
    /// Reports a run that has earned at least one star; by the clock, unless the rules say otherwise.
    virtual void reportWin(int /*stars*/) { GameWin(); }

    /// Finds the walker and lays the first segments.
    void setUpTrack(Depths depths);
    /// Runs a cycle at `speed`, with the walker's clip `share` of the way to its fastest.
    void startSegs(float speed, float share);
    void stopRunning();
    /// Ends the run with its result.
    void gameOver();
    /// The run is over, but `gameOver` waits for the last sound.
    void gameWinDelay();
    using Game::GameWin;

    Vec3 walkerPosition() const;
    bool isWalkerRunning() const;
    /// Returns to the run clip once another has ended. Not for the frame in which that other was
    /// asked for, since it has yet to begin then.
    void resumeRunClip();

    /// Takes the first thing in the walker's lane and within `radius` off the list.
    Ref<Object> collideObjs(HitList& list, float radius) const;
    /// Takes the first thing that is well behind the walker off the list.
    Ref<Object> missObjs(HitList& list) const;
    /// Shows the walker running into an obstacle: it fades, `reckon` counts what the bump costs, and
    /// then the message goes out and the bump clip plays. False when the walker is busy with another
    /// clip, and passes unharmed.
    bool stumbleOver(Ref<Object> obstacle, const std::function<void()>& reckon = {});
    /// Notes a bump, unless it comes within a second of the last one noted.
    bool noteFreshBump();
    Sound nextObstacleAudio() { return rndObstacleAudios.pick(onObstacleAudios); }
    static void fadeAway(Ref<Object> thing);
    static void floatAway(Ref<Object> thing);
    void showEffectOver(const Object& thing, std::string_view effect);

    void remarkWhenIdle();

    Lanes lanes;
    Treadmill treadmill;
    Ref<ObjectAnimationPlayer> walker;
    HitList items, obstacles, bonuses;
    float lastObstacleBumpTime = -1;

private:
    /// Once the road stands still, nothing passes the walker any more: what lies over it or behind
    /// it would stay so until the card comes, and fades away.
    void clearAroundWalker();
    void refreshSegs();
    void updateSegs();
    Task GameWin(float delay);
    float getNextDefaultAudioTime() const;

    Ref<ScrollingScenery> scenery; ///< Optional.
    Randomizer rndSegs, rndObstacleAudios, rndDefaultAudios;
    float nextDefaultAudioTime = -1;
    bool rolling = false;
};
