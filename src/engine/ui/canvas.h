#pragma once

#include "engine/ui/widget_rect.h"

/// The rectangle of the whole screen, on which widgets are laid out. It follows the camera, and is
/// scaled so that `size` just fits the screen; one side is then longer than that.
///
/// Widgets are meshes like any other: the canvas keeps its depth, and what is nearer covers it.
class Canvas : public WidgetRect {
public:
    COMPONENT(Canvas, WidgetRect)

    Canvas() { size = {1024, 768}; }

    float pixelsPerUnit() const;

protected:
    Vec2 extent() const override;
    void place() override;
};
