#pragma once

#include "engine/scene/object.h"

/// Swells a little, over and over, while nothing has been put on it: a thing that asks to be tapped,
/// until the game hangs its mark (a child named `markName`) on it.
class BeckonUntilMarked : public Component {
public:
    std::string markName = "mark";
    float swell = 0.1f;  ///< The largest growth, as a share of the size at rest.
    float period = 1.2f; ///< Seconds from one swell to the next.
    COMPONENT(BeckonUntilMarked, Component, markName, swell, period)

protected:
    void whenStarted() override { restScale = object().localScale(); }
    void eachFrame() override;

private:
    Vec3 restScale{1};
};
