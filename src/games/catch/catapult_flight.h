#pragma once

#include "flow/game.h"
#include "games/catch/pull_aim.h"

class ProgressBar;

/// The player pulls back and lets go, and the flyer hops from platform to platform. The location
/// scrolls after each landing; the last platform wins, and too many falls lose.
class GameFly : public Game {
public:
    /// The layouts, easiest first; each star earned moves on by one. All but the first start inactive.
    std::vector<std::string> locationNames;
    std::string flyerName = "FLYER"; ///< A child of its first platform, with a body and a collider.
    Clip clipIdle;
    Clip clipPrepare; ///< Not played, but posed by the pull.
    Clip clipFly;
    Clip clipLanding;
    std::string targetTag = "TARGET";
    std::string obstacleTag = "OBSTACLE";
    int failCountMax = 3;
    Sound audioOnPrepare;
    Sound audioOnThrow;
    std::vector<Sound> audioOnTarget;
    std::string traceItem; ///< The template of one dot of the preview.
    int traceItemCount = 20;
    float catapultRadius = 200; ///< The pull that gives the full speed.
    float catapultMaxSpeed = 100;
    float floorY = 0; ///< From the controller.
    float g = 9.8f;   ///< Of the preview; the flight has its own.
    std::string progressBarName = "PROGRESS";
    std::string progressFailName = "PROGRESS-FAIL";
    std::string failExplosionProto; ///< A template with an `ObjectExplosion`.
    COMPONENT(GameFly, Game, locationNames, flyerName, clipIdle, clipPrepare, clipFly, clipLanding, targetTag,
              obstacleTag, failCountMax, audioOnPrepare, audioOnThrow, audioOnTarget, traceItem,
              traceItemCount, catapultRadius, catapultMaxSpeed, floorY, g, progressBarName, progressFailName,
              failExplosionProto)

    int currStars() override;

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onPauseStart() override;

private:
    void InitLocation();
    void InitLocation(int step);
    void initFlyer();
    void setFlyerSideDV() { flyerSideDV = flyer->position(); }

    float floorInWorld() const { return object().position().y + floorY; }
    /// From an object's origin to the centre of its collider.
    static Vec3 getObjectCore(Ref<Object> obj);
    Vec3 getFlyerCore() const;
    void updateAnimation(float rate);
    void relax();
    void throwFlyer(Vec3 velocity);

    void onTarget(int targetId);
    /// The platform's place among the targets, from 1; 0 for any other object.
    int getTargetCount(Ref<Object> platform) const;
    void onTargetAudioPlay() { playAudio(audioOnTargetRandom.pick(audioOnTarget)); }
    void flyerLanding();
    /// The same spot on the present platform as on the last.
    Vec3 flyerLocalPos() const;
    void flyerLandingComplete();
    void onFinish() { GameWin(currStars(), "mistakes", failCount); }

    void onObstacle(int obstacleId);
    void onFloor();
    void outExplosion(Vec3 pos);
    Task onExplosionComplete(float dt);
    void Restart();

    PullAim aim;
    Ref<Object> objLocation;
    int currStep = 0;
    std::vector<Ref<Object>> targets;
    Ref<Object> currTarget; ///< Where the flyer stands.
    Ref<Object> lastTarget; ///< What the last launch left.
    int targetCount = 0;
    int targetCountMax = 0;
    int failCount = 0;

    Ref<Object> flyer;
    bool flyerReady = false;
    Vec3 lastFlyerPos; ///< Local, before the last launch.
    Vec2 flyerSideDV;  ///< The spot of the screen to which the scroll brings the flyer back.
    Quat flyerBaseRotation;

    Ref<ProgressBar> progressBar;
    Ref<ProgressBar> progressFail;
    Randomizer audioOnTargetRandom;
};
