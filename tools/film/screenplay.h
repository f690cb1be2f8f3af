#pragma once

#include "engine/animation/clip.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"

enum class Facing { right, left };
BOOST_DESCRIBE_ENUM(Facing, right, left)

/// One line of a screenplay: when, who, and all that is to begin then. docs/sound.md explains each.
struct Cue {
    std::optional<float> at, wait;
    std::optional<float> seconds;
    std::optional<Ease> ease;

    Ref<Object> who;
    std::optional<bool> show;
    std::optional<Facing> face;
    std::optional<std::string> picture;
    Clip play, then;
    std::optional<Vec2> moveTo;
    std::optional<float> scaleTo, turnTo, fadeTo;

    Sound say, sound, music;
    std::optional<Vec2> cameraTo;
    std::optional<float> zoom;
    bool end = false;

    FIELDS(Cue, at, wait, seconds, ease, who, show, face, picture, play, then, moveTo, scaleTo, turnTo,
           fadeTo, say, sound, music, cameraTo, zoom, end)

    /// In seconds.
    float length() const;
};

/// Directs the scene of a film.
class Screenplay : public Component {
public:
    std::vector<Cue> cues;
    COMPONENT(Screenplay, Component, cues)

    /// In seconds.
    float length() const;

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    /// When each cue begins, in seconds.
    std::vector<float> timetable() const;
    void perform(const Cue& cue);
    void direct(Object& actor, const Cue& cue);
    void playSounds(const Cue& cue);
    void moveCamera(const Cue& cue);
    Task zoomCamera(Cue cue);
    Ref<SoundSource> startSound(const Sound& clip);

    Ref<SoundSource> music;
    float speechEnds = 0;
};
