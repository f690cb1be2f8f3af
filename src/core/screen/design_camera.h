#pragma once

#include "engine/scene/component.h"

/// Makes its object's camera show the design height, and as much width as the screen has.
class Camera2D : public Component {
public:
    COMPONENT(Camera2D, Component)

    // The design screen in scene units.
    static constexpr int targetWidth = 1024;
    static constexpr int targetHeight = 768;
    static int getTargetScreenWidth() { return targetWidth; }
    static int getTargetScreenHeight() { return targetHeight; }

    /// Half of the visible height.
    static float getViewSize() { return std::min(targetWidth, targetHeight) / 2.0f; }
    void SetUniform();

protected:
    void whenCreated() override { SetUniform(); }
    void eachFrame() override { SetUniform(); }
};
