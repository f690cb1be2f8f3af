/*
 * Makes scratch folders in three child processes, kills two of them and checks which folders the
 * next ScratchFolder clears away. Age and a living owner decide: only the folder that is both old
 * and abandoned goes.
 */
#include "engine/storage/scratch_folder.h"
#include "support/stage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Another process that makes a scratch folder and holds on; the folder's path.
fs::path folderOfAnother(pid_t& process) {
    int told[2];
    EXPECT_EQ(pipe(told), 0);
    process = fork();
    if (process == 0) {
        const ScratchFolder folder;
        // Making the folder has also moved this process into it, so the current path is the
        // folder's.
        const std::string path = fs::current_path().string();
        _exit(write(told[1], path.data(), path.size()) > 0 ? (pause(), 0) : 1);
    }
    close(told[1]);
    std::string path(4096, '\0');
    path.resize(static_cast<std::size_t>(std::max<ssize_t>(read(told[0], path.data(), path.size()), 0)));
    close(told[0]);
    return path;
}

void end(pid_t process) {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

/// As if the folder had been made two minutes ago.
void age(const fs::path& folder) {
    // The entries are the access and modification times, both 120 seconds back.
    const timespec then[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, (folder / ScratchFolder::lockFileName).c_str(), then, 0), 0);
}

} // namespace

TEST(ScratchFolder, ANewOneRemovesThoseThatKilledProcessesLeftBehind) {
    pid_t killed = 0, living = 0, justKilled = 0;
    const fs::path left = folderOfAnother(killed), held = folderOfAnother(living),
                   young = folderOfAnother(justKilled);
    end(killed);
    end(justKilled);
    age(left);
    // As old as the first, so only its living process can be what keeps this one.
    age(held);
    ASSERT_TRUE(fs::exists(left));

    { const ScratchFolder next; }
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(young)); // Its lock may not be taken yet.
    end(living);
    // The killed child runs no destructor, so its folder has to be removed here.
    fs::remove_all(held);
    fs::remove_all(young);
}
