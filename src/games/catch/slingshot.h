#pragma once

#include "flow/game.h"
#include "games/catch/pull_aim.h"
#include "games/catch/throw_series.h"

/// The player shoots a series of things at a target with a slingshot.
///
/// Play begins on `messageToStart`, and its end is only announced, with `onFinishMessage` or
/// `onFailMessage`. A scene ends the level by naming those as `messageToWin` and `messageToFail`.
class GameThrow : public Game {
public:
    std::vector<Sound> audioOnThrow;
    std::string onHitMessage;
    std::string onMissMessage;
    std::string targetName;
    std::string catapultName;         ///< Where flights start.
    std::string catapultAnimatorName; ///< Its clip is posed by the pull.
    std::string itemPlaceName;        ///< Where the next thing waits.
    int maxFailCount = 3;             ///< Misses allowed; the one after them fails.
    std::string itemProtoSetName;     ///< Its children are the things, each with a body.
    std::string traceItem;            ///< The template of one dot of the preview.
    int traceItemCount = 20;
    float catapultRadius = 200; ///< The pull that gives the full speed.
    float catapultMaxSpeed = 100;
    float floorY = 0; ///< From the controller.
    float g = 9.8f;   ///< Of the preview; the flight has its own.
    std::vector<std::string> progressBarNames;
    COMPONENT(GameThrow, Game, audioOnThrow, onHitMessage, onMissMessage, targetName, catapultName,
              catapultAnimatorName, itemPlaceName, maxFailCount, itemProtoSetName, traceItem, traceItemCount,
              catapultRadius, catapultMaxSpeed, floorY, g, progressBarNames)

protected:
    void Init() override;
    void Update_This() override;
    void onPauseStart() override;
    void CatchMessage_This(const std::string& message) override;

private:
    void Restart();
    float floorInWorld() const { return object().position().y + floorY; }
    /// Forgets the pull, and lets the sling go slack.
    void slacken();
    void updateAnimation(float rate);
    void ThrowItem(Vec3 velocity);
    void onTarget(int id);
    void onFloor();
    void onThrowComplete(int dOk, int dFail);

    PullAim aim;
    ThrowSeries series;
    Ref<Object> catapult;
    Ref<ClipPlayer> catapultAnimator;
    Ref<Object> itemPlace;
    Randomizer audioOnThrowRandom;
};
