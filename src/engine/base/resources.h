#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Something loaded from the resources and shared by its users. A field of this type is set in a
/// scene file by path, through `static Asset<T> T::load(path)`, which gives null for a missing one.
template <class T>
using Asset = std::shared_ptr<T>;

/// The files that come with the program, found by kind and by a path without extension.
namespace Resources {

enum class Kind { scene, objectTemplate, clip, sound, film, material, texture, text, font, settings };

/// Makes the files in `folder` resources of a kind, with `prefix` before their paths.
/// A later mount hides an earlier one.
void mount(Kind kind, std::filesystem::path folder, std::string prefix = "");

/// The path may carry the file's extension. It never leads outside a mounted folder.
std::optional<std::filesystem::path> find(Kind kind, std::string_view path);
/// The paths of all resources of a kind, sorted.
std::vector<std::string> list(Kind kind);

/// The content of a text resource.
std::optional<std::string> text(std::string_view path);
std::optional<std::string> readFile(const std::filesystem::path& file);

} // namespace Resources
