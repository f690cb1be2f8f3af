#include "engine/render/mesh_renderer.h"

#include "engine/scene/templates.h"

#include <utility>

REGISTER_COMPONENT(MeshRenderer);

namespace {

const Templates::Shorthand colorShorthand("color", [](const Data& color) {
    return color.makeMap({{"MeshRenderer", color.makeMap({{"ownColor", color}})}});
});

/// Pixels. A step smaller than this, when what moves is drawn again, shows as no step at all.
constexpr float leastVisibleStep = 0.5f;

/// Whether some corner of the box moves by `leastVisibleStep` or more across or up the screen.
bool movesVisibly(const Mat4& step, const Mesh::Bounds& box) {
    // The change of a linear map is largest at a corner of the box.
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f}) {
                const glm::vec4 moved = step * glm::vec4(box.centre + Vec3(x, y, z) * box.size, 1);
                if (std::abs(moved.x) >= leastVisibleStep || std::abs(moved.y) >= leastVisibleStep)
                    return true;
            }
    return false;
}

} // namespace

const Mesh* MeshRenderer::mesh() {
    if (!filter)
        filter = object().get<MeshFilter>();
    return filter ? &filter->mesh : nullptr;
}

const Mat4& MeshRenderer::placeOnScreen(const Mat4& toScreen, const Mesh& mesh) {
    // What has come to rest is drawn exactly where it is, so that nothing stays half a pixel off a
    // neighbour that it meets: a piece in its slot, a tile beside the next.
    const bool atRest = toScreen == std::exchange(lastToScreen, toScreen);
    if (!shownToScreen || atRest)
        return shownToScreen.emplace(toScreen);
    const Mat4 step = toScreen - *shownToScreen;
    // The depth of the origin decides the order of drawing, which may not lag. And what moves visibly
    // by its origin alone, as most moving things do, need not be measured further.
    const bool placedAnew = step[3].z != 0 || std::abs(step[3].x) >= leastVisibleStep ||
                            std::abs(step[3].y) >= leastVisibleStep || movesVisibly(step, mesh.bounds());
    if (placedAnew)
        *shownToScreen = toScreen;
    return *shownToScreen;
}
