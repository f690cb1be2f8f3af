#include "engine/storage/scratch_folder.h"

#include "engine/base/errands.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view namePrefix = "bramblenuts-";
/// A folder's lock is taken a moment after the folder is made, so a younger one is left alone.
constexpr auto youngest = std::chrono::minutes(1);

bool isFreeAndOld(int descriptor) {
    struct stat facts {};
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_uid != ::geteuid())
        return false;
    const auto made = std::chrono::system_clock::from_time_t(facts.st_mtim.tv_sec);
    return std::chrono::system_clock::now() - made > youngest && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

/// Removes the folder if its process has ended. Nothing in it is followed: a link there is
/// removed as a link.
void removeIfLeftBehind(const fs::directory_entry& entry) {
    std::error_code error;
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(namePrefix) || !entry.is_directory(error) || entry.is_symlink(error))
        return;
    const fs::path lockFile = entry.path() / ScratchFolder::lockFileName;
    const int descriptor =
        ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return;
    if (isFreeAndOld(descriptor))
        fs::remove_all(entry.path(), error);
    ::close(descriptor);
}

void removeFoldersLeftBehind(const fs::path& temporary) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error))
        removeIfLeftBehind(entry);
}

} // namespace

ScratchFolder::ScratchFolder() : former(fs::current_path()) {
    Errands::finishAll(); // Those that are sent use the current folder.
    removeFoldersLeftBehind(fs::temp_directory_path());
    std::string pattern = fs::temp_directory_path() / "bramblenuts-XXXXXX"; // Starts with `namePrefix`.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder in " + fs::temp_directory_path().string());
    folder = pattern;
    const fs::path lockFile = folder / lockFileName;
    lock = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (lock >= 0)
        ::flock(lock, LOCK_EX | LOCK_NB);
    fs::current_path(folder);
}

ScratchFolder::~ScratchFolder() {
    Errands::finishAll();
    std::error_code ignored;
    fs::current_path(former, ignored);
    fs::remove_all(folder, ignored);
    if (lock >= 0)
        ::close(lock);
}
