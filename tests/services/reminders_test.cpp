/*
 * Checks when reminders fall due: a time outside the allowed hours moves to the next opening of a
 * window, and a pause and a quit each schedule the whole set in local time.
 */
#include "core/account.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/world.h"
#include "services/reminders/notifications_manager.h"
#include "support/stage.h"

using testing::HasSubstr;

TEST(Reminders, ArriveOnlyInTheDaytime) {
    const std::pair<Date, Date> cases[] = {
        {{2024, 6, 1, 8, 59, 59}, {2024, 6, 1, 9}},
        {{2024, 6, 1, 9, 0, 30}, {2024, 6, 1, 9, 0, 30}},
        {{2024, 6, 1, 20, 59, 59}, {2024, 6, 1, 20, 59, 59}},
        {{2024, 12, 31, 21}, {2025, 1, 1, 9}},
    };
    for (const auto& [due, corrected] : cases)
        EXPECT_EQ(NotificationsManager::CorrectTime(due), corrected);

    // Hours are written as hours.minutes, so 16.30f opens the window at 16:30, not at 16:18, and
    // 13:00 falls in the gap before it.
    NotificationsManager::daytimes_to_call = {{9, 12}, {16.30f, 20}};
    EXPECT_EQ(NotificationsManager::CorrectTime({2024, 6, 1, 13}), (Date{2024, 6, 1, 16, 30}));
}

TEST(Reminders, APauseAndAQuitEachPrepareFourInLocalTime) {
    // 07:00:15 UTC is 10:00:15 local time; the three reminders of absence keep that time, 3, 7 and
    // 14 days later.
    Headless::get().setUtcDate({2024, 6, 1, 7, 0, 15});
    Headless::get().utcOffsetSeconds = 3 * 3600;
    ACCOUNT::SetLanguage(Language::Russian);
    ACCOUNT::AddResults("scene-1", 1);
    build("components: {NotificationsManager: {}}");

    const LogCapture log;
    World::get().notifyPaused(true);
    World::get().notifyPaused(false);
    EXPECT_THAT(
        log.lines,
        testing::ElementsAre(
            "APPLICATION PAUSED", HasSubstr("{id=100, priority=10, date=2024-06-02 09:00:00, title=ФИОША,"),
            HasSubstr("{id=201, priority=1, date=2024-06-04 10:00:15, title=Тебя давно не было!"),
            HasSubstr("{id=202, priority=1, date=2024-06-08 10:00:15"),
            HasSubstr("{id=203, priority=1, date=2024-06-15 10:00:15"), "APPLICATION RESUME AFTER PAUSED"));
    World::get().notifyQuit();
    // The capture still holds the four from the pause.
    EXPECT_EQ(log.count("***** PushNotification: "), 8);
}
