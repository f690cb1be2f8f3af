#pragma once

#include "core/touch_object.h"

/// Makes its object and that object's direct children untouchable, and touchable again.
class ObjectBlocker : public TouchObject {
public:
    bool blockOnAwake = false;
    bool blockOnTap = false;
    std::string messageToBlock;
    std::string messageToUnblock;
    COMPONENT(ObjectBlocker, TouchObject, blockOnAwake, blockOnTap, messageToBlock, messageToUnblock)

    static void setCollider(const Object& obj, bool enabled);
    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override;
};
