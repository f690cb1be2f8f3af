/*
 * Starts the game: reads the options, claims the data folder, mounts the content, opens the window
 * and the first scene, and stays in the main loop until it returns. The order in `play` matters,
 * as later steps use what earlier ones set up. Failures thrown on the way end in `main` with a
 * message and exit code 1.
 */
#include "app/command_line.h"
#include "app/content.h"
#include "engine/base/random.h"
#include "engine/main_loop.h"
#include "engine/platform/quit_signal.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/scene/scene.h"
#include "engine/storage/folder_claim.h"
#include "engine/storage/scratch_folder.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace {

constexpr const char* firstScene = "age";
// Width over height. Play fits the narrowest screen, and the backdrops fill the widest.
constexpr float narrowestScreen = 4.0f / 3;
constexpr float widestScreen = 21.0f / 9;

struct Options {
    std::string scene;
    ScreenSize size;
    bool fullscreen = false;
    // Differs from run to run unless `--seed` overwrites it.
    std::uint64_t seed = std::random_device{}();
};

void play(const Options& options) {
    QuitSignal::install();
    // Optional, so that it exists only with `--scene` and yet lasts until `play` returns.
    std::optional<ScratchFolder> throwAwayAccount;
    if (!options.scene.empty())
        throwAwayAccount.emplace();
    // Read after the throw-away account is made, so that any change of folder by it counts.
    const std::string dataFolder = std::filesystem::current_path();
    // A named local, to hold the claim for as long as the loop runs.
    const FolderClaim claim(dataFolder);
    if (!claim.held())
        throw std::runtime_error(claim.whyNotHeld());

    Content::mount();
    // Before the scene opens, so that chances taken while opening repeat too.
    Random::seed(options.seed);
    const WindowOptions window{"Bramblenuts",      options.size.width, options.size.height,
                               options.fullscreen, narrowestScreen,    widestScreen};
    Platform::install(openSdlPlatform(window, dataFolder));
    Screen::keepAwake(true);

    Scene::open(options.scene.empty() ? firstScene : options.scene);
    MainLoop().run();
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CommandLine commandLine("Bramblenuts, an adventure for children.");
    commandLine.add("--scene", options.scene, "Open this scene, with an account that is not kept");
    commandLine.add("--size", options.size, "The size of the window");
    commandLine.add("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add("--seed", options.seed, "Make the game's chances repeatable");
    if (const auto exitCode = commandLine.parse(argc, argv))
        return *exitCode;
    play(options);
} catch (const std::exception& failure) {
    fmt::print(stderr, "bramblenuts: {}\n", failure.what());
    return 1;
}
