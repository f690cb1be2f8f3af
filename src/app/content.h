#pragma once

#include <filesystem>

/// The game's files. They lie beside the program, in `sources/` and `baked/`, so they are found
/// from any current folder.
namespace Content {

std::filesystem::path folder();
/// Makes them the engine's resources.
void mount();

} // namespace Content
