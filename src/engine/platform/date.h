#pragma once

#include <compare>
#include <cstdint>

/// A calendar date with a time of day. It has no zone of its own: whoever holds one knows whether it
/// is local time or UTC.
struct Date {
    /// A file time counts 100-nanosecond ticks since the start of 1 January 1601.
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t unixEpochFileTime = 11'644'473'600 * ticksPerSecond;

    int year = 1601;
    int month = 1; ///< 1 to 12.
    int day = 1;   ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Drops the fraction of a second.
    static Date fromFileTime(std::int64_t ticks);
    std::int64_t fileTime() const;

    /// False for a day or time that does not exist (31 February), and outside the years 1 to 9999.
    bool valid() const;
    Date plusSeconds(std::int64_t seconds) const;
    Date plusDays(int days) const { return plusSeconds(days * std::int64_t{86'400}); }
    /// Negative when `earlier` is in fact later.
    std::int64_t secondsSince(const Date& earlier) const;

    auto operator<=>(const Date&) const = default;
};
