#pragma once

// Components that place or size their object by the screen. Those that set a local position take
// the parent to stand at the centre of the screen.

#include "core/touch_object.h"

class Sprite2D;
class SpriteTextureMap2D;

/// Keeps its object on the top edge of the advertising banner, or of where that would be.
class ObjectUpperBanner : public ObjBase {
public:
    COMPONENT(ObjectUpperBanner, ObjBase)

protected:
    void whenStarted() override { place(); }
    void eachFrame() override { place(); }
    bool stepsWhileHeld() const override { return true; }

private:
    void place();

    // As last used.
    float bannerH = -1;    ///< In pixels.
    float cameraSize = -1; ///< Scene units per pixel.
};

/// Stretches its object's sprite to the screen, or else scales the object by as much as the screen
/// exceeds the design size.
class ObjectFitToScreen : public ObjBase {
public:
    bool fitX = true;
    bool fitY = true;
    bool proportional = false; ///< Gives both axes the fitted value; of two, the height's.
    COMPONENT(ObjectFitToScreen, ObjBase, fitX, fitY, proportional)

protected:
    void whenStarted() override;
    void eachFrame() override { onResize(); }
    bool stepsWhileHeld() const override { return true; }

private:
    void onResize();
    Vec2 fitted(Vec2 own, Vec2 full) const;
    /// The same for an atlas frame of that size, where a side of 0 is left 0.
    Vec2 fittedFrame(Vec2 frame, Vec2 full) const;

    Ref<Sprite2D> spr;
    Ref<SpriteTextureMap2D> sprTex;
    Vec3 scale; ///< At the start.
};

/// Puts its object on an edge of the screen, once.
class ObjectOnSide : public TouchObject {
public:
    enum class AlignX { NONE, LEFT, RIGHT };
    BOOST_DESCRIBE_NESTED_ENUM(AlignX, NONE, LEFT, RIGHT)
    enum class AlignY { NONE, BOTTOM, TOP };
    BOOST_DESCRIBE_NESTED_ENUM(AlignY, NONE, BOTTOM, TOP)

    AlignX alignX = AlignX::NONE;
    AlignY alignY = AlignY::NONE;
    COMPONENT(ObjectOnSide, TouchObject, alignX, alignY)

protected:
    void whenStarted() override;
};

/// Keeps a control at a distance from edges of the screen, whatever becomes of the window. When
/// the advertising banner shows, the controls at the bottom rise together, as far as the lowest of
/// them needs to clear it: those that stand above the banner already stay, and a column of them
/// keeps its spacing.
class ScreenAnchor : public ObjBase {
public:
    ObjectOnSide::AlignX alignX = ObjectOnSide::AlignX::NONE;
    ObjectOnSide::AlignY alignY = ObjectOnSide::AlignY::NONE;
    Vec2 offset; ///< Inwards from those edges, in scene units.
    COMPONENT(ScreenAnchor, ObjBase, alignX, alignY, offset)

protected:
    void whenCreated() override { place(); }
    void whenStarted() override;
    void eachFrame() override { place(); }
    bool stepsWhileHeld() const override { return true; }

private:
    void place();
    /// From the bottom edge up to its lowest picture, before it is lifted; in scene units.
    float room() const;
    /// How far the banner lifts the controls at the bottom, in scene units.
    static float liftOverBanner();

    float reach = 0; ///< From the origin down to its lowest picture, as it starts; scene units.
};

/// Brings an object that has left the screen back in at the opposite edge. It also puts it at depth 0.
class ObjectOnScreen : public ObjBase {
public:
    float dx = 0, dy = 0; ///< How far past an edge it may go.
    COMPONENT(ObjectOnScreen, ObjBase, dx, dy)

protected:
    void eachFrame() override;
};
