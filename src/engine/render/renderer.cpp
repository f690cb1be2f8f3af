#include "engine/render/renderer.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/frame_cache.h"
#include "engine/render/gl_painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/scene/world.h"
#include "engine/takeover.h"

namespace {

DrawList composed;
DrawList shown;
DrawList::Stillness stillness;
GlPainter* openPainter = nullptr; ///< Never freed: it goes with the GL context.

GlPainter& painter() {
    if (!openPainter) {
        Platform::current().needGraphics();
        openPainter = new GlPainter;
    }
    return *openPainter;
}

void addObject(DrawList& list, const Object& object, const Mat4& worldToScreen) {
    MeshRenderer* renderer = object.get<MeshRenderer>().get();
    const Mesh* mesh = renderer && renderer->isRunning() ? renderer->mesh() : nullptr;
    if (mesh)
        list.addMesh(*mesh, renderer->placeOnScreen(worldToScreen * object.matrix(), *mesh),
                     {renderer->texture().get(), renderer->color(), renderer->cutoff(), renderer});
}

/// Objects are visited in tree order, which is roughly their order in memory, and only the compact
/// list is sorted: visiting them by depth instead costs a cache miss at every step.
void addView(DrawList& list, const Camera& camera) {
    list.setBackground(camera.background);
    const Mat4 worldToScreen = camera.screenMatrix();
    World::get().walk(Search::active, [&](const Object& object) {
        guarded(object, [&] { addObject(list, object, worldToScreen); });
    });
    list.sortByDepth();
}

void listEverything(DrawList& list) {
    list.begin(Screen::size());
    if (Takeover* takeover = Takeover::current()) {
        takeover->draw(list);
    } else {
        Renderer::addScene(list);
        Overlay::drawAll(list);
    }
    list.finish(&stillness);
}

} // namespace

void Renderer::addScene(DrawList& list) {
    if (const Ref<Camera> camera = Camera::current())
        addView(list, *camera);
}

const DrawList& Renderer::compose() {
    listEverything(composed);
    if (FrameCache::get().tidy())
        listEverything(composed);
    return composed;
}

int Renderer::paint(const DrawList& list) {
    GlPainter& gl = painter();
    return Platform::current().hasAudience() ? gl.paintWindow(list) : gl.paintOffscreen(list);
}

double Renderer::overdraw(const DrawList& list) {
    return painter().countPaintedPixels(list);
}

double Renderer::paintedShare() {
    return painter().paintedShare();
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
    if (static bool isFirst = true; std::exchange(isFirst, false))
        Log::info("first picture");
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
