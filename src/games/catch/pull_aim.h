#pragma once

#include "engine/scene/object.h"

#include <string>
#include <vector>

/// Aiming as with a catapult: a finger presses anywhere and draws back, a row of dots shows the
/// flight in the opposite direction, and letting go shoots.
class PullAim {
public:
    /// What the finger has done in this frame.
    enum class Gesture {
        none,
        pressed,
        slack, ///< Still too near to where it pressed.
        pulled,
        released,
    };

    struct Settings {
        std::string traceItem; ///< The template of one dot.
        int traceItemCount = 0;
        float catapultRadius = 1;
        float catapultMaxSpeed = 0;
        float g = 1;
    };

    /// The dots will hang below `dotParent`.
    void begin(Ref<Object> dotParent, Settings chosen);

    /// Call once a frame. The flight would start at `origin` and end at the height `floorY`, both in
    /// the world.
    Gesture follow(Vec3 origin, float floorY);
    /// The share of the full pull.
    float rate() const { return pullRate; }
    /// The velocity of the last pull, once. Zero when the finger was let go without a pull.
    Vec3 takeVelocity() { return std::exchange(throwVelocity, {}); }
    /// Forgets the present pull.
    void cancel();

private:
    static constexpr float deadZone = 50;

    void redrawTrace(Vec3 origin, float floorY);
    void clearTrace();

    Settings settings;
    Ref<Object> parent;
    std::vector<Ref<Object>> trace;
    Vec3 dotScale; ///< The template's own.
    bool isTouched = false;
    Vec2 startTouchPos;
    Vec3 throwVelocity;
    float pullRate = 0;
};
