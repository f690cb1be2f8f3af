#pragma once

#include "engine/scene/component.h"

/// Widgets answer to input only while one of these runs.
class EventSystem : public Component {
public:
    COMPONENT(EventSystem, Component)
};
