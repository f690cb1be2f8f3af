#include "behaviours/motion/jumping.h"

#include "behaviours/message_match.h"

REGISTER_COMPONENT(ObjectJump);
REGISTER_COMPONENT(ObjectJump2D);

namespace {

/// The parabola that rises from 0 to 1 in half of the jump's time, and is back at 0 after all of it.
float arc(float shareOfTime) {
    return 4 * shareOfTime * (1 - shareOfTime);
}

} // namespace

void ObjectJump::StartJump() {
    if (onJump)
        return;
    onTapAction();
    playAudio(audioAction);
}

void ObjectJump::StopJump() {
    onJump = false;
    onTapMessageOn = true;
    onJumpFinish(object().id());
    SendMessage(onFinishMessage);
}

void ObjectJump::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        StartJump();
    if (matches(message, messageToStop))
        StopJump();
}

void ObjectJump::whenStarted() {
    if (startOnAwake)
        onTapAction();
}

void ObjectJump::onTapAction() {
    if (std::exchange(onJump, true))
        return;
    startPos = object().localPosition();
    startTime = now();
}

void ObjectJump::Update_This() {
    if (!onJump)
        return;
    onTapMessageOn = false;
    const float t = now() - startTime;
    if (limited && t >= jumpTime) {
        land();
        return;
    }
    object().setLocalPosition(startPos + Vec3{0, jumpHeight * arc(t / jumpTime), 0});
    if (t >= jumpTime && object().position().y + screenDY <= -screenSize().y / 2)
        leaveScreen();
}

void ObjectJump::land() {
    object().setLocalPosition(startPos);
    if (!loop) {
        StopJump();
        return;
    }
    startTime = now();
    onJumpLoop(object().id());
    SendMessage(onLoopMessage);
}

void ObjectJump::leaveScreen() {
    StopJump();
    playAudio(audioOnLimit);
    onJumpLimit(object().id());
    SendMessage(onLimitMessage);
}

void ObjectJump2D::StartJump() {
    if (std::exchange(onJump, true))
        return;
    startScale = object().localScale();
    startPos = object().localPosition();
    startTime = now();
}

void ObjectJump2D::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        StartJump();
}

void ObjectJump2D::Update_This() {
    if (!onJump)
        return;
    const float t = now() - startTime;
    onJump = t < jumpTime;
    onTapMessageOn = !onJump;
    const float shareOut = onJump ? arc(t / jumpTime) : 0;
    object().setLocalPosition(startPos + Vec3(Vec2(jumpVector) * shareOut, 0));
    object().setLocalScale(mix(startScale, Vec3(scaleTo), shareOut));
}
