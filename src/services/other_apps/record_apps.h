#pragma once

#include "engine/scene/fields.h"

#include <string>
#include <vector>

/// One of the maker's apps. A text that the list leaves out is empty.
struct RecordAppsData {
    std::string app_id;
    std::string app_name;
    std::string icon_url; ///< A whole web address, or a name in the list's folder.
    std::string about;
    std::string appstore, googleplay; ///< The app's pages in the two stores.
    FIELDS(RecordAppsData, app_id, app_name, icon_url, about, appstore, googleplay)
};

struct RecordApps {
    std::vector<RecordAppsData> apps; ///< In the order in which they are shown.
    FIELDS(RecordApps, apps)

    /// Stands in when neither the server nor the device has a list.
    static const std::vector<RecordAppsData> appsLocal;
};
