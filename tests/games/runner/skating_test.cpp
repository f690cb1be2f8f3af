/*
 * Tests two skating controllers on one generated rink, where a skater slides until something stops
 * it and rounds run against the clock. Cases wait for a round to start, press keys and then check
 * the gauge, the time text or the skater's motion. The controller's name and fields are spliced
 * into the scene, and losses are recorded before it starts so that the easing shows.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "games/runner/skating_errands.h"
#include "playing/levels.h"

namespace {

/// The controller at its defaults but for `fields`. Its target is out of the skater's reach.
Ref<Game> startRink(std::string_view controller, std::string_view fields = "") {
    addResource(Resources::Kind::scene, "rink",
                fmt::format(R"(
components: {{{}: {{ownLevel: {{id: rink}}, {}}}}}
children:
  - {{name: PLAYER, position: [0, 600], components: {{Body: {{useGravity: false}}}}}}
  - {{name: POINTER}}
  - {{name: POINTS, children: [{{name: home, components: {{ObjectInfo: {{txt_rus: Дом}}}}}}]}}
  - {{name: txt-task, text: a}}
  - {{name: txt-time, text: a}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-TIME, components: {{ProgressBar: }}}})",
                            controller, fields));
    return startLevel("rink");
}

// The time text can be found while a round is on and not between rounds, so it serves as the sign
// of a running round.
bool roundRuns() {
    return bool(Scene::findByName("txt-time"));
}

TEST(Skating, RoundsShrinkByASecondAndFiveTimeOutsLose) {
    const auto rink = startRink("GameSkating");
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(runUntil(roundRuns, 2));
        const float start = rink->now();
        EXPECT_EQ(textOf(rink->object(), "txt-time"), std::to_string(15 - round));
        // Rounds last 15, 14, 13, 12 and 11 s, so a limit of 16 covers the longest; the gauge
        // falls from 4 to 0 over them.
        ASSERT_TRUE(runUntil([&] { return gaugeText() == std::to_string(4 - round); }, 16));
        EXPECT_NEAR(rink->now() - start, 15 - round, 0.1f);
    }
    Hand().key(Key::right); // In the second before the result the skater still slides.
    runFor(0.5);
    EXPECT_GT(Scene::findByName("PLAYER")->position().x, 0);
    runFor(0.7);
    EXPECT_TRUE(Scene::findByName("MENU-FAIL"));
}

TEST(Skating, ThePointerKeepsOffColliders) {
    const auto rink = startRink("GameSkating");
    const auto drift = Object::create("drift", rink->object())->add<BoxCollider>();
    drift->size = Vec3(600, 600, 1);
    // The box covers x from -550 to 50. It is in place before the first round begins, and the
    // pointer must then stand about 50 units clear of its edge.
    drift->centre = {-250, 0, 0};
    ASSERT_TRUE(runUntil(roundRuns, 2));
    EXPECT_GT(Scene::findByName("POINTER")->position().x, 99);
}

// The parameter says whether the skater's picture is drawn facing right; a picture that does not
// is left unmirrored both ways.
class SkaterMirroring : public testing::TestWithParam<bool> {};

TEST_P(SkaterMirroring, TurnsToTheWayItSlidesOnlyIfItsPictureFacesRight) {
    const bool facesRight = GetParam();
    startRink("GameSkating", fmt::format("playerRight: {}", facesRight));
    const auto skater = Scene::findByName("PLAYER");
    const auto isMirrored = [&] { return skater->localScale().z < 0; };
    Hand hand;
    hand.key(Key::left);
    EXPECT_EQ(isMirrored(), facesRight);
    // Pressing against the slide only brings the skater to rest, so the mirroring stays as it was;
    // the second press starts it to the right and turns it.
    hand.key(Key::right);
    EXPECT_EQ(isMirrored(), facesRight) << "it has come to a stop";
    hand.key(Key::right);
    EXPECT_FALSE(isMirrored());
}

INSTANTIATE_TEST_SUITE_P(, SkaterMirroring, testing::Bool(),
                         [](const auto& info) { return info.param ? "FacesRight" : "FacesElsewhere"; });

TEST(Skating, AVisitStopsTheSkaterWhoThenSlidesOn) {
    const auto rink = startRink("GameSkatingPoints");
    const auto skater = Scene::findByName("PLAYER")->get<Body>();
    Hand().key(Key::down);
    EXPECT_EQ(skater->velocity.y, 0) << "no round runs yet";
    ASSERT_TRUE(runUntil(roundRuns, 2));
    EXPECT_EQ(textOf(rink->object(), "txt-task"), "Дом");
    Hand().key(Key::down);
    // From 600 down to about 50 at 100 units a second takes some 5.5 s, within the 7 allowed.
    ASSERT_TRUE(runUntil([] { return !roundRuns(); }, 7));
    EXPECT_NEAR(skater->object().position().y, 50, 4);
    EXPECT_EQ(skater->velocity.y, 0);
    runFor(0.7);
    // No key was pressed since, so the old speed comes back by itself once the visit is over.
    EXPECT_NEAR(skater->velocity.y, -100, 1);
}

TEST(Skating, ErrandsEaseAfterTwoLosses) {
    loseBefore("rink", 2);
    EXPECT_EQ(startRink("GameSkatingPoints").as<GameSkatingPoints>()->stepTimeMin, 10);
    EXPECT_EQ(gaugeText(), "7");
}

TEST(Skating, ErrandsStopShrinkingAfterFourLosses) {
    loseBefore("rink", 4);
    EXPECT_EQ(startRink("GameSkatingPoints").as<GameSkatingPoints>()->stepTimeMin, 15);
}

} // namespace
