#pragma once

#include "games/runner/gathering_runner.h"
#include "games/runner/pushed_walker.h"

class GameRun_AutoPilot;

/// The gathering game with a walker that is pushed across the lanes.
class GameRun : public GatheringRunner {
public:
    float walkerMoveImpulse = 3;
    COMPONENT(GameRun, GatheringRunner, walkerMoveImpulse)

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardUp() override { onUp(); }
    void onKeyboardLeft() override { onUp(); }
    void onKeyboardDown() override { onDown(); }
    void onKeyboardRight() override { onDown(); }

    int getRndSegIndex() override;
    bool canBeMet(const Object& thing) const override;
    void meetThings() override;
    void halt() override;

private:
    void correctParams();
    std::vector<int> getBonusIdxs(const std::vector<Ref<Object>>& prototypes) const;
    static bool isInList(int value, const std::vector<int>& list) {
        return std::ranges::count(list, value) > 0;
    }

    void onUp() { pushWalker(1); }
    void onDown() { pushWalker(-1); }
    void pushWalker(float dir);

    float getItemRadius() const { return itemRadius * steering.scale(); }
    /// Obstacles shrink for a player who is down to the last star.
    float getRadiusRate() { return currStars() > 1 ? 1 : radiusRate; }

    PushedWalker steering;
    Ref<GameRun_AutoPilot> autoPilot;
    std::vector<int> bonusIdxs; ///< The prototypes that hold a bonus.
    float radiusRate = 1;
};

/// Beside a `GameRun`: pushes the walker up or down at random moments, like a bumpy road.
class GameRun_AutoPilot : public ObjBase {
public:
    float pushDelayMin = 1; ///< Seconds.
    float pushDelayMax = 5;
    COMPONENT(GameRun_AutoPilot, ObjBase, pushDelayMin, pushDelayMax)

    void Init(float impulse, Ref<Body> walker, Action up, Action down);
    void Play() { nextPushTime = generatePushTime(); }
    void Stop() { nextPushTime = -1; }
    /// Also stops the walker.
    void StopAll();
    void PushBody();
    void PushBody(Vec3 impulse);

protected:
    void eachFrame() override;

private:
    float generatePushTime() const;

    float pushImpulse = 100;
    Ref<Body> body;
    Action onUp;
    Action onDown;
    float nextPushTime = -1; ///< Below 0 while stopped.
};
