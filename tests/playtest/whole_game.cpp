/*
 * Runs the whole game in two ways and prints one JSON line for each. The story run goes from a
 * first launch through all levels to the end, watching for objects that outlive their scene, then
 * launches again and counts the stars on the map. The roaming run lets a monkey wander from scene
 * to scene until its time is up or it is stuck. Both compare the results told during play with the
 * account file, and since failures are logged as errors, the error count decides success.
 */
#include "playtest/whole_game.h"

#include "core/account.h"
#include "core/touch_object.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/scratch_folder.h"
#include "engine/video/film.h"
#include "flow/darkness.h"
#include "flow/public.h"
#include "playing/levels.h"
#include "playing/monkey.h"
#include "playing/parent.h"
#include "playing/screens.h"
#include "services/promotion/banner_my_banner.h"

#include <set>

namespace {

std::set<int> allObjects() {
    std::set<int> ids;
    World::get().walk(Search::all, [&](const Object& object) { ids.insert(object.id()); });
    return ids;
}

class StoryRun {
public:
    // The callback keeps a pointer to this object, so a run must stay where it was built and not
    // be copied or moved.
    explicit StoryRun(const Options& options) : options(options), parent(hand) {
        hand.frameSeconds = options.frameSeconds();
        hand.afterFrame = [this] { parent.watch(); };
    }

    void play() {
        launch(hand);
        passAgeScreen(hand);
        acceptConsent(hand);
        pressStart(hand);
        // The baseline for noteLeaks: whatever exists at this moment is not reported as a leak
        // later.
        lasting = allObjects();
        for (const RecordLevel& level : LEVELS::GetLevels())
            playLevel(level);
        awaitScreen(hand, "end");
        // Set only once the end scene stands; an exception on the way leaves it false.
        reachedEnd = true;
        noteLeaks();
        shoot("end");
        checkFilms();
        comeBackNextDay();
    }

    bool report() const {
        const int levelsWon = levelsWonInFile();
        // The file side counts a level once however many wins it holds, while this counts each win
        // told. They agree because the story wins each level once.
        if (const auto told = std::ranges::count_if(results.stars, [](int stars) { return stars > 0; });
            levelsWon != told)
            Log::error("the account file holds {} of the {} levels won", levelsWon, told);
        fmt::print(
            R"({{"levels_won": {}, "stars": {}, "reached_end": {}, "errors": {}, "leaked_objects": {}, )"
            R"("ads_closed": {}}})"
            "\n",
            levelsWon, starsOnMap, reachedEnd, Log::errorCount(), leaked.size(), parent.adsClosed());
        const bool sawAds = !options.advertising || parent.adsClosed() > 0;
        // An unreached end needs no test of its own, as the exception that stopped the run has
        // been logged as an error. With 10 levels, 30 stars must show on the map.
        return starsOnMap == 3 * LEVELS::GetLevelsCount() && Log::errorCount() == 0 && leaked.empty() &&
               sawAds;
    }

private:
    /// As the account file holds them, and not as the game keeps them in memory.
    static int levelsWonInFile() {
        const RecordAccount account = accountFile();
        return static_cast<int>(std::ranges::count_if(LEVELS::GetLevels(), [&](const RecordLevel& level) {
            return std::ranges::any_of(
                account.results.value_or(std::vector<RecordResult>{}),
                [&](const RecordResult& result) { return result.scene_id == level.id && result.stars > 0; });
        }));
    }

    void playLevel(const RecordLevel& level) {
        // Must come before noteLeaks, which measures age against the scene that is current by
        // then.
        awaitScreen(hand, level.visual);
        noteLeaks();
        LevelRun run(hand, results, Playable::named(level.visual), options.seed);
        if (!options.shots.empty())
            run.shots = options.shots / level.id;
        run.play(PlayerKind::win);
        hand.choose("MENU-WIN", "button-next");
    }

    /// Ids rise with time, so what is older than the present scene is left over from an earlier one.
    /// The promotion strip comes a few seconds after the start and stays for the run.
    void noteLeaks() {
        // If the present scene's object has id 500, one with id 420 that is not in the baseline is
        // a leak, while 510 came with or after the scene. The set of leaked ids keeps an object
        // from being logged again at each later level.
        World::get().walk(Search::all, [this](const Object& object) {
            const bool isLeftOver = object.id() < Game::currGame->object().id() &&
                                    !lasting.contains(object.id()) && !object.getUpwards<BannerMyBanner>();
            if (isLeftOver && leaked.insert(object.id()).second)
                Log::error("{} has outlived its level", object.path());
        });
    }

    static void checkFilms() {
        const auto hasFilm = [](const RecordLevel& level) { return !level.video.empty(); };
        // One film is expected beyond those of the levels: if 4 levels name a video, 5 must have
        // been shown.
        const auto expected = 1 + std::ranges::count_if(LEVELS::GetLevels(), hasFilm);
        if (std::ssize(Film::history()) != expected)
            Log::error("{} films were shown instead of {}", Film::history().size(), expected);
    }

