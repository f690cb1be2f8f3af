/*
 * Plays the heating level with the zones of a default-constructed controller and reads the outcome
 * off the scene: gauge states, needle rotation, the bar and the dishes. Some cases set a gauge
 * straight to an angle and then let timed stretches pass. Losses are recorded before the level
 * starts, and the heat time already reflects them right after it.
 */
#include "games/runner/heating.h"

#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

Ref<GameHeatingDevice> stove(std::string_view name) {
    return Scene::findByName(name)->get<GameHeatingDevice>();
}

void startAtDefaults() {
    const GameHeating defaults;
    startLevel(
        "scene-12A",
        fmt::format("components: {{GameHeating: {{ownLevel: {{id: stoves, timeGold: 30, timeCooper: 99}}, "
                    "heatZone: {}, overheatZone: {}, maxZone: {}}}}}",
                    defaults.heatZone, defaults.overheatZone, defaults.maxZone));
}

TEST(Heating, OneWarmGaugeOfThreeFillsTheBarAtAThirdOfTheSpeed) {
    startAtDefaults();
    EXPECT_THAT(stove("stove-1")->heatTime, testing::AllOf(testing::Ge(4.2f), testing::Le(6.4f)));
    Hand().tap("switch-1");
    ASSERT_TRUE(runUntil([] { return stove("stove-1")->IsHeating(); }, 2));
    runFor(1.5);
    // 1500 ms / 20 / 3 = 25 counts, give or take 1.
    EXPECT_NEAR(Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount(), 1.5f * 1000 / 20 / 3, 1);
    EXPECT_TRUE(Scene::findByName("dish-1")->child(0)->isActive());
    EXPECT_FALSE(Scene::findByName("dish-2")->child(0)->isActive());
}

TEST(Heating, AnOverheatedGaugeCoolsThreeTimesSlower) {
    startAtDefaults();
    const auto gauge = stove("stove-1");
    gauge->setAngle(305);
    runFor(2.9);
    EXPECT_TRUE(gauge->IsOverheat());
    runFor(5.1);
    EXPECT_TRUE(gauge->IsHeating());
    runFor(0.3);
    EXPECT_TRUE(gauge->IsCold());
}

TEST(Heating, ANeedleStopsAtEitherEndOfItsScale) {
    startAtDefaults();
    const auto gauge = stove("stove-1");
    const auto needle = [&] { return gauge->object().find("arrow")->rotation(); };
    gauge->setAngle(350);
    const Quat full = needle();
    gauge->setAngle(0);
    const Quat empty = needle();

    // Both ends are approached from 10 degrees off, so two seconds of free movement would overrun
    // them if nothing held the needle.
    gauge->setAngle(340);
    gauge->SetOn(true);
    runFor(2);
    EXPECT_LT(angleBetween(needle(), full), 0.01f);
    gauge->setAngle(10);
    gauge->SetOn(false);
    runFor(2);
    EXPECT_LT(angleBetween(needle(), empty), 0.01f);
}

TEST(Heating, HeatsMoreSlowlyAfterTwoLosses) {
    loseBefore("stoves", 2);
    startAtDefaults();
    // This range starts above 6.4, the upper bound without losses, so an uneased heat time cannot
    // pass.
    EXPECT_THAT(stove("stove-1")->heatTime, testing::AllOf(testing::Ge(6.6f), testing::Le(10)));
}

} // namespace
