#pragma once

#include "engine/base/resources.h"
#include "engine/net/download.h"
#include "engine/scene/component.h"

#include <string>

class FilmFile;
class Projector;
class Texture;

/// Plays a film with its sound inside a scene, into a texture. Like a sound it runs in real time,
/// whatever the game's clocks do. Disabling it stops it.
class FilmPlayer : public Component {
public:
    std::string source; ///< A film resource or a web address.
    COMPONENT(FilmPlayer, Component, source, prepare, play, stop)

    /// Seconds for which `prepare` waits for a film from the web: the rest of a longer wait, say.
    float downloadSeconds = Download::waitedDeadline;
    Action onPrepared;
    /// The film could not be fetched or is damaged, also halfway through. The player has stopped.
    Callback<std::string> onError;

    /// Fetches and opens `source`; one of the two callbacks follows in a later frame.
    void prepare();
    bool isPrepared() const { return projector != nullptr; }
    /// From the beginning, as soon as it is prepared. The last picture stays at the end.
    void play();
    bool isPlaying() const { return playing && isPrepared(); }
    /// Lets go of the film.
    void stop();

    // Null and 0 until it is prepared.

    /// The same texture for the whole film.
    Asset<Texture> texture() const;
    int frameCount() const;
    /// Pictures a second; also 0 when the file does not tell.
    float frameRate() const;

protected:
    void eachFrame() override;
    void whenDisabled() override { stop(); }
    bool stepsWhileHeld() const override { return true; }

private:
    void open();
    void run();

    std::shared_ptr<FilmFile> arriving;
    std::shared_ptr<Projector> projector;
    bool playing = false;
    bool rewindDue = false;
};
