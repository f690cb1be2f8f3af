#pragma once

#include "engine/video/film.h"

/// What a story film comes out of and goes back to: the colour of the darkness that covers the
/// screen between two scenes (templates/DARKNESS), so that neither end flashes.
inline constexpr Color storyFilmSurround{0x17 / 255.0f, 0x35 / 255.0f, 0x1f / 255.0f, 1};

/// Shows a film between two scenes. The game stands still until it is over.
inline void playStoryFilm(const std::string& source, Action whenOver) {
    Film::play(source, {.background = storyFilmSurround, .scaling = Film::Scaling::fill, .controls = false},
               std::move(whenOver));
}
