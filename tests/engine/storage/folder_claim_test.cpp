#include "engine/storage/files.h"
#include "engine/storage/folder_claim.h"
#include "support/stage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Another process that takes the folder, or runs `program` after taking it, and holds on.
pid_t holderOfTheFolder(const char* program = nullptr) {
    int taken[2];
    EXPECT_EQ(pipe2(taken, O_CLOEXEC), 0); // So that the pipe ends when the program starts.
    const pid_t holder = fork();
    if (holder == 0) {
        const FolderClaim claim(".");
        if (program)
            execlp(program, program, "60", nullptr);
        _exit(write(taken[1], "!", 1) == 1 ? (pause(), 0) : 1);
    }
    close(taken[1]);
    char signal = 0;
    EXPECT_EQ(read(taken[0], &signal, 1), program ? 0 : 1);
    close(taken[0]);
    return holder;
}

void end(pid_t process) {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

} // namespace

TEST(FolderClaim, OneProcessHoldsTheFolderUntilItEndsHoweverItEnds) {
    const pid_t holder = holderOfTheFolder();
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
    for (const char* path : {"account.save", "account.save.damaged", "webstore/outbox/1", "draft"})
        EXPECT_TRUE(Files::exists(path)) << path;
    EXPECT_FALSE(Files::exists("account.save.draft"));
    EXPECT_FALSE(Files::exists("webstore/outbox/1.draft"));
}
