/*
 * Reads the options and runs one of the four measures in measures.h. Without options it measures
 * every scene, for which `measureScenes` starts this same program again with `--scene`. Whatever a
 * measure throws ends the process with 1, and that is how such a parent learns that its child
 * failed.
 */
#include "measures.h"

#include "app/command_line.h"

#include <fmt/core.h>

int main(int argc, char** argv) try {
    std::string scene, screen;
    bool memory = false;
    bool painting = false;
    bool fragments = false;
    int sprites = 0;
    int frames = 120;
    CommandLine commandLine(
        "Measures every scene of the game, or how fast the engine moves and draws sprites.");
    commandLine.add("--scene", scene, "Measure only this scene");
    commandLine.add("--painting", painting,
                    "With --scene, measure only its overdraw and painting (set LP_NUM_THREADS=1 first)");
    commandLine.add("--fragments", fragments,
                    "With --scene, list which pictures of a few frames ask for how many fragments");
    commandLine.add("--screen", screen, "Measure the painting of this screen while nobody touches it");
    commandLine.add("--memory", memory, "Measure the peak memory over the story instead");
    commandLine.add("--sprites", sprites, "Draw this many sprites instead");
    commandLine.add("--frames", frames, "For how many frames to draw the sprites");
    if (const auto exitCode = commandLine.parse(argc, argv))
        return *exitCode;

    // The first match wins and the rest is ignored: `--sprites 500 --memory` only draws sprites.
    if (sprites > 0)
        measureSprites(sprites, frames);
    else if (!screen.empty())
        measureScreen(screen);
    else if (memory)
        measureMemory();
    else
        measureScenes(scene, painting, fragments);
} catch (const std::exception& failure) {
    // Errors go to stderr because `measurePaintingApart` parses the first line a child writes to
    // stdout.
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 1;
}
