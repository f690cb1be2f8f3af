#pragma once

#include "engine/scene/object.h"

#include <string>
#include <vector>

/// The active object of each name, anywhere in the scene. A name that nothing bears is reported as a
/// fault of the scene, and gets an empty handle.
std::vector<Ref<Object>> findWatched(const Object& watcher, const std::vector<std::string>& names);
