#pragma once

#include "players/level_run.h"
#include "support/scratch_folder.h"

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
    bool advertising = false;    ///< Written into the data folder's settings, as a parent would.
    std::filesystem::path shots; ///< Absolute.

    float frameSeconds() const { return 1.0f / static_cast<float>(fps); }
};

/// Ends the program for `--help` and for a bad command line.
Options parseOptions(int argc, char** argv);

/// The throw-away data folder of one run, current while this lives, with the settings that the
/// options ask for. Settings are read once, so it must stand before the game first looks at them.
class DataFolder {
public:
    explicit DataFolder(const Options& options);

private:
    ScratchFolder folder;
};
