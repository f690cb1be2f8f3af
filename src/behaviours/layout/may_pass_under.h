#pragma once

#include "engine/scene/component.h"

/// Says of a thing that it may pass under the controls, the HUD and the screen's edge, as a bird
/// crosses the sky: the child need not see it there. The game reads nothing of it; the checks of
/// the layout leave the thing and what hangs below it out.
class MayPassUnder : public Component {
public:
    /// Only the screen's edge, beyond which the way ahead of a scrolling course waits; the controls
    /// and the HUD must still keep clear of it.
    bool edgeOnly = false;
    COMPONENT(MayPassUnder, Component, edgeOnly)
};
