/*
 * Measures how far a finger has moved from where it was first seen and sends a message when that
 * is enough. Both components poll the touch point and take `NULL_VECTOR2` as no touch, which
 * clears the starting point. The first keeps its starting point after reporting, while the second
 * drops it and measures afresh.
 */
#include "behaviours/messages/slide_triggers.h"

#include "engine/base/plane.h"

REGISTER_COMPONENT(ObjectOnSlideAction);
REGISTER_COMPONENT(ObjectOnSlideMessage);

namespace {

constexpr float widestMiss = 45; // Degrees.

bool reaches(float travel, float size) {
    return size != 0 && std::abs(travel) >= std::abs(size);
}

} // namespace

void ObjectOnSlideAction::eachFrame() {
    if (TouchObject::getTouchPointScreen() == NULL_VECTOR2) {
        startPos = NULL_VECTOR2;
        return;
    }
    if (startPos == NULL_VECTOR2)
        startPos = TouchObject::getTouchPoint();
    const Vec2 slide = TouchObject::getTouchPoint() - startPos;
    if (!reaches(slide.x, slideSize.x) && !reaches(slide.y, slideSize.y))
        return;
    SendMessage(onSlideMessage);
    onSlideAction();
    if (onSlideDestroy)
        Delete();
}

void ObjectOnSlideMessage::Update_This() {
    if (onSlideMessage.empty())
        return;
    if (getTouchPointScreen() == NULL_VECTOR2) {
        firstTouchPos = NULL_VECTOR2;
        return;
    }
    if (firstTouchPos == NULL_VECTOR2) {
        firstTouchPos = getTouchPoint();
        dslide = 0;
        return;
    }
    const Vec2 slide = getTouchPoint() - firstTouchPos;
    if (!pointsTheRightWay(slide))
        return;
    // With a length of 100, a finger held 30 units away adds 30 a frame and completes in the
    // fourth.
    dslide += glm::length(slide);
    if (dslide < toActionLength)
        return;
    dslide = 0;
    firstTouchPos = NULL_VECTOR2;
    // The exchange empties the message, and the check at the top then ends further work.
    SendMessage(activateOnce ? std::exchange(onSlideMessage, {}) : onSlideMessage);
}

bool ObjectOnSlideMessage::pointsTheRightWay(Vec2 slide) const {
    const float miss = std::abs(slideDirection - angleOf(slide));
    return (miss > 180 ? miss - 180 : miss) < widestMiss;
}
