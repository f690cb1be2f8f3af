#include "services/reminders/notifications_manager.h"

#include "core/levels.h"
#include "core/localization.h"
#include "core/tools.h"
#include "engine/base/resets.h"
#include "engine/platform/device.h"

REGISTER_COMPONENT(NotificationsManager);

namespace {

const Resets::Entry usualWindows(Resets::Stage::game, [usual = NotificationsManager::daytimes_to_call] {
    NotificationsManager::daytimes_to_call = usual;
});

constexpr int nextLevelId = 100;
constexpr int nextLevelPriority = 10;
constexpr int nextLevelHours = 12;
constexpr int dailyPriority = 1;

struct DailyNotice {
    int id;
    int days;
    const char* titleKey;
    const char* messageKey;
};

constexpr DailyNotice dailyNotices[] = {
    {201, 3, "push-day3-title", "push-day3-message"},
    {202, 7, "push-day7-title", "push-day7-message"},
    {203, 14, "push-day14-title", "push-day14-message"},
};

/// The same day at a time written as in a `DayTime`.
Date atClockTime(const Date& day, float hoursPointMinutes) {
    const int hundredths = roundHalfEven(hoursPointMinutes * 100);
    return {day.year, day.month, day.day, hundredths / 100, hundredths % 100, 0};
}

} // namespace

std::int64_t NotificationData::seconds() const {
    return date.secondsSince(Device::localDate());
}

std::string NotificationData::ToString() const {
    return fmt::format("{{id={}, priority={}, date={}-{:02}-{:02} {:02}:{:02}:{:02}, title={}, message={}}}",
                       id, priority, date.year, date.month, date.day, date.hour, date.minute, date.second,
                       title, message);
}

Date NotificationsManager::CorrectTime(Date date) {
    for (const DayTime& window : daytimes_to_call)
        if (date < atClockTime(date, window.timeTo))
            return std::max(date, atClockTime(date, window.timeFrom));
    return atClockTime(date.plusDays(1), daytimes_to_call.front().timeFrom);
}

void NotificationsManager::PushNotifications() {
    Push(NextLevelNotification(nextLevelPriority));
    Push(DailyNotifications(dailyPriority));
}

std::vector<NotificationData> NotificationsManager::NextLevelNotification(int priority) const {
    const RecordLevel* level = LEVELS::GetLevel(LEVELS::GetLastLevelIndex());
    if (!level)
        return {};
    const Date due = CorrectTime(Device::localDate().plusSeconds(nextLevelHours * Tools::hourSecs));
    return {{nextLevelId, priority, due, level->txt_title.getString(), level->txt_intro.getString()}};
}

std::vector<NotificationData> NotificationsManager::DailyNotifications(int priority) const {
    std::vector<NotificationData> notices;
    for (const DailyNotice& notice : dailyNotices)
        notices.push_back({notice.id, priority, CorrectTime(Device::localDate().plusDays(notice.days)),
                           RecordLocalization::getStringLoc(notice.titleKey).getString(),
                           RecordLocalization::getStringLoc(notice.messageKey).getString()});
    return notices;
}

void NotificationsManager::Push(const std::vector<NotificationData>& list) {
    for (const NotificationData& notice : list)
        if (notice.seconds() > 0)
            Schedule(notice);
}

void NotificationsManager::Schedule(const NotificationData& notice) {
    Log::info("***** PushNotification: {}", notice.ToString());
}

void NotificationsManager::whenAppPaused(bool paused) {
    if (!paused) {
        Log::info("APPLICATION RESUME AFTER PAUSED");
        return;
    }
    Log::info("APPLICATION PAUSED");
    PushNotifications();
}
