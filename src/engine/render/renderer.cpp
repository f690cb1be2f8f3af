#include "engine/render/renderer.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl_painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/scene/world.h"
#include "engine/takeover.h"

#include <algorithm>

namespace {

struct Sighting {
    float depth; ///< In front of the camera.
    MeshRenderer* renderer;
};

DrawList composed;
DrawList shown;
GlPainter* openPainter = nullptr; ///< Never freed: it goes with the GL context.

GlPainter& painter() {
    if (!openPainter) {
        Platform::current().needGraphics();
        openPainter = new GlPainter;
    }
    return *openPainter;
}

/// The renderers in front of the camera, farthest first and otherwise in tree order.
std::vector<Sighting> sightings(const Mat4& worldToScreen) {
    const glm::vec4 depthOf = glm::transpose(worldToScreen)[2];
    std::vector<Sighting> found;
    World::get().walk(Search::active, [&](const Object& object) {
        MeshRenderer* renderer = object.get<MeshRenderer>().get();
        if (!renderer || !renderer->isRunning())
            return;
        if (const float depth = glm::dot(depthOf, object.matrix()[3]); depth >= 0)
            found.push_back({depth, renderer});
    });
    std::ranges::stable_sort(found, std::greater{}, &Sighting::depth);
    return found;
}

void addScene(DrawList& list, const Camera& camera) {
    list.setBackground(camera.background);
    const Mat4 worldToScreen = camera.screenMatrix();
    for (const Sighting& sighting : sightings(worldToScreen)) {
        MeshRenderer& renderer = *sighting.renderer;
        if (const Mesh* mesh = renderer.mesh())
            guarded(renderer.object(), [&] {
                list.addMesh(*mesh, worldToScreen * renderer.object().matrix(),
                             {renderer.texture().get(), renderer.color(), renderer.cutoff()});
            });
    }
}

} // namespace

const DrawList& Renderer::compose() {
    composed.begin(Screen::size());
    if (Takeover* takeover = Takeover::current()) {
        takeover->draw(composed);
        return composed;
    }
    if (const Ref<Camera> camera = Camera::current())
        addScene(composed, *camera);
    Overlay::drawAll(composed);
    return composed;
}

int Renderer::paint(const DrawList& list) {
    GlPainter& gl = painter();
    return Platform::current().hasAudience() ? gl.paintWindow(list) : gl.paintOffscreen(list);
}

void Renderer::finishPainting() {
    painter().finish();
}

bool Renderer::drawFrame() {
    Platform& platform = Platform::current();
    const bool windowIsStale = platform.takeRepaintRequest();
    if (compose() == shown && !windowIsStale)
        return false;
    paint(composed);
    platform.present();
    std::swap(composed, shown);
    return true;
}

Image Renderer::snapshot() {
    painter().paintOffscreen(compose());
    return painter().readOffscreen();
}

void Renderer::releaseUnusedTextures() {
    if (openPainter)
        openPainter->textures.releaseUnused();
}

int Renderer::residentTextures() {
    return openPainter ? openPainter->textures.count() : 0;
}
