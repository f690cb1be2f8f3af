#pragma once

#include "engine/video/film.h"

/// Shows a film between two scenes. The game stands still until it is over.
inline void playStoryFilm(const std::string& source, Action whenOver) {
    Film::play(source, {.background = {1, 1, 1, 1}, .scaling = Film::Scaling::fill, .controls = false},
               std::move(whenOver));
}
