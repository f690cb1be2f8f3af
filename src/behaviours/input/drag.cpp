#include "behaviours/input/drag.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(ObjectDrag);

namespace {

constexpr float glideSeconds = 0.3f;
constexpr float shortestGlide = 2; // Scene units.

float keepWithin(float value, float low, float length) {
    return std::min(std::max(value, low), low + length);
}

} // namespace

void ObjectDrag::whenStarted() {
    basePosition = object().localPosition();
    if (dragRect.width > 0 || dragRect.height > 0) {
        dragRect.x -= basePosition.x;
        dragRect.y -= basePosition.y;
    }
    if (dragDXY != Vec2() && dragRect.size() == Vec2())
        dragRect = {-dragDXY.x, -dragDXY.y, 2 * dragDXY.x, 2 * dragDXY.y};
    blockX = dragDXY.x == 0 && dragRect.width == 0;
    blockY = dragDXY.y == 0 && dragRect.height == 0;

    if (randomStartPlace) {
        const Vec3 offset{Random::real(dragRect.x, dragRect.x + dragRect.width),
                          Random::real(dragRect.y, dragRect.y + dragRect.height), 0};
        object().setLocalPosition(basePosition + offset);
    }
}

void ObjectDrag::Update_This() {
    if (frozen)
        return;
    if (!isGlobalTouch()) {
        if (isDrag)
            release();
        isDrag = false;
        firstTouchPos = NULL_VECTOR2;
        return;
    }
    isDrag |= isTouchID(object().id());
    if (isDrag && getTouchPointScreen() != NULL_VECTOR2)
        followFinger();
}

void ObjectDrag::release() {
    onReleaseAction(object().id());
    if (!backForceOn || isDestroyed())
        return;
    SendMessage(onBackMessage);
    isBack = true;
    MoveTo(basePosition);
}

void ObjectDrag::followFinger() {
    Vec3 place = object().localPosition();
    if (firstTouchPos == NULL_VECTOR2) {
        firstTouchPos = getTouchPoint();
        lastPosition = place;
        return;
    }
    const Vec2 wanted = Vec2(lastPosition) + getTouchPoint() - firstTouchPos;
    if (!blockX)
        place.x = keepWithin(wanted.x, basePosition.x + dragRect.x, dragRect.width);
    if (!blockY)
        place.y = keepWithin(wanted.y, basePosition.y + dragRect.y, dragRect.height);
    place.z = lastPosition.z;
    object().setLocalPosition(place);
}

void ObjectDrag::setBasePosition(Vec3 pos) {
    basePosition = pos;
    if (!isDrag && glm::distance(object().localPosition(), pos) > shortestGlide)
        MoveTo(pos);
}

void ObjectDrag::goToBasePosition(Vec3 pos) {
    basePosition = pos;
    MoveTo(pos);
}

void ObjectDrag::MoveTo(Vec3 pos) {
    tween(object()).moveTo(pos).local().seconds(glideSeconds).then(this, &ObjectDrag::onCompleteMove);
}

void ObjectDrag::onCompleteMove() {
    object().setLocalPosition(basePosition);
    isBack = false;
    onBackAction(object().id());
}
