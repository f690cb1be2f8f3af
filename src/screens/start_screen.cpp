#include "screens/start_screen.h"

#include "core/account.h"
#include "engine/audio/sound_source.h"
#include "flow/cards/menu.h"
#include "flow/darkness.h"
#include "flow/public.h"
#include "screens/level_message.h"
#include "services/analytics/analytics.h"

REGISTER_COMPONENT(GameStart);

void GameStart::Init() {
    Log::info("GameStart");
    Menu::attachTapAction(object(), "button-start", {this, &GameStart::onStart});
    PUBLIC::DARKNESS->setAlpha(0);
}

void GameStart::onStart() {
    if (std::exchange(startGame, true))
        return;
    GetAudioSource()->stop(); // Or the rest of the greeting would follow the film.
    if (ACCOUNT::GetSolvedNumber() <= 0) {
        // The story's film waits for the darkness to rise over the title, as a level's film does,
        // and the first level comes out of the same darkness: the title never shows in between.
        storyBegins = true;
        Analytics::LevelComplete("start", 1, 0);
        return Close(messageToOpen(LEVELS::GetLevel(0)->id));
    }
    onKillMessage = messageToOpen(LEVELS::GetLevel(LEVELS::GetLastLevelIndex())->id);
    Log::info("...... GameStart: onKillMessage={}", onKillMessage);
    Close();
}

std::string GameStart::closingFilm() const {
    return storyBegins ? "intro.mp4" : "";
}
