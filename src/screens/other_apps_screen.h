#pragma once

#include "flow/game.h"
#include "services/other_apps/other_apps.h"

#include <array>

/// Shows the maker's other apps, two at a time. A tap on one opens its page in the store.
class GameOtherApps : public Game {
public:
    static constexpr int APPS_ON_PAGE = 2;
    COMPONENT(GameOtherApps, Game)

protected:
    void Init() override;
    void onAndroidEscape() override { CloseIt(); }

private:
    Ref<Object> attachTapAction(std::string_view buttonName, Action action) const;
    void onLoadComplete(const RecordApps& loadedApps, const OtherApps::Icons& textures);
    void Redraw();
    void checkButtons();
    void setData(Ref<Object> obj, const RecordAppsData& appData, Asset<Texture> tex);
    bool hasNextPage() const { return currIndex + APPS_ON_PAGE < std::ssize(appsData); }

    void onTapApp(int id);
    void openURL();
    void onLeft();
    void onRight();
    void CloseIt();
    static const std::string& getURL(const RecordAppsData& appData) { return appData.googleplay; }

    std::vector<RecordAppsData> appsData;
    OtherApps::Icons iconTextures;
    int currIndex = 0; ///< Of the entry on the first tile.
    Ref<Object> objLoading;
    std::array<Ref<Object>, APPS_ON_PAGE> apps; ///< The tiles.
    Ref<Object> buttonLeft, buttonRight;
    bool loaded = false;
    std::string appURL;
};
