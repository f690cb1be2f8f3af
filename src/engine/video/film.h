#pragma once

#include "engine/base/math.h"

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
};

/// Plays a film resource ("intro.mp4") or a web address, and returns when it is over or the window
/// is closed. Meanwhile no frames run: game time stands still and the game's sounds pause.
/// A film that is missing or damaged is logged and passed over. A headless run does not wait.
void play(const std::string& source, const Options& options = {});

struct Showing {
    std::string source;
    Options options;
};

/// The films that have really been opened and shown in this run, in order.
const std::vector<Showing>& history();

} // namespace Film
