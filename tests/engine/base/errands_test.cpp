/*
 * Checks the work that runs one errand at a time off the game's thread: its order, results,
 * failures and log lines, and what becomes of it after a fork and at exit. An errand is either
 * sent, which gives a handle to take the result from, or posted, which gives none. Flags and
 * sleeps hold errands back so that the state in between can be seen, and forked children stand in
 * for a program that ends.
 */
#include "engine/base/errands.h"
#include "engine/storage/files.h"
#include "support/stage.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

using testing::ElementsAre;

TEST(Errands, RunInTurnAndGiveTheirResultsAndFailures) {
    std::vector<int> order; // Only the errands' thread writes it, one errand at a time.
    std::atomic<bool> mayGo = false;
    const auto first = Errands::send([&] {
        // The first errand spins until the flag is set, so the check that the second is not done
        // cannot race with it.
        while (!mayGo)
            std::this_thread::yield();
        order.push_back(1);
        return 10;
    });
    const auto second = Errands::send([&] {
        order.push_back(2);
        return std::string("two");
    });
    const auto failing = Errands::send([]() -> int { throw std::runtime_error("no disk"); });

    EXPECT_FALSE(second.isDone()); // It waits for the first.
    mayGo = true;
    EXPECT_EQ(first.take(), 10);
    EXPECT_EQ(second.take(), "two");
    // What was thrown on the errands' thread comes out of take() on the caller's.
    EXPECT_THROW(failing.take(), std::runtime_error);
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST(Errands, WhatTheyLogIsWrittenOnTheGamesThread) {
    const LogCapture log;
    const auto taken = Errands::send([] {
        Log::warning("from the taken one");
        return 0;
    });
    Errands::post([] { throw std::runtime_error("from the posted one"); });
    // The handle is dropped at once, so this errand's line has to come out without a take().
    Errands::send([] {
        Log::warning("from one that nobody takes");
        return 0;
    });
    Errands::finishAll();
    EXPECT_EQ(log.count("from the taken one"), 0); // Until it is taken.
    EXPECT_EQ(log.count("from the posted one"), 1);
    EXPECT_EQ(log.count("from one that nobody takes"), 1);

    taken.take();
    // Taking again is allowed and must not write the line a second time.
    taken.take();
    EXPECT_EQ(log.count("from the taken one"), 1);
}

TEST(Errands, AForkedProcessHasItsOwnThread) {
    Errands::send([] { return 0; }).take(); // So that the parent has one.
    const pid_t child = fork();
    // A fork copies only the calling thread, so the child needs an errands' thread of its own to
    // get the 7. It leaves by _exit, which skips the exit handlers inherited from the test
    // program.
    if (child == 0)
        _exit(Errands::send([] { return 7; }).take());
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

TEST(Errands, TheProgramsEndWaitsForChangesToFilesButNotForResultsThatNobodyWillTake) {
    using namespace std::chrono_literals;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        Errands::send([] { return (std::this_thread::sleep_for(100ms), 0); }); // Under way, say.
        // Its result may be given up at the end: the parent allows 10 seconds in all, less than
        // this sleep.
        Errands::send([] { return (std::this_thread::sleep_for(20s), 0); });
        // Both writes are queued behind the sleeper and must still happen.
        Errands::post([] { Files::write("posted", "written"); });
        Errands::send([] { return (Files::write("sent", "written"), 0); }, Errands::AtTheEnd::finished);
        // Unlike _exit, this runs exit handlers and destroys static objects, as the normal end of
        // a program does.
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Files::read("posted"), "written");
    EXPECT_EQ(Files::read("sent"), "written");
}

TEST(Errands, ScriptedFramesLastAsLongAsTheyClaimWhileOneRuns) {
    const auto slow = Errands::send([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return true;
    });
    int frames = 0;
    while (!slow.isDone())
        runFrames(), ++frames;
    // A tenth of a second is six frames, and more on a busy machine; unpaced, it would be thousands.
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 15);
    // Sixty frames claim a second of game time but must pass in under 0.2 s once no errand is
    // running.
    const auto start = std::chrono::steady_clock::now();
    runFrames(60);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200))
        << "with none under way";
}
