#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

/// A fault that the author of `file` has to mend.
struct Fault : std::runtime_error {
    Fault(const Path& file, const std::string& what) : std::runtime_error(file.string() + ": " + what) {}
};

std::string readFile(const Path& file);

/// Makes the folder if need be. A game that runs meanwhile reads the old file or the new, never half of one.
void writeFile(const Path& file, std::string_view bytes);

/// Sorted by name, so that every machine bakes the same bytes; empty when there is no such folder.
std::vector<Path> entriesOf(const Path& folder);
std::vector<Path> svgFilesOf(const Path& folder);

} // namespace baker
