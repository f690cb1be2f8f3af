#include "measures.h"

#include "app/content.h"
#include "engine/base/polygon.h"
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/scratch_folder.h"
#include "flow/game.h"
#include "flow/root.h"
#include "players/level_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <map>
#include <numeric>

namespace {

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void paintNow() {
    Renderer::paint(Renderer::compose());
    Renderer::finishPainting();
}

/// From the request to the first picture, coming from the map as a player would.
double measureLoad(Hand& hand, const RecordLevel& level) {
    Scene::open("index");
    hand.wait(1);
    paintNow();

    const double start = milliseconds(CLOCK_MONOTONIC);
    Game::currGame->Delete();
    ROOT::Instance->openGame(&level);
    hand.frame();
    paintNow();
    return milliseconds(CLOCK_MONOTONIC) - start;
}

/// What each measure of a level starts from: a throw-away account, a screen of 1366×768, and the
/// level opened from the map, with the time that took.
struct OpenedLevel {
    explicit OpenedLevel(const RecordLevel& level) {
        Headless::get().resize(1366, 768);
        loadMs = measureLoad(hand, level);
    }

    const ScratchFolder account;
    const ResultWatch results;
    Hand hand;
    double loadMs = 0; ///< From the request to the first picture.
};

/// Frames between two measured paintings: painting each in software would take long.
constexpr int framesBetweenPaintings = 20;
/// Leaves out the first pictures, which upload the level's textures.
constexpr int firstPaintedFrame = 30;

/// The overdraw and the painting time, from a process of their own with one raster thread.
struct Painting {
    double overdraw = 0;
    double paintMs = 0;
};

Painting measurePaintingApart(const std::string& scene) {
    std::array<char, PATH_MAX> program{};
    if (readlink("/proc/self/exe", program.data(), program.size() - 1) < 0)
        throw std::runtime_error("cannot find the bench's own program");
    const std::string command =
        fmt::format("LP_NUM_THREADS=1 '{}' --scene '{}' --painting", program.data(), scene);
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        throw std::runtime_error("cannot measure the painting of " + scene);
    Painting painting;
    std::array<char, 512> line{};
    const bool read = fgets(line.data(), line.size(), child) &&
                      std::sscanf(line.data(), R"({"scene": "%*[^"]", "overdraw": %lf, "paint_ms": %lf)",
                                  &painting.overdraw, &painting.paintMs) == 2;
    if (pclose(child) != 0 || !read)
        throw std::runtime_error("could not measure the painting of " + scene);
    return painting;
}

void measureScene(const Playable& playable) {
    OpenedLevel opened(playable.level);
    Hand& hand = opened.hand;

    std::vector<double> cpuMs;
    std::size_t drawCalls = 0;
    double frameStart = 0;
    hand.beforeFrame = [&] { frameStart = milliseconds(CLOCK_THREAD_CPUTIME_ID); };
    hand.afterFrame = [&] {
        drawCalls = std::max(drawCalls, Renderer::compose().batches().size());
        cpuMs.push_back(milliseconds(CLOCK_THREAD_CPUTIME_ID) - frameStart);
    };
    LevelRun(hand, opened.results, playable, 1).play(PlayerKind::win);

    const Painting painting = measurePaintingApart(playable.scene);
    fmt::print(R"({{"scene": "{}", "cpu_ms_p99": {:.3f}, "draw_calls": {}, "load_ms": {:.1f}, )"
               R"("overdraw": {:.2f}, "paint_ms": {:.1f}}})"
               "\n",
               playable.scene, percentile(cpuMs, 99), drawCalls, opened.loadMs, painting.overdraw,
               painting.paintMs);
}

/// Paints every so many frames of the level, and the frame before each, timing the painting by the
/// processor time of the whole process, which includes the driver's raster threads.
void measurePainting(const Playable& playable) {
    OpenedLevel opened(playable.level);
    Hand& hand = opened.hand;

    std::vector<double> overdraw, paintMs;
    int frame = 0;
    hand.afterFrame = [&] {
        // Every frame is listed, as in the game, which finds what keeps still by comparing them.
        const DrawList& list = Renderer::compose();
        ++frame;
        // The frame before is painted too, since a picture paints again only what has changed.
        if (frame + 1 >= firstPaintedFrame && (frame + 1) % framesBetweenPaintings == 0) {
            Renderer::paint(list);
            Renderer::finishPainting();
        }
        if (frame < firstPaintedFrame || frame % framesBetweenPaintings != 0)
            return;
        const double start = milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        Renderer::paint(list);
        Renderer::finishPainting();
        paintMs.push_back(milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start);
        overdraw.push_back(Renderer::overdraw(list));
    };
    LevelRun(hand, opened.results, playable, 1).play(PlayerKind::win);
    fmt::print(R"({{"scene": "{}", "overdraw": {:.3f}, "paint_ms": {:.2f}}})"
               "\n",
               playable.scene, percentile(overdraw, 50), percentile(paintMs, 50));
}

/// The area of a list's triangles within the screen, in pixels, opaque and blended apart.
struct Coverage {
    double opaque = 0, blended = 0, blendedSharp = 0;
    double total() const { return opaque + blended; }
};

double areaOnScreen(Vec2 a, Vec2 b, Vec2 c, Vec2 screen) {
    Polygon polygon{a, b, c}, spare;
    for (const HalfPlane& edge : {HalfPlane{-1, 0, 0}, {0, -1, 0}, {1, 0, screen.x}, {0, 1, screen.y}})
        clip(polygon, edge, spare);
    double area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const Vec2 u = polygon[i - 1] - polygon[0], v = polygon[i] - polygon[0];
        area += std::abs(u.x * v.y - u.y * v.x) / 2;
    }
    return area;
}

