#include "engine/render/mesh_renderer.h"

#include "engine/scene/templates.h"

REGISTER_COMPONENT(MeshRenderer);

namespace {

const Templates::Shorthand colorShorthand("color", [](const Data& color) {
    return color.makeMap({{"MeshRenderer", color.makeMap({{"ownColor", color}})}});
});

/// Pixels. A step smaller than this, when what moves is drawn again, shows as no step at all.
constexpr float leastVisibleStep = 0.5f;

/// Whether some point of the mesh lies `leastVisibleStep` or more apart, across or up the screen,
/// between two placements, or its depth differs.
bool movesVisibly(const ScreenPlacement& from, const ScreenPlacement& to, const Mesh& mesh) {
    // The depth of the origin decides the order of drawing, which may not lag. And what moves visibly
    // by its origin alone, as most moving things do, need not be measured further.
    const Vec2 originStep = to.origin - from.origin;
    if (to.depth != from.depth || std::abs(originStep.x) >= leastVisibleStep ||
        std::abs(originStep.y) >= leastVisibleStep)
        return true;
    // The change of a linear map is largest at a corner of the box.
    const Vec2 xStep = to.xAxis - from.xAxis, yStep = to.yAxis - from.yAxis, zStep = to.zAxis - from.zAxis;
    const Mesh::Bounds box = mesh.bounds();
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f}) {
                const Vec3 corner = box.centre + Vec3(x, y, z) * box.size;
                const Vec2 moved = xStep * corner.x + yStep * corner.y + zStep * corner.z + originStep;
                if (std::abs(moved.x) >= leastVisibleStep || std::abs(moved.y) >= leastVisibleStep)
                    return true;
            }
    return false;
}

} // namespace

const MeshFilter* MeshRenderer::meshFilter() {
    if (!filter)
        filter = object().get<MeshFilter>();
    return filter.get();
}

const ScreenPlacement& MeshRenderer::placeOnScreen(const ScreenPlacement& toScreen, const Mesh& mesh) {
    // What has come to rest is drawn exactly where it is, so that nothing stays half a pixel off a
    // neighbour that it meets: a piece in its slot, a tile beside the next.
    const bool atRest = toScreen == lastToScreen;
    lastToScreen = toScreen;
    if (!shownToScreen || atRest || movesVisibly(*shownToScreen, toScreen, mesh))
        shownToScreen = toScreen;
    return *shownToScreen;
}
