#pragma once

#include "engine/storage/scratch_folder.h"

#include <string_view>

/// Writes a file, with the folders that lead to it.
void writeFile(const std::filesystem::path& file, std::string_view content);
