/*
 * Wires the three buttons of the closing screen: two close it with a message for the flow to act
 * on, and the third opens the store page behind the parental code, leaving this screen in place.
 */
#include "screens/end_screen.h"

#include "core/account.h"
#include "core/localization.h"
#include "engine/platform/device.h"
#include "flow/cards/menu_enter_code.h"
#include "screens/level_message.h"

REGISTER_COMPONENT(GameEnd);

void GameEnd::Init() {
    finished = true; // The last level is still the current one, and its time limit must not run here.
    Menu::attachTapAction(object(), "button-restart", {this, &GameEnd::onRestart});
    Menu::attachTapAction(object(), "button-others", {this, &GameEnd::onOthers});
    Menu::attachTapAction(object(), "button-close", {this, &GameEnd::onMenu});
}

void GameEnd::Go() {
    Game::Go();
    SoundStartPlay();
}

void GameEnd::onRestart() {
    Close(messageToOpen(LEVELS::GetLevel(0)->id));
}

void GameEnd::onOthers() {
    // The store opens only after the code is entered; the empty second action means that giving up
    // does nothing.
    MenuEnterCode::EnterCode({this, &GameEnd::openStore}, {},
                             RecordLocalization::getStringLoc("other-games").GetString());
}

void GameEnd::openStore() {
    Device::openAddress(ACCOUNT::GetStoreURL());
}
