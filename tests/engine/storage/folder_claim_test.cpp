/*
 * Checks that a folder belongs to one process at a time by forking real processes that claim it
 * and report through a pipe. The parent reads the answer first, so the claim is settled before it
 * tries its own, and then kills the child to see the folder come free. Other tests look at what a
 * claim does to drafts and to whatever lies at the lock file's name, and at the reason given for a
 * refusal.
 */
#include "engine/storage/files.h"
#include "engine/storage/folder_claim.h"
#include "support/stage.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

/// Another process that takes the folder, or runs `program` after taking it, and holds on. A claim
/// that is stuck for a second, or that does not hold the folder, fails the test.
pid_t holderOfTheFolder(const char* program = nullptr) {
    int taken[2];
    EXPECT_EQ(pipe2(taken, O_CLOEXEC), 0); // So that the pipe ends when the program starts.
    const pid_t holder = fork();
    if (holder == 0) {
        const FolderClaim claim(".");
        // When the program starts, it replaces this process's code and the pipe ends without a
        // byte. A claim that failed skips the program and writes a minus, which the parent counts
        // as a failure.
        if (program && claim.held())
            execlp(program, program, "60", nullptr);
        // pause keeps the claim alive until the kill; _exit leaves out the exit handlers inherited
        // from the test program.
        _exit(write(taken[1], claim.held() ? "!" : "-", 1) == 1 ? (pause(), 0) : 1);
    }
    // With this end left open in the parent, the read could never see the pipe end.
    close(taken[1]);
    pollfd answer{taken[0], POLLIN, 0};
    EXPECT_EQ(poll(&answer, 1, 1000), 1) << "the claim waits";
    char signal = 0;
    // After a timeout revents is 0 and a read could block, so it is skipped; an ended pipe sets
    // POLLHUP and reads as 0 bytes.
    if (answer.revents != 0) {
        EXPECT_EQ(read(taken[0], &signal, 1), program ? 0 : 1);
    }
    EXPECT_EQ(signal, program ? 0 : '!');
    close(taken[0]);
    return holder;
}

/// What `claim` says in a process that cannot read or write what it is not allowed to, unlike the
/// superuser that runs the tests.
std::string refusalAsAnOrdinaryUser() {
    int said[2];
    EXPECT_EQ(pipe(said), 0);
    const pid_t user = fork();
    if (user == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, capabilities);
        // Both capabilities lie in the first 32-bit word, as bits 1 and 2, so the mask clears the
        // value 6 and leaves the rest as capget read it.
        capabilities[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header, capabilities);
        const FolderClaim claim(".");
        const std::string line = claim.held()            ? "held"
                                 : claim.heldElsewhere() ? "elsewhere"
                                                         : claim.whyNotHeld();
        _exit(write(said[1], line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 1);
    }
    close(said[1]);
    std::string line(500, '\0');
    // A failed read gives -1, which becomes an empty line instead of a huge size.
    line.resize(static_cast<std::size_t>(std::max<ssize_t>(read(said[0], line.data(), line.size()), 0)));
    close(said[0]);
    waitpid(user, nullptr, 0);
    return line;
}

void end(pid_t process) {
    kill(process, SIGKILL);
    // Waiting makes sure that the process is gone, and its locks with it, before the caller looks
    // again.
    waitpid(process, nullptr, 0);
}

} // namespace

TEST(FolderClaim, OneProcessHoldsTheFolderUntilItEndsHoweverItEnds) {
    const pid_t holder = holderOfTheFolder();
    // Written while the other process holds the folder: a refused claim must not clear a draft
    // that the holder may still be writing.
    Files::write("account.save.draft", "being written");
    EXPECT_TRUE(FolderClaim(".").heldElsewhere());
    EXPECT_TRUE(Files::exists("account.save.draft"));

    end(holder);
    EXPECT_FALSE(FolderClaim(".").heldElsewhere());
}

TEST(FolderClaim, AProgramThatTheHolderStartsDoesNotHoldTheFolder) {
    const pid_t program = holderOfTheFolder("sleep");
    EXPECT_FALSE(FolderClaim(".").heldElsewhere());
    end(program);
}

TEST(FolderClaim, ClearsTheDraftsOfWritesCutShortAndNothingElse) {
    Files::makeFolder("webstore/outbox");
    for (const char* path : {"account.save", "account.save.draft", "account.save.damaged",
                             "webstore/outbox/1", "webstore/outbox/1.draft", "draft"})
        Files::write(path, "bytes");
    const FolderClaim claim(".");
    // A file called just draft stays, as it lacks the dot of the .draft ending.
    for (const char* path : {"account.save", "account.save.damaged", "webstore/outbox/1", "draft"})
        EXPECT_TRUE(Files::exists(path)) << path;
    EXPECT_FALSE(Files::exists("account.save.draft"));
    EXPECT_FALSE(Files::exists("webstore/outbox/1.draft"));
}

TEST(FolderClaim, WhatLiesAtTheLocksNameIsSetAsideWithoutWaitingOnIt) {
    Files::makeFolder("elsewhere");
    Files::write("elsewhere/record", "not ours");
    const struct {
        const char* what;
        std::function<int()> make;
        mode_t type;
    } cases[] = {
        {"a link to nowhere", [] { return symlink("/nonexistent/x", FolderClaim::lockFileName); }, S_IFLNK},
        {"a link to a file", [] { return symlink("elsewhere/record", FolderClaim::lockFileName); }, S_IFLNK},
        {"a pipe", [] { return mkfifo(FolderClaim::lockFileName, 0644); }, S_IFIFO},
        {"a folder", [] { return mkdir(FolderClaim::lockFileName, 0755); }, S_IFDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.make(), 0);
        const LogCapture log;
        // The helper's limit of one second would catch a claim that opens the pipe and waits for
        // its other end.
        const pid_t holder = holderOfTheFolder();
        EXPECT_TRUE(FolderClaim(".").heldElsewhere());
        end(holder);

        struct stat setAside {};
        // lstat looks at the link itself; stat would fail on the link to nowhere.
        ASSERT_EQ(lstat("in-use.lock.damaged", &setAside), 0);
        EXPECT_EQ(setAside.st_mode & S_IFMT, c.type);
        EXPECT_EQ(Files::read("elsewhere/record"), "not ours");
        // Cleared so that the next case finds the .damaged name free again.
        std::filesystem::remove_all("in-use.lock.damaged");
        Files::remove(FolderClaim::lockFileName);
    }
}

TEST(FolderClaim, ALockFileThatCannotBeOpenedLeavesTheFolderUntakenAndSaysWhy) {
    Files::write(FolderClaim::lockFileName, "");
    chmod(FolderClaim::lockFileName, 0);
    EXPECT_THAT(refusalAsAnOrdinaryUser(),
                testing::AllOf(testing::HasSubstr("in-use.lock cannot be locked (Permission denied)"),
                               testing::Not(testing::HasSubstr("\n"))));
    EXPECT_TRUE(Files::exists(FolderClaim::lockFileName));
    EXPECT_FALSE(Files::exists("in-use.lock.damaged"));

    // Nor is a folder that cannot be written taken, where no lock file can be made.
    Files::remove(FolderClaim::lockFileName);
    chmod(".", 0555);
    EXPECT_THAT(refusalAsAnOrdinaryUser(), testing::HasSubstr("(Permission denied)"));
    chmod(".", 0755);
}
