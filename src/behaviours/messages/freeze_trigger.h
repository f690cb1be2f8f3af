#pragma once

#include "core/obj_base.h"

/// On a message, freezes what is below its object. The object's other components go on.
class ObjectFreeze : public ObjBase {
public:
    std::string messageToStart;
    COMPONENT(ObjectFreeze, ObjBase, messageToStart)

    void CatchMessage(const std::string& message) override;
};
