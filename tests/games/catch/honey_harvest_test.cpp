/*
 * Tests a climber who empties honey cells while bees attack from the side. The climber stays in
 * place and the mountain moves past him, so a step down raises the mountain by the 200 between the
 * cells. startHoney sets up the cells and the height of the upper bee, and timeUntil() measures
 * attacks by watching a bee leave and regain x = 400. The tests compare those times with the lives
 * and stars left.
 */
#include "games/catch/honey_harvest.h"

#include "core/account.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

/// Two cells of one portion each, 200 apart, and a bee beside each, the upper one `upperBeeY` above
/// the climber.
Ref<GameHarvestHoney> startHoney(float upperBeeY = 0) {
    // A scene is read once, so each layout has a name of its own.
    const std::string scene = fmt::format("honey-{}", upperBeeY);
    // Only the scene's name varies: the level id stays "honey", and the stars are looked up under
    // that.
    addResource(Resources::Kind::scene, scene,
                fmt::format(R"(
components:
  GameHarvestHoney: {{ownLevel: {{id: honey}}, clipPersIdle: catch/hang, clipPersGoUp: catch/rungs,
                     clipPersHarvest: catch/scoop, clipPersUnderAttack: cast/bump}}
children:
  - {{name: PERS}}
  - name: MOUNTAIN
    children:
      - {{name: HONEY, children: [{{name: cell-1, children: [{{name: comb}}]}}, {{name: cell-2, position: [0, -200], children: [{{name: comb}}]}}]}}
      - {{name: BEES, children: [{{name: upper, position: [400, {}]}}, {{name: lower, position: [400, -200]}}]}}
  - {{template: controls/arrow-up}}
  - {{template: controls/arrow-down}}
  - {{template: controls/action, components: {{ScreenAnchor: {{alignX: LEFT}}}}}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            upperBeeY));
    return startLevel(scene).as<GameHarvestHoney>();
}

/// Seconds until the bee is out on an attack, or back from it.
float timeUntil(const char* name, bool out) {
    const auto bee = Scene::findByName(name);
    const float began = bee->now();
    // The margin of 0.01 lets a bee that has come back count as home despite rounding.
    runUntil([&] { return (bee->position().x < 399.99f) == out; });
    return bee->now() - began;
}

TEST(HoneyHarvest, TheBeeAtHisHeightAttacksAndSoonerAsTheHoneyGoes) {
    startHoney();
    EXPECT_NEAR(timeUntil("upper", true), 3, 0.15);
    // He steps away while the bee is already out, so it completes its attack without stinging.
    Hand().key(Key::down);
    EXPECT_NEAR(timeUntil("upper", false), 3, 0.15);
    EXPECT_EQ(gaugeText(), "5") << "he had left the bee's level";
    EXPECT_NEAR(Scene::findByName("cell-2")->position().y, 0, 0.01);

    Hand().tap("button-take");
    // Not measured, because this wait began before the harvest.
    timeUntil("lower", true);
    // With one of the two portions gone the attack takes 2.5 seconds instead of 3, and the pause
    // before the next one 2 instead of 3.
    EXPECT_NEAR(timeUntil("lower", false), 2.5, 0.1);
    EXPECT_NEAR(timeUntil("lower", true), 2, 0.1);
}

TEST(HoneyHarvest, EachAttackStingsOnceAndTheFifthLoses) {
    const auto game = startHoney();
    for (const int stars : {2, 1, 1, 1, 0}) {
        timeUntil("upper", true);
        // Waiting for the return covers the whole flight, so a second sting on the way back would
        // show as a star too few.
        timeUntil("upper", false);
        EXPECT_EQ(game->currStars(), stars);
    }
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST(HoneyHarvest, ABeeStingsOnlyFromLessThanAHundredUnitsAway) {
    // The climber is at y = 0, so the bee's height is its distance above him: 99 costs a life and
    // 100 does not.
    for (const auto& [height, livesLeft] : {std::pair{99.0f, "4"}, {100.0f, "5"}}) {
        const auto game = startHoney(height);
        timeUntil("upper", true);
        timeUntil("upper", false);
        EXPECT_EQ(gaugeText(), livesLeft) << height;
        game->Delete();
    }
}

TEST(HoneyHarvest, ControlsAreRefusedWhileHeIsBusyOrAtTheEnd) {
    startHoney();
    Hand hand;
    // There is no cell above, so this must neither move him nor keep him from harvesting.
    hand.key(Key::up);
    hand.tap("button-take");
    hand.key(Key::down);
    runFor(1);
    // The down key came during the harvest and must not be carried out later either.
    EXPECT_EQ(Scene::findByName("MOUNTAIN")->position().y, 0);
    hand.tap("button-take"); // The cell is empty, so this does not hold him up.
    hand.key(Key::down);
    runFor(0.6);
    hand.tap("button-take");
    runFor(0.5);
    // About 2.1 seconds have passed, less than the three before the first attack, so all lives are
    // left and both cells are empty.
    EXPECT_EQ(ACCOUNT::GetStars("honey"), 3);
}

} // namespace
