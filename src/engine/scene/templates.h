#pragma once

#include "engine/scene/object.h"

#include <string>
#include <string_view>
#include <vector>

/// Makes trees of objects from their descriptions; docs/content.md gives the format.
/// A fault in a description throws a `DataError` and leaves no objects behind.
namespace Templates {

/// The template of that path, at its own local pose; empty when there is no such template.
Ref<Object> create(std::string_view path, Ref<Object> parent = {});
/// The same as a top-level object at the given place.
Ref<Object> createAt(std::string_view path, Vec3 position, Quat rotation = {});

/// Reads the template of that path, and those that it names, ahead of its first `create`, which
/// then has no file to parse. It also builds the template without creating it, which loads what its
/// pictures and fields name and what its components would load as they start (`Component::preload`),
/// and throws those objects away. A fault is left for that `create` to throw.
void preload(std::string_view path);

/// One object, or a list of them, which all stand before any is told that it was created.
std::vector<Ref<Object>> build(const Data& description, Ref<Object> parent = {});

/// A key of an object's description that stands for some components, such as `sprite: props/cone`.
/// Defining one as a global makes it known.
class Shorthand {
public:
    /// Gives a map like the value of `components`.
    using Expand = Data (*)(const Data& value);
    Shorthand(std::string key, Expand expand);
};

} // namespace Templates
