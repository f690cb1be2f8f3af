/*
 * Checks pieces and physics bodies that fall, fly, bounce, swing or are steered by tilt or finger.
 * Simple pieces move themselves frame by frame, so their positions can be worked out exactly for
 * 60 frames a second; the ones with a Body go through the physics engine and are compared more
 * loosely. The device's tilt is set through the headless platform and needs a frame to be taken in
 * before an object is placed. Life times are checked just before and just after they run out, from
 * the moment a piece begins to move.
 */
#include "behaviours/finger_fixture.h"
#include "behaviours/motion/bouncing_body.h"
#include "behaviours/motion/falling_piece.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/joint.h"
#include "engine/platform/headless/headless.h"

namespace {

class Falling : public FingerFixture {
protected:
    /// Its top is at y = -200.
    void placeFloor() { place("{position: [0, -220], components: {BoxCollider: {size: [4000, 40]}}}"); }
};

TEST_F(Falling, APieceFliesByItsSpeedTheCappedForceAndTheGrowingPullThenGoesHome) {
    const auto object =
        place("{position: [10, 20], components: {ObjectFallSimple: {lifeTime: 2, killOnFinish: false}}}");
    const auto piece = object->get<ObjectFallSimple>();
    piece->addVelocity({100, 200, 0});
    piece->addTorque(90);
    piece->onKillAction = note<int>("finished");
    runFrames(60);
    // 200 - 50 - 300 t, summed over the ends of 60 frames.
    EXPECT_THAT(object->position(), isNear({110, 20 + 150 - 152.5f, 0}, 0.1f));
    EXPECT_NEAR(object->localAngle(), 90, 0.1f);
    runFor(0.9);
    EXPECT_EQ(count("finished"), 0) << "a tenth of a second before the end of its 2";
    runFor(0.2);
    // With killOnFinish off the piece is put back where it was placed, and the callback is made
    // only once.
    EXPECT_THAT(object->position(), isNear({10, 20, 0}));
    EXPECT_EQ(count("finished"), 1);

    piece->spin = SpinType::FOLLOW;
    piece->killOutside = piece->killOnFinish = true;
    // After one frame the upward speed is 655 - 50 - 300 / 60 = 600, equal to the sideways speed,
    // so a piece that follows its path points at 45 degrees. The speed is given before StartFall,
    // which must not reset it.
    piece->addVelocity({600, 655, 0});
    piece->StartFall();
    runFrames();
    EXPECT_NEAR(object->localAngle(), 45, 0.1f);
    runFor(1.1);
    // At 600 units a second it passes the right edge within 0.9 seconds, well before its life time
    // of 2 ends, so leaving the screen is what deletes it.
    EXPECT_FALSE(object);
}

TEST_F(Falling, ASleepingPieceFeelsNoForceUntilAFingerDrawsIt) {
    const auto object = placeTouchable("ObjectFallSimple: {sleepOnStart: true}");
    runFrames(6);
    // Only the growing pull acts during sleep: 300 * (1 + ... + 6) / 3600 = 1.75. The constant
    // force would have added another 5 units.
    EXPECT_THAT(object->position(), isNear({0, -1.75f, 0}));
    stroke({{40, -2}, {40, -2}, {40, -2}});
    EXPECT_NEAR(object->position().x, 2 * 50 / 60.0f, 0.1f)
        << "the press was a jump, and dragging began a frame later";
}

TEST_F(Falling, ABodySleepsUntilItIsFlungAndGoesAfterItsLifeTime) {
    const auto object = placeTouchable("Body: {}, ObjectFall: {sleepOnStart: true, lifeTime: 1}");
    runFor(1.5);
    EXPECT_EQ(object->position(), Vec3());
    stroke({{0, 0}, {10, 0}});
    // Moving 10 units in one frame of 1/60 second makes 600 units a second.
    EXPECT_NEAR(object->get<Body>()->velocity.x, 600, 1);
    letGo();
    runFor(0.8);
    EXPECT_LT(object->position().y, -300);
    // The life time of 1 counts from the fling. The 1.5 seconds asleep were already longer than
    // that and did not use it up.
    runFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(Falling, TiltReplacesGravityAndABodyThatLeavesTheScreenGoes) {
    Headless::get().tilt({0.01f, 0, 0});
    runFrames();
    const auto object = placeTouchable("Body: {}, ObjectFall: {killOutside: true}");
    runFrames(60);
    // The body gains speed along the tilt alone. Its vertical speed is still 0 after a second, so
    // ordinary gravity is not added.
    EXPECT_THAT(object->get<Body>()->velocity, isNear({100, 0, 0}, 1));
    ASSERT_TRUE(runUntil([&] { return object->position().x > 500; }));
    // From rest at 100 units per second squared it does about 316 a second at x = 500, so this
    // carries it some 31 units further, past the edge at 512.
    runFor(0.1);
    EXPECT_FALSE(object);
}

TEST_F(Falling, ABumpSoundsAgainOnlyAfterTheBodyHasBeenAway) {
    placeFloor();
    const auto object =
        placeTouchable("Body: {}, ObjectFall: {collisionAudio: effects/bump}, SoundSource: {}");
    // The limit of 1 second ends the wait when no sound comes. It is also long enough for either
    // hop to land again, so the second hop starts from the floor.
    const auto sounds = [&] { return runUntil([&] { return object->get<SoundSource>()->isPlaying(); }, 1); };
    EXPECT_TRUE(sounds());
    runFor(2);
    object->get<Body>()->addVelocity({0, 150, 0}); // 11 units high.
    EXPECT_FALSE(sounds());
    object->get<Body>()->addVelocity({0, 300, 0}); // 46 units high.
    EXPECT_TRUE(sounds());
}

TEST_F(Falling, ATappedBodyShrinksIntoTheDepth) {
    const auto object =
        placeTouchable("Body: {useGravity: false, mass: 3}, ObjectFallZ: {scaleVsDeep: 0.1, lifeTime: 2.5, "
                       "startSpeed: [0, 0, 5], startRotationMin: 30, startRotationMax: 30}");
    // Nothing moves before the tap, and this wait is longer than the life time of 2.5, which
    // therefore has to start with the tap.
    runFor(3);
    EXPECT_EQ(object->position(), Vec3());
    tap(object);
    runFor(2);
    EXPECT_NEAR(object->position().z, 5 * 2 + 10 * 2 * 2 / 2.0f, 1);
    // The scale fits 1 / (1 + 0.1 * z): at a depth of 30 that is 1 / 4.
    EXPECT_THAT(object->localScale(), isNear(Vec3(0.25f), 0.01f));
    EXPECT_NEAR(object->localAngle(), 57, 2);
    runFor(0.6);
    EXPECT_FALSE(object);
}

TEST_F(Falling, AHeldBodyIsTwistedAtItsOwnPace) {
    const auto object =
        placeTouchable("Body: {useGravity: false, mass: 0.001}, ObjectRigid: {delayAnimation: 0.5}");
    const LogCapture log;
    stroke({{0, 0}});
    runFor(1.8);
    // The twists come at 0.5, 1 and 1.5 seconds. One at the press itself would make four.
    EXPECT_EQ(log.count("rigid torqued"), 3);
    EXPECT_GT(object->get<Body>()->angularVelocity.z, 100);
}

TEST_F(Falling, ABounceIsKickedAlongTheLimitedAngle) {
    const struct {
        Vec2 leaving, kickDirection;
    } cases[] = {{{40, 200}, {1, 1}}, {{500, 100}, {5, 1}}, {{-500, 100}, {-1, 1}}};
    placeFloor();
    for (const auto& [leaving, kickDirection] : cases) {
        const auto object =
            place("{position: [0, -170], components: {Body: {useGravity: false}, ObjectRigidBody: {}, "
                  "SphereCollider: {radius: 20, surface: {bounce: 1, friction: 0}}}}");
        const auto ball = object->get<ObjectRigidBody>();
        ball->onCollide = note<int>("bounce");
        ball->onOutScreen = note<int>("out");
        // The ball is sent down with the vertical speed reversed, so the lossless, frictionless
        // bounce gives exactly the leaving velocity before the kick is added.
        ball->getRigidBody()->velocity = {leaving.x, -leaving.y, 0};
        diary.clear();
        runFor(0.3);
        EXPECT_THAT(diary, testing::ElementsAre("bounce"));
        // The kick is as long as the leaving velocity. For (40, 200) that is about 204, turned to
        // 45 degrees: (144, 144), which makes (184, 344) in all. The second case is kicked along
        // its own direction and simply doubles its speed.
        EXPECT_THAT(ball->getRigidBody()->velocity,
                    isNear({leaving + unit(kickDirection) * glm::length(leaving), 0}, 1));
        runFor(2);
        // Being out of the screen is reported again and again, not just once.
        EXPECT_GT(count("out"), 10);
        object->destroy();
    }
}

TEST_F(Falling, AChainCarriesItsLoadAndIsNotBuiltAgainInACopy) {
    const auto owner =
        place("{position: [0, 100], components: {ObjectChains: {}}, children: [{name: lamp}]}");
    const auto lamp = owner->find("lamp");
    const auto first = owner->find("chain1");
    const auto third = owner->find("chain2")->find("chain1");
    EXPECT_THAT(third->position(), isNear({0, 70, 0}));
    EXPECT_THAT(lamp->position(), isNear({0, 69, 0}));
    // The links already copied with the owner must be taken as they are; building the chain again
    // would add to the 3 joints.
    EXPECT_EQ(owner->copy(level)->getInTree<Joint>().size(), 3u);

    lamp->get<Body>()->addVelocity({200, 0, 0});
    runFor(0.1);
    EXPECT_GT(lamp->position().x, 3);
    runFor(20);
    EXPECT_THAT(first->position(), isNear({0, 90, 0}));
    EXPECT_THAT(lamp->position(), isNear({0, 69, 0}, 1.5f));
    // Removing a link in the middle must let the load fall freely, so the lamp hangs from the
    // links and not from the owner directly.
    owner->find("chain2")->destroy();
    runFor(1);
    EXPECT_LT(lamp->position().y, -200);
}

TEST_F(Falling, TiltSteersSquaredAlongYFromHowTheDeviceWasHeld) {
    const struct {
        float base;
        Vec2 tilt, velocity;
    } cases[] = {
        {0, {0.5f, 1}, {100, 100}},    {0, {-1, -0.5f}, {-200, -25}}, {0, {0.05f, 0}, {0, 0}},
        {-0.5f, {0, -0.25f}, {0, 25}}, {-1, {0, -1}, {0, 0}},         {-1, {0, -0.5f}, {0, 100}},
    };
    for (const auto& [base, tilt, velocity] : cases) {
        Headless::get().tilt({0, base, -0.1f});
        // The first tilt has to be in force when the object is placed, since that is the position
        // it takes as level.
        runFrames();
        const auto object =
            placeWith("Body: {}, ObjectAccelerated: {maxVelocity: [200, 100], precision: [0.1, 0], "
                      "flipToDirection: true}");
        Headless::get().tilt({tilt, -0.1f});
        runFrames();
        EXPECT_THAT(object->get<Body>()->velocity, isNear({velocity, 0}));
        EXPECT_THAT(object->localScale(), isNear({velocity.x < 0 ? -0.75f : 0.75f, 0.75f, 0.75f}));
        object->destroy();
    }
}

TEST_F(Falling, AFingerSteersWhereThereIsNoTiltAndLeavingIsReportedOnce) {
    const auto object =
        placeWith("Body: {}, ClipPlayer: {clip: cast/run}, ObjectAccelerated: {maxVelocity: [800, 600], "
                  "startOnAwake: false, messageToStart: GO, onOutOfScreenMessage: GONE, "
                  "syncAnimation: true, audioMove: [effects/step]}");
    stroke({{-100, 0}, {156, 0}});
    // Until GO the component ignores the finger, so the same stroke is made twice to show the
    // difference.
    EXPECT_EQ(object->get<Body>()->velocity, Vec3());
    letGo();
    send("GO");
    stroke({{-100, 0}, {156, 0}});
    // The finger has moved 256 units, half of the distance from the centre to the side edge, which
    // gives half of the top speed of 800.
    EXPECT_THAT(object->get<Body>()->velocity, isNear({400, 0, 0}));
    EXPECT_NEAR(object->get<ClipPlayer>()->clipSpeed(), 0.4f, 0.001f);
    EXPECT_TRUE(object->get<SoundSource>()->isPlaying());
    runFor(2);
    // At 400 units a second the object is outside for a good part of these 2 seconds, yet the
    // message is not repeated.
    EXPECT_EQ(count("GONE"), 1);
}

} // namespace
