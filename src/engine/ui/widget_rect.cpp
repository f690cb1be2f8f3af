/*
 * Keeps a widget in place against the nearest rectangle above it. Extents are worked out anew on
 * each call, up through the outer rectangles, and `place` turns them into a move of the object at
 * the start and in each frame.
 */
#include "engine/ui/widget_rect.h"

#include "engine/render/picture.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(WidgetRect);

namespace {

Rect centredOn(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

} // namespace

Rect WidgetRect::rect() const {
    return centredOn({0, 0}, extent());
}

Rect WidgetRect::of(const Object& object) {
    if (const Ref<WidgetRect> own = object.get<WidgetRect>())
        return own->rect();
    const auto bounds = pictureBounds(object);
    return bounds ? centredOn(bounds->centre, bounds->size) : Rect{};
}

void WidgetRect::place() {
    // Only the change is applied, so that tweens and clips may move the object too.
    const Vec2 shift = anchor * outerSize() / 2.0f;
    // With anchor (1, 1), an outer size of 800 by 600 shifts by (400, 300); when it widens to
    // 1000, only (100, 0) is added.
    if (shift != anchorShift)
        object().setLocalPosition(object().localPosition() + Vec3(shift - anchorShift, 0));
    anchorShift = shift;
}

// A copied position may already contain the shift, which a zero here would add again.
void WidgetRect::copyStateFrom(const Component& original) {
    anchorShift = static_cast<const WidgetRect&>(original).anchorShift;
}

Vec2 WidgetRect::outerSize() const {
    const Ref<Object> parent = object().parent();
    const Ref<WidgetRect> outer = parent ? parent->getUpwards<WidgetRect>() : nullptr;
    return outer ? outer->extent() : Vec2(0);
}
