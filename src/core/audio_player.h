#pragma once

#include "core/obj_base.h"

#include <deque>

/// Plays sounds one after another on the root object.
class AudioPlayer : public ObjBase {
public:
    COMPONENT(AudioPlayer, ObjBase)

    /// Queues a sound, to begin `delayBefore` seconds after its turn has come. `action` follows its end.
    static void PlayAudio(Sound clip, Action action, float delayBefore);
    void playAudio(Sound clip, Action action, float delayBefore);
    using ObjBase::playAudio;
    /// At once, past the queue.
    void playAudioVoice(const Sound& clip) { playAudio(clip); }
    void clearAudioList() { audioList.clear(); }

protected:
    void eachFrame() override;

private:
    struct ListItem {
        Sound clip;
        Action action;
        float delay; ///< Seconds that are still to wait.
    };

    static inline Ref<AudioPlayer> audioPlayer;
    std::deque<ListItem> audioList;
    std::optional<ListItem> currItem;
};
