#pragma once

#include "core/touch_object.h"

/// A touchable object that answers each tap with another of its sounds, the first one first.
class TouchObjectExtended : public TouchObject {
public:
    std::vector<Sound> audioActions;
    bool random = false; ///< False takes them in turn.
    COMPONENT(TouchObjectExtended, TouchObject, audioActions, random)

protected:
    void onTapAction() override;

private:
    int n = 0;      ///< The sound of the next tap.
    int lastN = -1; ///< What was chosen at the tap before.
    int count = 0;  ///< Repeats since one was last refused.
};
