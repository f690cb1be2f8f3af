/*
 * Finds a named frame in the atlas that belongs to the renderer's material and builds a quad from
 * it. `setPictureName` stores the name and rebuilds only when it differs from the last one
 * applied. A failed lookup leaves an empty quad, and `eachFrame` tries again until the frame turns
 * up. The scene shorthand checks the atlas and the picture while it expands.
 */
#include "core/sprites/sprite_texture_map_2d.h"

#include "core/content_faults.h"
#include "core/sprites/resource_manager.h"
#include "engine/scene/templates.h"

REGISTER_COMPONENT(SpriteTextureMap2D);

namespace {

const Templates::Shorthand spriteShorthand("sprite", [](const Data& value) {
    const std::string& path = value.text();
    const auto slash = path.find('/');
    if (slash == path.npos)
        value.fail(fmt::format("'{}' is not of the form ATLAS/NAME", path));
    const std::string atlas = path.substr(0, slash);
    const std::string frame = frameName(path.substr(slash + 1));
    const Asset<Material> material = ResourceManager::getMaterial(atlas);
    if (!material)
        value.fail(fmt::format("there is no atlas '{}'", atlas));
    if (!ResourceManager::getAtlas(atlasNameOf(material))->getItem(frame))
        value.fail(fmt::format("there is no picture '{}'", path));
    return value.makeMap({{"MeshFilter", value.makeMap({})},
                          {"MeshRenderer", value.makeMap({{"material", value.makeScalar(atlas)}})},
                          {"SpriteTextureMap2D", value.makeMap({{"pictureName", value.makeScalar(frame)}})}});
});

} // namespace

void SpriteTextureMap2D::setPictureName(const std::string& str) {
    pictureName = str;
    if (str.empty() || str == lastPictureName)
        return;
    lastPictureName = str;
    rebuild();
}

void SpriteTextureMap2D::PictureName(const std::string& str) {
    // The field can be filled without a rebuild. With "b" put there over an applied "a", a call
    // with "a" would return early in `setPictureName` and leave the cleared mesh, unless the last
    // name were forgotten too.
    if (!pictureName.empty() && pictureName != lastPictureName) {
        filter().mesh.clear();
        lastPictureName.clear();
    }
    setPictureName(str);
}

void SpriteTextureMap2D::showPicture(const std::string& name) {
    setPictureName(name == noPicture ? name : frameName(name));
}

void SpriteTextureMap2D::rebuild() {
    const std::string& atlasName = atlasNameOf(renderer().material);
    if (!texMap || texMap->getPlistFileName() != atlasName)
        texMap = ResourceManager::getAtlas(atlasName);
    mapItem = texMap->getItem(pictureName);
    if (!mapItem) {
        reportMissingFrame();
        initEmpty();
        return;
    }
    setTextureCoords(mapItem->textureRect);
    // The order matters: `setZero` reads this size, and the quad reads the pivot. A size of {40,
    // 20} with a frame offset of {4, 0} asks for a pivot of {16, 10}.
    size = mapItem->spriteSize;
    setZero();
    buildQuad();
}

void SpriteTextureMap2D::initEmpty() {
    size = {0, 0};
    buildQuad();
}

void SpriteTextureMap2D::setSize(float w, float h) {
    setShareOfSize(scale, {w, h});
    rebuild();
}

void SpriteTextureMap2D::eachFrame() {
    if (!mapItem && !pictureName.empty())
        rebuild();
}

void SpriteTextureMap2D::buildQuad() {
    filter().mesh =
        CreateMesh(size * scale, zero + zeroOffset, textureCoords, mapItem && mapItem->textureRotated);
}

void SpriteTextureMap2D::reportMissingFrame() const {
    // Before the start a material may still be assigned, so a lookup without one is not reported
    // yet.
    const bool materialMayFollow = !renderer().material && !hasStarted();
    if (!pictureName.empty() && pictureName != noPicture && !materialMayFollow)
        reportOnce(fmt::format("there is no picture '{}' in the atlas '{}'", pictureName,
                               texMap->getPlistFileName()));
}
