#pragma once

#include "engine/scene/component.h"

/// Keeps a thing that runs far ahead to the right in sight, such as a rival who has left the child
/// behind. It is drawn where its parent would put it until it comes within `easing` of its farthest
/// place, `clearance` short of the screen's right edge; from there on it follows ever more slowly
/// and never reaches that place, so that it still shows moving when the gap changes. Only the
/// picture is held back: whatever the game reads of the parent stays as it is.
///
/// The world's origin must stand at the centre of the screen.
class KeptInSight : public Component {
public:
    /// From the object's origin to the screen's right edge at the least, in scene units. It counts
    /// the controls at that edge and the reach of the object's own pictures.
    float clearance = 300;
    float easing = 120; ///< Scene units.
    COMPONENT(KeptInSight, Component, clearance, easing)

    /// The x at which a thing whose parent would put it at `free` is drawn, with `farthest` the x
    /// that it never passes.
    static float heldBack(float free, float farthest, float easing);

protected:
    void whenCreated() override;
    void whenStarted() override { place(); }
    void eachFrame() override { place(); }
    /// The rivals of a race run on through a pause.
    bool stepsWhileHeld() const override { return true; }

private:
    void place();

    Vec3 rest; ///< The local position that its parent gives it.
};
