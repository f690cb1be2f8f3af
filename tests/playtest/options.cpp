/*
 * Turns the command line into checked Options and prepares the data folder that a run starts from.
 * Values that need converting are first parsed into local variables and copied over once parsing
 * has succeeded; the rest go straight into the result, where an option not given keeps its default
 * from the struct.
 */
#include "playtest/options.h"

#include <CLI/CLI.hpp>

Options parseOptions(int argc, char** argv) {
    const std::map<std::string, PlayerKind> players{{"win", PlayerKind::win},
                                                    {"child", PlayerKind::child},
                                                    {"lose", PlayerKind::lose},
                                                    {"pause", PlayerKind::pause},
                                                    {"monkey", PlayerKind::monkey}};
    Options options;
    std::string player = "win", shots;
    std::vector<int> size{options.width, options.height};

    CLI::App app("Plays the game's scenes with automatic players. Set VERBOSE to see the game's log.");
    // Exactly one of the group must be given: a scene together with --story is refused, and so is
    // neither.
    auto* task = app.add_option_group("What to do")->require_option(1);
    task->add_option("scene", options.scene, "Play this scene");
    task->add_flag("--list", options.list, "List the playable scenes");
    task->add_flag("--story", options.story, "Play the whole story, from a first launch");
    task->add_option("--roam", options.roamSeconds,
                     "Let the monkey loose on the whole game for so many seconds");
    // The check admits only keys of the map, so the lookup after parsing cannot fail.
    app.add_option("--player", player, "Who plays")->check(CLI::IsMember(players));
    app.add_option("--seed", options.seed, "Of the random numbers");
    app.add_option("--size", size, "The screen in pixels, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::PositiveNumber);
    app.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(10, 1000));
    app.add_option("--fails", options.fails, "Losses in a row before this try")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--stars", options.stars, "Stars won before, which may choose another course")
        ->check(CLI::Range(0, 3));
    app.add_flag("--mute", options.mute, "With the sound switched off");
    app.add_flag("--advertising", options.advertising, "With the sample advertisements on");
    app.add_option("--shots", shots, "Save pictures in this folder");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error; the code is 0 for help and not 0 for a bad command line.
        std::exit(app.exit(error));
    }

    options.player = players.at(player);
    options.width = size[0];
    options.height = size[1];
    // An empty path stays empty, which means that no pictures are wanted.
    if (!shots.empty())
        options.shots = std::filesystem::absolute(shots);
    return options;
}

DataFolder::DataFolder(const Options& options) {
    // The folder member is built before this body runs, so it is already the current one when the
    // file is written.
    if (options.advertising)
        writeFile("settings.yaml", "advertising: true\n");
}
