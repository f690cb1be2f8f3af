#include "engine/render/pixel_snapping.h"

#include "engine/render/draw_pieces.h"

namespace {

/// Up to this many texels a pixel, the painter's lean of half a level to the finer mipmap keeps
/// every pixel on the finest one, so that sampling without mipmaps gives the same colours.
constexpr float mostTexelsPerPixelSharp = 1.4f;

/// No level of a texture has a texel for each pixel.
constexpr std::int8_t noTexelLevel = DrawBatch::noTexelLevel;
/// The coarsest level of mipmaps whose texels may fall each on a pixel: pages have two.
constexpr int mostTexelLevel = 2;

/// How far, in pixels, the corners of a quad drawn at its texture's own size may lie from where
/// drawing each texel as exactly a pixel places them, so that sampling each pixel's nearest texel
/// gives what filtering would.
constexpr float mostScaleDrift = 1.0f / 64;

} // namespace

bool isUpright(const glm::mat2& perTexel) {
    return std::abs(perTexel[0][1]) < 1e-3f && std::abs(perTexel[1][0]) < 1e-3f;
}

bool isMagnified(const glm::mat2& perTexel) {
    // The smaller singular value, squared: how much the mapping shrinks a texel at most. A pixel then
    // spans at most its inverse's root in texels.
    const float squares = glm::dot(perTexel[0], perTexel[0]) + glm::dot(perTexel[1], perTexel[1]);
    const float determinant = glm::determinant(perTexel);
    const float smallestSquared =
        (squares - std::sqrt(std::max(0.0f, squares * squares - 4 * determinant * determinant))) / 2;
    return smallestSquared >= 1 / (mostTexelsPerPixelSharp * mostTexelsPerPixelSharp);
}

int alignToPixels(const FrameCache::Place& place, const std::array<Vec2, 4>& placedUvs,
                  const Texture& texture, const glm::mat2& perTexel, std::array<Vec2, 4>& corners) {
    // Each texel a pixel, or half of one or a quarter, where a level of mipmaps has a texel for each
    // pixel.
    const auto isNear = [](float step, float size) { return std::abs(std::abs(step) - size) < 1e-3f; };
    constexpr std::array<float, mostTexelLevel + 1> texelSides{1.0f, 0.5f, 0.25f};
    int level = 0;
    while (level < mostTexelLevel && !isNear(perTexel[0][0], texelSides[level]))
        ++level;
    const float texelSide = texelSides[level];
    if (!isNear(perTexel[0][0], texelSide) || !isNear(perTexel[1][1], texelSide))
        return noTexelLevel;
    // The page must hold the frame texel for texel, and its level must halve the texels of its level 0
    // exactly: each side of the page a whole number of the level's texels, as GL's sizes of its levels
    // are rounded down.
    const Vec2 pageSize = place.texture->size();
    const auto isWhole = [](Vec2 point) {
        return glm::all(glm::lessThan(glm::abs(point - glm::round(point)), Vec2(1e-3f)));
    };
    const float levelTexels = 1 / texelSide;
    if (!isWhole(place.scale * pageSize - texture.size()) || !isWhole(place.offset * pageSize) ||
        !isWhole(pageSize / levelTexels) || (level > 0 && !place.texture->hasMipmaps))
        return noTexelLevel;
    // Where each corner lies with every texel of the level exactly a pixel: that of the first moved so
    // that the level's texels' sides fall on the pixels'. Only where that is all but where they lay.
    const glm::mat2 steps(std::copysign(texelSide, perTexel[0][0]), 0, 0,
                          std::copysign(texelSide, perTexel[1][1]));
    const Vec2 firstTexel = placedUvs[0] * pageSize;
    const Vec2 grid = corners[0] - steps * firstTexel;
    const Vec2 moved = corners[0] + glm::round(grid) - grid;
    std::array<Vec2, 4> aligned;
    for (int i = 0; i < 4; ++i) {
        aligned[i] = moved + steps * (placedUvs[i] * pageSize - firstTexel);
        if (glm::length(aligned[i] - corners[i] - (moved - corners[0])) > mostScaleDrift)
            return noTexelLevel;
    }
    corners = aligned;
    return level;
}
