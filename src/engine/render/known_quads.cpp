/*
 * Keeps what was worked out for each quad under its slot, and works it out again only when its
 * texture, revision, coordinates or the frame cache's layout differ.
 */
#include "engine/render/known_quads.h"

#include "engine/render/fingerprint.h"

#include <cstring>

std::optional<UvAxes> uvAxesOf(std::span<const Vec2> uv) {
    const glm::mat2 axes(uv[1] - uv[0], uv[3] - uv[0]);
    // A parallelogram's diagonals share their middle, so the sums of opposite corners agree. One
    // without area has no inverse.
    if (glm::length(uv[0] + uv[2] - uv[1] - uv[3]) >= 1e-5f || std::abs(glm::determinant(axes)) < 1e-12f)
        return {};
    return UvAxes{uv[0], glm::inverse(axes)};
}

glm::mat2 texelAxes(const Texture& texture) {
    const Vec2 size = texture.size();
    return glm::mat2(1 / size.x, 0, 0, 1 / size.y);
}

// The reference holds until a call with a higher slot, which may move the quads.
KnownQuad& KnownQuads::know(std::size_t slot, const Mesh& mesh, const Texture& texture) {
    if (known.size() <= slot)
        known.resize(slot + 1);
    KnownQuad& quad = known[slot];
    FrameCache& frameCache = FrameCache::get();
    const bool sameFrame = quad.texture == &texture && quad.revision == texture.revision() &&
                           std::memcmp(quad.uvs.data(), mesh.uvs.data(), sizeof(quad.uvs)) == 0;
    if (sameFrame && quad.layout == frameCache.layout()) {
        frameCache.drawAgain(quad.place);
        return quad;
    }
    // A new layout of the frame cache moves where the frame lies, not its shape.
    if (!sameFrame)
        quad.cut.reset();
    std::ranges::copy(mesh.uvs, quad.uvs.begin());
    quad.texture = &texture;
    quad.revision = texture.revision();
    // Read before placing: should that change the layout, the next call places the quad again.
    quad.layout = frameCache.layout();
    quad.place = frameCache.place(texture, mesh.uvs);
    quad.uvAxes = uvAxesOf(mesh.uvs);
    // Without axes `texelSteps` keeps its former value, so check `uvAxes` first.
    if (quad.uvAxes)
        quad.texelSteps = quad.uvAxes->inverse * texelAxes(texture);
    for (int corner = 0; corner < 4; ++corner)
        quad.placedUvs[corner] = quad.uvs[corner] * quad.place.scale + quad.place.offset;
    quad.fingerprint = Fingerprint::ofPicture(quad.place.texture, quad.placedUvs);
    return quad;
}
