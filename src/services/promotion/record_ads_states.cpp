#include "services/promotion/record_ads_states.h"

#include "engine/platform/device.h"

std::string RecordAdsState::ToString() const {
    const Date shown = Date::fromFileTime(date);
    const std::int64_t seconds = Device::utcDate().secondsSince(shown);
    return fmt::format("{{id={}, clicked={}, date={}-{:02}-{:02} {:02}:{:02}:{:02}, mins={}, secs={}, "
                       "show_count={}}}",
                       id, clicked ? "True" : "False", shown.year, shown.month, shown.day, shown.hour,
                       shown.minute, shown.second, seconds / 60 % 60, seconds % 60, show_count);
}
