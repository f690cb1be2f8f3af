// What may befall the whole game while a child plays it.

#include "core/account.h"
#include "engine/base/errands.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "players/level_run.h"
#include "playing/levels.h"
#include "playing/screens.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"
#include "support/time_limit.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace {

class Mishaps : public testing::Test {
protected:
    void winFirstLevel() { LevelRun(hand, results, Playable::named("scene-1"), 1).play(PlayerKind::win); }

    // Wins level 1 and goes on to scene-1A while nothing can be saved: the map must still show the
    // three stars. The caller keeps its obstacle in place until this returns.
    void expectPlayWithoutSaving() {
        launchIntoFirstLevel(hand);
        winFirstLevel();
        hand.choose("MENU-WIN", "button-menu");
        const Ref<Object> map = awaitScreen(hand, "index");
        EXPECT_EQ(fullStars(map->find("slot-1")), 3);
        hand.tap(map->find("slot-2"));
        awaitScreen(hand, "scene-1A");
        EXPECT_FALSE(Files::exists("account.save"));
    }

    // Trouble with storage has to be met without a logged error, so a test also fails if one was
    // counted.
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    const ResultWatch results;
    Hand hand;
};

TEST_F(Mishaps, AKillInTheVeryFrameOfAWinLosesNothing) {
    // EXPECT_EXIT plays in a child process, so the kill ends only the child and leaves what it had
    // put on disk. The parent's own results stay empty, so the hook does not fire in the launch
    // below.
    hand.afterFrame = [this] {
        if (!results.stars.empty())
            raise(SIGKILL);
    };
    EXPECT_EXIT((launchIntoFirstLevel(hand), winFirstLevel()), testing::KilledBySignal(SIGKILL), "");

    // The parent has not played, so only the files can tell it of the win: the start button must
    // lead past scene-1 to scene-1A.
    launch(hand);
    passAgeScreen(hand);
    pressStart(hand);
    awaitScreen(hand, "scene-1A");
    EXPECT_EQ(ACCOUNT::GetStars("scene-1"), 3);
}

/// Thrown from the first frame after level 1's win is decided, before its card is due.
struct WinIsDecided {};

/// Plays level 1 up to the wait between the end of its play and its card: the last sound of the
/// run is let finish first.
void winFirstLevelUpToItsCard(Hand& hand, const ResultWatch& results) {
    // A level that has not begun is not playing either, so the hook waits until it has seen play.
    // The throw then breaks out of LevelRun after a frame and leaves the game as it stands.
    bool played = false;
    hand.afterFrame = [&] {
        const Ref<Game> level = Game::currGame;
        if (level && level->isPlaying())
            played = true;
        else if (played && Game::pauseCount == 0)
            throw WinIsDecided{};
    };
    EXPECT_THROW(LevelRun(hand, results, Playable::named("scene-1"), 1).play(PlayerKind::win), WinIsDecided);
    // The hook refers to the local flag above and would throw again in a later frame, so it must
    // go before the caller plays on.
    hand.afterFrame = nullptr;
    EXPECT_FALSE(Scene::findByName("MENU-WIN"));
}

TEST_F(Mishaps, AKillBeforeTheCardOfAWinLosesNothing) {
    EXPECT_EXIT((launchIntoFirstLevel(hand), winFirstLevelUpToItsCard(hand, results), raise(SIGKILL)),
                testing::KilledBySignal(SIGKILL), "");

    launch(hand);
    passAgeScreen(hand);
    pressStart(hand);
    awaitScreen(hand, "scene-1A");
    EXPECT_EQ(ACCOUNT::GetStars("scene-1"), 3);
}

TEST_F(Mishaps, LeavingBeforeTheCardOfAWinKeepsIt) {
    launchIntoFirstLevel(hand);
    winFirstLevelUpToItsCard(hand, results);
    hand.tap("button-pause");
    hand.choose("MENU-PAUSE", "button-menu");
    const Ref<Object> map = awaitScreen(hand, "index");
    EXPECT_EQ(fullStars(map->find("slot-1")), 3);
    // Exactly one result: leaving through the menu must not report the win twice.
    EXPECT_THAT(results.stars, testing::ElementsAre(3));
}

