/*
 * Moves a piece with the finger inside a rectangle around basePosition, then tweens it back. The
 * start turns either way of giving the area into one rectangle relative to the base; each frame
 * then follows the finger or handles the release. Glides end in onCompleteMove, which puts the
 * piece on basePosition, so a new resting place has to be stored there and not just passed to
 * MoveTo.
 */
#include "behaviours/input/drag.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

#include <algorithm>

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
    // With the base at x 100, an area from 50 to 250 becomes x -50, width 200, and so moves along
    // when the base is changed.
    if (dragRect.width > 0 || dragRect.height > 0) {
        dragRect.x -= basePosition.x;
        dragRect.y -= basePosition.y;
    }
    // An area with a size wins over dragDXY. Without one, {100, 0} gives x -100, width 200 and no
    // height, so blockY holds below.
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
    // A freeze leaves isDrag as it is, so a finger lifted meanwhile is handled as a release on the
    // first frame after it.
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
    // The first frame only records both places, so the piece does not jump to centre itself under
    // the finger.
    if (firstTouchPos == NULL_VECTOR2) {
        firstTouchPos = getTouchPoint();
        lastPosition = place;
        return;
    }
    // Measured from the start of the drag, not from the last frame, so limits leave no offset
    // behind: with room for 100, a finger at +150 holds the piece at +100, and back at +90 it is
    // at +90.
    const Vec2 wanted = Vec2(lastPosition) + getTouchPoint() - firstTouchPos;
    if (!blockX)
        place.x = keepWithin(wanted.x, basePosition.x + dragRect.x, dragRect.width);
    if (!blockY)
        place.y = keepWithin(wanted.y, basePosition.y + dragRect.y, dragRect.height);
    place.z = lastPosition.z;
    object().setLocalPosition(keptOnScreen(place));
}

Vec3 ObjectDrag::keptOnScreen(Vec3 place) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return place;
    const Ref<Object> parent = object().parent();
    Vec3 world = parent ? parent->toWorld(place) : place;
    const Vec2 half = camera->viewSize() / 2.0f;
    Vec2 reach{0};
    // Capped at half the view, since std::clamp needs its lower bound not to exceed the upper. A
    // box wider than the screen is therefore centred; without a box only the piece's origin is
    // kept in view.
    if (const auto box = object().get<BoxCollider>())
        reach = glm::min(Vec2(box->localSize() * glm::abs(object().worldScale())) / 2.0f, half);
    const Vec2 middle(camera->object().position());
    world.x = std::clamp(world.x, middle.x - half.x + reach.x, middle.x + half.x - reach.x);
    world.y = std::clamp(world.y, middle.y - half.y + reach.y, middle.y + half.y - reach.y);
    return parent ? parent->toLocal(world) : world;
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
