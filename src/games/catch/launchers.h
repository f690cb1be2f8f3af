#pragma once

#include "flow/game.h"
#include "games/catch/throw_series.h"

class ObjectAnimator;

/// Launchers throw a series of things by themselves, and each must come near the target. The level
/// reads no input: the scene lets the player move the target.
class GameThrowAuto : public Game {
public:
    std::vector<Sound> audioOnThrow;
    std::vector<Sound> audioOnTarget;
    std::vector<Sound> audioOnLost;
    std::string onHitMessage;
    std::string onMissMessage;
    std::string targetName;
    /// Each has a clip for its swing, "ITEM-PLACE" where the thing waits and "CATAPULT" where it flies from.
    std::vector<std::string> launcherNames;
    bool launchersQueue = false; ///< They take turns in order, not at random.
    int maxFailCount = 3;
    std::string itemProtoSetName; ///< Its children are the things.
    float catapultMinSpeed = 50;
    float catapultMaxSpeed = 100;
    float catapultMinAngle = 30; ///< Degrees above the horizontal.
    float catapultMaxAngle = 45;
    float targetRadius = 100;
    float floorY = 0; ///< From the controller.
    float g = 9.8f;
    bool goBack = false; ///< The target throws what it gets to the next launcher.
    std::vector<std::string> progressBarNames;
    COMPONENT(GameThrowAuto, Game, audioOnThrow, audioOnTarget, audioOnLost, onHitMessage, onMissMessage,
              targetName, launcherNames, launchersQueue, maxFailCount, itemProtoSetName, catapultMinSpeed,
              catapultMaxSpeed, catapultMinAngle, catapultMaxAngle, targetRadius, floorY, g, goBack,
              progressBarNames)

    int currStars() override;

protected:
    void Init() override;
    void StartGame() override;
    void CatchMessage_This(const std::string& message) override;

private:
    int getRandomLauncherIndex() const;
    void Restart();
    void Prepare();
    Vec3 throwVelocity() const;
    void ThrowItem();
    void swingBack();
    void ThrowItemBack();
    /// With `throwOut` the thing flies past the launcher and out of the scene.
    void ThrowItemBack(bool throwOut, Callback<int> arrival, Action landing);

    void onTarget(int id);
    void onTargetBack(int id);
    void countHit();
    void onFloor();
    void onThrowComplete(int dOk, int dFail);

    ThrowSeries series;
    std::vector<Ref<Object>> launchers;
    int currLauncherIndex = -1;
    Ref<Object> catapult;
    Ref<ObjectAnimator> catapultAnimator;
    float timeThrowStart = -1;
    Randomizer randomThrowAudio;
    Randomizer randomTargetAudio;
    Randomizer randomLostAudio;
};
