#pragma once

#include "core/obj_base.h"

/// Makes a ball easy to follow, however hard it is hit: it falls gently, always rises to the same
/// height, and drifts sideways no faster than a child can walk. Its body should not use gravity.
class EvenBounce : public ObjBase {
public:
    float gravity = 400;    ///< Units per second squared.
    float topY = 200;       ///< In the world.
    float sidewaysMin = 50; ///< Units per second after a bounce, so that standing still does not win.
    float sidewaysMax = 150;
    COMPONENT(EvenBounce, ObjBase, gravity, topY, sidewaysMin, sidewaysMax)

protected:
    void eachFrame() override;
};
