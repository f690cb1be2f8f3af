/*
 * Places and sizes objects by the screen, measured from its centre. `ObjectOnSide` does so once at
 * its start; the others repeat it each frame, because the window and the banner can change at any
 * time, and several of them skip the write when nothing differs. `ObjectOnSide` and `ScreenAnchor`
 * share `putAtEdges`, and the anchors at the bottom also depend on one another through
 * `liftOverBanner`.
 */
#include "behaviours/layout/screen_anchors.h"

#include "core/screen/design_camera.h"
#include "core/sprites/sprite_2d.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/platform/screen.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "services/ads/banner.h"

REGISTER_COMPONENT(ObjectUpperBanner);
REGISTER_COMPONENT(ObjectFitToScreen);
REGISTER_COMPONENT(ObjectOnSide);
REGISTER_COMPONENT(ScreenAnchor);
REGISTER_COMPONENT(ObjectOnScreen);

namespace {

using AlignX = ObjectOnSide::AlignX;
using AlignY = ObjectOnSide::AlignY;

/// `inset` is measured from the chosen edges towards the centre.
void putAtEdges(Object& object, AlignX alignX, AlignY alignY, Vec2 inset) {
    // On a screen 1000 wide, an inset of 80 puts the object at x = 420 on the right and at -420 on
    // the left. An axis set to `NONE` keeps its place.
    const Vec2 reach = TouchObject::screenSize() / 2.0f - inset;
    Vec3 place = object.localPosition();
    if (alignX != AlignX::NONE)
        place.x = alignX == AlignX::RIGHT ? reach.x : -reach.x;
    if (alignY != AlignY::NONE)
        place.y = alignY == AlignY::TOP ? reach.y : -reach.y;
    // This runs each frame for anchors, and setting even the same place would count as a move.
    if (place != object.localPosition())
        object.setLocalPosition(place);
}

float wrapped(float place, float halfScreen, float margin) {
    // The entry lies a little inside the limit, or the object would be sent straight back on the
    // next frame. With a half screen of 500 and a margin of 100, one that gets to -600 comes in at
    // 590, short of the 600 that would return it.
    const float entry = halfScreen + 0.9f * margin;
    if (place <= -halfScreen - margin)
        return entry;
    return place >= halfScreen + margin ? -entry : place;
}

} // namespace

void ObjectUpperBanner::place() {
    const float height = BANNER::getSize().y;
    const float rate = TouchObject::getRate();
    // The fields start at -1, which no real size equals, so the first call goes through.
    if (height == bannerH && rate == cameraSize)
        return;
    bannerH = height;
    cameraSize = rate;
    // The argument is in pixels up from the centre: a banner of 150 on a screen 2000 high gives
    // 150 - 1000 = -850.
    object().setLocalY(TouchObject::screenToWorldY(height - Screen::height() / 2));
}

void ObjectFitToScreen::whenStarted() {
    spr = object().get<Sprite2D>();
    sprTex = object().get<SpriteTextureMap2D>();
    scale = object().localScale();
    onResize();
}

// A `Sprite2D` goes before a `SpriteTextureMap2D`, and the object's scale is touched only when it
// has neither. The scale is built from the one at the start, so repeated calls do not multiply it.
void ObjectFitToScreen::onResize() {
    const Vec2 screen = TouchObject::screenSize();
    if (spr) {
        if (const Vec2 size = fitted(spr->size, screen); size != spr->size)
            spr->setSize(size.x, size.y);
    } else if (sprTex) {
        if (const Vec2 size = fittedFrame(sprTex->size, screen); size != sprTex->size * sprTex->scale)
            sprTex->setSize(size.x, size.y);
    } else {
        const Vec2 design(Camera2D::targetWidth, Camera2D::targetHeight);
        object().setLocalScale(scale * Vec3(fitted(Vec2(1), screen / design), 1));
    }
}

// For a screen 1.5 times the design width and of the design height, both fits give {1.5, 1}. With
// `proportional` they give {1, 1}, and with `fitX` alone {1.5, 1.5}.
Vec2 ObjectFitToScreen::fitted(Vec2 own, Vec2 full) const {
    if (proportional && (fitX || fitY))
        return Vec2(fitY ? full.y : full.x);
    return {fitX ? full.x : own.x, fitY ? full.y : own.y};
}

Vec2 ObjectFitToScreen::fittedFrame(Vec2 frame, Vec2 full) const {
    // A side that the frame lacks stays empty.
    if (frame.x != 0 && fitX) {
        frame.x = full.x;
        if (proportional)
            frame.y = frame.x;
    }
    // Coming second, the height wins when both sides are fitted in proportion: a frame of 100 by
    // 50 on a screen of 1000 by 600 becomes 1000 by 1000 above and 600 by 600 here.
    if (frame.y != 0 && fitY) {
        frame.y = full.y;
        if (proportional)
            frame.x = frame.y;
    }
    return frame;
}

void ObjectOnSide::whenStarted() {
    putAtEdges(object(), alignX, alignY, {0, 0});
}

void ScreenAnchor::whenStarted() {
    // `place` has already run at creation with a reach of 0, so it must run again once the reach
    // is known. Being relative to the origin, the reach stays right when the control is lifted.
    // Pictures wholly above the origin count as 0.
    if (const auto box = shownBox(object(), true))
        reach = std::max(0.0f, object().position().y - box->y);
    place();
}

float ScreenAnchor::room() const {
    return offset.y - reach;
}

/// Measured over every control at the bottom, so that they rise together. Only while the banner
/// shows, which is seldom, so the search over the scene is no cost of the ordinary frame.
float ScreenAnchor::liftOverBanner() {
    const float banner = BANNER::heightInScene();
    if (banner <= 0)
        return 0;
    float lift = 0;
    // With a banner of 100 and rooms of 20 and 130, the lifts asked for are 80 and -30, so both
    // rise by 80. `room` reads the offset and not the current place, so a lift already made does
    // not alter the next result.
    for (const Ref<ScreenAnchor>& anchor : Scene::findAll<ScreenAnchor>())
        if (anchor->alignY == AlignY::BOTTOM)
            lift = std::max(lift, banner - anchor->room());
    // What reaches below the screen's edge by design rises by the banner's height, no further.
    return std::min(lift, banner);
}

void ScreenAnchor::place() {
    const float lift = alignY == AlignY::BOTTOM ? liftOverBanner() : 0;
    putAtEdges(object(), alignX, alignY, offset + Vec2(0, lift));
}

void ObjectOnScreen::eachFrame() {
    if (frozen)
        return;
    const Vec2 half = TouchObject::screenSize() / 2.0f;
    const Vec3 place = object().position();
    object().setPosition({wrapped(place.x, half.x, dx), wrapped(place.y, half.y, dy), 0});
}
