/*
 * Lists the enabled cameras, picks from them the one to draw through, and converts between screen
 * pixels and scene units at a scale that `unitsPerPixel` derives from the screen's height.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/scene/object.h"

#include <glm/ext/matrix_transform.hpp>

REGISTER_COMPONENT(Camera);

namespace {

std::vector<Camera*> runningCameras; ///< Oldest first.

} // namespace

Ref<Camera> Camera::main() {
    for (Camera* camera : runningCameras)
        if (camera->object().tag() == mainTag)
            return camera;
    return nullptr;
}

Ref<Camera> Camera::current() {
    const Ref<Camera> tagged = main();
    // With no camera running, `tagged` is empty and returned as such, so `front` is never called
    // on an empty list.
    return tagged || runningCameras.empty() ? tagged : runningCameras.front();
}

float Camera::unitsPerPixel() const {
    // A half height of 384 on a screen 768 pixels high gives 2 * 384 / 768 = 1.
    return 2 * orthographicSize / Screen::size().y;
}

Vec2 Camera::viewSize() const {
    return Screen::size() * unitsPerPixel();
}

Vec3 Camera::screenToWorld(Vec2 point, float depth) const {
    const Vec2 fromCentre = (point - Screen::size() / 2.0f) * unitsPerPixel();
    return object().position() + object().rotation() * Vec3(fromCentre, depth);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return screenMatrix() * glm::vec4(point, 1);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    return worldToScreen(point) / Vec3(Screen::size(), 1);
}

Camera::Ray Camera::rayThrough(Vec2 screenPoint) const {
    return {screenToWorld(screenPoint), object().rotation() * Vec3{0, 0, 1}};
}

Mat4 Camera::screenMatrix() const {
    const Mat4 centred = glm::translate(Mat4(1), Vec3(Screen::size() / 2.0f, 0));
    const Mat4 inPixels = glm::scale(centred, Vec3(Vec2(1 / unitsPerPixel()), 1));
    // Applied right to left: move, turn back, scale, centre. The conjugate undoes a rotation only
    // while its quaternion has length 1.
    return glm::translate(inPixels * glm::mat4_cast(glm::conjugate(object().rotation())),
                          -object().position());
}

void Camera::whenEnabled() {
    runningCameras.push_back(this);
}

void Camera::whenDisabled() {
    std::erase(runningCameras, this);
}
