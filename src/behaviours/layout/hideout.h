#pragma once

#include "engine/scene/component.h"

/// Says of a bush, a heap or a curtain that it hides on purpose what the child is to find behind
/// it. The game reads nothing of it; the checks of the layout let it hide what lies behind it.
class Hideout : public Component {
public:
    COMPONENT(Hideout, Component)
};
