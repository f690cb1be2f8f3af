#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

class Channel;

/// Plays one clip at a time, equally loud wherever its object is. Whether it still plays follows
/// from the clip's length and the frames that have passed, never from the device; neither the hold
/// nor the time scale slows it. It falls silent when it is disabled or destroyed.
class SoundSource : public Component {
public:
    Sound clip;       ///< Replacing or clearing it stops what was playing.
    float volume = 1; ///< From 0 to 1; more counts as 1.
    float pitch = 1;  ///< 2 is an octave higher and twice as fast.
    bool loop = false;
    bool playOnStart = false; ///< Plays each time the source is enabled or its object activated.
    bool music = false;       ///< Is heard also while `Channel::onlyMusic` is set.
    COMPONENT(SoundSource, Component, clip, volume, pitch, loop, playOnStart, music, play, stop)

    /// From the beginning, also when it plays already. Nothing without a clip or while disabled.
    void play();
    void stop();
    bool isPlaying() const { return playing && playing == clip; }

    /// Seconds into the clip; 0 when it does not play.
    float position() const;
    /// Only while it plays.
    void setPosition(float seconds);

    // The frame's side.
    static void advanceAll(float realSeconds);
    static void feedSpeaker();

protected:
    void whenEnabled() override;
    void whenDisabled() override { stop(); }

private:
    void advance(float realSeconds);
    void feed();

    Sound playing; ///< Null once the clock has passed its end.
    Sound heard;   ///< What the channel holds; the device may finish it a moment after the clock.
    double elapsed = 0;
    std::shared_ptr<Channel> channel;
};
