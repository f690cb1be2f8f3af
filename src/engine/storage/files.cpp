#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace Files {
namespace {

constexpr std::size_t longestName = 120;
/// A file is written under its name and this, and then renamed.
constexpr std::string_view draftExtension = ".draft";

[[noreturn]] void throwLastError(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = 0)
        : descriptor(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen())
            ::close(descriptor);
    }

    bool isOpen() const { return descriptor >= 0; }

    bool isRegularFile() const {
        struct stat facts {};
        return ::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode);
    }

    bool sync() const { return ::fsync(descriptor) == 0; }

    std::optional<std::string> readAll(std::size_t limit) const {
        std::string bytes;
        char chunk[1 << 14];
        while (bytes.size() <= limit) {
            const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
            if (count == 0)
                return bytes;
            if (count > 0)
                bytes.append(chunk, static_cast<std::size_t>(count));
            else if (errno != EINTR)
                break;
        }
        return std::nullopt;
    }

    /// True once the bytes are written; with `survivesPowerLoss`, once they are on the disk itself.
    bool writeAll(std::string_view bytes, Durability durability) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return durability == Durability::cache || sync();
    }

private:
    int descriptor;
};

bool isPlainCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

/// FNV-1a. Unlike `std::hash` it is the same in every build, which a cached file's name relies on.
std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

/// A renamed file's new name lives in its folder, which a power cut could otherwise roll back to the
/// old file. A folder that cannot be read, or a file system that keeps no folders on the disk, has
/// nothing to sync.
void syncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == path.npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const OpenFile folder(name, O_RDONLY | O_DIRECTORY);
    if (folder.isOpen() && !folder.sync() && errno != EINVAL)
        throwLastError(path);
}

} // namespace

std::optional<std::string> read(const std::string& path, std::size_t limit) {
    // Opening a pipe or a device could wait for ever, and reading one could too. A link could lead
    // anywhere, even to what the player keeps elsewhere.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    return file.isOpen() && file.isRegularFile() ? file.readAll(limit) : std::nullopt;
}

void write(const std::string& path, std::string_view bytes, Access access, Durability durability) {
    // A draft that a killed run left behind is removed, never reused: it may have wider rights.
    const std::string draftPath = path + std::string(draftExtension);
    ::unlink(draftPath.c_str());
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL, access == Access::ownerOnly ? 0600 : 0666);
    if (!draft.isOpen())
        throwLastError(path);
    if (!draft.writeAll(bytes, durability) || ::rename(draftPath.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        ::unlink(draftPath.c_str());
        errno = cause;
        throwLastError(path);
    }
    if (durability == Durability::survivesPowerLoss)
        syncFolderOf(path);
}

bool exists(const std::string& path) {
    struct stat facts {};
    return ::lstat(path.c_str(), &facts) == 0;
}

void remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throwLastError(path);
}

void makeFolder(const std::string& path, Access access) {
    std::filesystem::create_directories(path);
    if (access == Access::ownerOnly)
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

void removeDrafts(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        if (entry.is_regular_file() && entry.path().extension() == draftExtension)
            remove(entry.path().string());
    }
}

std::string setAside(const std::string& path) {
    std::string newPath = path + ".damaged";
    for (int number = 2; exists(newPath); ++number)
        newPath = fmt::format("{}.damaged-{}", path, number);
    if (::rename(path.c_str(), newPath.c_str()) != 0)
        throwLastError(path);
    return newPath;
}

std::string safeName(std::string_view name) {
    const bool plain = !name.empty() && name.size() <= longestName && name.front() != '.' &&
                       std::ranges::all_of(name, isPlainCharacter);
    return plain ? std::string(name) : fmt::format("file-{:016x}", stableHash(name));
}

} // namespace Files
