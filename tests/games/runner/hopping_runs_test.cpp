/*
 * Drives two kinds of run on a generated track, one paid for in lives and one measured in time.
 * Each case writes its track with the things lying on it, starts the level, then sends keys or
 * lets time pass and reads the walker, gauge, speed or result card. Stars and losses belong to the
 * account and change the difficulty, so they are set before the level starts.
 */
#include "core/account.h"
#include "engine/animation/clip_player.h"
#include "games/runner/harvest_run.h"
#include "games/runner/timed_run.h"
#include "games/runner/track_fixture.h"

#include <filesystem>
#include <limits>

namespace {

Ref<GameRunHarvest> startHarvest(std::string_view things = "") {
    addTrack("GameRunHarvest", "ownLevel: {id: track}", things,
             "{template: bars/progress}, {template: bars/hearts},");
    return startLevel("track").as<GameRunHarvest>();
}

Ref<GameRunTime> startTimed(std::string_view things = "", std::string_view fields = "") {
    addTrack("GameRunTime",
             fmt::format("ownLevel: {{id: track, timeGold: 60, timeSilver: 70, timeCooper: 80}}, "
                         "obstacleMessageProto: sign, {}",
                         fields),
             things, "{template: bars/progress}, {name: sign, active: false},");
    return startLevel("track").as<GameRunTime>();
}

TEST(HarvestRun, HopsOneLaneAtATimeAndRemembersWhereItIs) {
    startHarvest();
    const auto walker = Scene::findByName("WALKER");
    Hand hand;
    // The keys go out with no pause between them and the wait comes once at the end, so a second
    // key arrives while the first hop is still under way.
    const auto afterKeys = [&](std::initializer_list<Key> keys) {
        for (const Key key : keys)
            hand.key(key);
        runFor(0.55);
        return walker->position();
    };
    EXPECT_THAT(afterKeys({Key::up, Key::up}), isNear({0, 100, 10}));
    EXPECT_THAT(afterKeys({Key::right}), isNear({0, 200, 20}));
    EXPECT_THAT(walker->localScale(), isNear(Vec3(0.667f)));
    // The walker is already in the top lane, so another hop up changes nothing.
    EXPECT_THAT(afterKeys({Key::up}), isNear({0, 200, 20}));
    EXPECT_THAT(afterKeys({Key::left}), isNear({0, 100, 10}));
}

TEST(HarvestRun, ABumpCostsOneOfSixLivesAndIsSeenToItsEnd) {
    startHarvest("{tag: OBSTACLE, position: [200, 0]}");
    EXPECT_EQ(gaugeText(), "6");
    ASSERT_TRUE(runUntil([] { return gaugeText() == "5"; }));
    const auto puppet = Scene::findByName("WALKER")->get<ClipPlayer>();
    runFor(0.6);
    EXPECT_EQ(puppet->playingClip()->name(), "cast/bump");
    runFor(0.3);
    EXPECT_EQ(puppet->playingClip()->name(), "cast/run");
}

TEST(HarvestRun, EasesBySpeedAloneOnceAStarIsWon) {
    ACCOUNT::AddResults("track", 1);
    loseBefore("track", 1);
    EXPECT_NEAR(startHarvest()->segsSpeedMax, 433.3, 0.1);
    // Five lives are what an account with a star gets; one without starts with six, and the loss
    // does not add any.
    EXPECT_EQ(gaugeText(), "5");
}

TEST(HarvestRun, KeepsItsLivesWhateverStarsTheAccountFileHolds) {
    const struct {
        int stars;
        const char* lives;
    } cases[] = {{99, "5"}, {std::numeric_limits<int>::min(), "6"}};
    for (const auto& c : cases) {
        ACCOUNT::AddResults("track", c.stars);
        // The reset drops the state in memory, so the level has to take the stars from the saved
        // file.
        ACCOUNT::Reset();
        const Ref<GameRunHarvest> level = startHarvest();
        EXPECT_EQ(gaugeText(), c.lives) << c.stars;
        level->Delete();
        runFrames();
        // The file goes before the second reset, or the next case would add its stars to those of
        // this one.
        std::filesystem::remove("account.save");
        ACCOUNT::Reset();
    }
}

TEST(TimedRun, ReachesTopSpeedJustWithinTheGoldTime) {
    startTimed();
    EXPECT_NEAR(trackSpeed(), 100, 1);
    EXPECT_NEAR(Scene::findByName("WALKER")->get<ClipPlayer>()->clipSpeed(), 1.2, 0.01);
    // With that second taken off, the run ends a little over 57 s in, under the 60 of timeGold.
    runFor(58.2); // The card comes a second after the result.
    EXPECT_FALSE(Scene::findByName("MENU-WIN"));
    runFor(0.4);
    EXPECT_EQ(fullStars(Scene::findByName("MENU-WIN")), 3);
}

TEST(TimedRun, ObstaclesAndBonusesShiftTheGainBySecondsAndShareOneSign) {
    const auto run = startTimed("{tag: OBSTACLE, position: [150, 0]}, {tag: OBSTACLE, position: [240, 0]}, "
                                "{tag: BONUS, position: [500, 0]}");
    // Speed climbs from 100 to 500 over 57 s, and time won or lost moves the point on that line.
    const auto speedAfter = [](float seconds) { return 100 + 400 * seconds / 57; };
    runFor(3);
    // Both obstacles have been met by now and took 2 s together: speedAfter(1) is about 107. The
    // bonus then gives one second back, so at 5 s the speed is that of second 4, about 128.
    EXPECT_NEAR(run->getCurrSpeed(), speedAfter(3 - 2), 0.5);
    runFor(2);
    EXPECT_NEAR(run->getCurrSpeed(), speedAfter(5 - 1), 0.5);
    runFor(8);
    EXPECT_EQ(ObjBase::findWithNameDeepSet(run->object(), "sign").size(), 2) << "the sample and one copy";
}

TEST(TimedRun, NeverComesToAStandUntilTheTimeIsUp) {
    startTimed("{tag: OBSTACLE, position: [150, 0]}", "obstacleTimeLost: 100");
    runFor(11);
    // Taken literally, 11 - 100 seconds of gain would give a speed of about -525; the run holds at
    // 50 instead.
    EXPECT_NEAR(trackSpeed(), 50, 1);
    // 81 s have passed in all, just beyond timeCooper, so the run is lost.
    runFor(70);
    EXPECT_EQ(Game::failsInRow(), 1);
    EXPECT_EQ(trackSpeed(), 0);
}

} // namespace
