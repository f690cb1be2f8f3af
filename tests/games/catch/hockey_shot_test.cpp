/*
 * Shoots a puck at gates straight above it and checks goals, misses and repeated shots. The
 * fixture starts a fresh rink for each test, and score() and miss() each play one complete shot,
 * so that the puck is ready again when they return. Tests that need a certain speed write it
 * straight into the puck's body.
 */
#include "core/account.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

/// The puck lies at the origin and glides without drag; the gates are 200 above it.
class HockeyShot : public testing::Test {
protected:
    void SetUp() override {
        addResource(Resources::Kind::scene, "rink", R"(
components:
  GameHockeyThrow: {ownLevel: {id: rink}, traceDotProto: flick/dot}
children:
  - {name: gates, position: [0, 200], components: {BoxCollider: {size: [100, 20, 50]}}}
  - {name: wall, tag: BORDER, position: [300, 0], components: {BoxCollider: {size: [100, 20, 50], surface: {bounce: 1}}}}
  - {name: holder, children: [{name: shaiba, components: {Body: {useGravity: false}, SphereCollider: {radius: 10}}}]}
  - {name: slider, position: [0, -200], components: {BoxCollider: {size: [100, 100, 1]}, TouchObject: }}
  - {name: PROGRESS, components: {ProgressBar: }}
  - {name: PROGRESS-FAIL, components: {ProgressBar: }})");
        game = startLevel("rink");
        puck = Scene::findByName("shaiba");
    }

    // Returns a reference so that tests can change the speed as well as read it.
    Vec3& velocity() { return puck->get<Body>()->velocity; }

    void score() {
        hand.tap("slider");
        // The puck flies at 100 units a second and touches the gates at y = 180, after 1.8
        // seconds.
        runFor(2);
    }

    void miss() {
        hand.tap("slider");
        runFrames();
        // A stopped puck counts as a miss once half a second has passed since the shot, hence the
        // wait of 0.6.
        velocity() = {};
        runFor(0.6);
    }

    Hand hand;
    Ref<Game> game;
    Ref<Object> puck;
};

TEST_F(HockeyShot, AimsWhileTheSliderIsHeldAndShootsOnce) {
    // A tap away from the slider must not shoot.
    hand.tap({-300, 0});
    runFrames(2);
    EXPECT_EQ(velocity(), Vec3());

    hand.press({0, -200});
    runFrames(2);
    // The last dot ends at the lower edge of the gates, 200 - 10 = 190.
    EXPECT_THAT(Vec2(Scene::findByName("dot20")->position()), isNear2({0, 190}));
    hand.lift();
    runFrames(2);
    // The puck is already flying, so this tap must leave its speed at 100.
    hand.tap("slider");
    runFrames(2);
    EXPECT_THAT(velocity(), isNear({0, 100, 0}));
}

TEST_F(HockeyShot, TheTenthGoalWins) {
    // The miss costs the third star, so the win is worth two.
    miss();
    for (int goal = 0; goal < 9; ++goal)
        score();
    EXPECT_EQ(ACCOUNT::GetStars("rink"), 0);
    score();
    EXPECT_EQ(ACCOUNT::GetStars("rink"), 2);
}

TEST_F(HockeyShot, APuckStillMovingAfterFiveSecondsIsAMissAndTheThirdLoses) {
    // In five seconds the puck covers 500 units, so it can't reach the gates and only the time
    // limit ends the shot.
    Scene::findByName("gates")->setY(2000);
    hand.tap("slider");
    runFor(4.9);
    EXPECT_EQ(gaugeText(), "3");
    runFor(0.3);
    EXPECT_EQ(gaugeText(), "2");
    EXPECT_THAT(puck->position(), isNear({0, 0, 0}));
    miss();
    EXPECT_EQ(game->currStars(), 1);
    miss();
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST_F(HockeyShot, APuckSlowerThanOneUnitASecondIsAMissHalfASecondAfterTheShot) {
    const auto shootAt = [&](float speed) {
        hand.tap("slider");
        runFrames();
        velocity() = {speed, 0, 0};
        runFor(0.6);
    };
    // 1.1 is just above the limit, so no life is lost after 0.6 seconds; 0.9 is just below it.
    shootAt(1.1f);
    EXPECT_EQ(gaugeText(), "3");
    runFor(2); // It was shot again from its holder, and scores.
    shootAt(0.9f);
    EXPECT_EQ(gaugeText(), "2");
}

TEST_F(HockeyShot, APuckThatBouncesBackToItsHolderIsShotAgain) {
    // The wall's lower edge is now at 110, so the puck bounces at y = 100 after one second, at
    // full speed.
    Scene::findByName("wall")->setPosition({0, 120, 0});
    hand.tap("slider");
    runFor(1.2);
    ASSERT_LT(velocity().y, -90);
    runFor(0.5);
    // After 1.7 seconds a free puck would still be falling at 100 from about y = 30, so it must
    // have been taken back by now.
    EXPECT_GT(velocity().y, -10);
}

} // namespace
