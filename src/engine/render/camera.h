#pragma once

#include "engine/scene/component.h"

/// An orthographic view along its object's +z, over the whole screen. What lies behind it is not
/// drawn. Screen points are pixels from the lower left corner.
class Camera final : public Component {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    struct Ray {
        Vec3 origin;
        Vec3 direction; ///< Of length 1.
    };

    float orthographicSize = 384; ///< Half the visible height, in scene units.
    Color background{0, 0, 0, 1};
    COMPONENT(Camera, Component, orthographicSize, background)

    /// The running camera whose object has `mainTag`, or empty.
    static Ref<Camera> main();
    /// The camera that the scene is drawn through: the main one, failing that any that runs.
    static Ref<Camera> current();

    float unitsPerPixel() const;
    /// The visible width and height in scene units.
    Vec2 viewSize() const;

    /// The scene point under a screen point, `depth` units in front of the camera.
    Vec3 screenToWorld(Vec2 point, float depth = 0) const;
    /// The screen point, with the distance in front of the camera as z.
    Vec3 worldToScreen(Vec3 point) const;
    /// The same with x and y from 0 to 1 across the screen.
    Vec3 worldToViewport(Vec3 point) const;
    Ray rayThrough(Vec2 screenPoint) const;
    /// What `worldToScreen` applies.
    Mat4 screenMatrix() const;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
};
