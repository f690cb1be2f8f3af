#pragma once

#include "engine/base/math.h"
#include "engine/net/download.h"
#include "engine/scene/callback.h"

#include <string>
#include <vector>

/// Films over the whole screen.
namespace Film {

/// Both keep the proportions: `fit` shows all of the film, `fill` covers all of the screen.
enum class Scaling { fit, fill };

struct Options {
    Color background{0, 0, 0, 1};
    Scaling scaling = Scaling::fit;
    bool controls = false; ///< Buttons to pause and to leave, and a bar to move about in the film.
    float downloadSeconds = Download::waitedDeadline; ///< For a film from the web.
};

/// Plays a film resource ("intro.mp4") or a web address, from the end of this frame. Until it is
/// over the game has no further frame: its time stands still and its sounds pause. `whenOver` is
/// called then, also for a film that is missing or damaged, which is logged and passed over.
void play(const std::string& source, const Options& options = {}, Action whenOver = {});

/// Loads the libraries that films need, and paints the controls when the options ask for them,
/// which takes tens of milliseconds: a level made to show a film spends them while it loads rather
/// than in a frame of play. Missing libraries are left for `play` to report.
void prepare(const Options& options);

/// A headless run shows a film's first picture for one frame and goes on, unless this is set.
void playInFullWhenHeadless(bool inFull);

struct Showing {
    std::string source;
    Options options;
};

/// The films that have really been opened and shown in this run, in order.
const std::vector<Showing>& history();

} // namespace Film
