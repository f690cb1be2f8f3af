/*
 * Separates asking from doing: unless muted, startSound only queues a clip or sets endSound, and
 * eachFrame carries it out. It fades the present clip to zero, drops it, and completes the change
 * in a following frame. At a fadeSpeed of 1, full volume takes one second to fade.
 */
#include "core/sound_manager.h"

#include "engine/audio/sound_source.h"

REGISTER_COMPONENT(SoundManager);

void SoundManager::init() {
    if (MANAGER)
        return;
    initROOT();
    MANAGER = Object::create("SOUND MANAGER", Root)->add<SoundManager>();
}

void SoundManager::whenCreated() {
    object().setHold(Hold::ignores);
    GetAudioSource()->loop = true;
    audioSource->music = true;
}

void SoundManager::startSound(Sound clip) {
    if (muteManager) {
        audioSource->clip = stopedClip = clip;
        return;
    }
    if (clip && !goesOnWith(clip))
        newClip = clip;
    endSound = !clip;
    stopedClip = nullptr;
}

void SoundManager::startSound(Sound clip, std::string startMessage) {
    onStartMessage = std::move(startMessage);
    startSound(std::move(clip));
}

bool SoundManager::goesOnWith(const Sound& clip) const {
    // If A plays while B waits, a request for A must still replace B in the queue.
    const bool otherQueued = newClip && newClip->name() != clip->name();
    return audioSource->isPlaying() && audioSource->clip->name() == clip->name() && !otherQueued;
}

void SoundManager::stopSound() {
    // The queued clip was asked for last, so it wins. With neither, a second stop keeps what the
    // first remembered.
    if (newClip || audioSource->clip)
        stopedClip = newClip ? newClip : audioSource->clip;
    newClip = nullptr;
    endSound = true;
}

void SoundManager::setVolume(float volume) {
    // Without the new maximum, eachFrame would raise a lowered volume again.
    maxVolume = volume;
    audioSource->volume = clamp01(volume);
}

void SoundManager::Mute() {
    muteManager = true;
    stopSound();
}

void SoundManager::Unmute() {
    // Cleared first, or startSound would merely store the clip.
    muteManager = false;
    startSound();
}

void SoundManager::eachFrame() {
    SoundSource& source = *audioSource;
    const bool changing = newClip || endSound;
    if (changing && source.clip)
        fadeOut();
    else if (changing)
        completeChange();
    else if (source.clip && source.volume < maxVolume)
        source.volume = clamp01(std::min(maxVolume, source.volume + fadeSpeed * deltaTime()));

    // A clip dropped by fadeOut is already null here, so a fade sends no such message.
    if (source.clip && !source.isPlaying()) {
        source.clip = nullptr;
        SendMessage("DICTOR-OFF");
    }
}

void SoundManager::fadeOut() {
    audioSource->volume = std::max(0.0f, audioSource->volume - fadeSpeed * deltaTime());
    if (audioSource->volume <= 0)
        audioSource->clip = nullptr;
}

void SoundManager::completeChange() {
    if (newClip) {
        audioSource->clip = std::exchange(newClip, nullptr);
        audioSource->volume = clamp01(maxVolume);
        audioSource->play();
    }
    // Emptied before sending, because a listener may call startSound with a new message before
    // SendMessage returns.
    SendMessage(std::exchange(onStartMessage, ""));
}
