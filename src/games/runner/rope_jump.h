#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

/// Jumping to the right from rope to rope, and climbing to the height from which the next is reached.
///
/// A rope is a chain of segments, each the child of the one above. A target tagged "POINT" is stood on.
/// The jumper is always a child of what it holds, and begins on one.
class GameRopeJump : public Game {
public:
    std::string playerName = "JUMPER";
    std::string playerCoreName = "body"; ///< The part of the jumper that must reach a target.
    float playerRadius = 50;
    float jumpDist = 300;
    Clip clipIdlePoint;
    Clip clipIdleRope;
    Clip clipJump;                         ///< A jump lasts as long as this.
    Clip clipClimpUp;                      ///< A climb lasts as long as this, upwards or downwards.
    Clip clipFail;                         ///< A fall lasts twice as long as this.
    std::string locationName = "LOCATION"; ///< All that scrolls.
    std::string targetsContainerName = "TARGETS";
    std::string finishTargetName = "FINISH";
    int failCountMax = 5;
    Sound onJumpAudio;
    Sound onClimbAudio;
    Sound onCatchAudio;
    std::string onFallMessage;
    COMPONENT(GameRopeJump, Game, playerName, playerCoreName, playerRadius, jumpDist, clipIdlePoint,
              clipIdleRope, clipJump, clipClimpUp, clipFail, locationName, targetsContainerName,
              finishTargetName, failCountMax, onJumpAudio, onClimbAudio, onCatchAudio, onFallMessage)

    int currStars() override { return mistakes.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

private:
    Object& jumper() const;
    bool isBusy() const { return jumping || climbing; }

    void onUp();
    void onDown();
    void onClimp(Ref<Object> target);
    void onJump();
    void onJumpComplete() { onTarget(getNearTarget()); }

    /// Empty when none is within reach.
    Ref<Object> getNearTarget() const;
    /// The first within reach of `obj` and what is below it.
    Ref<Object> getNear(Ref<Object> obj) const;
    bool reaches(const Object& obj) const;

    /// Without a target the jumper falls.
    void onTarget(Ref<Object> target);
    void takeHold(Ref<Object> target);
    /// The whole rope that `target` is a part of can be caught no more.
    void retire(Ref<Object> target);
    void scrollToJumper();
    void onLocationMoved() { jumping = false; }
    void onFail();
    void onFailComplete();
    float getFinishDist() const;

    Ref<ClipPlayer> player;
    Ref<Object> playerCore;
    Quat playerBaseRotation;
    float playerBaseX = 0; ///< The jumper's place on the screen.
    Ref<Object> location;
    Ref<Object> targetsContainer;
    Ref<Object> finishTarget;
    std::vector<Ref<Object>> targets; ///< Those that can still be caught.
    Ref<Object> lastTarget;
    float finishDist = 0; ///< From the first target.
    Ref<ProgressBar> progress;
    MistakeCounter mistakes;
    bool jumping = false; ///< Lasts through a fall, and through the scroll after a catch.
    bool climbing = false;
};
