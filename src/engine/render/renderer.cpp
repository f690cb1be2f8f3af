#include "engine/render/renderer.h"

#include "engine/base/prefetch.h"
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

/// Where the memory lay that listing an object read. A picture mostly lists the objects of the
/// last one in the same order, so asking for theirs a few objects ahead lets the processor fetch
/// several at once instead of waiting for each in turn; for an object that went away it fetches in
/// vain.
struct Whereabouts {
    const Object* object = nullptr;
    const void* components = nullptr;
    const void* renderer = nullptr;
    const void* filter = nullptr;
    const void* vertices = nullptr;
    const void* uvs = nullptr;
    const void* triangles = nullptr;
};

/// How many objects ahead their memory is asked for.
constexpr std::size_t visitsAhead = 8;
std::vector<Whereabouts> lastVisits, visits;

void prefetchVisit(const Whereabouts& place) {
    if (place.object)
        prefetch(place.object, place.object->busyBytes());
    prefetch(place.components);
    if (place.renderer) {
        prefetch(place.renderer, sizeof(MeshRenderer));
        prefetch(place.filter, sizeof(MeshFilter));
        prefetch(place.vertices);
        prefetch(place.uvs);
        prefetch(place.triangles);
    }
}

void addObject(DrawList& list, const Object& object, const Mat4& worldToScreen, Whereabouts& place) {
    place.object = &object;
    place.components = object.componentMemory();
    MeshRenderer* renderer = object.get<MeshRenderer>().get();
    const MeshFilter* filter = renderer && renderer->isRunning() ? renderer->meshFilter() : nullptr;
    if (!filter)
        return;
    const Mesh* mesh = &filter->mesh;
    place.renderer = renderer;
    place.filter = filter;
    place.vertices = mesh->vertices.data();
    place.uvs = mesh->uvs.data();
    place.triangles = mesh->triangles.data();
    list.addMesh(*mesh, renderer->placeOnScreen({worldToScreen, object.matrix()}, *mesh),
                 {renderer->texture().get(), renderer->color(), renderer->cutoff(), renderer});
}

/// Objects are visited in tree order, which is roughly their order in memory, and only the compact
/// list is sorted: visiting them by depth instead costs a cache miss at every step.
void addView(DrawList& list, const Camera& camera) {
    list.setBackground(camera.background);
    const Mat4 worldToScreen = camera.screenMatrix();
    visits.clear();
    World::get().walk(Search::active, [&](const Object& object) {
        if (const std::size_t ahead = visits.size() + visitsAhead; ahead < lastVisits.size())
            prefetchVisit(lastVisits[ahead]);
        Whereabouts& place = visits.emplace_back();
        guarded(object, [&] { addObject(list, object, worldToScreen, place); });
    });
    std::swap(visits, lastVisits);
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
