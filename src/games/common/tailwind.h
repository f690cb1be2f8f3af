#pragma once

#include "engine/scene/component.h"

/// Blows the object's `Body` along for as long as that is awake.
class Tailwind : public Component {
public:
    Vec3 acceleration; ///< Scene units per square second. Divided by the drag, it gives the top speed.
    COMPONENT(Tailwind, Component, acceleration)

protected:
    void eachFrame() override;
};
