#pragma once

#include "playing/play.h"

/// Where in the scene a tile belongs, judged by the part of the picture that it shows.
Vec2 homeOf(const Object& tile);
bool isHome(const Object& tile);

/// Watches the hand for a moment, then touches the screen to send it away.
void dismissHint(Play& play);
/// Looks at the finished picture, then taps the button that ends the level.
void admireAndFinish(Play& play);
