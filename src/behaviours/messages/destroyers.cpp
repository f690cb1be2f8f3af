/*
 * Deletes objects on input, messages, the end of playback or the platform. Touches, taps and
 * messages only raise a flag, which the frame step later acts on; in two of the components that
 * step also waits for the sound to end. `ObjectDestroyOnFinish` polls what is playing instead, and
 * `ObjectDestroyOnOS` decides once at its start.
 */
#include "behaviours/messages/destroyers.h"

#include "behaviours/message_match.h"
#include "core/sprites/flip_book.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/platform/device.h"

REGISTER_COMPONENT(ObjectDestroyOn);
REGISTER_COMPONENT(ObjectDestroyOnTap);
REGISTER_COMPONENT(ObjectDestroyOnMessage);
REGISTER_COMPONENT(ObjectDestroyOnFinish);
REGISTER_COMPONENT(ObjectDestroyOnOS);

namespace {

constexpr float longPress = 0.5f; // Seconds.

} // namespace

void ObjectDestroyOn::onTouchAction() {
    // With `|=` a request once made stays until the next step, whatever later input says.
    toKill |= destroyOnTouch;
    measureTravel();
}

void ObjectDestroyOn::Update_This() {
    if (anyPlace)
        watchWholeScreen();
    if (toKill)
        Delete();
}

void ObjectDestroyOn::watchWholeScreen() {
    // The press is timed from the first frame that sees it and judged on the first frame without
    // it, before the reset. One held from 2.0 to 2.6 seconds lasts 0.6 and counts as the tap; one
    // of 0.3 does not.
    if (isGlobalTouch()) {
        toKill |= destroyOnTouch;
        if (lastTouchTime < 0)
            lastTouchTime = now();
        measureTravel();
    } else {
        toKill |= destroyOnTap && lastTouchTime >= 0 && now() - lastTouchTime > longPress;
        lastTouchTime = -1;
        lastTouchPlace = NULL_VECTOR2;
    }
}

void ObjectDestroyOn::measureTravel() {
    if (destroyOnFingerMove == Vec2() || getTouchPointScreen() == NULL_VECTOR2)
        return;
    // The first point of a press becomes the origin of the travel, so that call measures 0 and
    // cannot delete.
    if (lastTouchPlace == NULL_VECTOR2)
        lastTouchPlace = getTouchPoint();
    // A `destroyOnFingerMove` of {3, 4} asks for 5 units from that origin in a straight line, not
    // along the finger's path.
    toKill |= glm::distance(getTouchPoint(), lastTouchPlace) >= glm::length(destroyOnFingerMove);
}

void ObjectDestroyOnTap::onTouchAction() {
    if (destroyOnTouch)
        PrepareToKill();
}

void ObjectDestroyOnTap::PrepareToKill() {
    const Action done(this, &ObjectDestroyOnTap::ToKill);
    const bool flies = outFly != Vec3();
    const bool fades = fadeTo < 1;
    if (flies)
        tween(object())
            .moveTo(object().localPosition() + outFly)
            .local()
            .seconds(delayKill)
            .ease(Ease::linear)
            .then(done);
    // Flight and fade last equally long, so only one of them needs to report the end: the flight
    // if there is one, otherwise the fade.
    if (fades)
        tween(object()).fadeTo(fadeTo).seconds(delayKill).ease(Ease::linear).then(flies ? nullptr : done);
    if (flies || fades)
        return;
    // With neither of them `delayKill` is a plain wait, and at 0 the flag is raised at once.
    if (delayKill > 0)
        after(delayKill, done);
    else
        ToKill();
}

void ObjectDestroyOnTap::Update_This() {
    // The flag stays up while the sound plays, and each step asks again until it has ended.
    if (toKill && !IsAudioPlaying())
        Delete();
}

void ObjectDestroyOnMessage::CatchMessage(const std::string& message) {
    // The message is remembered, as it arrives once while the deletion may have to wait for the
    // sound.
    killThis |= matches(message, messageToDestroy);
}

void ObjectDestroyOnMessage::eachFrame() {
    if (killThis && !IsAudioPlaying())
        Delete();
}

void ObjectDestroyOnFinish::whenStarted() {
    anime = object().get<AnimatedSprite>();
}

void ObjectDestroyOnFinish::eachFrame() {
    // On the first frame `std::exchange` yields false, so nothing is checked. An object that has
    // nothing playing by the second frame is deleted then.
    if (std::exchange(started, true) && !isAnythingPlaying())
        Delete();
}

bool ObjectDestroyOnFinish::isAnythingPlaying() const {
    // The player is looked up at each check, so one added after the start counts too, whereas the
    // sprite is the one found at the start.
    const Ref<ClipPlayer> player = object().get<ClipPlayer>();
    return (anime && anime->isPlaying()) || (player && player->isPlaying()) || IsAudioPlaying();
}

void ObjectDestroyOnOS::whenStarted() {
    const PlatformKind system = Device::kind();
    if ((onAndroid && system == PlatformKind::android) || (oniOS && system == PlatformKind::iOS))
        Delete();
}
