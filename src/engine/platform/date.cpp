/*
 * Does calendar arithmetic by turning a date into whole seconds on the system clock's time line
 * and back. Month lengths and leap years are thus left to `std::chrono`, and no time zone enters
 * into it.
 */
#include "engine/platform/date.h"

#include <chrono>

namespace chrono = std::chrono;

namespace {

constexpr chrono::sys_days fileTimeEpoch = chrono::year{1601} / chrono::January / 1;

chrono::year_month_day calendarDay(const Date& date) {
    return chrono::year{date.year} / date.month / date.day;
}

chrono::sys_seconds toMoment(const Date& date) {
    return chrono::sys_days{calendarDay(date)} + chrono::hours{date.hour} + chrono::minutes{date.minute} +
           chrono::seconds{date.second};
}

Date fromMoment(chrono::sys_seconds moment) {
    // Rounds down, not towards zero, so moments before 1970 work too: one second before it gives
    // 31 December 1969 and 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day day{midnight};
    const chrono::hh_mm_ss time{moment - midnight};
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

Date Date::fromFileTime(std::int64_t ticks) {
    return fromMoment(fileTimeEpoch + chrono::seconds{ticks / ticksPerSecond});
}

std::int64_t Date::fileTime() const {
    // Midnight on 2 January 1601 is 86,400 seconds on, or 864,000,000,000 ticks.
    return (toMoment(*this) - fileTimeEpoch).count() * ticksPerSecond;
}

bool Date::valid() const {
    // The ranges are checked before `calendarDay`, because chrono's month and day hold small
    // numbers and may turn a large one into a valid one.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && calendarDay(*this).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

Date Date::plusSeconds(std::int64_t seconds) const {
    return fromMoment(toMoment(*this) + chrono::seconds{seconds});
}

std::int64_t Date::secondsSince(const Date& earlier) const {
    return (toMoment(*this) - toMoment(earlier)).count();
}
