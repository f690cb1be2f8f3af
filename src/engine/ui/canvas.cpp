/*
 * Scales by the tighter side, so a 2048 by 768 screen with the default size gives fits of 2 and 1,
 * a scale of 1 and an extent of 2048 by 768.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(Canvas);

float Canvas::pixelsPerUnit() const {
    const Vec2 fit = Screen::size() / size;
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::extent() const {
    return Screen::size() / pixelsPerUnit();
}

void Canvas::place() {
    const Ref<Camera> camera = Camera::current();
    if (!camera)
        return;
    const float scale = pixelsPerUnit() * camera->unitsPerPixel();
    object().setLocalScale({scale, scale, 1});
    object().setPosition({Vec2(camera->object().position()), object().position().z});
}
