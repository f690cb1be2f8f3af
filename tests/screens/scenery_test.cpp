/*
 * Opens three screens, one per test, taps the friend who stands there and expects hearts in
 * answer.
 */
#include "engine/scene/scene.h"
#include "support/hand.h"

class ScreenScenery : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(ScreenScenery, AFriendAnswersATap) {
    const auto [scene, name] = GetParam();
    Scene::open(scene);
    Hand hand;
    hand.wait(3);
    const auto puppet = Scene::findByName(name);
    // The point lies 70 units along the puppet's own y axis, so it follows the puppet wherever it
    // stands.
    hand.tap(puppet->toWorld({0, 70, 0}));
    EXPECT_TRUE(Scene::findByName("hearts"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenScenery,
                         testing::Values(std::tuple("main", "timpo"), std::tuple("index", "hedgehog"),
                                         std::tuple("end", "fiosha")),
                         [](const auto& info) { return std::get<0>(info.param); });
