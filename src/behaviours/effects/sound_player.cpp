/*
 * Plays clips under the control of two values: stoped says whether the player is at rest, and
 * nextPlayTime holds the end of the pause between looped clips. Starts by message, at awakening or
 * from the loop all pass through startClip, while Update_This notices that a clip has ended and
 * either finishes or draws a pause.
 */
#include "behaviours/effects/sound_player.h"

#include "behaviours/message_match.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(ObjectSoundPlayer);

void ObjectSoundPlayer::stopAudio() {
    if (const Ref<SoundSource> source = object().get<SoundSource>())
        source->stop();
}

void ObjectSoundPlayer::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart) && stoped) {
        startClip();
        if (object().get<SoundSource>()) {
            // An earlier stop may have faded the volume to 0.
            tween(object()).volumeTo(1);
            tween(object()).pitchTo(1);
        }
    }
    if (matches(message, messageToStop)) {
        if (IsAudioPlaying())
            tween(object()).volumeTo(0).then(this, &ObjectSoundPlayer::stopAudio);
        // Set at once, not after the fade, so that Update_This neither reports a finish nor starts
        // another clip.
        stoped = true;
    }
}

void ObjectSoundPlayer::whenStarted() {
    if (startOnAwake)
        startClip();
}

void ObjectSoundPlayer::Update_This() {
    if (stoped || IsAudioPlaying())
        return;
    if (!loop) {
        // Must precede the message: if that is also the start message, CatchMessage accepts it
        // only while stoped is true.
        stoped = true;
        SendMessage(onFinishMessage);
        return;
    }
    // The negative value marks a pause not yet drawn, so the random length is picked once per gap
    // and not every frame.
    if (nextPlayTime < 0)
        nextPlayTime = now() + Random::real(pauseMin, pauseMax);
    if (now() >= nextPlayTime)
        startClip();
}

void ObjectSoundPlayer::startClip() {
    stoped = false; // First, since the announcement may be the start message.
    nextPlayTime = -1;
    if (!audioActions.empty())
        chooseClip();
    // The announcement in chooseClip may have led to this object's destruction.
    if (!isDestroyed())
        playAudio(audioAction);
}

// The randomizer keeps the list size of its first use, so the list must not shrink later. With 4
// clips and 2 messages, clip 3 is announced by message 0.
void ObjectSoundPlayer::chooseClip() {
    if (!randomizer)
        randomizer.emplace(static_cast<int>(audioActions.size()));
    const std::size_t index = randomizer->GetRandom();
    audioAction = audioActions.at(index);
    if (!onAudioMessages.empty())
        SendMessage(onAudioMessages[index < onAudioMessages.size() ? index : 0]);
}
