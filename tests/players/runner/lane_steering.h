#pragma once

#include "playing/play.h"

#include <string_view>

/// Plays a treadmill game with "button-up" and "button-down": heads for the next thing tagged
/// `wanted`, and keeps clear of those tagged `shunned`.
void steerBetweenLanes(Play& play, std::string_view wanted, std::string_view shunned);
