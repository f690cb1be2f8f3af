/*
 * Turns the tilt, or a finger's drag, into the velocity of a physics body. Each frame Accelerate
 * sets that velocity and then derives the facing, the size by height, the clip speed and the
 * message on leaving the screen from it and from the position. The sound comes last and compares
 * the new velocity with that of the frame before.
 */
#include "behaviours/motion/tilt_steering.h"

#include "behaviours/effects/object_animator.h"
#include "behaviours/message_match.h"
#include "engine/base/plane.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/platform/screen.h"

REGISTER_COMPONENT(ObjectAccelerated);

namespace {

/// A device that starts upright has no tilt left on one side; full speed then takes this much.
constexpr float leastTiltRange = 0.1f;

// Setting off from rest counts as a turn, coming to rest does not: 0 to 5 and 5 to -3 are turns, 5
// to 0 is none.
bool turnsRound(float before, float after) {
    return (after > 0 && before <= 0) || (after < 0 && before >= 0);
}

} // namespace

void ObjectAccelerated::whenStarted() {
    body = object().get<Body>();
    started |= startOnAwake;
    startDirX = object().localScale().x < 0 ? -1 : 1;
    if (syncAnimation) {
        anim = object().getOrAdd<ObjectAnimator>();
        animSpeed = anim->getSpeed() * anim->speedRate;
        anim->startPlay();
    }
    accelerationBase = Input::tilt();
    body->useGravity = false;
    Accelerate({});
}

void ObjectAccelerated::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        started = true;
}

void ObjectAccelerated::Update_This() {
    if (frozen || !started)
        return;
    // A reading of exactly zero is taken as a device without tilt.
    Accelerate(Input::tilt() == Vec3() ? joystickTilt() : Input::tilt());
    // Accelerate may send the leaving message, and a receiver may destroy this object.
    if (!isDestroyed())
        playMotionSound();
}

Vec3 ObjectAccelerated::joystickTilt() {
    const Vec2 point = getTouchPointScreen();
    if (!isGlobalTouch())
        lastTouchPoint = NULL_VECTOR2;
    if (!isGlobalTouch() || point == NULL_VECTOR2)
        return {};
    // The first point of a touch becomes the middle, so a touch alone gives no tilt until the
    // finger moves.
    if (lastTouchPoint == NULL_VECTOR2)
        lastTouchPoint = point;
    return screenToWorld3({(point - lastTouchPoint) / (Screen::size() / 2.0f), 0});
}

void ObjectAccelerated::Accelerate(Vec3 tilt) {
    const auto beyondDeadZone = [](float value, float zone) { return std::abs(value) < zone ? 0 : value; };
    // The y zone is held against the squared response: with a precision of 0.1, a share of 0.3
    // gives 0.09 and counts as none.
    body->velocity = {maxVelocity.x * beyondDeadZone(tilt.x, precision.x),
                      maxVelocity.y * beyondDeadZone(forwardResponse(tilt.y), precision.y), 0};
    // At rest the last direction stays, so a flipped object does not turn back when it stops.
    if (body->velocity.x != 0)
        currDir = body->velocity.x > 0 ? 1 : -1;
    updateScale();
    if (anim && maxVelocity != Vec2())
        anim->setSpeed(animSpeed * glm::length(body->velocity) / glm::length(maxVelocity));
    reportLeaving();
}

/// From -1 to 1, and squared so that small tilts give fine control.
float ObjectAccelerated::forwardResponse(float tiltY) const {
    // With a start at -0.6 the range is 0.4, so a tilt of -0.4 is a share of 0.5 and gives 0.25.
    const float range = std::max(std::abs(1 - std::abs(accelerationBase.y)), leastTiltRange);
    const float share = std::clamp((tiltY - accelerationBase.y) / range, -1.0f, 1.0f);
    return share * std::abs(share);
}

void ObjectAccelerated::updateScale() {
    Vec3 scale = object().localScale();
    if (yFrom == yTo)
        scale.x = std::abs(scale.x);
    else
        scale = Vec3(mix(scaleFrom, scaleTo, (object().localPosition().y - yFrom) / (yTo - yFrom)));
    scale.x *= startDirX * (flipToDirection ? currDir : 1);
    object().setLocalScale(scale);
}

void ObjectAccelerated::playMotionSound() {
    const Vec3 before = std::exchange(lastRigidSpeed, body->velocity);
    const bool turned = turnsRound(before.x, body->velocity.x) || turnsRound(before.y, body->velocity.y);
    if ((turned || loopAudioMove) && !audioMove.empty() && !IsAudioPlaying())
        playAudioClip(audioMoveRandom.pick(audioMove));
}

void ObjectAccelerated::reportLeaving() {
    // The position is tested first, so the flag is set only once the object is really outside.
    if (isBeyond(object().localPosition(), screenSize() / 2.0f) && !std::exchange(outOfScreen, true))
        SendMessage(onOutOfScreenMessage);
}
