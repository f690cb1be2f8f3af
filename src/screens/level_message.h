#pragma once

#include "flow/game.h"

/// The hand-over with which a screen has a level opened.
inline std::string messageToOpen(const std::string& levelId) {
    return fmt::format("{}:{}", Game::MESSAGE_OPEN_GAME, levelId);
}
