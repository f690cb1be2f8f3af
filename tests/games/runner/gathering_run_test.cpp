#include "games/runner/gathering_run.h"

#include "core/account.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "flow/hud/progress_bar.h"
#include "games/runner/track_fixture.h"

namespace {

/// A track of the segments that the scene-file text lists, with the controller at its defaults but
/// for `fields`.
Ref<GameRun> startRunOn(std::string_view fields, std::string_view segments, std::string_view level) {
    addResource(Resources::Kind::scene, "track",
                fmt::format(R"(
components:
  GameRun: {{ownLevel: {}, ways: [[0, 0, 0], [0, 100, 20]], {}}}
children:
  - {{name: WALKER, template: cast/timpo, components: {{ObjectAnimationPlayer: {{clips: [cast/run, cast/bump]}}}}}}
  - {{name: SEGMENTS, children: [{}]}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            level, fields, segments));
    return startLevel("track").as<GameRun>();
}

/// A track of one kind of segment. The first two segments are copies of it too, so its things are
/// ahead of the walker from the start.
Ref<GameRun> startRun(std::string_view fields, std::string_view things = "",
                      std::string_view level = "{id: track}") {
    return startRunOn(fields, fmt::format("{{name: segment, children: [{}]}}", things), level);
}

float walkersClipSpeed() {
    return Scene::findByName("WALKER")->get<ClipPlayer>()->clipSpeed();
}

TEST(GatheringRun, SpeedsUpWithEachCycleByTheItemsCaught) {
    startRun("", "{tag: ITEM, position: [300, 0]}, {tag: ITEM, position: [600, 0]}, {tag: ITEM, position: "
                 "[800, 100]}");
    EXPECT_NEAR(trackSpeed(), 100, 1);
    EXPECT_NEAR(walkersClipSpeed(), 1, 0.01);
    runFor(10.5);
    EXPECT_NEAR(trackSpeed(), 100 + 400 * 2 / 20, 1);
    EXPECT_NEAR(walkersClipSpeed(), 1 + 1 * 2 / 20.0, 0.01);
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

TEST(GatheringRun, ABumpIsCountedBeforeItsMessageGoesOut) {
    // A message that names no level is logged, which shows when it went out.
    startRun("onObstacleMessage: MESSAGE_OPEN_GAME", "{tag: OBSTACLE, position: [300, 0]}");
    std::vector<std::string> livesAtTheMessage;
    const Log::Sink former = Log::setSink([&](Log::Level, std::string_view line) {
        if (line.find("names no level") != line.npos)
            livesAtTheMessage.push_back(gaugeText());
    });
    runUntil([&] { return !livesAtTheMessage.empty(); }, 5);
    Log::setSink(former);
    EXPECT_THAT(livesAtTheMessage, testing::ElementsAre("4"));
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

struct Bumps {
    const char* name;
    float gap; ///< Seconds between two obstacles.
    const char* lives;
};

class GatheringRunBumps : public testing::TestWithParam<Bumps> {};

/// The walker is running again when the second comes.
TEST_P(GatheringRunBumps, ABumpWithinASecondOfTheLastCostsNoLife) {
    startRun("", fmt::format("{{tag: OBSTACLE, position: [300, 0]}}, {{tag: OBSTACLE, position: [{}, 0]}}",
                             300 + 100 * GetParam().gap));
    ASSERT_TRUE(runUntil([] { return gaugeText() == "4"; }));
    runFor(GetParam().gap + 0.3);
    EXPECT_EQ(gaugeText(), GetParam().lives);
}

INSTANTIATE_TEST_SUITE_P(, GatheringRunBumps,
                         testing::Values(Bumps{"LessThanASecondApart", 0.9f, "4"},
                                         Bumps{"MoreThanASecondApart", 1.2f, "3"}),
                         [](const auto& info) { return info.param.name; });

struct Narrowing {
    int losses;
    float obstacleX; ///< It comes by 38 units off the walker's line, 0.01 s later for each unit.
    bool met;
};

class GatheringRunNarrowing : public testing::TestWithParam<Narrowing> {};

/// By the clock the run is down to its last star after two seconds. Losses in a row narrow the
/// obstacles then, to 0.7 of the reach after three.
TEST_P(GatheringRunNarrowing, ObstaclesNarrowAfterLossesForAPlayerOnTheLastStar) {
    loseBefore("track", GetParam().losses);
    const auto run = startRun("", fmt::format("{{tag: OBSTACLE, position: [{}, 38]}}", GetParam().obstacleX),
                              "{id: track, timeGold: 1, timeSilver: 2, timeCooper: 100}");
    runFor(5);
    const auto lives = Scene::findByName("PROGRESS-FAIL")->get<ProgressBar>();
    EXPECT_EQ(lives->GetCount(), run->failCountMax - (GetParam().met ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(, GatheringRunNarrowing,
                         testing::Values(Narrowing{0, 400, true}, Narrowing{2, 400, true},
                                         Narrowing{3, 400, false}, Narrowing{3, 100, true}),
                         [](const auto& info) {
                             return fmt::format("After{}At{}", info.param.losses, info.param.obstacleX);
                         });

struct Substitution {
    const char* name;
    int losses;
    const char* fields;
    int least, most; ///< Of the 300 plain segments that are drawn, how many turn into bonus ones.
};

class GatheringRunBonusSegments : public testing::TestWithParam<Substitution> {};

/// Plain and bonus segments take turns, a cycle lasts a tenth of a second, and the bonus lies off
/// the walker's lane.
TEST_P(GatheringRunBonusSegments, ComeMoreOftenForAPlayerInTroubleAgain) {
    loseBefore("track", GetParam().losses);
    startRunOn(
        fmt::format("segsDist: [50, 0, 0], segsSpeedMin: 500, segsSpeedMax: 500, failCountMax: 1000, {}",
                    GetParam().fields),
        "{name: plain}, {name: gift, children: [{tag: BONUS, position: [0, 100]}]}", "{id: track}");
    const LogCapture log;
    runFor(60);
    EXPECT_THAT(std::ranges::count(log.lines, "bonus"),
                testing::AllOf(testing::Ge(GetParam().least), testing::Le(GetParam().most)));
}

INSTANTIATE_TEST_SUITE_P(, GatheringRunBonusSegments,
                         testing::Values(Substitution{"NeverWithoutLosses", 0, "failAddTime: 0.1", 0, 0},
                                         Substitution{"NeverBeforeTheSecondMistake", 1, "failAddTime: 40", 0,
                                                      0},
                                         Substitution{"AboutOnceInFour", 1, "failAddTime: 0.1", 45, 120}),
                         [](const auto& info) { return info.param.name; });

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
    runFor(16.3); // The card comes a second after the result.
    EXPECT_FALSE(Scene::findByName("MENU-WIN"));
    runFor(0.4);
    EXPECT_EQ(fullStars(Scene::findByName("MENU-WIN")), 3);
}

TEST(GatheringRun, WhenTheRoadStopsWhatLiesBehindTheWalkerFadesAway) {
    // On the far lane, where the walker never meets them: each segment's first comes to the walker
    // as the run ends, when its second is still far ahead.
    startRun("runTime: 2", "{tag: ITEM, sprite: interface/heart-full, position: [250, 100]}, "
                           "{tag: ITEM, sprite: interface/heart-full, position: [700, 100]}");
    ASSERT_TRUE(runUntil([] { return !Game::currGame->isPlaying(); }, 5));
    runFor(1);
    int behind = 0, ahead = 0;
    for (const Ref<MeshRenderer>& picture : Scene::findByName("SEGMENTS")->getInTree<MeshRenderer>()) {
        const float x = picture->object().toWorld(Vec3(0)).x;
        if (std::abs(x) < 60) {
            ++behind;
            EXPECT_EQ(picture->alpha(), 0) << "at " << x;
        } else if (x > 300 && x < 600) {
            ++ahead;
            EXPECT_EQ(picture->alpha(), 1) << "at " << x;
        }
    }
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(ahead, 1);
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