Coverage coverageOf(const DrawList& list) {
    Coverage coverage;
    std::size_t index = 0;
    const auto vertices = list.vertices();
    const auto indices = list.indices();
    for (const DrawList::Batch& batch : list.batches()) {
        double area = 0;
        for (int i = 0; i < batch.indexCount; i += 3, index += 3)
            area += areaOnScreen(vertices[indices[index]].position, vertices[indices[index + 1]].position,
                                 vertices[indices[index + 2]].position, list.screenSize());
        (batch.opaque ? coverage.opaque : coverage.blended) += area;
        if (!batch.opaque && batch.magnified)
            coverage.blendedSharp += area;
    }
    return coverage;
}

/// Prints, for a few frames of the level, the screens' worth of fragments that each object's
/// picture asks for, largest first, ignoring what the depth test spares of them.
void breakDownFragments(const Playable& playable) {
    OpenedLevel opened(playable.level);
    Hand& hand = opened.hand;
    int frame = 0;
    hand.afterFrame = [&] {
        if (++frame % 150 != 0 || frame > 450)
            return;
        const Ref<Camera> camera = Camera::current();
        const DrawList& whole = Renderer::compose();
        const Vec2 screen = whole.screenSize();
        const double screenArea = screen.x * screen.y;
        std::map<std::string, Coverage> byName;
        DrawList one;
        if (camera) {
            const Mat4 worldToScreen = camera->screenMatrix();
            World::get().walk(Search::active, [&](const Object& object) {
                MeshRenderer* renderer = object.get<MeshRenderer>().get();
                const Mesh* mesh = renderer && renderer->isRunning() ? renderer->mesh() : nullptr;
                if (!mesh)
                    return;
                one.begin(screen);
                one.addMesh(*mesh, worldToScreen * object.matrix(),
                            {renderer->texture().get(), renderer->color(), renderer->cutoff()});
                one.finish();
                const Coverage part = coverageOf(one);
                const std::string texture = renderer->texture() ? renderer->texture()->name() : "-";
                Coverage& sum = byName[object.name() + " (" + texture + ")"];
                sum.opaque += part.opaque;
                sum.blended += part.blended;
                sum.blendedSharp += part.blendedSharp;
            });
        }
        // What each object adds to the painting, less what it hides, in a list without a still layer.
        DrawList bare;
        const auto countBare = [&] {
            bare.begin(screen);
            Renderer::addScene(bare);
            Overlay::drawAll(bare);
            bare.finish();
            Renderer::overdraw(bare); // The first count after a painting counts only what it changed.
            return Renderer::overdraw(bare);
        };
        const double bareOverdraw = countBare();
        std::map<std::string, double> added;
        World::get().walk(Search::active, [&](const Object& object) {
            MeshRenderer* renderer = object.get<MeshRenderer>().get();
            if (!renderer || !renderer->isRunning() || !renderer->mesh())
                return;
            const std::string texture = renderer->texture() ? renderer->texture()->name() : "-";
            const std::string name = object.name() + " (" + texture + ")";
            if (byName[name].total() < 0.02 * screenArea)
                return;
            const std::optional<Color> color = renderer->ownColor;
            renderer->setAlpha(0);
            added[name] += bareOverdraw - countBare();
            renderer->ownColor = color;
        });
        std::vector<std::pair<std::string, Coverage>> sorted(byName.begin(), byName.end());
        std::ranges::sort(sorted,
                          [](const auto& a, const auto& b) { return a.second.total() > b.second.total(); });
        Renderer::paint(whole);
        Renderer::finishPainting();
        const Coverage all = coverageOf(whole);
        Renderer::overdraw(whole);
        fmt::print("{} frame {}: overdraw {:.2f} ({:.2f} without a layer); listed {:.2f} opaque {:.2f}, "
                   "blended {:.2f} (sharp {:.2f})\n",
                   playable.scene, frame, Renderer::overdraw(whole), bareOverdraw, all.total() / screenArea,
                   all.opaque / screenArea, all.blended / screenArea, all.blendedSharp / screenArea);
        for (std::size_t i = 0; i < std::min<std::size_t>(sorted.size(), 14); ++i)
            fmt::print("  {:6.3f} opaque {:6.3f} sharp {:6.3f} painted {:6.3f}  {}\n",
                       sorted[i].second.total() / screenArea, sorted[i].second.opaque / screenArea,
                       sorted[i].second.blendedSharp / screenArea,
                       added.contains(sorted[i].first) ? added[sorted[i].first] : 0.0, sorted[i].first);
    };
    LevelRun(hand, opened.results, playable, 1).play(PlayerKind::win);
}

} // namespace

