#include "core/touch/mouse_pointer.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(MousePointer);

void MousePointer::onGlobalTouchAction() {
    if (isBusy() || isTouched)
        return;
    Log::debug("{} tap", object().name());
    if (!anime)
        anime = object().get<Animator>();
    if (!anime)
        return;
    anime->fire("tap");
    isTouched = true;
    busyTime = now() + busyDT;
}

void MousePointer::Update_This() {
    if (isBusy()) {
        isTouched = isTouched || isGlobalTouch();
        return;
    }
    isTouched = isTouched && isGlobalTouch();
    followMouse();
}

void MousePointer::followMouse() {
    const Ref<Camera> camera = Camera::main();
    const float depth = camera ? camera->object().position().z + dz : object().position().z;
    object().setPosition({screenToWorld2(Input::mousePosition()), depth});
}
