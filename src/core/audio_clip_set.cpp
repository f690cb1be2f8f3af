/*
 * Picks a random clip for the owning object to play, and silences that object's source on request.
 */
#include "core/audio_clip_set.h"

#include "engine/audio/sound_source.h"

void AudioClipSet::Play() {
    if (!objBase->IsAudioPlaying())
        objBase->playAudio(randomizer.pick(audioClips));
}

void AudioClipSet::Stop() {
    if (const Ref<SoundSource> source = objBase->object().get<SoundSource>())
        source->stop();
}
