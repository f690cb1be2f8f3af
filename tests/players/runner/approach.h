#pragma once

#include "playing/play.h"

/// Waits until an obstacle that comes from the right is just under a second away from the runner
/// in its way, and returns it.
Ref<Object> awaitArrival(Play& play, const std::function<Ref<Object>(const Object&)>& runnerInItsWay);
