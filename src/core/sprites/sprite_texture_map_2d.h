#pragma once

#include "core/sprites/atlas.h"
#include "core/sprites/quad_sprite.h"

/// Shows one frame of the atlas that is named like its material's texture. The frame sets `size`,
/// `zero` and `textureCoords`. A scene file writes it as `sprite: ATLAS/NAME`.
class SpriteTextureMap2D : public QuadSprite, public PictureHolder {
public:
    static constexpr std::string_view noPicture = "none";

    std::string pictureName{noPicture}; ///< With its extension: "star-full.png".
    Vec2 zeroOffset;                    ///< Added to `zero`.
    Vec2 scale{1, 1};                   ///< Of the quad, not of the object.
    COMPONENT(SpriteTextureMap2D, QuadSprite, pictureName, zeroOffset, scale)

    /// An empty name changes nothing on the screen.
    void setPictureName(const std::string& str);
    const std::string& getPictureName() const { return pictureName; }
    const std::string& PictureName() const { return pictureName; }
    /// Drops the old quad first, if it shows a name that `setPictureName` never applied.
    void PictureName(const std::string& str);

    /// A frame that is missing is reported once, and looked for again in every frame.
    void rebuild();
    void Redraw() override { rebuild(); }
    /// Shrinks the quad to nothing.
    void initEmpty();
    /// Sets `scale` so that the quad has that size; `getSize` stays the frame's.
    void setSize(float w, float h);

    const Asset<TextureMapPlist>& getTexMap() const { return texMap; }
    const std::optional<TextureMapItem>& getMapItem() const { return mapItem; }
    Vec2 getSourceSize() const { return mapItem ? mapItem->spriteSourceSize : Vec2(0); }
    Vec2 getOffset() const { return mapItem ? mapItem->spriteOffset : Vec2(0); }

    /// Puts the pivot at the centre of the untrimmed picture.
    void setZero() { Zero(size / 2.0f - getOffset()); }
    Vec2 getZeroOffset() const { return zeroOffset; }
    void setZeroOffset(Vec2 share) { zeroOffset = share; }
    /// In scene units.
    Vec2 ZeroOffset() const { return zeroOffset * size; }
    void ZeroOffset(Vec2 units) { setShareOfSize(zeroOffset, units); }

    void setAlpha(float a) { renderer().setAlpha(a); }
    float getAlpha() const { return renderer().alpha(); }

    std::string shownPicture() const override { return pictureName; }
    void showPicture(const std::string& name) override;

protected:
    void eachFrame() override;

private:
    void buildQuad();
    void reportMissingFrame() const;

    Asset<TextureMapPlist> texMap;
    std::optional<TextureMapItem> mapItem;
    std::string lastPictureName;
};
