/*
 * Keeps materials and atlases by name, and builds sprites, buttons and rows of digits from them.
 * `getMaterial` and `getAtlas` look in their lists before loading, and both lists are emptied by
 * `Refresh` or by the reset of the game stage. A material leads to its atlas through the name of
 * its texture. The buttons and digits are all built on `createSprite`.
 */
#include "core/sprites/resource_manager.h"

#include "core/sprites/sprite_number.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/touch_object.h"
#include "engine/base/random.h"
#include "engine/base/resets.h"
#include "engine/physics/collider.h"

namespace {

std::unordered_map<std::string, Asset<Material>> matList;
std::unordered_map<std::string, Asset<TextureMapPlist>> atlasList;

/// Like the engine's, which loads them anew.
const Resets::Entry forgetLoaded(Resets::Stage::game, [] {
    matList.clear();
    atlasList.clear();
});

} // namespace

std::string frameName(const std::string& picName) {
    return picName.find(".png") == picName.npos ? picName + ".png" : picName;
}

const std::string& atlasNameOf(const Asset<Material>& material) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return material && material->texture ? material->texture->name() : none;
}

namespace ResourceManager {

Asset<Material> getMaterial(const std::string& matName) {
    if (const auto known = matList.find(matName); known != matList.end())
        return known->second;
    Asset<Material> material = Material::load(matName);
    // Filed under the material's own name and not the requested one. A failed load is not filed,
    // so the next request tries again.
    if (material)
        matList[material->name] = material;
    return material;
}

Asset<TextureMapPlist> getAtlas(const std::string& atlasName) {
    // This makes an empty entry for a new name, and the block below fills it through the
    // reference. An atlas that could not be read is kept too, and is not read again until the list
    // is emptied.
    Asset<TextureMapPlist>& atlas = atlasList[atlasName];
    if (!atlas) {
        atlas = std::make_shared<TextureMapPlist>();
        atlas->init(atlasName);
    }
    return atlas;
}

void Refresh() {
    matList.clear();
    atlasList.clear();
}

bool hasPicture(const Asset<Material>& mat, const std::string& picName) {
    // A null material answers false before any atlas is touched; otherwise the question may itself
    // load the atlas.
    return mat && getAtlas(atlasNameOf(mat))->getItem(frameName(picName));
}

Ref<Object> createSprite(const Asset<Material>& mat, const std::string& picName, std::string objName) {
    // The random number makes equal names rarer but does not rule them out, so the name is no
    // unique key.
    if (objName.empty())
        objName = fmt::format("SPR-{}-{}", picName, Random::integer(0, 1000));
    const Ref<Object> sprite = Object::create(std::move(objName));
    // The material is in place before the sprite component is added and its picture chosen.
    sprite->add<MeshRenderer>()->material = mat;
    sprite->add<SpriteTextureMap2D>()->setPictureName(frameName(picName));
    return sprite;
}

Ref<Object> createSprite(const std::string& matName, const std::string& picName, std::string objName) {
    return createSprite(getMaterial(matName), picName, std::move(objName));
}

Ref<Object> createButton(const std::string& matName, const std::string& picName, std::string onTapMessage) {
    const Ref<Object> button = createSprite(matName, picName);
    button->add<BoxCollider>();
    button->add<TouchObject>()->onTapMessage = std::move(onTapMessage);
    return button;
}

Ref<Object> createNumberSprExtra(int n, const std::string& prefix) {
    if (n < 0)
        return nullptr;
    Ref<Object> first;
    // The digits are made from the last to the first, each new one taking the row so far behind
    // it. For 42 the sprite of 2 comes first, then that of 4 with the 2 hung behind it, and the 4
    // is returned.
    for (const char digit : ObjBase::invertString(std::to_string(n))) {
        const Ref<Object> sprite = createSprite(SpriteNumber2D::material, prefix + digit);
        SpriteNumber2D::hangBehind(first, *sprite);
        first = sprite;
    }
    return first;
}

Ref<Object> createNumberSpr(int n) {
    return createNumberSprExtra(n, "num-");
}

Ref<Object> createNumberSpriteWhite(int n) {
    return createNumberSprExtra(n, "numWhite-");
}

Ref<Object> createNumberSpriteBrown(int n) {
    return createNumberSprExtra(n, "numBrown-");
}

Ref<SpriteNumber2D> createSpriteNumber2D(int n, const std::string& skinPrefix) {
    const Ref<SpriteNumber2D> number = Object::create("number")->add<SpriteNumber2D>();
    number->setPrefixName(skinPrefix);
    number->setValue(n);
    return number;
}

} // namespace ResourceManager
