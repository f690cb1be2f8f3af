#include "games/puzzle/film_level.h"

#include "engine/video/film.h"
#include "flow/hud/interface.h"

REGISTER_COMPONENT(GameVideoPlay);

namespace {
const Film::Options filmOptions{.background = {0, 0, 0, 1}, .scaling = Film::Scaling::fit, .controls = true};
}

void GameVideoPlay::Init() {
    Film::prepare(filmOptions);
}

void GameVideoPlay::StartGame() {
    Log::info("play video");
    Film::play("bramblenut-1.mp4", filmOptions);
    if (interFace)
        interFace->pauseAllowed = true; // The pause card is the way back to the map.
}