    /// Nothing is left of the first launch but the files.
    void comeBackNextDay() {
        // Drops the account held in memory, so that the stars counted below must come from the
        // file. Consent is not given again: this launch has to get to the start button without it.
        ACCOUNT::Reset();
        Game::SetCurrLevel(nullptr);
        launch(hand);
        passAgeScreen(hand);
        pressStart(hand);
        hand.choose("MENU-INTRO", "button-menu");
        // A slot whose first star is inactive adds nothing; fullStars is asked only about the
        // others.
        for (const Ref<Object>& slot : awaitScreen(hand, "index")->find("ITEMS")->children())
            starsOnMap += slot->find("star-1")->isActive() ? fullStars(slot) : 0;
        shoot("map");
    }

    void shoot(const std::string& name) {
        if (!options.shots.empty())
            savePicture(options.shots / (name + ".png"));
    }

    const Options& options;
    const ResultWatch results;
    // Members are built in the order of declaration, and the parent is made from the hand, so the
    // hand must stay above it.
    Hand hand;
    Parent parent;
    std::set<int> lasting; ///< What was there before the first level, such as the root and the camera.
    std::set<int> leaked;
    bool reachedEnd = false;
    int starsOnMap = 0;
};

bool isOnTheBareMap() {
    return Game::currGame && Game::currGame->object().name() == "index" && Game::pauseCount == 0 &&
           !TouchObject::isLocked() && !PUBLIC::DARKNESS->object().isActive();
}

/// The map leads only to the story, so the other scenes are opened from here.
void openAnyLevel(const std::vector<Playable>& levels) {
    // Relies on the upper bound being left out: with 12 scenes, index 12 would lie past the end.
    const Playable& level = levels[Random::integer(0, static_cast<int>(levels.size()))];
    // Deleting the map's game is also what ends the visit in visitPresentScene, whose reference to
    // it turns false.
    Game::currGame->Delete();
    Game::SetCurrLevel(LEVELS::GetLevel(level.level.id));
    Scene::loadAdditive(level.scene);
}

/// Lets the monkey loose on the present scene until another takes its place; false at a dead end.
bool visitPresentScene(Monkey& monkey, Hand& hand, const ResultWatch& results,
                       const std::vector<Playable>& levels) {
    constexpr float shortestVisit = 20; ///< Seconds, after which the monkey may take the ways out.
    constexpr float deadEnd = 600;      ///< Seconds in one scene.
    // Turns false when the scene is destroyed, which is how the loop notices that another takes
    // over. The name is copied below because it is still needed for the log after that.
    const Ref<Game> scene = Game::currGame;
    const std::string name = scene->object().name();
    const float arrival = Time::now();
    const std::size_t resultsBefore = results.stars.size();
    while (scene && Time::now() - arrival < deadEnd) {
        monkey.act(Time::now() - arrival > shortestVisit);
        // The chance in each frame is half the frame's length, 1 in 120 at 60 frames a second, so
        // a scene is opened after about 2 seconds on the bare map at any frame rate.
        if (isOnTheBareMap() && Random::real(0, 2) < hand.frameSeconds)
            openAnyLevel(levels);
        hand.frame();
    }
    if (results.stars.size() > resultsBefore + 1)
        Log::error("{} ended more than once", name);
    // A scene that still stands has used up its 600 seconds. If it is gone, a new one must appear
    // within the hand's waiting time.
    if (scene || !hand.waitUntil([] { return bool(Game::currGame); })) {
        Log::error("{} is a dead end", name);
        return false;
    }
    return true;
}

} // namespace

bool playStory(const Options& options) {
    const DataFolder account(options);
    StoryRun run(options);
    try {
        run.play();
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
    }
    // Reached after a failure too, so a broken run still prints how far it came.
    return run.report();
}

bool roam(const Options& options) {
    const DataFolder account(options);
    const ResultWatch results;
    const auto levels = Playable::all();
    Hand hand;
    hand.frameSeconds = options.frameSeconds();
    Monkey monkey(hand, options.seed);
    for (const RecordLevel& level : LEVELS::GetLevels())
        ACCOUNT::AddResults(level.id, 1);
    // Read after each level has been given its star, so that those results belong to the baseline
    // and not to the monkey's play.
    const RecordAccount before = accountFile();
    Scene::open("main");

    int visits = 0;
    // The time is checked only between visits, so the last one may run past the limit. A visit
    // that ends at a dead end stops the loop and is not counted.
    while (Time::now() < static_cast<float>(options.roamSeconds) &&
           visitPresentScene(monkey, hand, results, levels))
        ++visits;
    const int resultsSaved = resultsInFile(before, results);
    if (resultsSaved != std::ssize(results.stars))
        Log::error("the account file holds {} of the {} results told", resultsSaved, results.stars.size());
    fmt::print(R"({{"scenes_visited": {}, "results_recorded": {}, "game_seconds": {:.0f}, "errors": {}}})"
               "\n",
               visits, resultsSaved, Time::now(), Log::errorCount());
    return Log::errorCount() == 0;
}
