#include "engine/render/renderer.h"

#include "engine/base/prefetch.h"
#include "engine/base/resets.h"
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
bool firstPicture = true;

GlPainter& painter() {
    if (!openPainter) {
        Platform::current().needGraphics();
        openPainter = new GlPainter;
    }
    return *openPainter;
}

/// What listing an object found, and where the memory lay that it read. A picture mostly lists the
/// objects of the last one in the same order, so asking for theirs a few objects ahead lets the
/// processor fetch several at once instead of waiting for each in turn; for an object that went
/// away it fetches in vain.
struct Whereabouts {
    const Object* object = nullptr;
    std::uint64_t componentsRevision = 0; ///< Of the object, when `renderer` was found.
    MeshRenderer* renderer = nullptr;     ///< Its own, running or not; null for none.
    const MeshFilter* filter = nullptr;
};

/// How many objects ahead their memory is asked for.
constexpr std::size_t visitsAhead = 8;
std::vector<Whereabouts> lastVisits, visits;
const Whereabouts unvisited;

/// What the painter made in GL goes with the platform's context, which is reset after this.
const Resets::Entry forgetPictures(Resets::Stage::engine, [] {
    composed = {};
    shown = {};
    stillness = {};
    lastVisits.clear();
    visits.clear();
    delete std::exchange(openPainter, nullptr);
    firstPicture = true;
});

void prefetchVisit(const Whereabouts& place) {
    if (place.object)
        prefetch(place.object, place.object->busyBytes());
    if (place.renderer)
        prefetch(place.renderer, sizeof(MeshRenderer));
    if (place.filter)
        prefetch(place.filter, sizeof(MeshFilter)); // With a quad's mesh inside it.
}

/// Whether the object is the one listed at the same place in the order in the last picture, with the
/// same components: then it draws with the same renderer and filter, and looking through its
/// components again, which waits for the memory of each in turn, would find nothing new.
bool isAsListed(const Object& object, const Whereabouts& last) {
    return last.object == &object && last.componentsRevision == object.componentsRevision();
}

void addObject(DrawList& list, const Object& object, const Mat4& worldToScreen, const Whereabouts& last,
               Whereabouts& place) {
    const bool known = isAsListed(object, last);
    place.object = &object;
    place.componentsRevision = object.componentsRevision();
    MeshRenderer* renderer = known ? last.renderer : object.get<MeshRenderer>().get();
    place.renderer = renderer;
    if (!renderer || !renderer->isRunning())
        return;
    // Not looked for while the renderer was off.
    const MeshFilter* filter = known && last.filter ? last.filter : renderer->meshFilter();
    if (!filter)
        return;
    const Mesh* mesh = &filter->mesh;
    place.filter = filter;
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
        const std::size_t index = visits.size();
        if (index + visitsAhead < lastVisits.size())
            prefetchVisit(lastVisits[index + visitsAhead]);
        const Whereabouts& last = index < lastVisits.size() ? lastVisits[index] : unvisited;
        Whereabouts& place = visits.emplace_back();
        guarded(object, [&] { addObject(list, object, worldToScreen, last, place); });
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
    if (std::exchange(firstPicture, false))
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
