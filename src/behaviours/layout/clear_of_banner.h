#pragma once

#include "engine/scene/component.h"

/// Lifts a control no further than it takes to clear the advertising banner. It suits a control
/// that is part of a picture, where a `ScreenAnchor` would move it by the banner's whole height.
/// The parent must stand at the centre of the screen.
class ClearOfBanner : public Component {
public:
    float reach = 58; ///< From the object's origin down to its lower edge, in scene units.
    COMPONENT(ClearOfBanner, Component, reach)

protected:
    void whenCreated() override;
    void whenStarted() override { place(); }
    void eachFrame() override { place(); }
    bool stepsWhileHeld() const override { return true; }

private:
    void place();

    float restY = 0;
};
