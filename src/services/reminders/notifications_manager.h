#pragma once

#include "engine/platform/date.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

struct NotificationData {
    int id = 0;
    int priority = 0;
    Date date; ///< Local time.
    std::string title, message;

    /// From now until it is due; negative once that has passed.
    std::int64_t seconds() const;
    std::string ToString() const;
};

/// Prepares the notices that would call the player back, whenever the app is paused or quits.
/// They are written to the log; none is posted to the system.
class NotificationsManager : public Component {
public:
    /// A part of the day, in hours with the minutes after the point: 9.30 is half past nine.
    struct DayTime {
        float timeFrom, timeTo;
    };

    /// When a notice may arrive, earliest first.
    static inline std::vector<DayTime> daytimes_to_call{{9, 21}};
    COMPONENT(NotificationsManager, Component)

    /// The first moment from `date` on at which a notice may arrive.
    static Date CorrectTime(Date date);

    void PushNotifications();
    std::vector<NotificationData> NextLevelNotification(int priority) const;
    std::vector<NotificationData> DailyNotifications(int priority) const;
    /// Schedules those that lie in the future.
    void Push(const std::vector<NotificationData>& list);
    void Schedule(const NotificationData& notice);
    /// No notice is posted, so there is none to take back.
    void Clear() {}

protected:
    void whenAppPaused(bool paused) override;
    void whenAppQuits() override { PushNotifications(); }
};
