#pragma once

#include "core/obj_base.h"

/// Drives the object's clip by the object's own motion, as a wheel turns with its cart.
class ObjectAnimatorOnMove : public ObjBase {
public:
    Vec3 rate{1, 1, 1}; ///< Seconds of the clip for each unit moved along an axis.
    COMPONENT(ObjectAnimatorOnMove, ObjBase, rate)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    Ref<ClipPlayer> anime;
    Vec3 lastPos;
    float lastTime = -1;
};
