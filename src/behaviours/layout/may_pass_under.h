#pragma once

#include "engine/scene/component.h"

/// Says of a thing that it may pass under the controls, the HUD and the screen's edge, as a bird
/// crosses the sky: the child need not see it there. The game reads nothing of it; the checks of
/// the layout leave the thing and what hangs below it out.
class MayPassUnder : public Component {
public:
    COMPONENT(MayPassUnder, Component)
};
