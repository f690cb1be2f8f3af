#pragma once

#include "engine/scene/fields.h"

#include <cstdint>
#include <string>
#include <vector>

/// The full-screen shows of one promoted app.
struct RecordAdsState {
    std::string id;
    bool clicked = false;  ///< Its link was followed at one of them.
    std::int64_t date = 0; ///< Of the latest, as a UTC file time.
    std::int64_t show_count = 0;
    FIELDS(RecordAdsState, id, clicked, date, show_count)

    std::string ToString() const;
};

struct RecordAdsStates {
    std::vector<RecordAdsState> states; ///< In the order of their first shows.
    FIELDS(RecordAdsStates, states)
};
