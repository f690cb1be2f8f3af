#pragma once

#include "core/obj_base.h"

class GameRunCompetition;

/// A rival of a `GameRunCompetition`, which adds it. It drifts along the track at the speed that
/// the game sets, and steps aside from obstacles.
class GameRunCompetition_Enemy : public ObjBase {
public:
    float moveSpeed = 200; ///< Of a sidestep, in scene units per second.
    float loseSpeed = 0;   ///< Of the drift towards -x; below 0 it gains ground.
    Vec3 wayMin{0, -200, 0};
    Vec3 wayMax{0, 200, 0};
    COMPONENT(GameRunCompetition_Enemy, ObjBase, moveSpeed, loseSpeed, wayMin, wayMax)

    Ref<GameRunCompetition> game; ///< Empty once it is caught, when it keeps its size.

    void Init(GameRunCompetition& race);
    void StartRace(GameRunCompetition& race);
    void StopRace() { started = false; }
    /// Also plans a sidestep that is under way anew, or gives it up.
    void SetLoseSpeed(float speed);

protected:
    void whenStarted() override { scaleBase = object().localScale(); }
    void eachFrame() override;

private:
    using Obstacles = std::vector<Ref<Object>>;

    void planSidestep();
    /// The sidestep that avoids the next obstacle; zero when none is in the way.
    Vec3 getShift() const;
    static Obstacles getObstacles();
    /// The nearest that is less than `minDist` ahead of `position`, and within `radius` of its height.
    static Ref<Object> getNextObstacle(const Obstacles& obstacles, Vec3 position, float dir, float radius,
                                       float minDist);
    /// +1 when the track runs towards +x, else -1.
    float RaceDir() const;
    /// The berth that it gives to obstacles.
    float getSafeDist() const;

    bool isSidestepping() const { return currShift != Vec3{}; }
    void moveTo(Vec3 shift);
    void stepAside();
    void moveComplete() { currShift = {}; }

    float getRate(Vec3 point) const { return (point.y - wayMin.y) / std::abs(wayMax.y - wayMin.y); }
    Vec3 correctPos(Vec3 point) const { return {point.x, point.y, mix(wayMin.z, wayMax.z, getRate(point))}; }
    Vec3 getScale() const;

    bool started = false;
    Vec3 scaleBase{1, 1, 1};
    // The sidestep under way.
    Vec3 currShift;
    Vec3 posFrom, posTo;
    float moveTime = 0; ///< When it began.
};
