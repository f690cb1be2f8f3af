#include "engine/storage/folder_claim.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

FolderClaim::FolderClaim(const std::string& folder) {
    const std::string path = folder + "/" + lockFileName;
    // Read access is enough for the lock, and is all that a folder may allow once the file exists.
    descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0)
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        refused = errno == EWOULDBLOCK;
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
