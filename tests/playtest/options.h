#pragma once

#include "playing/level_run.h"

#include <filesystem>
#include <string>

struct Options {
    bool list = false;
    bool story = false;
    int roamSeconds = 0;
    std::string scene;
    PlayerKind player = PlayerKind::win;
    std::uint64_t seed = 1;
    int width = 1366;
    int height = 768;
    int fps = 60;
    int fails = 0;
    int stars = 0; ///< Won before.
    bool mute = false;
    std::filesystem::path shots; ///< Absolute.

    float frameSeconds() const { return 1.0f / static_cast<float>(fps); }
};

/// Ends the program for `--help` and for a bad command line.
Options parseOptions(int argc, char** argv);
