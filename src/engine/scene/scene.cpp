/*
 * Finds active objects by walking the world, and queues scene loads until advanceLoads serves
 * them. A plain or additive request is built within one call. An asynchronous one parses one file
 * per call, keeps its place in the Request, and replaces the scene once no file is left. The queue
 * and the active scene's name are shared state, cleared by the engine reset.
 */
#include "engine/scene/scene.h"

#include "engine/base/resets.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace Scene {
namespace {

enum class Mode { replace, add };

struct Request {
    std::string name;
    Mode mode;
    std::shared_ptr<SceneLoad> status; ///< Only of a load that takes several frames.
    std::vector<std::filesystem::path> templateFiles{};
    std::size_t filesRead = 0; ///< The scene's own, then those of its templates.
};

std::vector<Request> requests;
std::string activeScene;

const Resets::Entry forgetLoads(Resets::Stage::engine, [] {
    requests.clear();
    activeScene.clear();
});

const Data& describe(std::string_view name) {
    const auto file = Resources::find(Resources::Kind::scene, name);
    if (!file)
        throw DataError(fmt::format("there is no scene '{}'", name));
    return Data::load(*file);
}

// Looks for `template` keys at any depth. Skipping files already listed keeps templates that name
// each other from growing the list forever. A name without a file is passed over here.
void collectTemplateFiles(const Data& data, std::vector<std::filesystem::path>& files) {
    if (data.isList() || data.isMap()) {
        for (const Data& inner : data.isList() ? data.items() : data.entries())
            collectTemplateFiles(inner, files);
    } else if (data.key() == "template") {
        const auto file = Resources::find(Resources::Kind::objectTemplate, data.text());
        if (file && !std::ranges::count(files, *file))
            files.push_back(*file);
    }
}

/// Parses one more file of the scene; false when all have been.
bool readAhead(Request& request) {
    auto& files = request.templateFiles;
    // Count 0 means the scene's own file and 1 to files.size() its templates, so with two
    // templates the fourth call finds nothing left. The list can grow while it is read.
    if (request.filesRead > files.size())
        return false;
    const Data& data =
        request.filesRead == 0 ? describe(request.name) : Data::load(files[request.filesRead - 1]);
    collectTemplateFiles(data, files);
    // The added 2 covers the scene file and the final build: with three templates, all named by
    // the scene, progress is 1/5 after its own file and 4/5 after the last. Newly found templates
    // enlarge the divisor, so max keeps progress from falling.
    const float share = static_cast<float>(++request.filesRead) / static_cast<float>(files.size() + 2);
    request.status->progress = std::max(request.status->progress, share);
    return true;
}

/// False while the request needs more frames.
bool serve(Request& request) {
    try {
        if (request.status && readAhead(request))
            return false;
        if (request.mode == Mode::replace)
            open(request.name);
        else
            Templates::build(describe(request.name));
    } catch (const DataError& error) {
        Log::error("{}", error.what());
    }
    // Also reached after a DataError, so done means that the request is over, not that the scene
    // was opened.
    if (request.status)
        *request.status = {.progress = 1, .done = true};
    return true;
}

template <class Test>
std::vector<Ref<Object>> findObjects(Test test) {
    std::vector<Ref<Object>> found;
    World::get().walk(Search::active, [&](Object& object) {
        if (test(object))
            found.emplace_back(object);
    });
    return found;
}

Ref<Object> firstOf(const std::vector<Ref<Object>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

} // namespace

std::vector<Ref<Object>> topObjects() {
    return World::get().topObjects();
}

Ref<Object> findByName(std::string_view name) {
    return firstOf(findObjects([name](const Object& object) { return object.name() == name; }));
}

Ref<Object> findByTag(std::string_view tag) {
    return firstOf(findAllByTag(tag));
}

std::vector<Ref<Object>> findAllByTag(std::string_view tag) {
    return findObjects([tag](const Object& object) { return object.tag() == tag; });
}

bool exists(std::string_view name) {
    return Resources::find(Resources::Kind::scene, name).has_value();
}

const std::string& activeName() {
    return activeScene;
}

void open(std::string name) {
    // This may throw, so it comes before destroyScene; name is moved from only after its last use
    // here.
    const Data& description = describe(name);
    World::get().destroyScene();
    activeScene = std::move(name);
    Templates::build(description);
}

void load(std::string name) {
    requests.push_back({std::move(name), Mode::replace, nullptr});
}

void loadAdditive(std::string name) {
    requests.push_back({std::move(name), Mode::add, nullptr});
}

std::shared_ptr<const SceneLoad> loadAsync(std::string name) {
    requests.push_back({std::move(name), Mode::replace, std::make_shared<SceneLoad>()});
    return requests.back().status;
}

void advanceLoads() {
    // The exchange empties the queue before the old one is walked, so requests made during a
    // build, and unfinished ones put back, wait for the next call.
    for (Request& request : std::exchange(requests, {}))
        if (!serve(request))
            requests.push_back(std::move(request));
}

} // namespace Scene
