#pragma once

#include "core/touch_object.h"

/// Runs the current clip of the object's `ClipPlayer` forwards or backwards, a number of times or
/// without end, and reports each loop and the finish. The player should have `playOnStart` off.
class ObjectAnimator : public TouchObject {
public:
    std::string onFinishMessage;
    std::string onLoopMessage;
    std::string messageToStart; ///< Like a tap, which starts a run or reverses the one under way.
    std::string messageToStop;  ///< Lets the run finish, unless the clip itself loops.
    std::string messageToForward;
    std::string messageToBack;
    bool playOnAwake = false;
    int playNumber = 1;       ///< Runs to play when not looping.
    float delayAnimation = 0; ///< The least seconds from one run's start to the next.
    float speedRate = 1;
    bool isLoop = false;
    bool frontAndBack = false; ///< A backward run follows each forward one; the pair counts as one.
    COMPONENT(ObjectAnimator, TouchObject, onFinishMessage, onLoopMessage, messageToStart, messageToStop,
              messageToForward, messageToBack, playOnAwake, playNumber, delayAnimation, speedRate, isLoop,
              frontAndBack, StartPlay, stopPlay)

    // For game code. The argument is the id of this object.
    Action onFinishAction;
    Action onLoopAction;
    Callback<int> onFinishActionId;
    Callback<int> onLoopActionId;

    /// `startPlay` with the tap sound.
    void StartPlay();
    /// In the present direction, or forwards when there is none.
    void startPlay();
    /// Ends play at once and reports the finish.
    void stopPlay();

    float getLength() const;
    float getSpeed() const;
    /// Its sign also sets the direction.
    void setSpeed(float speed);
    void setTime(float time);
    /// The time as a share of the clip's length.
    void setPhase(float phase) { setTime(phase * getLength()); }

    void CatchMessage(const std::string& message) override;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    void restart();
    void requestStop();
    void loopAgain();
    void countRun();

    Ref<ClipPlayer> anime;
    bool activated = false;
    int playCount = 0;
    float baseSpeed = 1;
    float lastStartTime = -1;
    int dir = 0; ///< +1 forwards, -1 backwards, 0 stopped or about to stop.
};
