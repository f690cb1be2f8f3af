/*
 * Gives whichever sprites the object has the size of the screen, at the start and on each frame,
 * and skips `setSize` while the size already matches.
 */
#include "core/sprites/full_screen_sprite.h"

#include "core/sprites/sprite_2d.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/touch_object.h"

REGISTER_COMPONENT(Sprite2DFullScreen);

void Sprite2DFullScreen::whenStarted() {
    spr2D = object().get<Sprite2D>();
    sprTex = object().get<SpriteTextureMap2D>();
    fit();
}

void Sprite2DFullScreen::fit() {
    const Vec2 full = TouchObject::screenSize();
    if (spr2D && spr2D->size != full)
        spr2D->setSize(full.x, full.y);
    if (sprTex && sprTex->size * sprTex->scale != full)
        sprTex->setSize(full.x, full.y);
}
