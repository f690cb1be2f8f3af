/*
 * Sets the camera's half height to min(1024, 768) / 2 = 384, adding a camera if needed.
 */
#include "core/screen/design_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(Camera2D);

void Camera2D::SetUniform() {
    object().getOrAdd<Camera>()->orthographicSize = getViewSize();
}
