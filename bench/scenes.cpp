#include "measures.h"

#include "app/content.h"
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/scratch_folder.h"
#include "flow/game.h"
#include "flow/root.h"
#include "playing/level_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <ctime>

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
    const ScratchFolder account;
    const ResultWatch results;
    Headless::get().resize(1366, 768);
    Hand hand;
    const double loadMs = measureLoad(hand, playable.level);

    std::vector<double> cpuMs;
    std::size_t drawCalls = 0;
    double frameStart = 0;
    hand.beforeFrame = [&] { frameStart = milliseconds(CLOCK_THREAD_CPUTIME_ID); };
    hand.afterFrame = [&] {
        drawCalls = std::max(drawCalls, Renderer::compose().batches().size());
        cpuMs.push_back(milliseconds(CLOCK_THREAD_CPUTIME_ID) - frameStart);
    };
    LevelRun(hand, results, playable, 1).play(PlayerKind::win);

    const Painting painting = measurePaintingApart(playable.scene);
    fmt::print(R"({{"scene": "{}", "cpu_ms_p99": {:.3f}, "draw_calls": {}, "load_ms": {:.1f}, )"
               R"("overdraw": {:.2f}, "paint_ms": {:.1f}}})"
               "\n",
               playable.scene, percentile(cpuMs, 99), drawCalls, loadMs, painting.overdraw, painting.paintMs);
}

/// Paints every so many frames of the level, and the frame before each, timing the painting by the
/// processor time of the whole process, which includes the driver's raster threads.
void measurePainting(const Playable& playable) {
    const ScratchFolder account;
    const ResultWatch results;
    Headless::get().resize(1366, 768);
    Hand hand;
    measureLoad(hand, playable.level);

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
    LevelRun(hand, results, playable, 1).play(PlayerKind::win);
    fmt::print(R"({{"scene": "{}", "overdraw": {:.3f}, "paint_ms": {:.2f}}})"
               "\n",
               playable.scene, percentile(overdraw, 50), percentile(paintMs, 50));
}

} // namespace

void measureScenes(const std::string& only, bool painting) {
    Content::mount();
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
