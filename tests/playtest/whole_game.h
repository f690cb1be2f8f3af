#pragma once

#include "playtest/options.h"

// Runs through the whole game. Each prints one line of JSON, and tells whether all went well.

/// From a first launch through every level and film to the end screen; then a second launch, which
/// must find the stars on the map.
bool playStory(const Options& options);

/// The monkey on every screen and level, for `options.roamSeconds` of game time.
bool roam(const Options& options);
