/*
 * Plays queued sounds one by one through a single component on the root object, which is created
 * at the first request; each frame moves the queue on.
 */
#include "core/audio_player.h"

REGISTER_COMPONENT(AudioPlayer);

void AudioPlayer::PlayAudio(Sound clip, Action action, float delayBefore) {
    if (!audioPlayer) {
        initROOT();
        audioPlayer = Root->add<AudioPlayer>();
    }
    audioPlayer->playAudio(std::move(clip), std::move(action), delayBefore);
}

void AudioPlayer::playAudio(Sound clip, Action action, float delayBefore) {
    audioList.push_back({std::move(clip), std::move(action), delayBefore});
}

void AudioPlayer::eachFrame() {
    if (IsAudioPlaying())
        return;
    // The item is taken out before its action runs, so `currItem` is already empty while the
    // action queues more sounds.
    if (const auto finished = std::exchange(currItem, {}))
        finished->action();
    if (audioList.empty())
        return;
    // The delay runs down only while nothing sounds.
    audioList.front().delay -= deltaTime();
    if (audioList.front().delay > 0)
        return;
    currItem = std::move(audioList.front());
    audioList.pop_front();
    playAudio(currItem->clip);
}
