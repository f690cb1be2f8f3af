/*
 * Turns a size, a pivot and a texture rectangle into a textured quad, and finds or adds the filter
 * and renderer that show it. The rectangle is stored as shares of the texture, and
 * `pixelsPerShare` is the factor between these and pixels.
 */
#include "core/sprites/quad_sprite.h"

REGISTER_COMPONENT(QuadSprite);

void QuadSprite::ensureMesh() {
    if (filter().mesh.empty())
        Redraw();
}

Vec2 QuadSprite::TextureSize() const {
    const Asset<Texture>& texture = renderer().texture();
    return texture ? texture->size() : Vec2(0);
}

Vec2 QuadSprite::pixelsPerShare() const {
    // At least 1 each way, so that `setTextureCoords` never divides by zero when there is no
    // texture.
    return glm::max(TextureSize(), Vec2(1));
}

Rect QuadSprite::NonNormalizedTextureCoords() const {
    const Vec2 pixels = pixelsPerShare();
    const auto [x, y, width, height] = textureCoords;
    return {x * pixels.x, y * pixels.y, width * pixels.x, height * pixels.y};
}

void QuadSprite::setTextureCoords(Rect pixels) {
    const Vec2 whole = pixelsPerShare();
    textureCoords = {pixels.x / whole.x, pixels.y / whole.y, pixels.width / whole.x, pixels.height / whole.y};
}

Mesh QuadSprite::CreateMesh(Vec2 extent, Vec2 pivot, Rect coords, bool turned) {
    // Puts the pivot at the origin: an extent of 4 by 2 with the pivot at 0.5, 0.5 starts at -2,
    // -1.
    const Vec2 corner = -extent * pivot;
    // The y of `coords` counts from the top and that of the mesh from the bottom, so y 0 with
    // height 0.25 becomes 0.75.
    Mesh quad = Mesh::quad({corner.x, corner.y, extent.x, extent.y},
                           {coords.x, 1 - coords.y - coords.height, coords.width, coords.height});
    if (turned)
        std::ranges::rotate(quad.uvs, quad.uvs.begin() + 1);
    return quad;
}

void QuadSprite::setShareOfSize(Vec2& share, Vec2 units) const {
    if (size.x != 0 && size.y != 0)
        share = units / size;
}

MeshFilter& QuadSprite::filter() const {
    if (!meshFilter)
        meshFilter = object().getOrAdd<MeshFilter>();
    return *meshFilter;
}

MeshRenderer& QuadSprite::renderer() const {
    if (!meshRenderer)
        meshRenderer = object().getOrAdd<MeshRenderer>();
    return *meshRenderer;
}
