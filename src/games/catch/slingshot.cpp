/*
 * Turns a pull on the sling into thrown items and keeps the score of the series. While play lasts,
 * Update_This feeds the sling to the aim, poses the clip by the pull and passes a released
 * velocity to ThrowItem. The flight then reports back through onTarget or onFloor, and both end in
 * onThrowComplete, which puts out the next item or sends a closing message. Init puts out no item,
 * so Restart has to run before the first shot.
 */
#include "games/catch/slingshot.h"

#include "behaviours/message_match.h"
#include "behaviours/motion/ballistic.h"
#include "behaviours/motion/turning.h"
#include "engine/animation/clip_player.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameThrow);

void GameThrow::Init() {
    for (const std::string& name : progressBarNames)
        series.addBar(required<ProgressBar>(name));
    catapult = required(catapultName);
    catapultAnimator = required<ClipPlayer>(catapultAnimatorName);
    catapultAnimator->play();
    updateAnimation(0);
    series.initItemsSet(required(itemProtoSetName));
    itemPlace = required(itemPlaceName);
    aim.begin(object(), {traceItem, traceItemCount, catapultRadius, catapultMaxSpeed, g});
    Log::debug("----- anim={}", catapultAnimatorName);
}

void GameThrow::CatchMessage_This(const std::string& message) {
    if (matches(message, messageToStart))
        Restart();
}

void GameThrow::Restart() {
    aim.cancel();
    series.reset();
    series.addThrowItem(itemPlace);
}

void GameThrow::Update_This() {
    if (frozen)
        return;
    if (!isPlaying())
        return slacken();

    const PullAim::Gesture gesture = aim.follow(catapult->position(), floorInWorld());
    if (gesture == PullAim::Gesture::pulled)
        updateAnimation(aim.rate());
    else if (gesture == PullAim::Gesture::released)
        if (const Vec3 velocity = aim.takeVelocity(); velocity != Vec3())
            ThrowItem(velocity);
}

/// The finger that leaves for the card has not let go to shoot.
void GameThrow::onPauseStart() {
    slacken();
}

void GameThrow::slacken() {
    aim.cancel();
    updateAnimation(0);
}

// The clip does not run by itself: its speed is held at 0 and `rate` picks the moment, so 0.5 of a
// 2 second clip shows second 1.
void GameThrow::updateAnimation(float rate) {
    catapultAnimator->setClipSpeed(0);
    catapultAnimator->setTime(rate * catapultAnimator->length());
}

void GameThrow::ThrowItem(Vec3 velocity) {
    updateAnimation(0);
    const Ref<Object> item = series.item();
    if (!item || item->parent() != itemPlace) // None is left, or it is in the air already.
        return;
    // Leaving itemPlace is what makes the check above refuse another shot during this flight.
    series.moveToLaunch(object(), catapult->position());

    const auto flight = item->add<ObjectBallistic>();
    flight->velocity = velocity;
    flight->floorY = floorInWorld();
    flight->targetName = targetName;
    flight->onTargetAction = {this, &GameThrow::onTarget};
    flight->onFloorAction = {this, &GameThrow::onFloor};

    const auto spin = item->add<ObjectRotate>();
    spin->rotationTime = 2;
    spin->rotationNumber = 5;
    spin->activateOnTap();
    playAudio(audioOnThrowRandom.pick(audioOnThrow));
}

void GameThrow::onTarget(int) {
    // The effect needs the item's position, so it comes before onThrowComplete, which deletes the
    // item.
    showEffect("sparkles", object(), series.item()->position());
    onThrowComplete(1, 0);
    SendMessage(onHitMessage);
}

void GameThrow::onFloor() {
    showEffect("puff", object(), series.item()->position());
    onThrowComplete(0, 1);
    SendMessage(onMissMessage);
}

void GameThrow::onThrowComplete(int dOk, int dFail) {
    series.record(dOk, dFail);
    // Tested before the remaining items: a last throw that is also one miss too many fails the
    // series instead of finishing it.
    if (series.misses() > maxFailCount)
        SendMessage(onFailMessage);
    else if (series.remaining() > 0)
        series.addThrowItem(itemPlace);
    else
        SendMessage(onFinishMessage);
}
