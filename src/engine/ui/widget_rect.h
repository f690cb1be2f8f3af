#pragma once

#include "engine/scene/component.h"

/// The rectangle of a widget, centred on its object. It is laid out within the nearest rectangle
/// above it, and the object's position counts from the anchor.
///
///     WidgetRect: {size: [116, 116], anchor: [1, 1]}     # in the upper right corner
///     WidgetRect: {size: [-40, 80], stretch: [1, 0]}     # 40 narrower than its parent
class WidgetRect : public Component {
public:
    Vec2 size{0, 0};
    Vec2 anchor{0, 0};  ///< From -1 (left, bottom) to 1 (right, top) of the outer rectangle.
    Vec2 stretch{0, 0}; ///< The share of the outer rectangle's size that is added to `size`.
    COMPONENT(WidgetRect, Component, size, anchor, stretch)

    /// In the object's own coordinates.
    Rect rect() const;
    /// The object's rectangle, failing that the box around its picture, failing that its origin.
    static Rect of(const Object& object);

protected:
    virtual Vec2 extent() const { return size + stretch * outerSize(); }
    virtual void place();

    void whenStarted() override { place(); }
    void eachFrame() override { place(); }
    bool stepsWhileHeld() const override { return true; }
    void copyStateFrom(const Component& original) override;

private:
    Vec2 outerSize() const;

    Vec2 anchorShift{0, 0}; ///< The part of the object's position that comes from the anchor.
};
