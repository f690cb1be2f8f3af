/*
 * Queues clips and starts them one at a time. `Play` only fills the queue; `Update_This` does the
 * rest once nothing is playing, first running the action of the ended item.
 */
#include "behaviours/effects/animation_player.h"

#include "behaviours/message_match.h"
#include "engine/animation/clip_player.h"

REGISTER_COMPONENT(ObjectAnimationPlayer);

void ObjectAnimationPlayer::Play(int clipIndex, Action onCompleteAction, bool queue) {
    if (!hasClip(clipIndex))
        return;
    n = clipIndex;
    // `currItem` stays, so the action of the clip cut short still runs; waiting items go without
    // theirs.
    if (!queue) {
        Stop();
        itemsList.clear();
    }
    itemsList.push_back({clipIndex, std::move(onCompleteAction)});
}

void ObjectAnimationPlayer::Stop() {
    if (anime)
        anime->stop();
}

bool ObjectAnimationPlayer::IsPlaying() const {
    return anime && anime->isPlaying();
}

void ObjectAnimationPlayer::CatchMessage(const std::string& message) {
    // Each match replaces the one before: if 0 and 2 match, only 2 starts.
    for (int i = 0; i < std::ssize(messagesToStart); ++i)
        if (matches(message, messagesToStart[i]))
            Play(i);
}

void ObjectAnimationPlayer::whenCreated() {
    anime = object().getOrAdd<ClipPlayer>();
}

void ObjectAnimationPlayer::onTapAction() {
    Play(n);
    // With three clips, taps go 0, 1, 2 and back to 0.
    n = hasClip(n + 1) ? n + 1 : 0;
}

void ObjectAnimationPlayer::Update_This() {
    if (IsPlaying())
        return;
    if (const auto ended = std::exchange(currItem, {}))
        ended->action();
    // The action may have destroyed this object or queued more.
    if (!isDestroyed() && !itemsList.empty())
        startNext();
}

void ObjectAnimationPlayer::startNext() {
    currItem = std::move(itemsList.front());
    itemsList.pop_front();
    const int index = currItem->index;
    if (hasClip(index))
        PlayAnimation(anime, clips[index]);
    if (index < std::ssize(audioClips))
        playAudio(audioClips[index]);
}
