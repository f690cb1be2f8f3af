/*
 * Reads whole files, lists folders in sorted order and replaces files in one step, for the rest of
 * the baker.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace baker {

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Fault(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The draft lies beside the file because a rename can replace it in one step only within one
    // file system.
    const Path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so the check for failure must follow it.
    stream.close();
    if (!stream)
        throw Fault(file, "cannot be written");
    std::filesystem::rename(draft, file);
}

std::vector<Path> entriesOf(const Path& folder) {
    if (!std::filesystem::is_directory(folder))
        return {};
    std::vector<Path> entries(std::filesystem::directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

std::vector<Path> svgFilesOf(const Path& folder) {
    std::vector<Path> files = entriesOf(folder);
    std::erase_if(files, [](const Path& file) { return file.extension() != ".svg"; });
    return files;
}

} // namespace baker
