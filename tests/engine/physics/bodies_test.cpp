/*
 * Builds small scenes of bodies, colliders and joints from text, runs frames and compares places,
 * speeds and sleep with values worked out from mechanics. Physics advances in steps of its own and
 * places are drawn between them, so many checks allow a tolerance or let a few frames pass first.
 * Sixty frames make a second, and gravity is about 981 units per second squared. A ball of radius
 * 20 on the floor rests with its centre at y = 20.
 */
#include "engine/base/time.h"
#include "engine/frame.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/stage.h"

namespace {

/// Its top is at y = 0.
Ref<Object> buildFloor() {
    return build("{name: floor, position: [0, -20], components: {BoxCollider: {size: [4000, 40]}}}");
}

// `body` adds fields after the lock, separated by commas. The lock keeps the ball at its z and
// lets it turn only within the plane.
Ref<Body> buildBall(Vec2 place, std::string_view body = "", float bounce = 0) {
    return build(fmt::format("{{name: ball, position: [{}, {}], components: {{Body: {{lock: plane, {}}}, "
                             "SphereCollider: {{radius: 20, surface: {{bounce: {}}}}}}}}}",
                             place.x, place.y, body, bounce))
        ->get<Body>();
}

Vec3 placeOf(const Ref<Body>& body) {
    return body->object().position();
}

TEST(Bodies, FallAreDrawnEvenlyBetweenStepsAndStandStillUnderAHold) {
    const auto ball = buildBall({0, 0}, "velocity: [300, 0]");
    // The first frames are left out of the check for even motion. After them the ball must advance
    // by 300 / 60 = 5 units in each frame.
    runFrames(3);
    for (int frame = 0; frame < 57; ++frame) {
        const float before = placeOf(ball).x;
        runFrames();
        ASSERT_NEAR(placeOf(ball).x - before, 5, 0.01f);
    }
    // One second of free fall gives a speed of 981 and a distance of 981 / 2 = 490.5.
    EXPECT_NEAR(ball->velocity.y, -981, 20);
    EXPECT_NEAR(placeOf(ball).y, -490, 20);

    Time::hold(true);
    const Vec3 held = placeOf(ball);
    runFor(1);
    EXPECT_EQ(placeOf(ball), held);
    // The ray runs along z through the place where the ball is drawn, so its collider has to be
    // there during the hold too.
    EXPECT_TRUE(Physics::castRay(held - Vec3(0, 0, 500), {0, 0, 1}));
}

TEST(Bodies, AnswerPushesByTheirMassDragAndLocks) {
    const auto ball = buildBall({0, 0}, "mass: 2, useGravity: false, angularDrag: 0");
    runFrames();
    // The impulse is divided by the mass: 100 / 2 = 50 along x, while the lock swallows the z
    // part. addVelocity ignores the mass. The force below adds 200 / 2 = 100 in one second, which
    // makes 150.
    ball->addImpulse({100, 0, 50});
    ball->addVelocity({0, 30, 0});
    for (int frame = 0; frame < 60; ++frame) {
        ball->addForce({200, 0, 0});
        ball->addTorque({500, 0, 320}); // The ball's inertia is 0.4 * 2 * 20 * 20 = 320.
        runFrames();
    }
    runFrames(2);
    EXPECT_THAT(ball->velocity, isNear({150, 30, 0}));
    // A torque of 320 on an inertia of 320 gives 1 radian per second after a second, and
    // angularVelocity is in degrees. The lock swallows the turn about x.
    EXPECT_THAT(ball->angularVelocity, isNear({0, 0, glm::degrees(1.0f)}, 0.1f));
    EXPECT_EQ(placeOf(ball).z, 0);

    ball->drag = 2;
    runFor(1);
    // Drag slows exponentially: after one second at drag 2, e^-2 or about 0.135 of the speed is
    // left, so 150 becomes about 20.
    EXPECT_NEAR(ball->velocity.x, 150 * std::exp(-2.0f), 1);
    EXPECT_EQ(build("components: {Body: {lock: [z, turnX, turnY]}}")->get<Body>()->lock, Lock::plane);
}

TEST(Bodies, NeverCrossAThinWallAndKeepTheirSpeedInAnElasticBounce) {
    build("{position: [300, 0], components: {BoxCollider: {size: [20, 400]}}}");
    // The ball touches the wall at x = 270, which the slowest one reaches after 0.54 s. The
    // fastest covers about 67 units in a sixtieth of a second, over three times the wall's
    // thickness, so checking places alone could miss the wall.
    for (float speed = 500; speed <= 4000; speed += 70) {
        const auto ball = buildBall({0, 0}, fmt::format("useGravity: false, velocity: [{}, 0]", speed), 1);
        runFor(0.7);
        EXPECT_NEAR(ball->velocity.x, -speed, 0.01f * speed);
        // The next ball starts at the same place and must not meet this one.
        ball->object().destroy();
    }
}

TEST(Bodies, ABouncyBallComesToRestAndFallsWhenItsFloorGoes) {
    const auto floor = buildFloor();
    const auto ball = buildBall({0, 200}, "", 0.9f);
    ASSERT_TRUE(runUntil([&] { return ball->isAsleep(); }, 20));
    EXPECT_NEAR(placeOf(ball).y, 20, 0.5f);
    // A sleeping ball has to notice that its support is gone. Half a second of fall is about 123
    // units, from 20 to about -103.
    floor->destroy();
    runFor(0.5);
    EXPECT_LT(placeOf(ball).y, -80);
}

TEST(Bodies, AStackOfFlatBoxesStandsAndSleepsUnlessItsThresholdIsZero) {
    buildFloor();
    std::vector<Ref<Body>> stack;
    // The boxes start 61 apart and are 60 high, so each has a gap of 1 to close. They have no
    // depth and lie at different z, yet must carry each other.
    for (int level = 0; level < 5; ++level)
        stack.push_back(build(fmt::format("{{position: [0, {}, {}], components: {{Body: {{lock: plane}}, "
                                          "BoxCollider: {{size: [60, 60, 0]}}}}}}",
                                          31 + 61 * level, -level))
                            ->get<Body>());
    const auto restless = buildBall({500, 20}, "sleepThreshold: 0");
    runFor(10);
    // Settled, the top box has four boxes of 60 and half of its own height below its centre: 240 +
    // 30 = 270.
    EXPECT_THAT(placeOf(stack.back()), isNear({0, 270, -4}, 1));
    EXPECT_TRUE(stack.back()->isAsleep());
    EXPECT_FALSE(restless->isAsleep());

    // The push must wake the box. In 0.2 s it rises by about 60 - 20 = 40 units, to about 310.
    stack.back()->addVelocity({0, 300, 0});
    runFor(0.2);
    EXPECT_GT(placeOf(stack.back()).y, 300);
}

TEST(Bodies, SleepWhereTheyArePutUntilTheyAreWoken) {
    const auto sleeper = buildBall({0, 0});
    runFor(0.51);
    sleeper->object().setPosition({0, 100, 0});
    // The ball has been falling for half a second, so sleep() must also take away its speed.
    sleeper->sleep();
    const auto faller = buildBall({0, 300});
    // This neither wakes the ball nor is saved up: after wake() it falls straight down, without
    // moving sideways.
    sleeper->addImpulse({500, 0, 0});
    runFor(1);
    EXPECT_EQ(placeOf(sleeper), Vec3(0, 100, 0));
    // Two balls of radius 20 touch at a distance of 40, so the faller lies at 100 + 40 without
    // waking the one below.
    EXPECT_NEAR(placeOf(faller).y, 140, 0.5f);

    sleeper->wake();
    runFor(0.5);
    EXPECT_THAT(placeOf(sleeper), isNear({0, -15, 0}, 10));
}

TEST(Bodies, KeepTheirPaceWhenMovedAndStopExactlyWhereTheyAreStopped) {
    const auto ball = buildBall({0, 0}, "useGravity: false, velocity: [600, 0]");
    runFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        // Moving the object must not cost it speed, nor may drawing between steps pull it back to
        // its old path: it gains 600 / 60 = 10 units in every frame.
        ball->object().setX(0);
        runFrames();
        ASSERT_NEAR(placeOf(ball).x, 10, 0.01f);
    }
    ball->object().setPosition({-70, 35, 0});
    ball->velocity = {};
    runFor(0.2);
    EXPECT_THAT(placeOf(ball), isNear({-70, 35, 0}, 0.001f));
}

