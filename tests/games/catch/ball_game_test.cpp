/*
 * Plays GameBall by moving the ball or calling its collision handler directly, so that misses and
 * bounces come exactly when a test wants them. The first three tests use a small court without
 * gravity, where the ball stays where it is put, and the last one plays the real scene with its
 * physics.
 */
#include "behaviours/motion/bouncing_body.h"
#include "core/account.h"
#include "core/touch_object.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

Ref<Object> startBall() {
    addResource(Resources::Kind::scene, "court", R"(
components: {GameBall: {ownLevel: {id: court}}}
children:
  - {name: ball, position: [0, 100], components: {Body: {useGravity: false}, SphereCollider: {radius: 20}}}
  - {template: bars/progress}
  - {template: bars/hearts})");
    startLevel("court");
    return Scene::findByName("ball");
}

TEST(BallGame, OnlyABallFarAsideOrBelowTheScreenIsMissed) {
    const auto ball = startBall();
    const float width = TouchObject::screenSize().x;
    // The cases share one level, so the lives run down from row to row. Far above the screen is no
    // miss, and to the side the limit lies within 50 of a whole `width` from the centre.
    const std::pair<Vec2, const char*> cases[] = {{{0, 900}, "3"},
                                                  {{width - 50, 0}, "3"},
                                                  {{-width - 50, 0}, "2"},
                                                  {{0, -400}, "1"},
                                                  {{width + 50, 0}, "0"}};
    for (const auto& [place, livesLeft] : cases) {
        ball->setPosition({place, 0});
        runFrames(2);
        EXPECT_EQ(gaugeText(), livesLeft);
    }
    EXPECT_TRUE(Hand().awaitCard("MENU-FAIL"));
    // After the last life the ball waits at 500, not at its start of 100 as after an ordinary
    // miss.
    EXPECT_THAT(ball->position(), isNear({0, 500, 0}));
}

TEST(BallGame, TheFiftiethBounceWins) {
    const auto ball = startBall()->get<ObjectRigidBody>();
    for (int bounce = 1; bounce <= 50; ++bounce) {
        // Checked before each bounce, so a win at the 49th would be noticed here.
        EXPECT_TRUE(Game::currGame->isPlaying());
        ball->onCollide(0);
        runFrames();
    }
    EXPECT_EQ(ACCOUNT::GetStars("court"), 3);
}

TEST(BallGame, APauseDoesNotCutShortTheSecondOfRestAfterAMiss) {
    const auto ball = startBall();
    ball->setY(-400);
    runFrames(2);
    Hand hand;
    hand.key(Key::back);
    hand.choose("MENU-PAUSE", "button-back");
    // Only time after the pause counts: at 0.7 seconds the ball still rests, and at 1.1 it is
    // awake.
    runFor(0.7);
    EXPECT_TRUE(ball->get<Body>()->isAsleep());
    EXPECT_THAT(ball->position(), isNear({0, 100, 0}));
    runFor(0.4);
    EXPECT_FALSE(ball->get<Body>()->isAsleep());
}

TEST(BallGame, TheScenesBallComesBackToOneHeightHoweverHardItIsHit) {
    startLevel("bouncy-ball");
    const auto ball = Scene::findByName("ball");
    ball->setY(0);
    ball->get<Body>()->velocity = {900, 3000, 0};
    // The speed turns negative at the top of the flight, so the height read next is the peak.
    ASSERT_TRUE(runUntil([&] { return ball->get<Body>()->velocity.y < 0; }));
    EXPECT_NEAR(ball->position().y, 205, 30);
    EXPECT_LE(ball->get<Body>()->velocity.x, 130);
}

} // namespace
