#pragma once

#include "engine/scene/fields.h"

#include <string>
#include <vector>

/// One of the maker's own apps to promote, on the strip or full screen.
struct RecordMyBanner {
    std::string id; ///< The promoted app's identifier, and the key of its show history.
    std::string video_url;
    std::string bundle_url_ios, bundle_url_android;
    float bundle_duration_sec = 0;
    std::string pic_url;
    std::string goto_url_ios, goto_url_android;
    int delay_mins = 0;                ///< From one full-screen show to the earliest next.
    std::string banner_url;            ///< The strip's picture; without one the entry has no strip.
    int banner_delay = 0;              ///< Seconds on the strip.
    int max_show_count = 0;            ///< 0 or less for no limit.
    std::string language;              ///< Of the strip; empty for any.
    int delay_after_click_mins = 1440; ///< In place of a shorter `delay_mins` once the link was followed.
    int delay_close_button_secs = 0;
    bool full_screen = false; ///< Plays the video as a film, not inside the promotion.
    FIELDS(RecordMyBanner, id, video_url, bundle_url_ios, bundle_url_android, bundle_duration_sec, pic_url,
           goto_url_ios, goto_url_android, delay_mins, banner_url, banner_delay, max_show_count, language,
           delay_after_click_mins, delay_close_button_secs, full_screen)

    const std::string& bundle_url() const { return bundle_url_android; }
    const std::string& GoToURL() const { return goto_url_android; }
    std::string ToString() const;
};

/// The advertising configuration. An empty unit switches its kind of advertisement off. The second
/// network's and the iOS identifiers are only carried along.
struct RecordAds {
    bool show_ads_on_exit = false;
    std::string id_SecondNetwork_Android, id_SecondNetwork_iOS;
    std::string id_AdNetwork_Android_banner, id_AdNetwork_Android_interstitial, id_AdNetwork_Android_rewarded;
    std::string id_AdNetwork_iOS_banner, id_AdNetwork_iOS_interstitial, id_AdNetwork_iOS_rewarded;
    std::vector<RecordMyBanner> myBanners;
    FIELDS(RecordAds, show_ads_on_exit, id_SecondNetwork_Android, id_SecondNetwork_iOS,
           id_AdNetwork_Android_banner, id_AdNetwork_Android_interstitial, id_AdNetwork_Android_rewarded,
           id_AdNetwork_iOS_banner, id_AdNetwork_iOS_interstitial, id_AdNetwork_iOS_rewarded, myBanners)

    const std::string& Id_AdNetwork_banner() const { return id_AdNetwork_Android_banner; }
    const std::string& Id_AdNetwork_interstitial() const { return id_AdNetwork_Android_interstitial; }
    const std::string& Id_AdNetwork_rewarded() const { return id_AdNetwork_Android_rewarded; }
    const std::string& Id_SecondNetwork() const { return id_SecondNetwork_Android; }
    std::string ToString() const;
};
