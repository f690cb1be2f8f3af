#pragma once

#include "engine/scene/fields.h"

#include <string>

/// What differs between one release of the game and another; content/settings.yaml explains each value.
struct Settings {
    std::string appId;
    std::string resourceServer, otherAppsServer;
    std::string storeUrl, privacyPolicyUrl, userAgreementUrl;
    std::string deviceId;
    bool advertising = false;
    std::string androidBannerUnit, androidInterstitialUnit, androidRewardedUnit;
    std::string iosBannerUnit, iosInterstitialUnit, iosRewardedUnit;
    std::string secondNetworkAndroidId, secondNetworkIosId;
    std::string webStoreProjectId, webStoreLoginId, webStoreClientId;
    FIELDS(Settings, appId, resourceServer, otherAppsServer, storeUrl, privacyPolicyUrl, userAgreementUrl,
           deviceId, advertising, androidBannerUnit, androidInterstitialUnit, androidRewardedUnit,
           iosBannerUnit, iosInterstitialUnit, iosRewardedUnit, secondNetworkAndroidId, secondNetworkIosId,
           webStoreProjectId, webStoreLoginId, webStoreClientId)

    /// The built-in file, overridden by "settings.yaml" in the data folder; read at the first call.
    /// An unknown key or a bad value is logged as an error and left out.
    static const Settings& get();

    /// The address under which the game's resources lie, ending in "/". With no `resourceServer` it is
    /// answered from content/resources/.
    std::string resourceBase() const;
    /// The folder of the list of the maker's other apps, ending in "/other-apps/".
    std::string otherAppsBase() const;
};
