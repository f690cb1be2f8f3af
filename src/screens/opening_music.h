#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

/// One tune for all the screens that come before the game, which have no sound manager yet. It stands
/// on a top-level object, outlives their loads, and goes when the manager takes over.
class OpeningMusic : public Component {
public:
    Sound tune;
    COMPONENT(OpeningMusic, Component, tune)

protected:
    void whenStarted() override;
    void eachFrame() override;
};
