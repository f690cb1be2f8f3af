#pragma once

#include "engine/scene/component.h"

/// Mirrors a puppet that is drawn facing right, so that it looks the way it last moved.
class FacesTravel : public Component {
public:
    COMPONENT(FacesTravel, Component)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    float lastX = 0;
};
