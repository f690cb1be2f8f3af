/*
 * Climbs rows of a single hive and checks how bees sting, how many there are and when a new row
 * replaces the old. startHives returns the controller once the player stands at the hive, and
 * climb() makes one attempt at it, which either opens the hive or costs a life if a bee rests
 * there. The bee delays are set so that the tests know whether a bee has arrived by then.
 */
#include "games/catch/hive_climb.h"

#include "behaviours/motion/patrol.h"
#include "core/account.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

/// Rows of one hive, so that every bee comes to it; the controller is at its defaults but for `fields`.
Ref<GameCheckUley> startHives(std::string_view fields = "") {
    addResource(Resources::Kind::scene, "hives",
                fmt::format(R"(
components:
  GameCheckUley: {{ownLevel: {{id: hives}}, playerObj: PLAYER, segProto: ROW, beesProto: BEE, {}}}
children:
  - {{name: PLAYER, components: {{ObjectAnimationPlayer: {{clips: [cast/idle, cast/walk, catch/climb]}}}}}}
  - {{name: ROW, children: [{{tag: ITEM, children: [{{name: open}}, {{name: closed}}]}}]}}
  - {{name: BEE, active: false, children: [{{name: figure}}]}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            fields));
    const auto game = startLevel("hives").as<GameCheckUley>();
    runFor(0.4); // The step to the middle hive.
    return game;
}

ProgressBar& progress() {
    // Looks the bar up on each call, so it needs a started level but does not hold on to one that
    // was deleted.
    return *Scene::findByName("PROGRESS")->get<ProgressBar>();
}

void climb() {
    Hand().key(Key::up);
    // Gives the climb time to finish before the caller checks its result or presses again.
    runFor(1.1);
}

TEST(HiveClimb, BeesGrowFromOneToThreeOverTenRows) {
    const auto game = startHives();
    std::vector<int> bees;
    // The number of rows comes from the bar, so a change of the default length fails this test
    // too.
    for (int row = 0; row < progress().maxCount; ++row)
        bees.push_back(game->calcBeesCount(row));
    EXPECT_THAT(bees, testing::ElementsAre(1, 2, 2, 2, 2, 2, 3, 3, 3, 3));
}

TEST(HiveClimb, EasesAfterLosses) {
    for (const auto& [lives, bees] : {std::pair{"3", 2}, {"4", 2}, {"5", 2}, {"5", 2}}) {
        // One more loss is recorded per pass. The lives rise from 3 to 5 and stay there, while the
        // bees are limited to two from the first loss on.
        loseBefore("hives", 1);
        const auto game = startHives();
        EXPECT_EQ(gaugeText(), lives);
        EXPECT_EQ(game->maxBeesCount, bees);
        // The old level must go before the next pass builds the same scene and looks up its gauge.
        game->Delete();
    }
}

TEST(HiveClimb, ARestingBeeStingsAndKeepsTheHiveShut) {
    const auto game = startHives("beeDelayMin: 10, beeDelayMax: 10");
    // The bee sets out after ten seconds and has settled by 11.5, before the first climb.
    runFor(11.5);
    for (const int stars : {2, 1, 0}) {
        climb();
        EXPECT_EQ(game->currStars(), stars);
    }
    EXPECT_EQ(progress().GetCount(), 0);
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST(HiveClimb, AStingWhileAFullRowWaitsStartsNoSecondRow) {
    // The opening's sound is a whole tune, which gives the bee time to arrive.
    const auto game =
        startHives("onCorrectAudio: music/menu, beeDelayMin: 5, beeDelayMax: 5, segHeight: 500");
    climb();
    ASSERT_EQ(progress().GetCount(), 1);
    const auto bee = game->object().getInTree<ObjectPatrol>().at(0);
    // The second climb has to meet the bee at the hive, while the row that is already counted
    // still waits for the sound to end.
    ASSERT_TRUE(runUntil([&] { return bee->GetCurrentPlaceIndex() == 0; }));
    climb();
    ASSERT_EQ(gaugeText(), "2");
    runFor(2);
    EXPECT_TRUE(bee) << "the row is still the first";
    // The bee disappears with its row, which marks the change to the next one.
    ASSERT_TRUE(runUntil([&] { return !bee; }, 100));
    runFor(1.1);
    const auto secondRow = Scene::findAllByTag("ITEM");
    // A second start caused by the sting would leave two rows, or move this one away from y = 0.
    ASSERT_EQ(secondRow.size(), 1u);
    EXPECT_NEAR(secondRow[0]->position().y, 0, 0.01);
    runFor(10);
    // The row must also outlast the next ten seconds, in case a second change comes late.
    EXPECT_TRUE(secondRow[0]);
}

TEST(HiveClimb, TheBeesOfARowSitOnTheirOwnPerchesHoweverTheyAreTurned) {
    const auto game = startHives("maxRoundCount: 4, beePerches: [[0, 112, -40], [-39, 142, -40]]");
    // The fourth row, the first with two bees.
    for (int row = 0; row < 3; ++row) {
        climb();
        runFor(2);
    }
    const auto bees = game->object().getInTree<ObjectPatrol>();
    ASSERT_EQ(bees.size(), 2u);
    for (std::size_t i = 0; i < bees.size(); ++i) {
        const Object& bee = bees[i]->object();
        // The figure's offset is taken in world coordinates, so the bee's own rotation must not
        // shift it from the perch with the same index.
        EXPECT_THAT(bee.child(0)->position() - bee.position(), isNear(game->beePerches[i])) << i;
    }
}

} // namespace
