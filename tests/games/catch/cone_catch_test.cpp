/*
 * Plays the cone game in small scenes built from text and reads the outcome off the progress bar,
 * the gauge, the stars and the owl's position. startCones lets both drops fall along x = 0, so the
 * bag's distance alone decides whether a cone is caught: 90 is within reach and 110 is not. The
 * last test lays out its own row of cones to check the owl's steps. Resources must be added before
 * startLevel, which builds the scene from them.
 */
#include "games/catch/cone_catch.h"

#include "core/account.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

/// One cone and one burr above x = 0, and a bag at `bagX` from the owl, who stands below them.
Ref<GameCatchSishki> startCones(float bagX) {
    // The clip falls 400 units in half a second, from the 400 of SHISHKI to y = 0, the height of
    // the bag.
    addResource(Resources::Kind::clip, "fall", "{length: 0.5, tracks: {thing: {y: {0: 0, 0.5: -400}}}}");
    addResource(Resources::Kind::scene, "cones",
                fmt::format(R"(
components:
  GameCatchSishki: {{ownLevel: {{id: cones}}}}
children:
  - name: SHISHKI
    position: [0, 400]
    children:
      - {{name: cone-1, template: catch/cone, components: {{ClipPlayer: {{clip: fall}}}}}}
      - {{name: burr-2, template: catch/drop, components: {{ClipPlayer: {{clip: fall}}}}}}
  - {{name: SOVA, components: {{ObjectAnimator: }}, children: [{{name: BAG, position: [{}, 0]}}]}}
  - {{name: cross, active: false}}
  - {{name: arrow, active: false}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            bagX));
    return startLevel("cones").as<GameCatchSishki>();
}

float caught() {
    return Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount();
}

TEST(ConeCatch, DropsQuickenWithEachConeAndTheFifteenthWins) {
    const auto game = startCones(90);
    for (int cones = 1; cones <= 15; ++cones) {
        ASSERT_TRUE(runUntil([&] { return caught() == cones; }, 60));
        // The delay loses 2/15 of a second per cone: 2.87 after the first, 1 after the fifteenth.
        EXPECT_NEAR(game->getDelay(), 3 - 2.0 * cones / 15, 0.001);
        // Inactive objects are not found by name, so this asks for a visible arrow up to the fifth
        // cone and for nothing from the sixth on.
        EXPECT_TRUE(cones > 5 || Scene::findByName("arrow"));
        EXPECT_FALSE(Scene::findByName("cross"));
    }
    EXPECT_EQ(ACCOUNT::GetStars("cones"), 3) << "the burrs in the bag cost nothing";
    EXPECT_FALSE(Scene::findByName("arrow"));
}

TEST(ConeCatch, FiveConesOutOfReachLoseAndNoneIsPickedUpAfterwards) {
    const auto game = startCones(110);
    const auto bag = Scene::findByName("BAG");
    for (const int stars : {2, 1, 1, 1, 1}) {
        const std::string lives = gaugeText();
        ASSERT_TRUE(runUntil([&] { return gaugeText() != lives; }, 60));
        EXPECT_EQ(game->currStars(), stars);
        // The bag comes under the drops only once the cone is lost, to show that a lost cone can't
        // be caught late, and leaves again before the next one counts.
        bag->setX(0);
        runFor(0.5);
        bag->setX(110);
    }
    EXPECT_EQ(caught(), 0);
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST(ConeCatch, TheOwlStartsInTheMiddleAndEvenAStepOnTheSpotTakesHalfASecond) {
    addResource(Resources::Kind::scene, "cone-row", R"(
components:
  GameCatchSishki: {ownLevel: {id: cone-row}, maxDelay: 1000}
children:
  - name: SHISHKI
    position: [0, 400]
    children:
      - {name: cone-1, template: catch/cone, position: [-300, 0]}
      - {name: cone-2, template: catch/cone, position: [-100, 0]}
      - {name: cone-3, template: catch/cone, position: [100, 0]}
      - {name: cone-4, template: catch/cone, position: [300, 0]}
      - {name: burr-5, template: catch/drop}
  - {name: SOVA, components: {ObjectAnimator: }, children: [{name: BAG}]}
  - {name: cross, active: false}
  - {name: PROGRESS, components: {ProgressBar: }}
  - {name: PROGRESS-FAIL, components: {ProgressBar: }})");
    startLevel("cone-row");
    const auto owl = Scene::findByName("SOVA");
    EXPECT_EQ(owl->position().x, 100);
    // She starts over the third cone, so the third press finds her at the outermost one; that step
    // on the spot must still block the right keys, or she would end at -100.
    for (const int x : {-100, -300, -300}) {
        Hand().key(Key::left);
        for (int press = 0; press < 2; ++press) {
            Hand().key(Key::right); // Ignored while she steps.
            runFor(0.2);
        }
        // This makes 0.6 seconds since the left key, past the half second of the step, so the next
        // key is accepted.
        runFor(0.2);
        EXPECT_EQ(owl->position().x, x);
    }
}

} // namespace
