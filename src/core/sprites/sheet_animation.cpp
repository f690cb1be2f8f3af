/*
 * Plays a sheet by moving the sprite's texture rectangle, each frame being placed relative to the
 * rectangle that the sprite had at the start.
 */
#include "core/sprites/sheet_animation.h"

#include "core/sprites/sprite_2d.h"

REGISTER_COMPONENT(AnimationCaders);

void AnimationCaders::whenStarted() {
    Log::debug("Animation start!");
    spr = object().get<Sprite2D>();
    if (!spr) {
        Log::warning("no sprite2D!");
        return;
    }
    firstTexCoords = spr->TextureCoords();
    Log::debug("{}", object().name());
}

void AnimationCaders::eachFrame() {
    if (!spr)
        return;
    spr->TextureCoords(frameRect(floorToInt(currFloat)));
    spr->UpdateMesh();
    currFloat += deltaTime() * speed;
    // Starts again at exactly 0, dropping any overshoot.
    if (currFloat >= cadersNumber)
        currFloat = 0;
}

Rect AnimationCaders::frameRect(int n) const {
    // With a sheet 512 wide, a size of 100 by 100 and padding 2, a row holds 5 frames, and frame 7
    // lies in row 1, column 2, at an offset of 204, 102.
    const int perRow = spr->size.x > 0 ? floorToInt(texSize.x / spr->size.x) : 0;
    const int row = perRow > 0 ? n / perRow : 0;
    const Vec2 offset = (spr->size + Vec2(cadersPadding)) * Vec2(n - perRow * row, row);
    return {firstTexCoords.x + offset.x, firstTexCoords.y + offset.y, firstTexCoords.width,
            firstTexCoords.height};
}
