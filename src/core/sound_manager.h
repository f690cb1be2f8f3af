#pragma once

#include "core/obj_base.h"

/// The one channel for music and ambience. It loops a clip, and fades it out to make way for the
/// next. Voices and effects play through their own objects.
class SoundManager : public ObjBase {
public:
    float fadeSpeed = 1; ///< Volume per second.
    float maxVolume = 2; ///< At which a clip starts; all above 1 is full volume.
    COMPONENT(SoundManager, ObjBase, fadeSpeed, maxVolume)

    static constexpr float volumeUnderVoice = 0.3f;
    static inline Ref<SoundManager> MANAGER; ///< Empty until `init`.
    /// Makes the channel below the root, unless it exists.
    static void init();

    /// The clip that plays already just goes on; no clip means silence.
    void startSound(Sound clip);
    /// The message is sent once the change is complete.
    void startSound(Sound clip, std::string startMessage);
    /// Takes up what `stopSound` stopped.
    void startSound() { startSound(stopedClip); }
    void stopSound();
    /// At once, without a fade. Whoever speaks lowers it, and raises it again afterwards.
    void setVolume(float volume);

    // The music switch. A muted channel remembers what it should be playing.
    void Mute();
    void Unmute();
    bool isMuted() const { return muteManager; }

protected:
    void whenCreated() override;
    void eachFrame() override;

private:
    bool goesOnWith(const Sound& clip) const;
    void fadeOut();
    void completeChange();

    Sound newClip;    ///< Waits for the present one to fade out.
    Sound stopedClip; ///< Remembered across a stop or a mute.
    std::string onStartMessage;
    bool endSound = false;
    bool muteManager = false;
};
