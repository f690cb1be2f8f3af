/*
 * Brings the atlases up to date on several threads, rebuilding those whose stamp no longer
 * matches. A job first gathers its ingredients, whose contents are hashed; a changed stamp or an
 * absent file leads on to rendering and writing. Outdated atlases are removed and the font is
 * copied before the workers start. The jobs refer to the library and the order, which must outlive
 * them, and the workers record their results in one outcome under a lock.
 */
#include "bakery.h"

#include "drawing.h"
#include "glyphs.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace baker {
namespace {

using std::filesystem::exists;

std::string fingerprint(std::string_view bytes) {
    return std::to_string(std::hash<std::string_view>{}(bytes));
}

/// What an atlas is made from: cheap to find out, while `render` is dear.
struct Ingredients {
    Path source;
    std::string contents; ///< Differs whenever the frames would.
    std::function<std::vector<Frame>()> render;
};

struct Job {
    std::string atlas;
    std::function<Ingredients()> gather;
};

// A drawing's text already holds its size in pixels and the library elements it uses, so a change
// to either makes the atlas stale.
Ingredients gatherPictures(const Path& folder, const Library& library) {
    // A drawing 100 units wide gets 100 pixels in a backdrop folder and 200 elsewhere.
    const int density = folder.filename().string().starts_with("backdrop-") ? 1 : 2;
    std::vector<Drawing> drawings;
    std::string contents;
    for (const Path& file : svgFilesOf(folder)) {
        const Drawing& drawing = drawings.emplace_back(file, library, density);
        contents += drawing.frameName() + drawing.text();
    }
    return {folder, std::move(contents), [drawings = std::move(drawings)] {
                std::vector<Frame> frames;
                for (const Drawing& drawing : drawings)
                    frames.push_back(drawing.render());
                return frames;
            }};
}

Ingredients gatherGlyphs(const Path& font, const FontStyle& style) {
    // The style is not among the contents; a change to it has to show in the recipe.
    return {font, readFile(font), [font, style] { return renderGlyphs(font, style); }};
}

// A folder without drawings gets no job, so its former atlas is removed. Folders are captured by
// value because the list they come from ends with the loop.
std::vector<Job> listJobs(const Order& order, const Library& library) {
    std::vector<Job> jobs;
    for (const Path& folder : entriesOf(order.art))
        if (folder.filename() != "library" && !svgFilesOf(folder).empty())
            jobs.push_back(
                {folder.filename(), [folder, &library] { return gatherPictures(folder, library); }});
    for (const FontStyle& style : fontStyles())
        jobs.push_back({style.name, [&order, &style] { return gatherGlyphs(order.font, style); }});
    return jobs;
}

bool bakeIfStale(const Job& job, const Order& order) {
    const AtlasFiles files(order.output, job.atlas);
    const Ingredients ingredients = job.gather();
    const std::string stamp =
        fmt::format("{} {} {}", fingerprint(order.recipe), fingerprint(ingredients.contents), framesVersion);
    if (exists(files.texture) && exists(files.frames) && exists(files.description) &&
        exists(files.material) && exists(files.stamp) && readFile(files.stamp) == stamp)
        return false;

    // Until the last write the stamp matches nothing, so an interrupted bake is done again. Had
    // the old stamp stayed, restoring the old drawings would make half-replaced files look
    // current.
    writeFile(files.stamp, "unfinished");
    writeAtlas(files, ingredients.render(), ingredients.source);
    writeFile(files.stamp, stamp);
    return true;
}

void removeAtlasesWithoutJob(const std::vector<Job>& jobs, const Path& output) {
    for (const Path& stamp : entriesOf(output / "stamps")) {
        const AtlasFiles files(output, stamp.filename());
        // The stamp goes last, so that a removal cut short is found again next time.
        if (std::ranges::find(jobs, files.name, &Job::atlas) == jobs.end())
            for (const Path& file :
                 {files.texture, files.frames, files.description, files.material, files.stamp})
                std::filesystem::remove(file);
    }
}

/// Widgets draw their text from the font itself.
void copyFont(const Order& order) {
    const Path copy = order.output / "fonts" / "text.ttf";
    const std::string font = readFile(order.font);
    if (!exists(copy) || readFile(copy) != font)
        writeFile(copy, font);
}

/// Takes half the cores, since compilers run beside the baker.
void inParallel(const std::vector<Job>& jobs, const std::function<void(const Job&)>& work) {
    // Each worker takes the next index, so no job is done twice. The threads are joined when the
    // vector is destroyed, before the counter is, so the call returns with the work done. An
    // exception that left the callback would end the program.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency() / 2));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                work(jobs[i]);
        });
}

} // namespace

Outcome bake(const Order& order) {
    const Library library(order.art / "library");
    const std::vector<Job> jobs = listJobs(order, library);
    removeAtlasesWithoutJob(jobs, order.output);
    copyFont(order);

    Outcome outcome;
    std::mutex outcomeLock;
    const auto note = [&](std::vector<std::string>& list, const std::string& line) {
        const std::lock_guard guard(outcomeLock);
        // Workers finish in no fixed order; inserting in place keeps the list sorted.
        list.insert(std::ranges::upper_bound(list, line), line);
    };
    inParallel(jobs, [&](const Job& job) {
        try {
            if (bakeIfStale(job, order))
                note(outcome.baked, job.atlas);
        } catch (const std::exception& fault) {
            note(outcome.faults, fault.what());
        }
    });
    return outcome;
}

} // namespace baker
