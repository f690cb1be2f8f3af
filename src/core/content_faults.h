#pragma once

#include "engine/audio/sound.h"

#include <string>
#include <string_view>

/// Logs an error the first time it is given this line. What is missing in one frame is missing in
/// the next too, and must not flood the log.
void reportOnce(const std::string& fault);

/// The sound of that name. An empty name means silence; a sound that is missing is reported once.
Sound loadSound(std::string_view name);