void measureScreen(const std::string& name) {
    Content::mount();
    const ScratchFolder account;
    Headless::get().resize(1366, 768);
    Hand hand;
    Scene::open(name);
    // The game paints every frame; the first second uploads the screen's textures.
    constexpr int firstMeasuredFrame = 60, frames = 300;
    std::vector<double> paintMs, share;
    hand.afterFrame = [&] {
        const DrawList& list = Renderer::compose();
        const double start = milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        Renderer::paint(list);
        Renderer::finishPainting();
        if (Time::frame() < firstMeasuredFrame)
            return;
        paintMs.push_back(milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start);
        share.push_back(Renderer::paintedShare());
    };
    for (int frame = 0; frame < frames; ++frame)
        hand.frame();
    // Means, not medians: what keeps the processor busy over time, in frames that paint little or nothing.
    const auto mean = [](const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    };
    fmt::print(R"({{"screen": "{}", "painted_share": {:.3f}, "paint_ms": {:.2f}}})"
               "\n",
               name, mean(share), mean(paintMs));
}

void measureScenes(const std::string& only, bool painting, bool fragments) {
    Content::mount();
    if (!only.empty() && fragments)
        return breakDownFragments(Playable::named(only));
    if (!only.empty())
        return painting ? measurePainting(Playable::named(only)) : measureScene(Playable::named(only));
    // Each in a fresh process, so that none finds its files loaded by an earlier one.
    for (const Playable& playable : Playable::all()) {
        if (fork() == 0) {
            execl("/proc/self/exe", "bench", "--scene", playable.scene.c_str(), nullptr);
            _exit(1);
        }
        if (int status = 0; wait(&status) < 0 || status != 0)
            throw std::runtime_error("could not measure " + playable.scene);
    }
}

void measureMemory() {
    Content::mount();
    const ScratchFolder account;
    const ResultWatch results;
    Headless::get().resize(1366, 768);
    Hand hand;
    hand.afterFrame = [] {
        if (Time::frame() % 60 == 0) // Painting every frame in software would take an hour.
            paintNow();
    };
    Scene::open("index");
    for (const int lap : {1, 2}) {
        hand.wait(2);
        Game::currGame->Close(std::string(Game::MESSAGE_OPEN_GAME) + ":" + LEVELS::GetLevel(0)->id);
        for (const RecordLevel& level : LEVELS::GetLevels()) {
            LevelRun(hand, results, Playable::named(level.visual), 1).play(PlayerKind::win);
            hand.choose("MENU-WIN", "button-next");
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        fmt::print(R"({{"lap": {}, "peak_mb": {}}})"
                   "\n",
                   lap, usage.ru_maxrss / 1024);
    }
}
