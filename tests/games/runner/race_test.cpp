/*
 * Runs the river race on generated scenes in which items come from the horizon towards a racer
 * that is left where it was put. Its x position decides the case: off to the side the rocks miss,
 * in the middle they hit. The cases then follow the item copies by tag, the lives on the bar and
 * the stars until play stops. One case drives a single item without any race controller, handing
 * it its racer and travel time directly.
 */
#include "games/runner/race.h"

#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

/// The controller at its defaults, but for every item coming straight down the middle.
Ref<GameRace> startRace(float racerX) {
    addResource(Resources::Kind::scene, "river",
                fmt::format(R"(
components:
  GameRace: {{ownLevel: {{id: river}}, racerName: RACER, obstaclesProtos: [rock], bonusesProto: [heart],
             obstacleStartShift: 0, obstacleStartPos: [0, 0, 20], crashAudio: effects/splash}}
children:
  - {{name: rock, tag: OBSTACLE, active: false, components: {{SphereCollider: {{radius: 20}}}}}}
  - {{name: heart, tag: BONUS, active: false, components: {{SphereCollider: {{radius: 20}}}}}}
  - {{name: RACER, position: [{}, -192], components: {{SphereCollider: {{radius: 50}}}}}}
  - {{name: PROGRES, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            racerX));
    return startLevel("river").as<GameRace>();
}

TEST(Race, AnObstacleComesEveryTwoSecondsAndPassesInFrontOfTheRacer) {
    // At x 100 the racer, radius 50, and a rock of radius 20 in the middle stay 100 apart, more
    // than the 70 at which they would touch.
    const auto race = startRace(100);
    runFrames(2);
    // The prototype in the scene is inactive and carries no GameRace_Item, so the rock used here
    // is a spawned copy.
    const auto first = Scene::findByName("rock");
    EXPECT_NEAR(first->get<GameRace_Item>()->goTime, 384.0f / 50, 0.01f);
    ASSERT_TRUE(runUntil([&] { return first->position().y < -300; }));
    // Items start at depth 20, behind the racer at 0, and must have changed sides by the time they
    // are past it.
    EXPECT_FLOAT_EQ(first->position().z, -5);
    EXPECT_EQ(Scene::findAllByTag("OBSTACLE").size(), 4u);
    EXPECT_THAT(Scene::findAllByTag("BONUS"), testing::IsEmpty());
    runFor(21);
    EXPECT_FALSE(first);
    EXPECT_TRUE(race->isPlaying());
    runFor(2);
    EXPECT_FALSE(race->isPlaying());
    EXPECT_EQ(race->currStars(), 3);
}

TEST(Race, ABonusComesOnlyAtOneStarAndTheLastLifeLeavesTheBar) {
    const auto race = startRace(0);
    const auto lives = Scene::findByName("PROGRESS-FAIL")->get<ProgressBar>();
    ASSERT_TRUE(runUntil([&] { return lives->GetCount() == 4; }));
    EXPECT_EQ(race->currStars(), 2);
    // Four lives still mean two stars, too many for a bonus; one is expected in the scene by the
    // time the lives run out.
    EXPECT_THAT(Scene::findAllByTag("BONUS"), testing::IsEmpty());
    ASSERT_TRUE(runUntil([&] { return !race->isPlaying(); }));
    EXPECT_EQ(lives->GetCount(), 0);
    EXPECT_THAT(Scene::findAllByTag("BONUS"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Game::failsInRow(), 0) << "the splash is heard out first";
    EXPECT_TRUE(runUntil([] { return Game::failsInRow() == 1; }, 3));
}

TEST(Race, ItemsThatWaitOnTheHorizonTogetherStandSideBySide) {
    // Frequent: three rocks wait on the horizon at once, where a random start would lay one
    // over another.
    addResource(Resources::Kind::scene, "crowded-river", R"(
components:
  GameRace: {ownLevel: {id: crowded-river}, racerName: RACER, obstaclesProtos: [rock], obstaclePeriod: 1.5,
             raceSpeed: 50, obstacleStartShift: 100, obstacleScaleStart: [0.3, 0.3, 0.3],
             obstacleStartPos: [0, 100, 20], crashAudio: effects/splash}
children:
  - {name: rock, tag: OBSTACLE, sprite: effects/ripple, active: false, components: {SphereCollider: {radius: 20}}}
  - {name: RACER, position: [0, -192], components: {SphereCollider: {radius: 50}}}
  - {name: PROGRES, components: {ProgressBar: }}
  - {name: PROGRESS-FAIL, components: {ProgressBar: }})");
    startLevel("crowded-river");
    int looks = 0;
    // The frames advance in the loop header, after each look, so the first look is at the scene as
    // it started.
    for (int frame = 0; frame < 240; ++frame, runFrames(1)) {
        std::vector<Rect> waiting;
        for (const Ref<Object>& rock : Scene::findAllByTag("OBSTACLE"))
            if (const auto box = shownBox(*rock); box && rock->position().y > 90)
                waiting.push_back(*box);
        for (size_t one = 0; one < waiting.size(); ++one)
            for (size_t other = one + 1; other < waiting.size(); ++other) {
                const Rect& a = waiting[one];
                const Rect& b = waiting[other];
                // The shared width of two boxes, negative when they stand apart. Spans 0 to 40 and
                // 35 to 75 share 5, under the 10 that a quarter of the narrower one allows.
                const float under = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                EXPECT_LT(under, std::min(a.width, b.width) / 4) << "at frame " << frame;
                ++looks;
            }
    }
    // Without this the test would also pass if no two rocks were ever on the horizon together.
    EXPECT_GT(looks, 100) << "the rocks should wait together";
}

TEST(Race, AnItemThatLoopsComesBackFromTheHorizonToPassAgain) {
    const auto racer = build("{name: RACER, position: [0, -192]}");
    const auto item = build("{name: rock, sprite: effects/ripple, position: [10, 100], components: "
                            "{GameRace_Item: {autoLoop: true}}}");
    const auto travel = item->get<GameRace_Item>();
    travel->racer = racer;
    travel->goTime = 1;
    int passes = 0;
    travel->onCompleteAction = Callback<int>::unowned([&](int) { ++passes; });
    // One full pass of a second and 0.05 s of the next, so the item is back near its start and
    // about 5% visible.
    runFor(1.05);
    EXPECT_EQ(passes, 1);
    EXPECT_THAT(item->position(), isNear({10, 100, 0}, 1));
    EXPECT_NEAR(ObjBase::GetAlpha(item), 0.05f, 0.04f) << "fading in again from nothing";
    runFor(1);
    EXPECT_EQ(passes, 2);
}

TEST(Race, EasesAfterLossesAndABonusGivesALifeBack) {
    loseBefore("river", 2);
    const auto race = startRace(0);
    EXPECT_NEAR(race->raceTime, 25, 0.01f);
    EXPECT_NEAR(race->raceSpeed, 33.33f, 0.01f);
    // In the middle the racer meets rocks and hearts alike; the step from 6 up to 7 has to come
    // from a heart.
    ASSERT_TRUE(runUntil([] { return gaugeText() == "6"; }, 20));
    EXPECT_TRUE(runUntil([] { return gaugeText() == "7"; }, 1));
}

} // namespace
