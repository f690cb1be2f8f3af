#pragma once

#include "core/obj_base.h"

/// Steers its object sideways during play, towards a finger anywhere on the water or by the arrow keys,
/// and leans it into the turn.
class Helm : public ObjBase {
public:
    float reach = 370;        ///< How far it may go from the middle of the screen.
    float speed = 900;        ///< The most scene units a second.
    float lean = 7;           ///< Degrees at that speed.
    float highestTouch = 230; ///< A finger above this y is busy with the HUD.
    Sound sound;              ///< At each new touch.
    COMPONENT(Helm, ObjBase, reach, speed, lean, highestTouch, sound)

protected:
    void whenStarted() override { goal = object().position().x; }
    void eachFrame() override;

private:
    void readInput();

    float goal = 0;
    bool wasTouched = false;
};
