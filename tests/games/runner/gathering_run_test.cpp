#include "games/runner/gathering_run.h"

#include "core/account.h"
#include "games/runner/track_fixture.h"

namespace {

/// A track of one kind of segment, with the controller at its defaults but for `fields`.
/// The first two segments are copies of it too, so its things are ahead of the walker from the start.
Ref<GameRun> startRun(std::string_view fields, std::string_view things = "") {
    addResource(Resources::Kind::scene, "track",
                fmt::format(R"(
components:
  GameRun: {{ownLevel: {{id: track}}, ways: [[0, 0, 0], [0, 100, 20]], {}}}
children:
  - {{name: WALKER, template: cast/timpo, components: {{ObjectAnimationPlayer: {{clips: [cast/run, cast/bump]}}}}}}
  - {{name: SEGMENTS, children: [{{name: segment, children: [{}]}}]}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            fields, things));
    return startLevel("track").as<GameRun>();
}

TEST(GatheringRun, SpeedsUpWithEachCycleByTheItemsCaught) {
    startRun("", "{tag: ITEM, position: [300, 0]}, {tag: ITEM, position: [600, 0]}, {tag: ITEM, position: "
                 "[800, 100]}");
    EXPECT_NEAR(trackSpeed(), 100, 1);
    runFor(10.5);
    EXPECT_NEAR(trackSpeed(), 100 + 400 * 2 / 20, 1);
}

TEST(GatheringRun, LosesAStarAtOneAndTwoMistakesAndTheLevelAtFive) {
    const auto run = startRun("", "{tag: OBSTACLE, position: [300, 0]}");
    for (const int stars : {2, 1, 1, 1, 0}) {
        const std::string lives = gaugeText();
        ASSERT_TRUE(runUntil([&] { return gaugeText() != lives; }, 11));
        EXPECT_EQ(run->currStars(), stars);
    }
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST(GatheringRun, MissedItemsCanCountAndABonusForgivesOneOnce) {
    startRun("countMissedItems: true", "{tag: ITEM, position: [300, 100]}, {tag: BONUS, position: [700, 0]}");
    runFor(5);
    EXPECT_EQ(gaugeText(), "3") << "one item was behind the walker from the start";
    const auto bonuses = Scene::findAllByTag("BONUS").size();
    runFor(2);
    EXPECT_EQ(gaugeText(), "4");
    EXPECT_EQ(Scene::findAllByTag("BONUS").size(), bonuses - 1);
}

TEST(GatheringRun, ManyLivesWidenTheStarsAndTimeAloneCanCostThem) {
    const auto run = startRun("failCountMax: 12, failAddTime: 1");
    runFor(0.5);
    for (const int stars : {3, 3, 3, 3, 2, 2, 2, 1}) {
        EXPECT_EQ(run->currStars(), stars);
        runFor(1);
    }
}

TEST(GatheringRun, EasesAfterLosses) {
    loseBefore("track", 2);
    const auto run = startRun("runTime: 20");
    EXPECT_NEAR(run->segsSpeedMax, 233.3, 0.1);
    EXPECT_EQ(gaugeText(), "7");
    runFor(15.3);
    EXPECT_EQ(ACCOUNT::GetStars("track"), 0);
    runFor(0.4);
    EXPECT_EQ(ACCOUNT::GetStars("track"), 3);
}

TEST(GatheringRun, EasingLeavesMistakesSwitchedOff) {
    loseBefore("track", 3);
    EXPECT_EQ(startRun("failCountMax: 0")->failCountMax, 0);
}

TEST(GatheringRun, KeysPushTheWalkerBetweenTheOuterWaysButNotUnderACard) {
    startRun("walkerMoveImpulse: 300");
    const auto walker = Scene::findByName("WALKER");
    Hand hand;
    hand.key(Key::up);
    runFor(1);
    EXPECT_THAT(walker->position(), isNear({0, 100, 20}));
    EXPECT_THAT(walker->localScale(), isNear(Vec3(0.5f)));

    hand.key(Key::back);
    hand.key(Key::down);
    hand.choose("MENU-PAUSE", "button-back");
    runFor(1);
    EXPECT_THAT(walker->position(), isNear({0, 100, 20}));

    hand.key(Key::right);
    runFor(1);
    EXPECT_THAT(walker->position(), isNear({0, 0, 0}));
}

TEST(GatheringRun, TheAutopilotPushesByItself) {
    openLevel("scene-1", "components: {GameRun_AutoPilot: }");
    Hand().choose("MENU-INTRO", "button-start");
    const auto walker = Scene::findByName("WALKER");
    const float lane = walker->position().y;
    EXPECT_TRUE(runUntil([&] { return std::abs(walker->position().y - lane) > 50; }, 5.5));
}

} // namespace
