/*
 * Drives the level with hand strokes and reads the cut back from the clip of DAM. The fixture
 * starts the level anew for each test. pressAt puts the hand down and records its place in x, and
 * slideTo goes on from there, so a press has to come before a slide.
 */
#include "core/account.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

/// A bare worker, with the work at its defaults.
class Sawing : public testing::Test {
protected:
    void SetUp() override {
        addResource(Resources::Kind::scene, "log", R"(
components:
  GameSawTree: {ownLevel: {id: log, timeGold: 10, timeSilver: 15, timeCooper: 20}, reactorsNames: [DAM]}
children:
  - {name: DAM, components: {ObjectAnimationPlayer: {clips: [saw/cut, saw/breach]}}}
  - {name: WORKER, components: {ClipPlayer: {clip: saw/stroke}, BoxCollider: {size: [100, 100, 50]}}}
  - {name: OPILKI, components: {ObjectParticle: {material: saw, sprName: chip-}}})");
        level = startLevel("log");
    }

    void pressAt(float place) {
        hand.press({x = place, 0});
        runFrames(2);
    }

    /// In steps of a twentieth of a stroke.
    void slideTo(float end) {
        // The exact comparison ends the loop only if the distance is a multiple of 15, as from
        // -300 to -60 in 16 steps. Otherwise x would swing around the end for ever.
        while (x != end) {
            hand.move({x += end > x ? 15 : -15, 0});
            runFrames();
        }
    }

    // Forty strokes fill the clip, so a time of 0.025 reads as one stroke.
    static float strokesCut() { return Scene::findByName("DAM")->get<ClipPlayer>()->time() * 40; }

    Ref<Game> level;
    Hand hand;
    float x = 0;
};

TEST_F(Sawing, OnlyADragThatHasTouchedTheWorkerCutsAndOnlyWithinTheStroke) {
    // The worker's collider reaches from -50 to 50, so a slide that stops at -60 has not touched
    // it yet.
    pressAt(-300);
    slideTo(-60);
    EXPECT_EQ(strokesCut(), 0);
    slideTo(480);
    EXPECT_NEAR(strokesCut(), 1, 0.06);
    slideTo(330);
    EXPECT_NEAR(strokesCut(), 1.4, 0.06);
    hand.lift();
    runFrames(2);
    pressAt(330);
    slideTo(210);
    EXPECT_NEAR(strokesCut(), 1.4, 0.06);
}

TEST_F(Sawing, FortyStrokesWinAfterTheLastClipEvenIfTimeRunsOutDuringIt) {
    runFor(4.5);
    pressAt(0);
    // Allows three strokes more than the forty needed, each 300 units or 20 steps long.
    for (int stroke = 0; stroke < 43 && level->isPlaying(); ++stroke)
        slideTo(x == 0 ? 300 : 0);
    ASSERT_FALSE(level->isPlaying());
    EXPECT_EQ(ACCOUNT::GetStars("log"), 1) << "kept at once";
    runFor(3);
    EXPECT_FALSE(Scene::findByName("MENU-WIN"));
    EXPECT_FALSE(Scene::findByName("MENU-FAIL"));
    runFor(1);
    EXPECT_TRUE(Scene::findByName("MENU-WIN"));
}

} // namespace
