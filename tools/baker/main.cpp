/*
 * Bakes an art folder and a font into atlases, with the contents of the program's own file as the
 * recipe, so that a rebuilt baker bakes everything anew; any fault or exception ends in a failing
 * exit status.
 */
#include "bakery.h"

#include <fmt/core.h>

#include <cstdlib>

int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr, "usage: baker ART_FOLDER FONT_FILE OUTPUT_FOLDER\n");
        return EXIT_FAILURE;
    }
    const baker::Outcome outcome =
        baker::bake({.art = argv[1], .font = argv[2], .output = argv[3], .recipe = baker::readFile(argv[0])});
    if (!outcome.baked.empty())
        fmt::print("-- Atlases baked: {}\n", outcome.baked.size());
    for (const std::string& fault : outcome.faults)
        fmt::print(stderr, "error: {}\n", fault);
    return outcome.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
    fmt::print(stderr, "error: {}\n", fault.what());
    return EXIT_FAILURE;
}
