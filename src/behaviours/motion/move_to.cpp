#include "behaviours/motion/move_to.h"

#include "behaviours/message_match.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(ObjectMoveTo);
REGISTER_COMPONENT(ObjectMoveToGenerator);

void ObjectMoveTo::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        startOrResume();
    if (matches(message, messageToReset)) {
        takeBase();
        Go(basePos, baseScale, 0);
    }
    if (matches(message, messageToPause)) {
        movePaused = true;
        Tweens::pause(object());
    }
}

void ObjectMoveTo::whenStarted() {
    takeBase();
    if (startPhase < 0 || startPhase > 1)
        startPhase = Random::real(0, 1);
    if (startPhase > 0)
        object().setLocalPosition(basePos + moveVector * startPhase);
    if (startOnAwake)
        activateOnTap();
}

void ObjectMoveTo::onFreeze() {
    Tweens::pause(object());
}

void ObjectMoveTo::onUnfreeze() {
    Tweens::resume(object());
}

void ObjectMoveTo::onTapAction() {
    if (std::exchange(activated, true))
        return;
    takeBase();
    const Vec3 destination = basePos + moveVector;
    const float wholeWay = glm::length(moveVector);
    const float shareLeft =
        wholeWay > 0 ? glm::distance(object().localPosition(), destination) / wholeWay : 1;
    Go(destination, baseScale * scaleTo, moveTime * shareLeft);
}

void ObjectMoveTo::Update_This() {
    if (frozen)
        Log::debug("{} frozen", object().name());
}

void ObjectMoveTo::takeBase() {
    if (std::exchange(baseInited, true))
        return;
    basePos = object().localPosition();
    baseScale = object().localScale();
}

void ObjectMoveTo::startOrResume() {
    if (!activated)
        activateOnTap();
    else if (std::exchange(movePaused, false))
        Tweens::resume(object());
}

void ObjectMoveTo::Go(Vec3 position, Vec3 scale, float time) {
    constexpr float shareOfTimeToScale = 0.95f;
    const Ease ease = easeType == EaseType::linear ? Ease::linear : Ease::easeInExpo;
    tween(object()).moveTo(position).local().seconds(time).ease(ease).then(this, &ObjectMoveTo::onComplete);
    tween(object()).scaleTo(scale).seconds(time * shareOfTimeToScale).ease(ease);
}

void ObjectMoveTo::onComplete() {
    activated = false;
    object().setLocalPosition(basePos);
    object().setLocalScale(baseScale);
    if (loop)
        activateOnTap();
    SendMessage(loop ? onLoopMessage : onCompleteMessage);
}

void ObjectMoveToGenerator::CatchMessage(const std::string& message) {
    if (started || !matches(message, messageToStart))
        return;
    scatter();
    // Movers that were made just now are not among the receivers of this broadcast.
    for (const Ref<Object>& child : object().children())
        if (child)
            child->get<ObjectMoveTo>()->CatchMessage(message);
}

void ObjectMoveToGenerator::whenCreated() {
    if (startOnAwake)
        scatter();
}

void ObjectMoveToGenerator::scatter() {
    started = true;
    const int count = std::max(object().childCount(), number);
    for (int i = 0; i < count; ++i)
        setUpMover(i < object().childCount() ? *object().child(i) : *copyAnyChild());
}

Ref<Object> ObjectMoveToGenerator::copyAnyChild() {
    const Ref<Object> copy =
        Random::pick(object().children())->copyAt(object().position(), object().rotation());
    copy->setParent(object());
    RedrawSprite(copy);
    return copy;
}

void ObjectMoveToGenerator::setUpMover(Object& mover) const {
    mover.setLocalPosition({-range.x * Random::real(-1, 1), range.y * Random::real(-1, 1), 0});
    ObjectMoveTo& move = *mover.getOrAdd<ObjectMoveTo>();
    move.moveVector = moveVector;
    move.scaleTo = scaleTo;
    move.messageToStart = messageToStart;
    move.messageToReset = messageToReset;
    move.loop = loop;
    move.startPhase = startPhase;
    move.startOnAwake = startOnAwake;
    move.moveTime = Random::real(moveTimeMin, moveTimeMax);
}
