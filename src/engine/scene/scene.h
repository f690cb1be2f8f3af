#pragma once

#include "engine/scene/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The progress of `Scene::loadAsync`.
struct SceneLoad {
    float progress = 0; ///< From 0 to 1.
    bool done = false;
};

/// All objects that exist, and the loading of scene files.
namespace Scene {

std::vector<Ref<Object>> topObjects();

// Searches see active objects only, in tree order.
Ref<Object> findByName(std::string_view name);
Ref<Object> findByTag(std::string_view tag);
std::vector<Ref<Object>> findAllByTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> findAll() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& top : topObjects())
        for (const Ref<T>& component : top->getInTree<T>())
            found.push_back(component);
    return found;
}

template <class T>
Ref<T> findFirst() {
    const auto found = findAll<T>();
    return found.empty() ? nullptr : found.front();
}

bool exists(std::string_view name);
/// The scene that last replaced all others.
const std::string& activeName();

/// Replaces the scene at once, so only from outside a frame. Throws a `DataError`, in which case
/// the former scene stays if the file is missing or no YAML.
void open(std::string name);

// These take effect at the end of the frame, and log what goes wrong.

/// Replaces the scene.
void load(std::string name);
/// Adds the scene's objects to those that exist.
void loadAdditive(std::string name);
/// Reads the scene's files over several frames, then replaces the scene.
std::shared_ptr<const SceneLoad> loadAsync(std::string name);

/// The frame's side of the loads.
void advanceLoads();

} // namespace Scene
