/*
 * Ties on-screen switches to the account's language, music and sound settings. A tap changes the
 * setting, puts it into effect and asks for a save. The language and music buttons also compare
 * themselves with the current value on each update and redraw when it differs.
 */
#include "flow/controls/switches.h"

#include "core/account.h"
#include "core/sound_manager.h"
#include "engine/audio/channel.h"

REGISTER_COMPONENT(ControlLanguage);
REGISTER_COMPONENT(ControlMusic);
REGISTER_COMPONENT(ControlSound);

namespace {

constexpr float dimmedAlpha = 0.3f;

} // namespace

void ControlLanguage::SetState(bool active) {
    state = active;
    SetAlpha(active ? 1 : dimmedAlpha);
}

void ControlLanguage::whenStarted() {
    SetState(ACCOUNT::language() == language);
}

void ControlLanguage::Update_This() {
    if (const bool chosen = ACCOUNT::language() == language; chosen != state)
        SetState(chosen);
}

void ControlLanguage::onTapAction() {
    SetState(!state);
    // A tap on the chosen language has just dimmed its button; the setting stays, and the next
    // Update_This lights it again.
    if (!state)
        return;
    ACCOUNT::SetLanguage(language);
    ACCOUNT::SaveSoon();
}

void ControlMusic::Init() {
    if (SoundManager::MANAGER)
        follow();
}

void ControlMusic::Update_This() {
    if (SoundManager::MANAGER && SoundManager::MANAGER->isMuted() != muted)
        follow();
}

void ControlMusic::follow() {
    muted = SoundManager::MANAGER->isMuted();
    SetState(!muted);
}

void ControlMusic::onTap() {
    if (!SoundManager::MANAGER)
        return;
    if (GetState())
        SoundManager::MANAGER->Unmute();
    else
        SoundManager::MANAGER->Mute();
    // Read back from the manager, so that the button shows and the account stores what took
    // effect.
    follow();
    ACCOUNT::SetMusicState(!muted);
    ACCOUNT::SaveSoon();
}

void ControlSound::applySetting() {
    mute = Channel::onlyMusic = !ACCOUNT::GetSoundState();
}

void ControlSound::Init() {
    SetState(ACCOUNT::GetSoundState());
    applySetting();
}

void ControlSound::onTap() {
    ACCOUNT::SetSoundState(GetState());
    applySetting();
    ACCOUNT::SaveSoon();
}
