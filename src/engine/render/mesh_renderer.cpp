#include "engine/render/mesh_renderer.h"

#include "engine/scene/templates.h"

REGISTER_COMPONENT(MeshRenderer);

namespace {

const Templates::Shorthand colorShorthand("color", [](const Data& color) {
    return color.makeMap({{"MeshRenderer", color.makeMap({{"ownColor", color}})}});
});

} // namespace

const Mesh* MeshRenderer::mesh() {
    if (!filter)
        filter = object().get<MeshFilter>();
    return filter ? &filter->mesh : nullptr;
}
