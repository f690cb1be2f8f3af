/*
 * Checks, by the lines in the log, what is reported about levels and how the queue paces its
 * events.
 */
#include "core/account.h"
#include "engine/base/time.h"
#include "services/analytics/analytics.h"
#include "support/stage.h"

TEST(Analytics, ReportsAFirstWinOnceWithTheTimeRoundedToFiveSeconds) {
    const LogCapture log;
    // Halves go to the even multiple of five: 12.5 / 5 = 2.5 becomes 2, so 10, while 17.5 / 5 =
    // 3.5 becomes 4, so 20.
    Analytics::LevelComplete("scene-1A", 2, 12.5f);
    ACCOUNT::AddResults("scene-1A", 2);
    Analytics::LevelComplete("scene-1A", 3, 17.5f);
    Analytics::LevelFailed("extra");
    EXPECT_THAT(log.lines,
                testing::ElementsAre("Analytics: LevelComplete id=scene-1A index=1 stars=2 time=10",
                                     "Analytics: First-Pass id=scene-1A index=1 time=10",
                                     "Analytics: LevelComplete id=scene-1A index=1 stars=3 time=20",
                                     "Analytics: StartFailed id=extra index=-1"));
}

TEST(Analytics, TheQueueSendsOneEventEveryFiveSecondsEvenUnderACardAndTheRestAtTheClose) {
    // Sends whatever still waits, so that the counts below start from an empty queue.
    Analytics::Close();
    for (const char* value : {"1", "2", "3", "4"})
        Analytics::BufferEvent("queued", value);
    const LogCapture log;
    // Game time stands still from here, yet events must go out after about 5 and 10 seconds.
    Time::hold(true);
    runFor(4.9);
    EXPECT_EQ(log.count("queued"), 0);
    runFor(0.3);
    EXPECT_EQ(log.count("queued value=1"), 1);
    runFor(5);
    EXPECT_EQ(log.count("queued"), 2);
    Analytics::Close();
    EXPECT_EQ(log.count("queued"), 4);
    EXPECT_EQ(log.lines.back(), "Analytics: queued value=4");
}
