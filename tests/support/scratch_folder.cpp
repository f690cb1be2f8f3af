/*
 * Writes a file byte for byte, making the folders above it first.
 */
#include "support/scratch_folder.h"

#include <fstream>

namespace fs = std::filesystem;

void writeFile(const fs::path& file, std::string_view content) {
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream(file, std::ios::binary) << content;
}
