#pragma once

#include "core/obj_base.h"

/// Answers a press at once, where a tap has to wait for the release: the object sounds, and swells
/// for as long as it is touched. It stands beside a `TouchObject` of any kind.
class PressFeedback : public ObjBase {
public:
    Sound sound;
    /// Above 1, the rim shows around the finger, and the collider does not slip from under it.
    float pressedScale = 1.12f;
    COMPONENT(PressFeedback, ObjBase, sound, pressedScale)

protected:
    void eachFrame() override;
    /// A button that opens a card must still sink back.
    bool stepsWhileHeld() const override { return true; }
    void whenDisabled() override;

private:
    bool isPressed() const;
    void setSwell(float newSwell);

    bool wasPressed = false;
    float swell = 0; ///< 0 at rest, 1 when pressed.
    Vec3 restScale;
    std::optional<Vec3> shownScale; ///< As last set here; any other is someone else's doing.
};
