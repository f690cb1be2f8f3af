#include "engine/storage/folder_claim.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

/// How long a start waits for another one that is setting aside what lay at the lock's name.
constexpr auto longestWaitForTheFolder = std::chrono::milliseconds(500);

/// The lock file, opened without following a link and without waiting on a pipe or a device, or -1
/// with `cause` set. Read access is enough for the lock, and is all that a folder may allow once the
/// file exists.
int openLockFile(const std::string& path, std::string& cause) {
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int descriptor = ::open(path.c_str(), flags | O_CREAT, 0644);
    if (descriptor < 0) {
        cause = std::strerror(errno);
        if (errno == EACCES || errno == EROFS || errno == EISDIR)
            descriptor = ::open(path.c_str(), flags); // It may be there already.
        if (descriptor < 0 && errno != ENOENT)
            cause = std::strerror(errno);
    }
    struct stat facts {};
    if (descriptor >= 0 && (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode))) {
        ::close(descriptor);
        cause = "it is no plain file";
        return -1;
    }
    return descriptor;
}

/// Whether something other than a plain file lies at the name. A link counts, wherever it leads.
bool isNoPlainFile(const std::string& path) {
    struct stat facts {};
    return ::lstat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode);
}

/// A lock on the folder itself, held while it lives, so that two copies that start together do not
/// both set aside what lies at the lock's name: the second would set aside the first one's lock.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const auto giveUp = std::chrono::steady_clock::now() + longestWaitForTheFolder;
        while (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > giveUp) {
                ::close(descriptor);
                descriptor = -1;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    ~FolderLock() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool isHeld() const { return descriptor >= 0; }

private:
    int descriptor;
};

} // namespace

FolderClaim::FolderClaim(const std::string& folder) {
    const std::string path = folder + "/" + lockFileName;
    if (!takeLock(path) && !otherHolder && isNoPlainFile(path)) {
        const FolderLock whileSettingAside(folder);
        if (whileSettingAside.isHeld()) {
            setAsideWhatIsNoLockFile(folder, path);
            takeLock(path);
        }
    }
    if (otherHolder) {
        refusal = fmt::format("another copy of the game is already open with the progress in {}; close "
                              "that one first",
                              folder);
        return;
    }
    if (descriptor < 0) {
        refusal = fmt::format("the progress in {} cannot be kept safe, since {} cannot be locked ({}); "
                              "if no other copy of the game is open, remove that file",
                              folder, path, cause);
        return;
    }
    try {
        Files::removeDrafts(folder);
    } catch (const std::system_error& failure) {
        Log::warning("cannot clear the drafts in {}: {}", folder, failure.what());
    }
}

FolderClaim::~FolderClaim() {
    if (descriptor >= 0)
        ::close(descriptor);
}

bool FolderClaim::takeLock(const std::string& path) {
    descriptor = openLockFile(path, cause);
    if (descriptor < 0)
        return false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    otherHolder = errno == EWOULDBLOCK;
    cause = std::strerror(errno);
    ::close(descriptor);
    descriptor = -1;
    return false;
}

void FolderClaim::setAsideWhatIsNoLockFile(const std::string& folder, const std::string& path) {
    // Another copy may have set it aside and made the lock file while this one waited.
    if (!isNoPlainFile(path))
        return;
    try {
        Log::warning("{} was no lock file; it is kept as {}", path, Files::setAside(path));
    } catch (const std::system_error& failure) {
        Log::warning("cannot set aside what lies at the lock's name in {}: {}", folder, failure.what());
    }
}
