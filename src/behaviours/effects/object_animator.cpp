/*
 * Drives a clip player run by run. A tap or a message sets `dir` and leads to `startPlay`;
 * `Update_This` then waits until the clip has ended and loops, turns back, counts the run or
 * stops. Each run begins in `restart`, which takes its start time and speed from `dir`.
 */
#include "behaviours/effects/object_animator.h"

#include "behaviours/message_match.h"
#include "engine/animation/clip_player.h"

REGISTER_COMPONENT(ObjectAnimator);

void ObjectAnimator::StartPlay() {
    playAudio(audioAction);
    startPlay();
}

void ObjectAnimator::startPlay() {
    activated = true;
    if (!anime)
        return;
    playCount = 0;
    restart();
}

void ObjectAnimator::stopPlay() {
    dir = 0;
    if (anime)
        anime->stop();
    activated = false;
    // `dir` and `activated` are cleared before the reports, so a listener can start a new run from
    // within one.
    onFinishAction();
    onFinishActionId(object().id());
    SendMessage(onFinishMessage);
}

float ObjectAnimator::getLength() const {
    return anime ? anime->length() : 0;
}

float ObjectAnimator::getSpeed() const {
    return anime ? anime->clipSpeed() : 0;
}

void ObjectAnimator::setSpeed(float speed) {
    SetAnimationSpeed(anime, speed);
    dir = static_cast<int>(glm::sign(speed));
}

void ObjectAnimator::setTime(float time) {
    if (anime)
        anime->setTime(time);
}

void ObjectAnimator::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        activateOnTap();
    // The tap reverses the direction, so these two set the opposite of what they want.
    if (matches(message, messageToForward)) {
        dir = -1;
        activateOnTap();
    }
    if (matches(message, messageToBack)) {
        dir = 1;
        activateOnTap();
    }
    if (matches(message, messageToStop))
        requestStop();
}

void ObjectAnimator::whenCreated() {
    anime = object().get<ClipPlayer>();
    // Kept apart from the clip's present speed, which `restart` overwrites; otherwise `speedRate`
    // would multiply up with each run.
    if (anime && anime->clip)
        baseSpeed = anime->clipSpeed();
}

void ObjectAnimator::whenStarted() {
    if (!playOnAwake)
        return;
    dir = 1;
    startPlay();
}

void ObjectAnimator::onTapAction() {
    // A second tap during a forward run plays the clip backwards from its end, not from where it
    // stood.
    dir = dir == 0 ? 1 : -dir;
    startPlay();
}

void ObjectAnimator::Update_This() {
    if (!activated || !anime || anime->isPlaying())
        return;
    if (dir == 0) {
        stopPlay();
        return;
    }
    if (now() - lastStartTime < delayAnimation)
        return;

    if (isLoop) {
        loopAgain();
    } else if (frontAndBack && dir > 0) {
        dir = -1;
        restart();
    } else {
        countRun();
    }
}

void ObjectAnimator::restart() {
    // A backward run starts at the end with a negative speed: for a 2-second clip with a
    // `baseSpeed` of 1 and a `speedRate` of 1.5, that is time 2 and speed -1.5.
    setTime(dir < 0 ? getLength() : 0);
    setSpeed(dir < 0 ? -baseSpeed * speedRate : baseSpeed * speedRate);
    lastStartTime = now();
    if (anime)
        anime->play();
}

void ObjectAnimator::requestStop() {
    dir = 0;
    // A looping clip would not end by itself for `Update_This` to notice, so it is stopped here.
    if (anime && anime->isPlaying() && anime->wrap() == Wrap::loop)
        stopPlay();
}

void ObjectAnimator::loopAgain() {
    if (!frontAndBack || dir < 0) {
        SendMessage(onLoopMessage);
        onLoopAction();
        onLoopActionId(object().id());
    }
    if (dir == 0) // Someone answered the report with a stop.
        return;
    if (frontAndBack)
        dir = -dir;
    restart();
}

void ObjectAnimator::countRun() {
    // With `frontAndBack` only backward runs are counted here, so a `playNumber` of 2 gives two
    // whole pairs.
    if (++playCount >= playNumber) {
        stopPlay();
        return;
    }
    if (frontAndBack)
        dir = 1;
    restart();
}
