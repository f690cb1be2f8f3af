#pragma once

#include "core/touch_object.h"

/// Opens, once, at a stroke that starts on it and goes far enough in the right direction.
class ObjectDoor : public TouchObject {
public:
    std::string onSlideMessage;
    float toActionLength = 100; ///< Scene units.
    float slideDirection = 0;   ///< Degrees counter-clockwise from +x.
    Vec3 scaleTo{1, 1, 1};      ///< The scale of the open door.
    float openTime = 1;
    Sound audioOpen; ///< A tap sound, if there is one, is played here instead of at taps.
    COMPONENT(ObjectDoor, TouchObject, onSlideMessage, toActionLength, slideDirection, scaleTo, openTime,
              audioOpen)

protected:
    void whenStarted() override;
    void onTouchAction() override;
    void onGlobalSlideAction(Vec2 delta) override;
    void Update_This() override;

private:
    bool pointsTheRightWay(Vec2 stroke) const;

    Vec2 firstTouchPos;
    bool isDrug = false; ///< A stroke is under way.
};
