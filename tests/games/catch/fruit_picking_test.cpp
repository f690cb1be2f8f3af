#include "core/account.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

/// Two fruits, with the controller at its defaults but for `fields`. Returns the first.
Ref<Object> startPicking(std::string_view fields = "") {
    addResource(Resources::Kind::scene, "tree",
                fmt::format(R"(
components: {{GameItemsCollect: {{ownLevel: {{id: tree}}, {}}}}}
children:
  - name: ITEMS
    children: [{{name: first, sprite: props/apple}}, {{name: second, sprite: props/apple, position: [200, 0]}}]
  - {{template: bars/row}}
  - {{template: bars/hearts}})",
                            fields));
    startLevel("tree");
    return Scene::findByName("first");
}

TEST(FruitPicking, TheFirstFruitRipensAfterASecondDropsAfterSixAndIsLostAfterSeven) {
    const auto fruit = startPicking();
    Hand().tap(fruit);
    runFor(0.8);
    EXPECT_NEAR(fruit->get<MeshRenderer>()->color().g, 0.92, 0.01);
    runFor(1.3);
    EXPECT_EQ(fruit->get<MeshRenderer>()->color(), (Color{1, 0, 0, 1}));
    runFor(3.7);
    EXPECT_EQ(fruit->position().y, 0) << "the tap came while it slept";
    runFor(0.6);
    EXPECT_NEAR(fruit->position().y, -484 / 2, 25);
    runFor(0.6);
    EXPECT_FALSE(fruit);
    EXPECT_EQ(Game::currGame->currStars(), 2);
}

TEST(FruitPicking, ADroppingFruitCanStillBeSaved) {
    const auto fruit = startPicking("sleepTimeMax: 1");
    runFor(6.05);
    Hand().tap(fruit);
    runFor(1.2);
    EXPECT_EQ(ACCOUNT::GetStars("tree"), 2);
    EXPECT_THAT(textOf(Hand().awaitCard("MENU-WIN"), "txt-result"), testing::EndsWith(": 1"));
}

} // namespace
