#pragma once

// The way through the screens, by input alone. Each step waits for its screen, and throws when that
// does not come.

#include "support/hand.h"

#include <string_view>

/// Opens the first scene, as the program does.
void launch(Hand& hand);

/// Waits until the scene's top object of that name stands and no darkness covers it.
Ref<Object> awaitScreen(Hand& hand, std::string_view name);
/// Waits for an active object of that name, and taps it.
void tapWhenShown(Hand& hand, const char* name);
/// Moves a finger in a straight line, and lifts it.
void swipe(Hand& hand, Vec2 from, Vec2 by);

/// Drags a wheel of the age screen by whole rows; a negative count goes to lower values.
void turnWheel(Hand& hand, const char* name, int rows);
/// Chooses an earlier year if no age is known yet, and confirms.
void passAgeScreen(Hand& hand);
void acceptConsent(Hand& hand);
/// Waits out the loading and presses the big button.
void pressStart(Hand& hand);

/// From the first launch until level 1 is opening.
void launchIntoFirstLevel(Hand& hand);
