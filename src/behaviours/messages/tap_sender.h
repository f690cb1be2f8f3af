#pragma once

#include "core/touch_object.h"

/// Sends another message at each tap. The tap after the last switches the object's collider off.
class ObjectMessageSender : public TouchObject {
public:
    std::vector<std::string> onTapMessageSet; ///< Without any, every tap sends `onTapMessage`.
    COMPONENT(ObjectMessageSender, TouchObject, onTapMessageSet)

protected:
    void whenCreated() override;
    void onTapAction() override;

private:
    std::size_t count = 0;
};
