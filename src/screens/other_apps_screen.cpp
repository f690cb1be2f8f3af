/*
 * Shows a list of other apps page by page on a fixed set of tiles. Init finds the objects and asks
 * for the list; onLoadComplete filters it into appsData and iconTextures, and Redraw puts the part
 * that starts at currIndex on the tiles. The arrows move currIndex by whole pages, and a tap on a
 * tile is traced back to its app through the same index.
 */
#include "screens/other_apps_screen.h"

#include "core/account.h"
#include "core/touch_object.h"
#include "engine/base/utf8.h"
#include "engine/platform/device.h"
#include "engine/ui/graphic.h"
#include "flow/cards/menu.h"
#include "flow/public.h"

REGISTER_COMPONENT(GameOtherApps);

namespace {

// In characters: what a tile has room for.
constexpr int lineLength = 25;
constexpr std::size_t longestName = 18;
constexpr std::size_t longestAbout = 110;

// Counts and cuts in decoded characters, so no multi-byte character is split. The three dots count
// towards the limit: with 18, a name of 20 characters keeps 15 and the dots, while one of exactly
// 18 stays whole. The limit must be at least 3.
std::string shortened(const std::string& text, std::size_t longest) {
    const std::u32string characters = Utf8::decode(text);
    return characters.size() <= longest ? text : Utf8::encode(characters.substr(0, longest - 3)) + "...";
}

} // namespace

void GameOtherApps::Init() {
    Menu::attachTapAction(object(), "button-close", {this, &GameOtherApps::CloseIt});
    buttonLeft = attachTapAction("button-left", {this, &GameOtherApps::onLeft});
    buttonRight = attachTapAction("button-right", {this, &GameOtherApps::onRight});
    objLoading = required("txt-loading");
    for (int tile = 0; tile < APPS_ON_PAGE; ++tile) {
        apps[tile] = required(fmt::format("APP-{}", tile + 1));
        apps[tile]->setActive(false);
    }
    // Asked for last, because onLoadComplete uses the objects found above.
    OtherApps::GetApps({this, &GameOtherApps::onLoadComplete});
}

Ref<Object> GameOtherApps::attachTapAction(std::string_view buttonName, Action action) const {
    const auto button = required(buttonName);
    button->getOrAdd<TouchObject>()->onTapActionExtern = std::move(action);
    return button;
}

void GameOtherApps::onLoadComplete(const RecordApps& loadedApps, const OtherApps::Icons& textures) {
    for (std::size_t index = 0; index < loadedApps.apps.size(); ++index) {
        const RecordAppsData& app = loadedApps.apps[index];
        // Leaves out this app itself and apps that have no address to open.
        if (app.app_id != ACCOUNT::APP_ID() && !getURL(app).empty()) {
            appsData.push_back(app);
            // The icons come in the order of the unfiltered list, hence the index of the loop.
            // Both lists must grow together, as Redraw reads them with one index.
            iconTextures.push_back(textures[index]);
        }
    }
    objLoading->setActive(false);
    Redraw();
    loaded = true;
}

void GameOtherApps::Redraw() {
    checkButtons();
    for (int tile = 0; tile < APPS_ON_PAGE; ++tile) {
        // With 4 tiles, 6 apps and currIndex 4, tiles 0 and 1 show apps 4 and 5, and the other two
        // are hidden.
        const int index = currIndex + tile;
        apps[tile]->setActive(index < std::ssize(appsData));
        if (apps[tile]->isActive())
            setData(apps[tile], appsData[index], iconTextures[index]);
    }
}

void GameOtherApps::checkButtons() {
    buttonLeft->setActive(currIndex != 0);
    buttonRight->setActive(hasNextPage());
}

void GameOtherApps::setData(Ref<Object> obj, const RecordAppsData& appData, Asset<Texture> tex) {
    MenuClass::SetText(obj, "txt-name", shortened(appData.app_name, longestName));
    MenuClass::SetText(obj, "txt-about",
                       PUBLIC::formatString(shortened(appData.about, longestAbout), lineLength));
    obj->find("icon")->get<RawImage>()->setTexture(std::move(tex));
    // Assigned, not added, so drawing the tile again for another page does not make one tap count
    // twice.
    obj->getOrAdd<TouchObject>()->onTapActionExternId = {this, &GameOtherApps::onTapApp};
}

// The tap brings only the id of the tile's object. The tile's place plus currIndex gives the app,
// so the handler needs no change when the page turns.
void GameOtherApps::onTapApp(int id) {
    for (int tile = 0; tile < APPS_ON_PAGE; ++tile)
        if (apps[tile]->id() == id) {
            appURL = getURL(appsData.at(currIndex + tile));
            openURL();
        }
}

void GameOtherApps::openURL() {
    // Empties appURL while handing it over, so an address is opened once per tap.
    Device::openAddress(std::exchange(appURL, {}));
}

void GameOtherApps::onLeft() {
    // Until the list has come, checkButtons has not yet run to hide the arrows, so a tap can
    // arrive early and must be ignored.
    if (!loaded || currIndex < APPS_ON_PAGE)
        return;
    currIndex -= APPS_ON_PAGE;
    Redraw();
}

void GameOtherApps::onRight() {
    if (!loaded || !hasNextPage())
        return;
    currIndex += APPS_ON_PAGE;
    Redraw();
}

void GameOtherApps::CloseIt() {
    OtherApps::ClearApps();
    Close(MESSAGE_MAIN_MENU);
}
