/*
 * Places an object on a straight path and scales it on the way. Each frame yields a point, from
 * the clock or from the tilt, and stepTo puts the object there and checks whether it has passed an
 * end. stopAt then picks the end to put it at and tells the derived class whether the move is
 * over.
 */
#include "behaviours/motion/sliding.h"

#include "behaviours/message_match.h"
#include "engine/base/random.h"
#include "engine/input/input.h"

REGISTER_COMPONENT(PathSlide);
REGISTER_COMPONENT(ObjectMove);
REGISTER_COMPONENT(ObjectMoveAccelerator);

void PathSlide::CatchMessage(const std::string& message) {
    if (matches(message, startMessage) && !onMove)
        moveStart();
}

void PathSlide::moveStart() {
    // A phase of 0.25 with a moveTime of 4 sets the start one second back, so the first pass
    // begins a quarter of the way along; later passes start at zero.
    startTime = now() - (startPhase >= 0 ? startPhase * moveTime : Random::real(0, moveTime));
    onMove = true;
}

void PathSlide::eachFrame() {
    if (accelerationRate != 0)
        followTilt();
    else if (onMove)
        stepTo(mix(moveFrom, moveTo, (now() - startTime) / moveTime));
}

void PathSlide::followTilt() {
    const Vec2 velocity = Vec2(Input::tilt()) * (moveTo - moveFrom) * accelerationRate / moveTime;
    stepTo(Vec2(object().localPosition()) + velocity * deltaTime());
}

void PathSlide::stepTo(Vec2 point) {
    object().setLocalPosition({point, object().localPosition().z});
    if (const float length = glm::distance(moveFrom, moveTo); length > 0)
        object().setLocalScale(scl * mix(scaleFrom, scaleTo, glm::distance(moveFrom, point) / length));

    const float forward = moveTo.x - moveFrom.x;
    // The factor `forward` makes the test fit both directions: from 1 to -1, a point at -1.1 gives
    // (-1 + 1.1) * -2, which is below 0, so the end is passed.
    if ((moveTo.x - point.x) * forward < 0)
        stopAt(End::to);
    else if ((point.x - moveFrom.x) * forward < 0)
        stopAt(End::from);
}

void PathSlide::stopAt(End end) {
    Log::debug("{}: pos.x={}, moveTo.x={}, moveFrom.x={}", end == End::to ? "stopTo" : "stopFrom",
               object().localPosition().x, moveTo.x, moveFrom.x);
    startTime = now();
    const bool goesToStart = (end == End::to) == wrapsAround();
    object().setLocalPosition({goesToStart ? moveFrom : moveTo, 0});
    // With `loop` the exchange is not reached and onMove stays set; without it the finish is
    // reported once, even if the tilt brings the object to an end again.
    const bool finished = !loop && std::exchange(onMove, false);
    onEndReached(finished);
}

void ObjectMove::whenCreated() {
    // Read before moveStart, which writes this scale back.
    scl = object().localScale();
    startPos = {moveFrom, object().localPosition().z};
    if (startFromAwake)
        moveStart();
}

void ObjectMove::moveStart() {
    object().setLocalScale(scl);
    object().setLocalPosition(startPos);
    PathSlide::moveStart();
}

void ObjectMove::onEndReached(bool finished) {
    Log::debug("stopTo: onMove={} loop={}", onMove, loop);
    if (finished)
        SendMessage(onFinishMessage);
}

void ObjectMoveAccelerator::whenCreated() {
    if (startFromAwake)
        moveStart();
    else
        object().setLocalPosition({moveFrom, object().localPosition().z});
}

void ObjectMoveAccelerator::moveStart() {
    PathSlide::moveStart();
    Log::info("==== {} moveStart!", object().name());
}
