#pragma once

#include "engine/audio/sound.h"

/// In seconds; 0 for a sound that the scene leaves out.
inline float lengthOf(const Sound& sound) {
    return sound ? sound->length() : 0;
}
