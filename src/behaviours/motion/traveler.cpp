/*
 * Moves an object by tweens to random points in a rectangle around its starting place. goTo turns
 * the object, starts the tween and sets isTraveling; onGoComplete clears that flag and notes the
 * time, from which Update_This counts the rest before the next trip. The starting position, angle
 * and clip speed are read once in whenStarted and remain the base for later targets, turns and
 * rates.
 */
#include "behaviours/motion/traveler.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(ObjectTraveler);

namespace {

/// The degrees of the local rotation about its own axis, negative when that points along -z.
float zAngle(const Object& object) {
    const Quat q = object.localRotation();
    const float degrees = glm::degrees(2 * std::atan2(glm::length(Vec3(q.x, q.y, q.z)), q.w));
    return q.z < 0 ? -degrees : degrees;
}

} // namespace

float ObjectTraveler::getSpeed() const {
    const auto player = object().get<ClipPlayer>();
    return player ? player->clipSpeed() : 0;
}

void ObjectTraveler::setSpeed(float speed) {
    SetAnimationSpeed(object().get<ClipPlayer>(), speed);
}

void ObjectTraveler::whenStarted() {
    // These values must be read before the first goTo or setPos, which turn and move the object
    // and may change its clip speed.
    startA = zAngle(object());
    startPos = object().localPosition();
    animSpeed = getSpeed();
    if (travelSize == Vec2{})
        travelSize = screenSize();
    if (startOnAwake)
        goTo(randomTarget());
    else
        setPos(randomTarget());
}

void ObjectTraveler::onTapAction() {
    if (!frozen && !isTraveling)
        goTo(randomTarget());
}

void ObjectTraveler::Update_This() {
    if (frozen)
        return;
    if (travelPause >= 0 && !isTraveling) {
        // Still below 0 when no trip has ended yet; the first rest then counts from this frame.
        if (stopTime < 0)
            stopTime = now();
        if (now() - stopTime >= travelPause)
            goTo(randomTarget());
    }
    // Starts a clip again that has run out, both on the way and at rest.
    if (const auto player = object().get<ClipPlayer>(); player && !player->isPlaying())
        player->play();
}

Vec3 ObjectTraveler::randomTarget() const {
    // The larger size wins on each axis: 200 by 100 with a minimum of 300 by 50 gives 300 by 100,
    // so targets lie up to 150 and 50 away.
    const Vec2 half = glm::max(minTravelSize, travelSize) / 2.0f;
    return startPos + Vec3{-Random::real(-half.x, half.x), Random::real(-half.y, half.y), 0};
}

void ObjectTraveler::goTo(Vec3 target) {
    const Vec3 way = target - object().localPosition();
    face(way);
    tween(object())
        .moveTo(target)
        .local()
        .seconds(glm::length(way) / travelSpeed)
        .ease(Ease::linear)
        .then(this, &ObjectTraveler::onGoComplete);
    playClip(goAnimationRate);
    isTraveling = true;
}

void ObjectTraveler::onGoComplete() {
    playClip(pauseAnimationRate);
    isTraveling = false;
    stopTime = now();
}

void ObjectTraveler::setPos(Vec3 target) {
    Log::debug("setPos: ({}, {}, {})", target.x, target.y, target.z);
    face(target - object().localPosition());
    object().setLocalPosition(target);
}

void ObjectTraveler::face(Vec3 direction) {
    if (rotateToGo) {
        const float angle = zAngle(object());
        // rotateBy adds to the present rotation, so the present angle is taken off: with a startA
        // of 30, a way straight up and an angle of 50, the turn is 30 + 90 - 50 = 70.
        const float turn = startA + glm::degrees(std::atan2(direction.y, direction.x)) - angle;
        Log::debug("{} to {}", angle, turn);
        object().rotateBy({0, 0, turn});
    } else if (flipToGo && (flipped() ? direction.x > 0 : direction.x < 0)) {
        flip();
    }
}

void ObjectTraveler::playClip(float rate) {
    // Scales the speed read at the start, not the present one, so the rates do not pile up from
    // trip to trip.
    setSpeed(animSpeed * rate);
    if (const auto player = object().get<ClipPlayer>())
        player->play();
}
