#pragma once

#include "core/sprites/quad_sprite.h"

/// Shows the whole texture of its material, or a rectangle of it, at any size.
class Sprite2D : public QuadSprite {
public:
    COMPONENT(Sprite2D, QuadSprite)

    void Redraw() override;
    void InitializeMesh() { Redraw(); }
    /// Moves the corners and leaves the picture on them as it is.
    void setSize(float w, float h);

    // These leave the quad as it is until the next redraw.
    Vec2 Size() const { return size; }
    void Size(Vec2 newSize) { size = newSize; }
    Rect TextureCoords() const { return NonNormalizedTextureCoords(); }
    void TextureCoords(Rect pixels) { setTextureCoords(pixels); }

    void setAlfa(float a) { renderer().setAlpha(a); }
    float getAlfa() const { return renderer().alpha(); }
};
