// Plays the real scenes without a window, on a throw-away account, through input alone.

#include "app/content.h"
#include "core/account.h"
#include "core/obj_base.h"
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "players/level_run.h"
#include "playing/parent.h"
#include "playtest/options.h"
#include "playtest/whole_game.h"
#include "support/scratch_folder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Prints one JSON object per line, so that a script can read the list line by line.
void listScenes() {
    for (const Playable& playable : Playable::all())
        fmt::print(R"({{"scene": "{}", "controller": "{}", "story": {}, "can_lose": {}, "courses": {}}})"
                   "\n",
                   playable.scene, playable.controller, playable.story, playable.canLose(), playable.courses);
}

struct SceneRun {
    float seconds = 0;    ///< Of play.
    int resultsSaved = 0; ///< As the account file holds them.
};

/// Opens the scene and plays it.
SceneRun playScene(const Options& options, const ResultWatch& results, float expectedSeconds) {
    // Declared first and so destroyed last: the hand, the parent and the run all end while the
    // data folder still stands.
    const DataFolder account(options);
    RecordAccount before;
    Hand hand;
    hand.frameSeconds = options.frameSeconds();
    Parent parent(hand);
    hand.afterFrame = [&] { parent.watch(); };
    // What throws here or above passes by the handler below and reaches main, which then exits
    // with 2 and no result line.
    LevelRun run(hand, results, Playable::named(options.scene), options.seed);
    run.expectedSeconds = expectedSeconds;
    run.shots = options.shots;
    try {
        const std::string& level = Playable::named(options.scene).level.id;
        if (options.stars > 0)
            ACCOUNT::AddResults(level, options.stars);
        // Added after the stars, so that the losses are the latest results. Zero stars mean a
        // loss.
        for (int loss = 0; loss < options.fails; ++loss)
            ACCOUNT::AddResults(level, 0);
        // Read after the made-up results and before the scene opens, so that the baseline holds
        // them. With 2 stars and 3 fails, four results are in it before play begins.
        before = accountFile();
        Scene::open(options.scene);
        run.play(options.player);
    } catch (const std::exception& failure) {
        // The run still returns its seconds and results; the logged error is what makes
        // playAndReport fail.
        Log::error("{}", failure.what());
    }
    return {run.playSeconds(), resultsInFile(before, results)};
}

/// Runs are repeatable, so a rehearsal in another process tells how long the play is going to take.
float rehearse(Options options) {
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("cannot rehearse");
    float seconds = 0;
    // The child plays on its own copy of the process, so the parent's random numbers, clock and
    // scene stay as they were for the real run.
    if (fork() == 0) {
        options.shots.clear();
        // The pause player needs the length that is only now being measured, so a winning run
        // stands in for it.
        if (options.player == PlayerKind::pause)
            options.player = PlayerKind::win;
        // Silenced rather than closed: a line written to a closed stream throws, and the
        // rehearsal, ended by it, would tell no length.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        seconds = playScene(options, ResultWatch(), 0).seconds;
        // Leaves at once, without flushing output buffers copied from the parent, which would
        // print their text twice.
        _exit(write(channel[1], &seconds, sizeof seconds) < 0);
    }
    // While the parent held this end open, a child that died without an answer would leave the
    // read below waiting forever.
    close(channel[1]);
    const bool answered = read(channel[0], &seconds, sizeof seconds) > 0;
    wait(nullptr);
    return answered ? seconds : 0;
}

// The monkey may end with no result or one, the others need exactly one. Of those, lose needs 0
// stars, win needs 3, or 1 in a show, and child and pause need at least 1.
bool reachedGoal(const Options& options, const std::vector<int>& stars) {
    const PlayerKind player = options.player;
    if (player == PlayerKind::monkey)
        return stars.size() <= 1;
    if (stars.size() != 1)
        return false;
    const bool needsAllStars = player == PlayerKind::win && !Playable::named(options.scene).player().isShow;
    return player == PlayerKind::lose ? stars[0] == 0 : stars[0] >= (needsAllStars ? 3 : 1);
}

bool playAndReport(const Options& options) {
    const bool needsLength = options.player == PlayerKind::pause || !options.shots.empty();
    const float expectedSeconds = needsLength ? rehearse(options) : 0;
    const ResultWatch results;
    const int resultsSaved = playScene(options, results, expectedSeconds).resultsSaved;
    if (resultsSaved != std::ssize(results.stars))
        Log::error("the account file holds {} of the {} results told", resultsSaved, results.stars.size());

    const int stars = results.stars.empty() ? 0 : results.stars.front();
    fmt::print(
        R"({{"scene": "{}", "result": "{}", "stars": {}, "results_recorded": {}, "game_seconds": {:.2f}, )"
        R"("errors": {}, "state_hash": "{:016x}"}})"
        "\n",
        options.scene,
        results.stars.empty() ? "none"
        : stars > 0           ? "win"
                              : "fail",
        stars, resultsSaved, Time::now(), Log::errorCount(), hashObjects([](const Object&) { return true; }));
    return Log::errorCount() == 0 && reachedGoal(options, results.stars);
}

} // namespace

/// Succeeds when the player did what its name says, and nothing went wrong.
int main(int argc, char** argv) try {
    const Options options = parseOptions(argc, argv);
    Content::mount();
    Random::seed(options.seed);
    Headless::get().resize(options.width, options.height);
    ObjBase::mute = options.mute;
    if (options.list) {
        listScenes();
        return 0;
    }
    // The option group lets only one task through, so the order of these tests decides nothing.
    const auto task = options.story ? playStory : options.roamSeconds > 0 ? roam : playAndReport;
    // The exit code is 0 for success, 1 for a run that missed its goal or logged errors, and 2 for
    // an exception that got this far.
    return task(options) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
}
