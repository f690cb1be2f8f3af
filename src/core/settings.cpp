/*
 * Builds the settings from two YAML files and hands out one cached copy. The built-in file is read
 * first and the one in the data folder second, so the latter wins. Each entry is checked before it
 * is stored, and one that fails is logged without stopping the rest. The reset at the game stage
 * empties the copy, so do not keep the reference from get beyond it.
 */
#include "core/settings.h"

#include "core/stores/xml_store.h"
#include "engine/base/log.h"
#include "engine/base/resets.h"
#include "engine/net/download.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>

namespace {

constexpr const char* fileName = "settings.yaml";
/// Stands for the resource server when none is set. No host can have this name.
constexpr std::string_view noServer = "https://resources.invalid";

std::string_view withoutLastSlash(std::string_view address) {
    // The bool counts as 1 or 0, so at most one slash goes and empty text stays empty. The result
    // points into the argument's text, which must outlive it.
    return address.substr(0, address.size() - address.ends_with('/'));
}

bool isDeviceId(std::string_view text) {
    // Taking unsigned char matters, as isxdigit is undefined for negative char values.
    return text.size() == 40 && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

void checkValue(const Data& entry) {
    const std::string& key = entry.key();
    // Checks go by the key's ending, so a new setting ending in Url or Server is covered too. An
    // empty server means that none is set and skips the check.
    const bool isServer = key.ends_with("Server") && !entry.text().empty();
    if (key.ends_with("Url") && !Url::isWeb(entry.text()))
        entry.fail("expected an http or https address");
    if (isServer && !Url::isSecure(entry.text()))
        entry.fail("expected an https address");
    if (key == "appId" && Files::safeName(entry.text()) != entry.text())
        entry.fail("expected a name such as org.example.game");
    if (key == "deviceId" && !isDeviceId(entry.text()))
        entry.fail("expected 40 hexadecimal digits");
}

void readSetting(const Data& entry, Settings& settings) try {
    checkValue(entry);
    if (!readEntry(entry, settings, nullptr))
        entry.fail("there is no such setting");
} catch (const DataError& fault) {
    Log::error("setting '{}': {}", entry.key(), fault.what());
}

void readFile(const std::string& path, Settings& settings) try {
    const Data file = Data::parse(Files::read(path).value_or(""), path);
    for (const Data& entry : file.entries())
        readSetting(entry, settings);
} catch (const DataError& fault) {
    Log::error("{}", fault.what());
}

Settings readSettings() {
    const std::filesystem::path builtIn = Resources::find(Resources::Kind::settings, fileName).value();
    Settings settings;
    readFile(builtIn, settings);
    readFile(XMLStoreClass::getPath() + fileName, settings);
    // Waits for both files, as either may set the server or the appId that the address is made of.
    if (settings.resourceServer.empty())
        Download::answerFromFolder(settings.resourceBase(), builtIn.parent_path() / "resources");
    return settings;
}

std::optional<Settings> settings;
/// Read again from the next run's folder, which registers the folder for the resources anew.
const Resets::Entry forgetSettings(Resets::Stage::game, [] { settings.reset(); });

} // namespace

const Settings& Settings::get() {
    // Errands may ask too; the first of all reads the files, while the others wait.
    static std::mutex reading;
    const std::lock_guard lock(reading);
    // The mutex is not recursive, so nothing called from readSettings may call get.
    if (!settings)
        settings = readSettings();
    return *settings;
}

std::string Settings::resourceBase() const {
    const std::string_view server = resourceServer.empty() ? noServer : withoutLastSlash(resourceServer);
    return fmt::format("{}/resources/{}/", server, appId);
}

std::string Settings::otherAppsBase() const {
    const std::string parent = otherAppsServer.empty() ? resourceBase() : otherAppsServer;
    return fmt::format("{}/other-apps/", withoutLastSlash(parent));
}
