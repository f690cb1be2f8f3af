#pragma once

#include "core/touch_object.h"

#include <deque>

/// Plays the clips of a list by their index, one after another. A clip starts in the next step that
/// finds nothing playing, so only an unqueued `Play` or a `Stop` gets past one that loops.
class ObjectAnimationPlayer : public TouchObject {
public:
    std::vector<Clip> clips;
    std::vector<Sound> audioClips;            ///< Optional, for the clip of the same index.
    std::vector<std::string> messagesToStart; ///< Each plays the clip of its index.
    COMPONENT(ObjectAnimationPlayer, TouchObject, clips, audioClips, messagesToStart)

    /// In place of all that plays or waits.
    void Play(int clipIndex) { Play(clipIndex, nullptr, false); }
    /// The action runs when the clip has ended or been cut short, but not if it never started.
    /// An index outside `clips` is ignored.
    void Play(int clipIndex, Action onCompleteAction, bool queue = true);
    /// Cuts the playing clip short; the queue goes on.
    void Stop();
    bool IsPlaying() const;
    /// The index that was asked for last, or after a tap the one that the next tap plays.
    int GetPlayingIndex() const { return n; }
    Clip GetPlayingClip() const { return hasClip(n) ? clips[n] : nullptr; }
    /// Of the clip that was started last.
    void SetAnimationSpeed(float speed) { ObjBase::SetAnimationSpeed(anime, speed); }

    void CatchMessage(const std::string& message) override;

protected:
    void whenCreated() override;
    void onTapAction() override;
    void Update_This() override;

private:
    struct ListItem {
        int index;
        Action action;
    };

    bool hasClip(int index) const { return index >= 0 && index < std::ssize(clips); }
    void startNext();

    std::deque<ListItem> itemsList;
    std::optional<ListItem> currItem;
    Ref<ClipPlayer> anime;
    int n = 0;
};
