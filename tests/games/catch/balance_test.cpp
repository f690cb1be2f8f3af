#include "games/catch/balance.h"

#include "core/account.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

constexpr const char* calm = "delayTimeMin: 1000, delayTimeMax: 1000";

/// The pointer is left at the centre of the screen.
Ref<GameBallance> startBalance(std::string_view fields = "") {
    addResource(Resources::Kind::scene, "beam",
                fmt::format(R"(
components:
  GameBallance: {{ownLevel: {{id: beam}}, shakeNames: [plank], moveNames: [load], {}}}
children: [{{name: plank}}, {{name: load}}, {{name: PROGRESS, components: {{ProgressBar: }}}}])",
                            fields));
    const auto game = startLevel("beam").as<GameBallance>();
    Hand().tap({0, 0});
    return game;
}

/// Clockwise, read from the slide of 300 units for 45 degrees.
float tilt() {
    return Scene::findByName("load")->position().x / 300 * 45;
}

float degreesInASecond() {
    const float before = tilt();
    runFor(1);
    return tilt() - before;
}

TEST(Balance, TheDeviceAndTheLastTouchEachTurnItThirtyDegreesASecond) {
    startBalance(calm);
    EXPECT_NEAR(degreesInASecond(), 0, 0.1);
    Headless::get().tilt({1, 0, 0});
    EXPECT_NEAR(degreesInASecond(), 30, 0.6);
    EXPECT_NEAR(Scene::findByName("plank")->localAngle(), 360 - tilt(), 0.1);
    Headless::get().tilt({0, 0, 0});
    Hand().tap({-10000, 0});
    EXPECT_NEAR(degreesInASecond(), -30, 0.6);
}

TEST(Balance, GustsAloneTipItToTheRightAndThenItSettles) {
    const auto game = startBalance();
    ASSERT_TRUE(runUntil([&] { return !game->isPlaying(); }, 44));
    EXPECT_NEAR(tilt(), 45, 1);
    EXPECT_EQ(Game::failsInRow(), 1);
    runFor(1);
    EXPECT_NEAR(tilt(), 45 / std::exp(1), 1);
    runFor(5);
    EXPECT_NEAR(tilt(), 1, 0.05);
}

TEST(Balance, TheTimeSurvivedGivesTheStars) {
    for (const auto& [seconds, stars] : {std::pair{44, 0}, {45, 1}, {59, 1}, {60, 2}, {89, 2}, {91, 3}}) {
        Headless::get().tilt({0, 0, 0});
        const auto game = startBalance(calm);
        runUntil([&] { return gaugeText() == std::to_string(90 - seconds); }, seconds);
        runFor(0.6);
        Headless::get().tilt({100, 0, 0});
        runFor(0.1);
        EXPECT_FALSE(game->isPlaying());
        EXPECT_EQ(ACCOUNT::GetStars("beam"), stars) << seconds;
        game->Delete();
    }
}

} // namespace
