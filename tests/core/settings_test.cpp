/*
 * Checks the settings by default and with a settings.yaml in the data folder laid over them. The
 * file is written before the settings are first asked for, and a log capture collects the
 * complaints. A bad entry costs only itself, while a file that cannot be parsed leaves every
 * default in place.
 */
#include "core/settings.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

TEST(Settings, ByDefaultThereIsNoAdvertisingAndNoServer) {
    EXPECT_FALSE(Settings::get().advertising);
    EXPECT_EQ(Settings::get().resourceServer, "");
    EXPECT_EQ(Settings::get().otherAppsBase(), Settings::get().resourceBase() + "other-apps/");
}

TEST(Settings, TheDataFolderOverridesThemAndEachFaultIsNamed) {
    writeFile("settings.yaml", R"(
advertizing: true
appId: ../escape
storeUrl: file:///etc/passwd
deviceId: 12ab
advertising: perhaps
webStoreLoginId: [a, list]
resourceServer: https://example.net/
otherAppsServer: http://example.net/
)");
    const LogCapture log;
    const Settings& settings = Settings::get();
    // Each entry is turned down for its own reason, such as an unknown name, a list in place of a
    // text or an address without https. The valid resourceServer among them still takes effect.
    for (const std::string key : {"advertizing", "appId", "storeUrl", "deviceId", "advertising",
                                  "webStoreLoginId", "otherAppsServer"})
        EXPECT_EQ(log.count("setting '" + key + "'"), 1) << key;
    EXPECT_EQ(settings.resourceBase(), "https://example.net/resources/org.example.bramblenuts/");
    // The refused otherAppsServer leaves its base derived from the resource base.
    EXPECT_EQ(settings.otherAppsBase(), settings.resourceBase() + "other-apps/");
    EXPECT_EQ(settings.storeUrl, "https://example.org/");
    EXPECT_FALSE(settings.advertising);
}

TEST(Settings, AFileThatIsNoYamlLeavesTheDefaults) {
    writeFile("settings.yaml", "advertising: [true");
    const LogCapture log;
    EXPECT_EQ(Settings::get().appId, "org.example.bramblenuts");
    EXPECT_EQ(log.count("settings.yaml"), 1);
}