TEST(Bodies, AreMadeOfAllTheirCollidersUnderAnyScale) {
    buildFloor();
    const auto cart = build(R"(
scale: [-2, 2, 1]
children:
  - name: cart
    position: [0, 100]
    components: {Body: {lock: plane}, BoxCollider: {size: [400, 400], isTrigger: true}}
    children:
      - {name: wheel, position: [-30, -10], components: {SphereCollider: {radius: 10}}}
      - {position: [30, -10], components: {SphereCollider: {radius: 10}}})")
                          ->find("cart");
    runFor(2);
    // The parent doubles the sizes, so the wheels have radius 20 and sit 20 below the centre,
    // which comes to rest at 40. The large box is a trigger and must not hold the cart up.
    EXPECT_THAT(cart->position(), isNear({0, 40, 0}, 0.5f));

    // Without the wheel on the right it tips clockwise, which its mirrored parent sees the other way.
    cart->find("wheel")->get<SphereCollider>()->radius = 4;
    runFor(1);
    // The wheels are 120 apart and their radii now differ by 20 - 8 = 12, so the sine of the tilt
    // is 12 / 120, or about 5.7 degrees.
    EXPECT_NEAR(cart->localAngle(), 5.7f, 0.3f);
}

TEST(Bodies, AKinematicOneCarriesWhatLiesOnIt) {
    const auto tray = build("components: {Body: {isKinematic: true}, BoxCollider: {size: [400, 20]}}");
    const auto load =
        build("{position: [0, 30], components: {Body: {lock: plane}, BoxCollider: {size: [40, 40]}}}");
    runFor(3);
    for (int frame = 0; frame < 120; ++frame) {
        // Nobody sets a velocity: the tray's 120 units per second come from the moves alone and
        // must still pass to the load by friction.
        tray->moveBy({2, 0, 0});
        runFrames();
    }
    EXPECT_THAT(tray->position(), isNear({240, 0, 0}));
    EXPECT_NEAR(load->get<Body>()->velocity.x, 120, 2);
    // The load starts at rest and slips until it has the tray's speed, so it ends some 15 units
    // behind.
    EXPECT_THAT(load->position(), isNear({225, 30, 0}, 6));
}

