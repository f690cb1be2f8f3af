#pragma once

// For the tests of levels and cards.

#include "flow/game.h"
#include "support/hand.h"
#include "support/stage.h"

#include <string>

/// Opens a scene whose controller stands at its top, and taps through its intro card.
/// `changes` is scene-file text that overrides the scene's own, as for a template.
Ref<Game> startLevel(const std::string& scene, std::string_view changes = "");
/// The same, up to the moment at which the level is set up.
Ref<Game> openLevel(const std::string& scene, std::string_view changes = "");

/// Records losses in a row, as if they had been played.
void loseBefore(const std::string& levelId, int times);

/// What the text of that name below `parent` says.
std::string textOf(Ref<Object> parent, std::string_view name);
/// The number on the HUD's gauge.
std::string gaugeText();
/// How many of the stars "star-1" to "star-3" below `parent` are full.
int fullStars(Ref<Object> parent);

/// Reads the parental gate's sum, types the answer and waits until the gate has gone.
void solveGate(Hand& hand);
