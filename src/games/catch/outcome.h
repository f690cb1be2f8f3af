#pragma once

// What the catching games share in answering a success or a mistake.

#include "engine/audio/sound.h"
#include "engine/base/math.h"

// The messages that onlookers answer.
inline constexpr const char* rightMessage = "RIGHT";
inline constexpr const char* wrongMessage = "WRONG";

/// From a thing to an effect that the player must not hide.
inline const Vec3 beforeThePlayer{0, 0, -60};

/// 0 for no sound.
inline float secondsOf(const Sound& sound) {
    return sound ? sound->length() : 0;
}

/// How far a level has come, from 0 to 1.
inline float shareDone(int count, int total) {
    return total > 0 ? clamp01(static_cast<float>(count) / static_cast<float>(total)) : 1;
}