TEST(Bodies, ASledGlidesOverSeamsWhileItsTrackIsShiftedAndStopsAtAWall) {
    for (const char* runner : {"BoxCollider: {size: [120, 40], surface: {friction: 0}}",
                               "CapsuleCollider: {radius: 20, height: 120, axis: x, surface: {friction: 0}}",
                               "SphereCollider: {radius: 20, surface: {friction: 0}}"}) {
        for (const float speed : {40.0f, 333.0f, 1500.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", runner, speed));
            const auto track = Object::create("track");
            // Fifty pieces of 100 reach from x = 100 to the left without gaps. That is enough for
            // the fastest sled, which covers 3750 units in 2.5 s.
            for (int i = 0; i < 50; ++i)
                build(fmt::format(
                          "{{position: [{}, -20, {}], components: {{BoxCollider: {{size: [100, 40]}}}}}}",
                          -100 * i + 100, i % 3),
                      track);
            const auto sled =
                build(fmt::format("{{position: [0, 20], components: {{Body: {{lock: plane}}, {}}}}}", runner),
                      track);
            const auto body = sled->get<Body>();
            runFor(0.5);
            body->velocity = {-speed, 0, 0};
            for (int frame = 0; frame < 150; ++frame) {
                // The track is the sled's parent, and shifting it brings the sled back to x = 0 in
                // every frame. The distance covered therefore shows only in the sled's local
                // position.
                track->moveBy({-sled->position().x, 0, 0});
                runFrames();
                ASSERT_NEAR(sled->position().y, 20, 0.6f) << "in frame " << frame;
            }
            EXPECT_NEAR(body->velocity.x, -speed, 0.01f * speed);
            EXPECT_NEAR(sled->localPosition().x, -2.5f * speed, 0.05f * speed);

            const float wallX = sled->localPosition().x - 100;
            build(fmt::format("{{position: [{}, 50], components: {{BoxCollider: {{size: [40, 100]}}}}}}",
                              wallX),
                  track);
            runFor(2);
            // The wall reaches 20 units from its centre. The shortest runner, the sphere, adds its
            // radius of 20, so no sled may come closer than 40, less one unit of tolerance.
            EXPECT_GT(sled->localPosition().x, wallX + 39);
            track->destroy();
        }
    }
}

TEST(Bodies, HingesAndFixedJointsHoldUntilTheyGo) {
    const auto arm = build(R"(
name: arm
position: [100, 0]
components: {Body: {lock: plane}, BoxCollider: {size: [200, 10]}, HingeJoint: {anchor: [-100, 0]}}
children:
  - name: hand
    position: [100, 0]
    components: {Body: {lock: plane}, SphereCollider: {radius: 20}, FixedJoint: {connectedBody: arm}})");
    const auto hand = arm->find("hand");
    float lowest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        runFrames();
        // The anchor lies 100 to the left of the arm's centre, at the origin, so the centre must
        // circle the origin at that distance.
        ASSERT_NEAR(glm::length(arm->position()), 100, 1);
        ASSERT_THAT(hand->localPosition(), isNear({100, 0, 0}, 1));
        lowest = std::min(lowest, hand->position().y);
    }
    // The hand is 200 from the hinge and so reaches -200 when the arm hangs straight down.
    EXPECT_NEAR(lowest, -200, 2);

    // The hand remains a child of the arm, but without the joint that must not hold it up. The
    // arm's own hinge stays.
    hand->get<Joint>()->destroy();
    runFor(2);
    EXPECT_LT(hand->position().y, -1000);
    EXPECT_NEAR(glm::length(arm->position()), 100, 1);
}

TEST(Bodies, RunTheSameWayEveryTimeAndAtAnyFrameRate) {
    const auto pileUp = [](double frame) {
        const auto scene = Object::create("scene");
        buildFloor()->setParent(scene);
        // The balls fall in three narrow columns and keep hitting each other, so even a tiny
        // difference between runs would grow.
        for (int i = 0; i < 12; ++i)
            buildBall({7.0f * (i % 3), 30 + 45.0f * i}, "", 0.4f)->object().setParent(scene);
        // 301 frames of 0.01 s and 43 frames of 0.07 s both make 3.01 s, so the runs can be
        // compared at the same moment.
        for (int i = 0; i < roundHalfEven(3.01 / frame); ++i)
            Frame::run(frame);
        std::vector<Vec3> velocities;
        for (const auto& body : scene->getInTree<Body>())
            velocities.push_back(body->velocity);
        scene->destroy();
        runFrames(5);
        return velocities;
    };
    const auto first = pileUp(0.01);
    // The velocities are compared exactly, without a tolerance.
    EXPECT_EQ(pileUp(0.01), first);
    EXPECT_EQ(pileUp(0.07), first);
}

} // namespace
