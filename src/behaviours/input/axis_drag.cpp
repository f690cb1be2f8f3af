/*
 * Turns finger movement into sliding along one axis. Update_This goes from grab through
 * followFinger to release, with startTouchPos marking a held piece and isBack shutting out touches
 * during the return. Glides end in onBackComplete, which frees the piece for a new axis.
 */
#include "behaviours/input/axis_drag.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(ObjectDragAxis);

namespace {

constexpr float shortestGlide = 2; // Scene units.

// Shares of the length of the first axis.
constexpr float choosingMove = 0.05f;
constexpr float nearBase = 0.2f;

} // namespace

void ObjectDragAxis::whenStarted() {
    basePos = object().localPosition();
    if (dragToSet.empty())
        dragToSet = {dragTo};
    // The offset is in world terms, so it is added to the world position and only then converted;
    // the distance then matches the local positions that release compares.
    const Vec3 axisEnd = object().parent()->toLocal(object().position() + dragToSet.front());
    minBaseDist = nearBase * glm::distance(basePos, axisEnd);
}

void ObjectDragAxis::Update_This() {
    if (frozen || isBack)
        return;
    const Vec2 point = getTouchPointScreen();
    const bool isHeld = startTouchPos != NULL_VECTOR2;
    if (isHeld && point == NULL_VECTOR2)
        release();
    else if (isHeld)
        followFinger(point);
    else if (point != NULL_VECTOR2 && isTouchID(object().id()))
        grab(point);
}

void ObjectDragAxis::grab(Vec2 screenPoint) {
    isDrag = true;
    startTouchPos = screenPoint;
    lastPos = object().localPosition();
    // Kept for the whole drag, so that both screen points are projected at the same depth.
    camDist = glm::distance(Camera::main()->object().position(), object().position());
}

void ObjectDragAxis::followFinger(Vec2 screenPoint) {
    const Camera& camera = *Camera::main();
    // Measured from the first touch and applied to lastPos, so no error builds up over the frames.
    const Vec3 dv = camera.screenToWorld(screenPoint, camDist) - camera.screenToWorld(startTouchPos, camDist);
    if (currAxis == Vec3())
        currAxis = getNearAxis(dv);
    // Keeps only the part along the axis: a move of (1, 1.5, 0) on axis (0, 2, 0) becomes (0, 1.5,
    // 0).
    const Vec3 along = unit(currAxis) * glm::dot(dv, unit(currAxis));
    object().setLocalPosition(lastPos + getDV(lastPos, toParentDirection(along)));
}

void ObjectDragAxis::release() {
    isDrag = false;
    onReleaseAction(object().id());
    startTouchPos = NULL_VECTOR2;
    if (backTime >= 0) {
        isBack = true;
        MoveTo(basePos);
    } else if (glm::distance(object().localPosition(), basePos) <= minBaseDist) {
        // Farther out the axis is kept, so the next drag can only continue on it or lead back.
        currAxis = {};
    }
}

// Until the finger has moved 5% of the first axis's length, none is chosen and the next frame asks
// again. A single axis is taken whatever the direction; among several the largest projection wins
// if positive, so (0.3, 0.5, 0) picks (0, 1, 0) over (1, 0, 0).
Vec3 ObjectDragAxis::getNearAxis(Vec3 dv) const {
    if (dragToSet.empty() || glm::length(dv) < choosingMove * glm::length(dragToSet.front()))
        return {};
    if (dragToSet.size() == 1)
        return dragToSet.front();
    const auto score = [&](Vec3 axis) { return glm::dot(dv, unit(axis)); };
    const Vec3 best = *std::ranges::max_element(dragToSet, {}, score);
    return score(best) > 0 ? best : Vec3();
}

// Outward moves stop at the axis's length: from base 0 on axis (0, 1, 0), a move of 1.4 is cut to
// 1. Without mirror, inward moves stop at the base: from 1, a move of -1.3 becomes -1.
Vec3 ObjectDragAxis::getDV(Vec3 pos, Vec3 dv) const {
    const Vec3 axis = toParentDirection(currAxis);
    const float fromBase = glm::distance(pos + dv, basePos);
    if (mirror || glm::dot(dv, axis) > 0)
        return fromBase > glm::length(axis) ? basePos + unit(dv) * glm::length(axis) - pos : dv;
    const bool passesBase = glm::dot(pos + dv - basePos, axis) < 0;
    return passesBase ? basePos - pos : dv;
}

Vec3 ObjectDragAxis::toParentDirection(Vec3 direction) const {
    // For a unit quaternion the conjugate is the inverse; this rotates only, so lengths are
    // unchanged.
    return glm::conjugate(object().parent()->rotation()) * direction;
}

void ObjectDragAxis::setBasePos(Vec3 pos) {
    basePos = pos;
    if (!isDrag && glm::distance(object().localPosition(), pos) > shortestGlide)
        MoveTo(pos);
}

void ObjectDragAxis::goToBasePosition(Vec3 pos) {
    basePos = pos;
    MoveTo(pos);
}

void ObjectDragAxis::MoveTo(Vec3 pos) {
    tween(object())
        .moveTo(pos)
        .local()
        .seconds(std::max(backTime, 0.0f))
        .ease(Ease::linear)
        .then(this, &ObjectDragAxis::onBackComplete);
}

void ObjectDragAxis::onBackComplete() {
    object().setLocalPosition(basePos);
    // The state is reset before the callback, which therefore finds the piece free.
    isBack = isDrag = false;
    currAxis = {};
    onBackAction(object().id());
}
