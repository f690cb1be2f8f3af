/*
 * Stretches and moves the parts of a frame by the ratio of the real screen to 3:4. Both start from
 * the current scale or position, so a second Resize would add to the first.
 */
#include "core/screen/border.h"

#include "core/screen/design_camera.h"
#include "core/touch_object.h"
#include "engine/platform/screen.h"

REGISTER_COMPONENT(Border);

namespace {

/// How much taller than 3:4 the screen is.
float tallness() {
    return Screen::size().y / Screen::size().x / (4.0f / 3);
}

} // namespace

void Border::Resize() const {
    for (const Ref<Object>& side : findWithNameDeepSet("tracery-3"))
        fitSize(side);
    fitSize(findWithNameDeep("page-bg"));
    shift(findWithNameDeep("tracery-1"));
    shift(findWithNameDeep("tracery-2"));
}

void Border::fitSize(Ref<Object> obj) {
    if (obj)
        obj->setLocalScale(obj->localScale() * Vec3(1, tallness(), 1));
}

void Border::shift(Ref<Object> obj) {
    if (!obj)
        return;
    const float realY = TouchObject::screenSize().y / 2;
    const float targetY = realY / tallness();
    Log::debug("{} real={} targetY={} realY={}", Camera2D::targetHeight, Screen::height(), targetY, realY);
    const float y = obj->localPosition().y;
    // Keeps the distance to the edge: with realY 600 and tallness 1.25, targetY is 480, and y =
    // 400 moves to 520, still 80 from the edge.
    obj->setLocalY(y >= 0 ? y + (realY - targetY) : y - (realY - targetY));
}
