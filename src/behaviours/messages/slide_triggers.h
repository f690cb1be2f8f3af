#pragma once

#include "core/touch_object.h"

/// Reports in every frame in which a finger, anywhere on the screen, is far enough from where it
/// went down.
class ObjectOnSlideAction : public ObjBase {
public:
    std::string onSlideMessage;
    Vec2 slideSize{100, 0}; ///< Scene units either way along x or y; 0 leaves that axis out.
    bool onSlideDestroy = false;
    COMPONENT(ObjectOnSlideAction, ObjBase, onSlideMessage, slideSize, onSlideDestroy)

    Action onSlideAction; ///< After the message.

protected:
    void eachFrame() override;

private:
    Vec2 startPos = NULL_VECTOR2;
};

/// Sends a message when a finger, anywhere on the screen, has slid in one direction. Each frame adds
/// the finger's whole distance from its starting point, so holding a short slide completes it too.
class ObjectOnSlideMessage : public TouchObject {
public:
    std::string onSlideMessage;
    float toActionLength = 100; ///< Scene units.
    float slideDirection = 0;   ///< Degrees counter-clockwise from +x.
    bool activateOnce = true;
    COMPONENT(ObjectOnSlideMessage, TouchObject, onSlideMessage, toActionLength, slideDirection, activateOnce)

protected:
    void Update_This() override;

private:
    bool pointsTheRightWay(Vec2 slide) const;

    Vec2 firstTouchPos = NULL_VECTOR2;
    float dslide = 0; ///< Gathered so far.
};
