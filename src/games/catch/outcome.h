#pragma once

// What the catching games share in answering a success or a mistake.

#include "engine/base/math.h"
#include "games/common/onlooker_messages.h"

/// From a thing to an effect that the player must not hide.
inline const Vec3 beforeThePlayer{0, 0, -60};

/// How far a level has come, from 0 to 1.
inline float shareDone(int count, int total) {
    return total > 0 ? clamp01(static_cast<float>(count) / static_cast<float>(total)) : 1;
}
