#pragma once

#include "core/account.h"
#include "engine/base/log.h"

/// Saves a choice of the player's. When that fails the game goes on, and the choice goes out with
/// the next save.
inline void saveAccount() {
    try {
        ACCOUNT::Save();
    } catch (const SaveError& failure) {
        Log::warning("{}", failure.what());
    }
}
