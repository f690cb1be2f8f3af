/*
 * Starts the services of the application and turns messages into actions. `MessageManager` sends
 * each message to a web address, a level or a scene, or passes it further down. The ways to open a
 * level meet in the overload that takes a record, which stores it in `Game::currLevel` and loads
 * its scene. Restarting and going on to the next level both start from that stored record.
 */
#include "flow/root.h"

#include "core/account.h"
#include "core/levels.h"
#include "core/localization.h"
#include "core/settings.h"
#include "engine/base/utf8.h"
#include "engine/net/url.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "flow/game.h"
#include "flow/public.h"
#include "services/ads/banner.h"
#include "services/analytics/analytics.h"
#include "services/reminders/notifications_manager.h"
#include "services/webstore/web_store_manager.h"

REGISTER_COMPONENT(ROOT);
const MessageHub::Registration<ROOT> rootIsTheHub;

Ref<ROOT> ROOT::Instance;

namespace {

constexpr float secondsBetweenReleases = 5;

bool contains(const std::string& text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

} // namespace

void ROOT::whenCreated() {
    // Comes first, so that code run by the steps below can already reach the root.
    Instance = this;
    Screen::keepAwake(true);
    PUBLIC::createDarkness();
    ACCOUNT::SetLanguage(Language::Russian);
    RecordLocalization::Init();
    WebStoreManager::Init();
    Analytics::Init();
    object().add<NotificationsManager>();
    BANNER::Init(Settings::get().advertising);
}

void ROOT::MessageManager(const std::string& message) {
    // The first match wins, so a message that contains an address is never read as a level. The
    // address may stand anywhere in the text; `goToURL` then checks the whole.
    if (contains(message, "http://") || contains(message, "https://"))
        goToURL(message);
    else if (contains(message, Game::MESSAGE_OPEN_GAME))
        openNamedGame(message);
    else if (message == Game::MESSAGE_NEXT_GAME)
        openGameNext();
    else if (message == Game::MESSAGE_RESTART_GAME)
        openGame(Game::currLevel);
    else if (message == Game::MESSAGE_MAIN_MENU)
        OpenIndex();
    else if (message == Game::MESSAGE_OTHER_APPS)
        openScene("other-apps");
    else
        SendMessageDown(message);
}

void ROOT::openNamedGame(const std::string& message) {
    const auto pieces = Utf8::split(message, ':');
    // The level is the piece after the first colon: "a:b:c" opens "b". An empty piece, as in "a:",
    // only logs a warning.
    if (pieces.size() < 2 || pieces[1].empty())
        Log::warning("'{}' names no level", message);
    else
        openGame(pieces[1]);
}

void ROOT::openGame(const RecordLevel* level) {
    // A null record leads to the scene "end" but leaves the current level in place, so a later
    // restart still has one to open.
    if (level)
        Game::currLevel = level;
    openScene(level ? level->visual : "end");
}

void ROOT::openGame(const std::string& level_id) {
    openGame(LEVELS::GetLevel(level_id));
}

void ROOT::openGame(int sceneIndex) {
    openGame(LEVELS::GetLevel(sceneIndex));
}

void ROOT::openGameNext() {
    // Before any level has been opened, the request does nothing.
    if (Game::currLevel)
        openGame(LEVELS::GetNextLevel(Game::currLevel->id));
}

void ROOT::OpenIndex() {
    PUBLIC::StartScene("index");
}

void ROOT::openScene(const std::string& sceneName) {
    PUBLIC::StartScene(sceneName);
}

void ROOT::goToURL(const std::string& url) {
    if (Url::isWeb(url))
        Device::openAddress(url);
    else
        Log::warning("'{}' is no web address", url);
}

void ROOT::CheckEventSystems() {
    for (const Ref<EventSystem>& found : object().getInTree<EventSystem>()) {
        // The first system found is kept and moved under this object. Later calls can meet it
        // again, so it is compared before anything is destroyed.
        if (!eventSystem) {
            eventSystem = found;
            found->object().setParent(object());
        } else if (found != eventSystem) {
            Log::info("destroy eventSystem: {}", found->object().name());
            // Put off to the end of the frame, so the object still exists while the loop runs.
            found->object().destroyAtEndOfFrame();
        }
    }
}

void ROOT::refreshMemory() {
    // Requests within 5 seconds of the last release are dropped, not postponed.
    if (now() - unloadTime <= secondsBetweenReleases)
        return;
    Renderer::releaseUnusedTextures();
    unloadTime = now();
}
