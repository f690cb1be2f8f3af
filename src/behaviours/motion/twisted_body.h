#pragma once

#include "core/touch_object.h"

/// A body that gets a counter-clockwise twist while a finger is on it.
class ObjectRigid : public TouchObject {
public:
    float delayAnimation = 0; ///< The least number of seconds between two twists.
    COMPONENT(ObjectRigid, TouchObject, delayAnimation)

protected:
    void onTouchAction() override;
    void Update_This() override;

private:
    float dTime = 0; ///< Seconds since the last twist, up to `delayAnimation`.
};