TEST_F(Mishaps, AReadOnlyFolderDoesNotStopTheStory) {
    const ReadOnlyFolder readOnly;
    expectPlayWithoutSaving();
}

TEST_F(Mishaps, AFullDiskDoesNotStopTheStory) {
    const FullDisk fullDisk;
    expectPlayWithoutSaving();
}

TEST_F(Mishaps, PipesInPlaceOfTheStoredFilesDoNotStopTheStory) {
    const TimeLimit limit(120); // Opening or reading a pipe that nobody writes into would wait for ever.
    Files::makeFolder("webstore", Files::Access::ownerOnly);
    for (const char* path : {"account.save", "settings.yaml", "bannermy.states", "webstore/device-id",
                             "webstore/bramblenuts.players.json"})
        ASSERT_EQ(mkfifo(path, 0600), 0) << path;

    launchIntoFirstLevel(hand);
    winFirstLevel();
    hand.choose("MENU-WIN", "button-menu");
    EXPECT_EQ(fullStars(awaitScreen(hand, "index")->find("slot-1")), 3);
    // Pending work ends before the reset, so that the stars asked for next come from what was
    // saved. The pipe must have made way for the account under another name.
    Errands::finishAll();
    ACCOUNT::Reset();
    EXPECT_EQ(ACCOUNT::GetStars("scene-1"), 3);
    EXPECT_TRUE(std::filesystem::is_fifo("account.save.damaged"));
}

TEST_F(Mishaps, ALevelIsWonWhileItsWindowKeepsChanging) {
    constexpr glm::ivec2 shapes[] = {{1792, 768}, {640, 480}, {1920, 1080}};
    launchIntoFirstLevel(hand);
    // The count stands still while a finger is down, so a resize is put off and never falls within
    // a touch. Frame 100 picks shape 1, 640 by 480, frame 200 shape 2 and frame 300 shape 0.
    hand.beforeFrame = [&, frame = 0]() mutable {
        if (!hand.finger() && ++frame % 100 == 0)
            Headless::get().resize(shapes[frame / 100 % 3].x, shapes[frame / 100 % 3].y);
    };
    winFirstLevel();
    EXPECT_THAT(results.stars, testing::ElementsAre(3));
}

/// Where the HUD and the buttons of a level are, by their paths.
std::map<std::string, Vec2> controlsOf(const Object& level) {
    std::map<std::string, Vec2> places;
    level.walk(Search::active, [&](const Object& object) {
        if (object.name().starts_with("button-") || object.name() == "PROGRESS-CIRCLE")
            places[object.path()] = glm::round(object.position());
    });
    return places;
}

TEST_F(Mishaps, AfterAResizeTheControlsOfEveryLevelAreWhereThatWindowHasThem) {
    // Starts the scene at one width, changes to the other and reads the controls there. The fixed
    // seed and the deletion of each level keep the runs comparable.
    const auto controlsAfter = [&](const std::string& scene, int firstWidth, int lastWidth) {
        Random::seed(1); // Some buttons ride on pieces that are dealt by chance.
        Headless::get().resize(firstWidth, 768);
        const Ref<Game> level = startLevel(scene);
        Headless::get().resize(lastWidth, 768);
        hand.wait(0.1f); // Past the film with which a level may begin.
        const auto places = controlsOf(level->object());
        level->Delete();
        return places;
    };
    for (const Playable& playable : Playable::all()) {
        const auto narrow = controlsAfter(playable.scene, 1024, 1024);
        EXPECT_EQ(controlsAfter(playable.scene, 1792, 1024), narrow) << playable.scene;
        const auto wide = controlsAfter(playable.scene, 1024, 1792);
        for (const auto& [path, place] : narrow) {
            // The height stays 768, so these controls must keep their distance from the nearer
            // side: half of 1792 - 1024 is 384, and one at x = -450 belongs at -834. The absolute
            // values let one sum serve both sides.
            if (path.find("INTERFACE") != path.npos) {
                EXPECT_EQ(std::abs(wide.at(path).x) - std::abs(place.x), (1792 - 1024) / 2) << path;
            }
        }
    }
}

} // namespace
