#pragma once

#include "core/obj_base.h"

/// Fires every message as a trigger of the object's `Animator`, so that an onlooker answers the
/// game with a clip and then idles again.
class AnimatorOnMessage : public ObjBase {
public:
    COMPONENT(AnimatorOnMessage, ObjBase)

    void CatchMessage(const std::string& message) override;
};
