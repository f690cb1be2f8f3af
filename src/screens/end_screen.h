#pragma once

#include "flow/game.h"

/// Follows the last level. It leads back to the first, to the map, or to the maker's other games.
class GameEnd : public Game {
public:
    COMPONENT(GameEnd, Game)

protected:
    void Init() override;
    void CheckStartInterstitial() override { DownDarkness(); }
    void Go() override;

private:
    void onRestart();
    void onMenu() { Close(MESSAGE_MAIN_MENU); }
    void onOthers();
    void openStore();
};
