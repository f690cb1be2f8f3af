/*
 * Drives the diving game on a pond with three places and checks its timing through the plants
 * present, the gauge and the progress bar. The plants appear at places the tests don't fix, so
 * moveOverThePlant looks up where the current one is before a dive. The fish starts 300 above the
 * diver, out of the way, and the tests that need a collision lower it.
 */
#include "games/catch/diving.h"

#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

/// Three places, with the controller at its defaults but for `fields`. A dive lasts 1.4 seconds.
Ref<Object> startDiving(std::string_view fields = "") {
    addResource(Resources::Kind::scene, "pond",
                fmt::format(R"(
components:
  GameCraftDive: {{ownLevel: {{id: pond}}, clipTake: diving/dive, waterSplashProto: diving/splash, {}}}
children:
  - {{name: PLAYER, children: [{{name: body}}]}}
  - name: PLANTS
    children: [{{name: place-1, position: [-100, 0]}}, {{name: place-2}}, {{name: place-3, position: [100, 0]}}]
  - {{name: fish, tag: OBSTACLE, position: [0, 300]}}
  - {{template: controls/action}}
  - {{template: bars/row}}
  - {{template: bars/hearts}})",
                            fields));
    startLevel("pond");
    return Scene::findByName("PLAYER");
}

std::vector<Ref<GameCraftDive_Item>> plantsPresent() {
    // Items that are not active are found as well and have to be dropped before counting.
    auto plants = Scene::findAll<GameCraftDive_Item>();
    std::erase_if(plants, [](const auto& plant) { return !plant->IsActive(); });
    return plants;
}

void moveOverThePlant() {
    // Needs a plant to be present, since front() of an empty vector is undefined. With the plant
    // at x = 0 no key is pressed, but the wait is the same, so the callers' timings hold for all
    // three places.
    if (const float x = plantsPresent().front()->object().position().x; x != 0)
        Hand().key(x < 0 ? Key::left : Key::right);
    runFor(0.6);
}

TEST(Diving, TheFirstPlantIsLostAfterSixSecondsAndOverlapsTheNextWhileItFades) {
    startDiving();
    runFor(5.3);
    // The next plant comes between 5.3 and 5.8 seconds, while the first is still there; the life
    // goes only after that, by 6.2 seconds.
    EXPECT_EQ(plantsPresent().size(), 1);
    runFor(0.5);
    EXPECT_EQ(plantsPresent().size(), 2);
    EXPECT_EQ(gaugeText(), "5");
    runFor(0.4);
    EXPECT_EQ(gaugeText(), "4");
}

TEST(Diving, ADiveTakesThePlantHalfwayAndBringsTheNextNoSooner) {
    startDiving();
    moveOverThePlant();
    Hand().key(Key::down);
    // Half of the 1.4 second dive is 0.7: at 0.55 the plant is still there, and at 0.8 it has been
    // counted.
    runFor(0.55);
    EXPECT_EQ(plantsPresent().size(), 1);
    runFor(0.25);
    EXPECT_EQ(Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount(), 1);
    runFor(3.7);
    EXPECT_TRUE(plantsPresent().empty());

    ASSERT_TRUE(runUntil([] { return !plantsPresent().empty(); }));
    // Counted from the second plant's appearance, this is 5.41 seconds. Its successor is due after
    // 0.5 + 4.85 = 5.35, whereas a life of 5 seconds would bring it only at 5.5.
    runFor(0.5 + 4.85 + 0.06);
    EXPECT_EQ(plantsPresent().size(), 2) << "the second plant lives 0.15 seconds less";
}

TEST(Diving, TheDiverTurnsRoundAndStopsAtTheLastPlace) {
    const auto diver = startDiving();
    for (int presses = 0; presses < 2; ++presses) {
        Hand().key(Key::right);
        runFor(0.55);
        EXPECT_EQ(diver->position().x, 100);
    }
    // His own x axis points to the left of the world once he has turned round.
    EXPECT_LT(diver->vectorToWorld({1, 0, 0}).x, 0);
}

TEST(Diving, AnObstacleWithinFiftyUnitsCostsALifeOnceASecond) {
    startDiving();
    const auto fish = Scene::findByName("fish");
    // The diver is at y = 0, so 52 is just out of range and 50 just inside. The second life goes
    // between 0.9 and 1.1 seconds after the fish came near.
    fish->setY(52);
    runFor(0.2);
    EXPECT_EQ(gaugeText(), "5");
    fish->setY(50);
    runFor(0.9);
    EXPECT_EQ(gaugeText(), "4");
    runFor(0.2);
    EXPECT_EQ(gaugeText(), "3");
}

TEST(Diving, AHeldButtonSplashesNoMoreAfterTheEnd) {
    startDiving("maxFailCount: 1");
    Scene::findByName("fish")->setY(0);
    // With one failure allowed, the touching fish ends the game within these frames, before the
    // button is pressed.
    runFrames(2);
    Hand().press(Target("button-take").where());
    runFor(0.3);
    EXPECT_FALSE(Scene::findByName("splash"));
}

} // namespace
