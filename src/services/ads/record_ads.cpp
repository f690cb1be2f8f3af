/*
 * Turns the advertising configuration into one line of text for the log, with each of the maker's
 * banners nested in it.
 */
#include "services/ads/record_ads.h"

#include <fmt/format.h>

std::string RecordMyBanner::ToString() const {
    return fmt::format("{{id={}, delay_mins={}, video_url={}, pic_url={}, bundle_url_android={}, "
                       "goto_url_ios={}, goto_url_android={}, banner_url={}, banner_delay={}, "
                       "max_show_count={}, language={}}}",
                       id, delay_mins, video_url, pic_url, bundle_url_android, goto_url_ios, goto_url_android,
                       banner_url, banner_delay, max_show_count, language);
}

std::string RecordAds::ToString() const {
    std::vector<std::string> identifiers;
    forEachField(*this, [&]<class Field>(const char* name, const Field& field) {
        // Decided at compile time for each field's type: strings are listed, while the others,
        // such as show_ads_on_exit, are skipped. The banner list follows separately below.
        if constexpr (std::same_as<Field, std::string>)
            identifiers.push_back(fmt::format("{}={}", name, field));
    });
    // Doubled braces print as one, so this opens with a single brace, closed in the return.
    std::string text = fmt::format("{{{}", fmt::join(identifiers, ", "));

    std::vector<std::string> entries;
    for (const RecordMyBanner& entry : myBanners)
        entries.push_back(entry.ToString());
    if (!entries.empty())
        text += fmt::format(", myBanners=[{}]", fmt::join(entries, ", "));
    return text + "}";
}
