/*
 * Follows fruits through sleeping, ripening, dropping and being lost or saved, using their colour
 * and height as the signs of each stage. startPicking builds the row and returns the first fruit,
 * which ripens after one second; the others may sleep longer unless sleepTimeMax is set to 1. The
 * checks are placed shortly before and after each change, so the waits in a test add up to a time
 * since the start.
 */
#include "core/account.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "games/catch/fruit_picking.h"
#include "playing/levels.h"

namespace {

/// A row of fruits, the first named "first", with the controller at its defaults but for `fields`.
/// Returns the first.
Ref<Object> startPicking(std::string_view fields = "", int fruits = 2) {
    // The fruits stand 150 apart from x = -300, so eight of them reach 750. The trailing comma is
    // allowed in a YAML list.
    std::string row;
    for (int i = 0; i < fruits; ++i)
        row += fmt::format("{{name: {}, sprite: props/apple, position: [{}, 0]}}, ",
                           i == 0 ? "first" : fmt::format("fruit-{}", i + 1), 150 * i - 300);
    addResource(Resources::Kind::scene, "tree",
                fmt::format(R"(
components: {{GameItemsCollect: {{ownLevel: {{id: tree}}, {}}}}}
children:
  - {{name: ITEMS, children: [{}]}}
  - {{template: bars/row}}
  - {{template: bars/hearts}})",
                            fields, row));
    startLevel("tree");
    return Scene::findByName("first");
}

TEST(FruitPicking, TheFirstFruitRipensAfterASecondDropsAfterSixAndIsLostAfterSeven) {
    const auto fruit = startPicking();
    // A tap on a sleeping fruit must have no effect, then or later.
    Hand().tap(fruit);
    runFor(0.8);
    EXPECT_NEAR(fruit->get<MeshRenderer>()->color().g, 0.92, 0.01);
    runFor(1.3);
    EXPECT_EQ(fruit->get<MeshRenderer>()->color(), (Color{1, 0, 0, 1}));
    runFor(3.7);
    EXPECT_EQ(fruit->position().y, 0) << "the tap came while it slept";
    runFor(0.6);
    // About half way down the drop of 484 units.
    EXPECT_NEAR(fruit->position().y, -484 / 2, 25);
    runFor(0.6);
    EXPECT_FALSE(fruit);
    EXPECT_EQ(Game::currGame->currStars(), 2);
}

TEST(FruitPicking, ADroppingFruitCanStillBeSaved) {
    // Both fruits ripen at one second and drop at six, so one tap at 6.05 saves the first while
    // the second is lost, which ends the game with one of each.
    const auto fruit = startPicking("sleepTimeMax: 1");
    runFor(6.05);
    Hand().tap(fruit);
    runFor(1.2);
    EXPECT_EQ(ACCOUNT::GetStars("tree"), 2);
    EXPECT_THAT(textOf(Hand().awaitCard("MENU-WIN"), "txt-result"), testing::EndsWith(": 1"));
}

TEST(FruitPicking, TheFirstFruitRipensAfterASecondAndNoneWaitsBeyondFifteen) {
    // The long life keeps ripe fruits on the tree, so that a fruit can stop counting as unripe
    // only by changing colour.
    const auto first = startPicking("lifeTime: 100", 8);
    constexpr Color sleeping{1, 235 / 255.0f, 4 / 255.0f, 1};
    const auto unripe = [&] {
        return std::ranges::count_if(Scene::findByName("ITEMS")->children(), [&](const Ref<Object>& item) {
            // Children without the item component are left out of the count.
            return item->get<GameItemsCollect_Item>() && item->get<MeshRenderer>()->color() == sleeping;
        });
    };
    runFor(0.95);
    EXPECT_EQ(unripe(), 8);
    runFor(0.1);
    EXPECT_NE(first->get<MeshRenderer>()->color(), sleeping);
    runFor(14);
    EXPECT_EQ(unripe(), 0);
}

TEST(FruitPicking, TheFifthLossFailsAndAFruitStillRisingChangesNothing) {
    const auto fruit = startPicking("sleepTimeMax: 1", 6); // Each drops at 6 s and is lost at 7 s.
    runFor(6.5);
    Hand().tap(fruit); // It rises until 7.5 s.
    runFor(0.6);
    // At 7.1 seconds the five untouched fruits are lost while the tapped one is still rising.
    EXPECT_EQ(Game::failsInRow(), 1);
    runFor(1);
    // By 8.1 seconds the rise is over, yet the fruit is neither removed nor counted.
    EXPECT_TRUE(fruit);
    EXPECT_EQ(Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount(), 0);
}

TEST(FruitPicking, APauseDelaysTheRipening) {
    const auto fruit = startPicking();
    const Color sleeping = fruit->get<MeshRenderer>()->color();
    runFor(0.5);
    Hand hand;
    hand.key(Key::back);
    hand.awaitCard("MENU-PAUSE");
    // Far longer than the sleep, so the fruit would be ripe on return if the pause counted.
    runFor(10);
    hand.choose("MENU-PAUSE", "button-back");
    runFor(0.3);
    // Only 0.8 seconds of play have passed; the next wait makes it 1.3.
    EXPECT_EQ(fruit->get<MeshRenderer>()->color(), sleeping);
    runFor(0.5);
    EXPECT_NE(fruit->get<MeshRenderer>()->color(), sleeping);
}

} // namespace
