#pragma once

// Whether small fingers can hit what they must. What falls short is logged as an error.

#include "engine/scene/object.h"

/// The buttons below `top` that show now are large enough, on the screen, clear of its bottom edge,
/// and overlap neither each other nor the HUD.
void checkControls(const Object& top);

/// What a finger touches at this point of the scene, if it answers to touches, is large enough.
void checkTouchAt(Vec2 point);
