/*
 * Runs GameRunTeam with two runners and a chosen list of things that fly at them, and checks the
 * speed, the lives, the jump and the easing after losses. The tests share one scene, in which the
 * samples are inactive and the game sends copies of them. Time moves on only through the run
 * helpers, so the order of the waits decides what has flown past.
 */
#include "games/runner/team_run.h"

#include "core/account.h"
#include "flow/hud/progress_bar.h"
#include "games/runner/track_fixture.h"

namespace {

/// What flies passes through the first runner at x = 0, and at once through the second if `secondY` is 0.
Ref<GameRunTeam> startRun(std::string_view protos, float secondY = 200) {
    addResource(Resources::Kind::objectTemplate, "runner", R"(
template: cast/timpo
components: {ObjectAnimationPlayer: {clips: [cast/run, cast/jump, cast/bump]}})");
    addResource(Resources::Kind::scene, "pair",
                fmt::format(R"(
components:
  GameRunTeam: {{ownLevel: {{id: pair}}, runnerNames: [first, second], obstacleProtos: [{}]}}
children:
  - {{name: first, template: runner}}
  - {{name: second, template: runner, position: [-30, {}]}}
  - {{name: log, tag: OBSTACLE, active: false, components: {{BoxCollider: {{size: [60, 300, 1]}}}}}}
  - {{name: heart, tag: BONUS, active: false, components: {{BoxCollider: {{size: [60, 300, 1]}}}}}}
  - {{name: cloud, active: false}}
  - {{template: bars/progress}}
  - {{template: bars/hearts}})",
                            protos, secondY));
    return startLevel("pair").as<GameRunTeam>();
}

// What is left to lose: it starts at 5 and falls to 0 when the run is lost.
float lives() {
    return Scene::findByName("PROGRESS-FAIL")->get<ProgressBar>()->GetCount();
}

/// Until the oldest thing of that name is left of `x`.
bool awaitPassing(std::string_view name, float x) {
    return runUntil([&] { return Scene::findByName(name) && Scene::findByName(name)->position().x < x; });
}

TEST(TeamRun, ThingsFlyEverFasterUntilTheRaceIsWon) {
    const auto run = startRun("cloud");
    runFor(1.9);
    // The sample is in the scene already, but inactive, and the search by name passes over it. So
    // a find means that a copy is flying.
    EXPECT_FALSE(Scene::findByName("cloud"));
    runFor(0.2);
    // Speed climbs from 300 by 500 over the 90 seconds of the race, which makes about 311 at two
    // seconds.
    EXPECT_NEAR(speedOf(Scene::findByName("cloud")), 300 + 500 * 2 / 90.0, 1);
    runFor(87.5);
    const auto flying = ObjBase::findWithNameDeepSet(run->object(), "cloud");
    EXPECT_THAT(flying.size(), testing::AnyOf(3, 4)) << "the sample, and one for each second of a flight";
    EXPECT_NEAR(speedOf(flying.back()), 795, 5);
    EXPECT_TRUE(run->isPlaying());
    // Each speedOf runs a tenth of a second too, so the clock stands at 89.8 s here. These 0.3 s
    // carry it past 90, where the race is won.
    runFor(0.3);
    EXPECT_EQ(ACCOUNT::GetStars("pair"), 3);
}

TEST(TeamRun, TwoBumpsAtOnceCostOneLifeAndTheFifthLoses) {
    startRun("log", 0);
    // Left of -150 the log, 60 wide, is clear of both runners, at 0 and -30, so a second life lost
    // would show by now.
    ASSERT_TRUE(awaitPassing("log", -150));
    EXPECT_EQ(lives(), 4);
    ASSERT_TRUE(runUntil([] { return Game::failsInRow() == 1; }));
    EXPECT_EQ(lives(), 0);
}

TEST(TeamRun, AJumpLetsAnObstaclePass) {
    startRun("log");
    // The log's front edge is 30 ahead of its middle, so the jump begins with the edge just under
    // 50 away from the first runner.
    ASSERT_TRUE(awaitPassing("log", 80));
    Hand().key(Key::left);
    ASSERT_TRUE(awaitPassing("log", -150));
    EXPECT_EQ(lives(), 5);
}

TEST(TeamRun, ABonusGivesALifeBackAndLeavesNothingBehind) {
    startRun("log, heart");
    // A life must be lost first, or the bonus would have nothing to give back.
    ASSERT_TRUE(runUntil([] { return lives() == 4; }));
    const auto heart = Scene::findByName("heart");
    ASSERT_TRUE(runUntil([] { return lives() == 5; }, 3));
    runFor(0.6);
    // The reference was taken in flight, and turns false once the object is gone.
    EXPECT_FALSE(heart);
}

struct Easing {
    int losses;
    float topSpeed, shortestDelay, raceTime;
};

class TeamRunEasing : public testing::TestWithParam<Easing> {};

TEST_P(TeamRunEasing, SlowsAndShortensTheRace) {
    // The losses have to be on record before the level starts, as the eased values are read
    // straight after the start.
    loseBefore("pair", GetParam().losses);
    const auto run = startRun("log");
    EXPECT_FLOAT_EQ(run->maxObstacleSpeed, GetParam().topSpeed);
    EXPECT_FLOAT_EQ(run->minObstacleDelay, GetParam().shortestDelay);
    EXPECT_FLOAT_EQ(run->raceTime, GetParam().raceTime);
}

// Race times are 85, 70 and 50 percent of 90 s. From the second loss on, the top speed equals the
// starting speed of 300, so only the race still gets shorter.
INSTANTIATE_TEST_SUITE_P(, TeamRunEasing,
                         testing::Values(Easing{1, 550, 1.5, 76.5}, Easing{2, 300, 2, 63},
                                         Easing{3, 300, 2, 45}),
                         [](const auto& info) { return fmt::format("After{}", info.param.losses); });

} // namespace
