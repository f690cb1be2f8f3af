#pragma once

#include "core/obj_base.h"

class Sprite2D;
class SpriteTextureMap2D;

/// Keeps its object's sprite, of either kind, as large as the screen.
class Sprite2DFullScreen : public ObjBase {
public:
    COMPONENT(Sprite2DFullScreen, ObjBase)

protected:
    void whenStarted() override;
    void eachFrame() override { fit(); }
    bool stepsWhileHeld() const override { return true; }

private:
    void fit();

    Ref<Sprite2D> spr2D;
    Ref<SpriteTextureMap2D> sprTex;
};
