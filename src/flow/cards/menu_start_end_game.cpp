#include "flow/cards/menu_start_end_game.h"

#include "core/sound_manager.h"
#include "engine/audio/sound_source.h"
#include "flow/public.h"
#include "flow/stars.h"

REGISTER_COMPONENT(MenuStartEndGame);

namespace {
// In characters.
constexpr int titleWidth = 25;
constexpr int textWidth = 28;
} // namespace

void MenuStartEndGame::Init(const std::string& title, const std::string& txtResult, const std::string& text,
                            const std::string& audioName, int stars) {
    if (!title.empty())
        SetText("txt-title", PUBLIC::formatString(title, titleWidth));
    SetText("txt-info", PUBLIC::formatString(text, textWidth));
    SetText("txt-result", txtResult);
    audioClip = SoundClip::load("sounds/" + audioName);
    if (!buttonReplay)
        buttonReplay = object().find("button-replay");
    if (buttonReplay)
        buttonReplay->setActive(stars < mostStars);
    showStars(object(), stars);
}

void MenuStartEndGame::Go() {
    if (!audioClip)
        return;
    SoundManager::MANAGER->setVolume(SoundManager::volumeUnderVoice);
    audioClipPlaying = true;
    playAudio(audioClip);
}

void MenuStartEndGame::Update_This() {
    if (!IsAudioPlaying())
        endNarration();
}

void MenuStartEndGame::endNarration() {
    if (std::exchange(audioClipPlaying, false))
        SoundManager::MANAGER->setVolume(1);
}
