#pragma once

#include "core/obj_base.h"

/// A body that falls and spins in the plane of the screen, and goes when it is far out or old.
class ExplosionPiece : public ObjBase {
public:
    float lifeTime = 1e7f; ///< Seconds.
    COMPONENT(ExplosionPiece, ObjBase, lifeTime)

    void setLifeTime(float time) { lifeTime = time; }

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    float dTime = 0; ///< Seconds lived.
};
