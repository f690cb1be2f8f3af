/*
 * Keeps one list of mounted folders, newest first, and turns a kind and a path into a file on
 * disk. Searching and listing walk that list in the same order, so a newer mount goes before an
 * older one in both. Nothing is cached: each search asks the file system again. The list is
 * emptied in the engine stage of the resets, so folders must be mounted anew after it.
 */
#include "engine/base/resources.h"

#include "engine/base/resets.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace Resources {
namespace {

struct Mount {
    Kind kind;
    fs::path folder;
    std::string prefix;
};

std::vector<Mount> mounts;
const Resets::Entry unmountAll(Resets::Stage::engine, [] { mounts.clear(); });

// The order matters: with both a.ogg and a.wav in one folder, the path "a" gives a.ogg.
std::vector<std::string> extensionsOf(Kind kind) {
    switch (kind) {
    case Kind::sound:
        return {".ogg", ".wav"};
    case Kind::film:
        return {".mp4"};
    case Kind::texture:
        return {".png"};
    case Kind::text:
        return {".plist", ".json", ".xml", ".txt"};
    case Kind::font:
        return {".ttf"};
    default:
        return {".yaml"};
    }
}

// Compares whole steps, so a file named "a..b" passes, while "a/../b" is refused although it would
// end up inside.
bool staysInside(const fs::path& path) {
    return path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

// The prefix is cut off as plain text, with no slash implied: under the prefix "levels/" the path
// "levels/one" looks for "one" in the folder.
std::optional<fs::path> findIn(const Mount& mount, std::string_view path) {
    if (!path.starts_with(mount.prefix))
        return {};
    const std::string name(path.substr(mount.prefix.size()));
    if (!staysInside(name))
        return {};
    for (const std::string& extension : extensionsOf(mount.kind)) {
        // For the sound "one.wav" this tries one.wav.ogg first, then one.wav itself.
        fs::path file = mount.folder / (name.ends_with(extension) ? name : name + extension);
        // With an error code the check does not throw; a file that cannot be examined counts as
        // absent.
        if (std::error_code ignored; fs::is_regular_file(file, ignored))
            return file;
    }
    return {};
}

} // namespace

void mount(Kind kind, fs::path folder, std::string prefix) {
    mounts.insert(mounts.begin(), {kind, std::move(folder), std::move(prefix)});
}

std::optional<fs::path> find(Kind kind, std::string_view path) {
    for (const Mount& mount : mounts)
        if (mount.kind == kind)
            if (auto file = findIn(mount, path))
                return file;
    return {};
}

std::vector<std::string> list(Kind kind) {
    const auto extensions = extensionsOf(kind);
    std::set<std::string> paths;
    std::set<fs::path> files; // Mounts may nest; a file is listed under the one that is tried first.
    for (const Mount& mount : mounts) {
        // A folder that does not exist is skipped, since the iterator below would throw on it.
        if (mount.kind != kind || !fs::is_directory(mount.folder))
            continue;
        for (const fs::path& file : fs::recursive_directory_iterator(mount.folder))
            if (std::ranges::count(extensions, file.extension().string()) && files.insert(file).second)
                paths.insert(mount.prefix +
                             file.lexically_relative(mount.folder).replace_extension().string());
    }
    // The set has sorted the paths and merged equal ones, so a.ogg and a.wav are listed once, as
    // "a".
    return {paths.begin(), paths.end()};
}

std::optional<std::string> text(std::string_view path) {
    const auto file = find(Kind::text, path);
    return file ? readFile(*file) : std::nullopt;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return {};
    std::string content(size, '\0');
    // A file that became shorter since its size was taken fails here, while an empty file gives an
    // empty string, not null.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        return {};
    return content;
}

} // namespace Resources
