#pragma once

#include "engine/platform/platform.h"

union SDL_Event;

/// Posts `event` to `Input` if it is one of the player's. SDL gives mouse positions in desktop
/// points, of which each is `pixelsPerPoint` wide.
void postSdlInput(const SDL_Event& event, const Platform::ScreenFacts& screen, float pixelsPerPoint);
