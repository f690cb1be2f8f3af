#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <string_view>
#include <vector>

class Rig;

/// Plays clips, one at a time, on its object and those below it. Switching the object off stops it.
class ClipPlayer : public Component {
public:
    Clip clip;               ///< The current clip. Setting it plays nothing.
    std::vector<Clip> clips; ///< Further clips, which `find` knows by name.
    bool playOnStart = true; ///< Plays the current clip whenever the object is switched on.
    float speed = 1;         ///< A factor on the speed of every clip.
    float startPhase = 0;    ///< The share of the clip that `playOnStart` skips; below 0 a random one.
    float blendTime = 0.1f;  ///< Seconds over which one clip's pose gives way to another's.
    COMPONENT(ClipPlayer, Component, clip, clips, playOnStart, speed, startPhase, blendTime)

    ClipPlayer();
    ~ClipPlayer() override;

    /// Makes a clip the current one, and adds it to `clips`. What is playing plays on.
    void select(Clip chosen);
    /// Null when the player has no clip of that name.
    Clip find(std::string_view name) const;

    /// Plays the current clip from its time; backwards from its end when that time is 0.
    /// If it is playing already it just goes on; any other clip is stopped.
    void play();
    /// `select`, then `play`. Nothing for null.
    void play(Clip chosen);
    /// Sets the time of the playing clip back to 0 and leaves the pose as it is, as the end of a clip does.
    void stop();
    bool isPlaying() const { return playing != nullptr; }
    /// Null when nothing plays.
    const Clip& playingClip() const { return playing; }

    // The state of the current clip, which the player keeps for each clip apart. Without a current
    // clip the numbers are 0 and nothing can be set.

    float length() const { return clip ? clip->length() : 0; }
    float time() const;
    /// Poses the object at once, unless another clip is playing.
    void setTime(float seconds);
    float clipSpeed() const;
    /// 0 holds the pose and counts as playing; below 0 runs backwards.
    void setClipSpeed(float factor);
    Wrap wrap() const;
    void setWrap(Wrap mode);

    /// The frame's step.
    static void advanceAll();

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenStarted() override;
    void whenDisabled() override;
    void copyStateFrom(const Component& original) override;

private:
    struct State {
        Clip clip;
        Wrap wrap = Wrap::once;
        double time = 0;
        float speed = 1;

        /// False once the clip has ended.
        bool advance(float seconds);
        /// Where in the clip `time` falls.
        float poseTime() const;
    };

    State& stateOf(const Clip& wanted) const;
    void advance();
    void show(const Clip& shown);

    mutable std::vector<State> states; ///< Made when first asked for.
    std::unique_ptr<Rig> rig;
    Clip playing;
    int startedInFrame = -1;
};
