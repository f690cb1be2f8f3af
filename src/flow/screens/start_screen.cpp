/*
 * Takes the tap on the start button and leaves the screen for a level. A player who has solved
 * nothing sees the story film first and then gets level 0; others go straight to the level of the
 * last index.
 */
#include "flow/screens/start_screen.h"

#include "core/account.h"
#include "engine/audio/sound_source.h"
#include "flow/cards/menu.h"
#include "flow/darkness.h"
#include "flow/public.h"
#include "flow/screens/level_message.h"
#include "flow/story_film.h"
#include "services/analytics/analytics.h"

REGISTER_COMPONENT(GameStart);

void GameStart::Init() {
    Log::info("GameStart");
    Menu::attachTapAction(object(), "button-start", {this, &GameStart::onStart});
    PUBLIC::DARKNESS->setAlpha(0);
}

void GameStart::onStart() {
    // The exchange sets the flag and returns its old value, so a second tap ends here.
    if (std::exchange(startGame, true))
        return;
    GetAudioSource()->stop(); // Or the rest of the greeting would follow the film.
    if (ACCOUNT::GetSolvedNumber() <= 0)
        return playStoryFilm("intro.mp4", {this, &GameStart::beginStory});
    onKillMessage = messageToOpen(LEVELS::GetLevel(LEVELS::GetLastLevelIndex())->id);
    Log::info("...... GameStart: onKillMessage={}", onKillMessage);
    Close();
}

void GameStart::beginStory() {
    Analytics::LevelComplete("start", 1, 0);
    Close(messageToOpen(LEVELS::GetLevel(0)->id));
}
