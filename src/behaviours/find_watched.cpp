/*
 * Looks up the names in order and keeps empty handles for misses, so result i belongs to name i
 * and a repeated name gets its own entry.
 */
#include "behaviours/find_watched.h"

#include "core/content_faults.h"
#include "engine/scene/scene.h"

std::vector<Ref<Object>> findWatched(const Object& watcher, const std::vector<std::string>& names) {
    std::vector<Ref<Object>> found;
    for (const std::string& name : names)
        if (!found.emplace_back(Scene::findByName(name)))
            reportOnce(fmt::format("{}: there is no active object '{}'", watcher.path(), name));
    return found;
}
