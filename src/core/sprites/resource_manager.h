#pragma once

#include "core/sprites/atlas.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

#include <string>

class SpriteNumber2D;

/// Materials and atlases by name, kept for the run, and the making of sprites from them.
/// What it makes stands at the origin, at the top of the tree.
namespace ResourceManager {

/// Null when there is no such material.
Asset<Material> getMaterial(const std::string& matName);
/// Never null: an atlas whose description cannot be read has no frames.
Asset<TextureMapPlist> getAtlas(const std::string& atlasName);
/// Forgets both.
void Refresh();
/// Whether the material's atlas has that picture, whose name may lack its ".png".
bool hasPicture(const Asset<Material>& mat, const std::string& picName);

/// `picName` may lack its ".png". Without `objName` the object is named after the picture.
Ref<Object> createSprite(const Asset<Material>& mat, const std::string& picName, std::string objName = "");
Ref<Object> createSprite(const std::string& matName, const std::string& picName, std::string objName = "");
Ref<Object> createButton(const std::string& matName, const std::string& picName, std::string onTapMessage);

/// The first digit, with the others hanging to its right; empty for a negative number.
/// The digits are the frames of "interface" whose names begin with `prefix`.
Ref<Object> createNumberSprExtra(int n, const std::string& prefix);
Ref<Object> createNumberSpr(int n);
Ref<Object> createNumberSpriteWhite(int n);
Ref<Object> createNumberSpriteBrown(int n);
Ref<SpriteNumber2D> createSpriteNumber2D(int n, const std::string& skinPrefix);

} // namespace ResourceManager

/// The name with ".png" at its end, unless it has that already.
std::string frameName(const std::string& picName);
/// An atlas is named like the texture that it describes. Empty without a texture.
const std::string& atlasNameOf(const Asset<Material>& material);
