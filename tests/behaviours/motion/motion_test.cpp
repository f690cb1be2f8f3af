/*
 * Checks the poses and messages of motion components at set times. A test places an object from a
 * text description, starts it by a message, a tap or a direct call, lets the fixture's clock run
 * for some seconds or frames, and compares position, scale or angle with numbers worked out by
 * hand. Messages land in the fixture's diary, the test's own ones included, so a test can check
 * how often and in what order runs report. One table of moments serves two tests: one checks its
 * poses, the other uses its components as a crowd.
 */
#include "behaviours/motion/ballistic.h"
#include "behaviours/motion/jumping.h"
#include "behaviours/motion/move_to.h"
#include "behaviours/motion/patrol.h"
#include "behaviours/motion/scale_pulse.h"
#include "behaviours/motion/shaking.h"
#include "behaviours/motion/traveler.h"
#include "core/behaviour_fixture.h"
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/mesh_renderer.h"

using testing::ElementsAre;

namespace {

/// Where an object that starts at the origin stands at a set time.
struct Moment {
    const char* component;
    double seconds;
    // The defaults are the pose of an untouched object, so a row names only what differs. A row
    // with nothing after the time expects the object exactly back at its start, or never set off.
    Vec3 position{0};
    Vec3 scale{1};
    float degrees = 0;
};

// Progress begins at the start phase and wraps at the end of the path: 0.5 s of 2 s is a quarter,
// 0.5 + 0.25 = 0.75 gives x = 75, and 1.5 s gives 0.5 + 0.75 = 1.25, which wraps to 0.25 and x =
// 25.
constexpr auto phased =
    "ObjectMoveTo: {startOnAwake: true, moveVector: [100, 0], moveTime: 2, startPhase: 0.5, loop: true}";

// Many times are picked where the value is easy to work out. Three pulses in a second peak at 1/6,
// 3/6 and 5/6 s. The 0.99 s move ends its lap on the 60th frame and starts the next one from zero,
// so at 1.5 s it has gone 0.5 / 0.99 = 50.505 of 100, without the time left over from the first
// lap. The open jump follows 800 * t * (1 - t): 200 at 0.5 s and -250 at 1.25 s. A thrown object
// covers ten times its velocity in a second, so 3 becomes 30, and 4 becomes 40 - 490 = -450.
const Moment moments[] = {
    {"ObjectScale: {startOnAwake: true}", 0.25, {}, Vec3(1.25f)},
    {"ObjectScale: {startOnAwake: true}", 1.1},
    {"ObjectScale: {startOnAwake: true, number: 3, scaleTo: 0.9}", 5.0 / 6, {}, Vec3(0.9f)},
    {"ObjectScale: {startMessage: go, loop: true}", 1.5, {}, Vec3(1.5f)},
    {"ObjectScaleXY: {startFromAwake: true, scaleX: 2, scaleY: 0.5}", 0.5, {}, {2, 0.5f, 1}},
    {"ObjectScaleXY: {startMessage: go, half: true}", 3, {}, {1.5f, 1.5f, 1}},
    {"ObjectScaleTo: {messageToStart: go, scaleTo: [3, 2, 1]}", 0.1, {}, {2, 1.5f, 1}},
    {"ObjectScaleUpDown: {scaleMin: [0.5, 0.5], scaleTime: 2, startFromMin: true, messageScaleUp: go}",
     1,
     {},
     {0.75f, 0.75f, 1}},
    {"ObjectScaleUpDown: {scaleMin: [0.5, 1], scaleTime: 0, messageScaleDown: go}", 1, {}, {0.5f, 1, 1}},

    {"ObjectShaker: {startOnAwake: true, dir: 1}", 0.25, {}, Vec3(1), -33.75f},
    {"ObjectShaker: {startOnAwake: true, dir: 1, linear: true}", 0.85, {}, Vec3(1), 27},
    {"ObjectShaker: {messageToStart: go, dir: -1, loop: true, half: true, shakeNum: 3}",
     0.25,
     {},
     Vec3(1),
     45},
    {"ObjectShaker: {startOnAwake: true}", 1.1},
    {"ObjectOscillator: {messageToStart: go, dir: 1, maxDY: 40}", 0.25, {-15, -30, 0}},
    {"ObjectOscillator: {startOnAwake: true, dir: -1, half: true, loop: true}", 0.25, {-20, -20, 0}},
    {"ObjectOscillator: {startOnAwake: true}", 1.1},

    {"ObjectMove: {moveFrom: [0, 0], moveTo: [100, 50], scaleTo: 3, startPhase: 0.25}",
     0.25,
     {50, 25, 0},
     Vec3(2)},
    {"ObjectMove: {moveFrom: [0, 0], moveTo: [100, 0], moveTime: 0.99, startPhase: 0}", 1.5, {50.505f, 0, 0}},
    {"ObjectMove: {startFromAwake: false, startMessage: go, startPhase: 0, loop: false}", 3, {-1, 0, 0}},
    {"ObjectMoveAccelerator: {moveFrom: [50, 5], moveTo: [-50, 7], loop: false}", 3, {-50, 7, 0}},
    {phased, 0.5, {75, 0, 0}},
    {phased, 1.5, {25, 0, 0}},
    {"ObjectMoveTo: {messageToStart: go, moveVector: [0, 64], easeType: easeInExpo}", 0.5, {0, 2, 0}},
    {"ObjectMoveTo: {startOnAwake: true, moveVector: [10, 0], scaleTo: [20, 1, 1]}",
     0.5,
     {5, 0, 0},
     {11, 1, 1}},
    {"ObjectRotate: {messageToStart: go, dir: -1}", 0.25, {}, Vec3(1), -52.72f},
    {"ObjectRotate: {startOnAwake: true, loop: true, rotationNumber: 0.25}", 3.5, {}, Vec3(1), -45},

    {"ObjectJump: {startOnAwake: true}", 0.5, {0, 200, 0}},
    {"ObjectJump: {messageToStart: go, jumpTime: 0.99}", 1.1},
    {"ObjectJump: {startOnAwake: true, limited: false}", 1.25, {0, -250, 0}},
    {"ObjectJump2D: {messageToStart: go, scaleTo: 3}", 0.25, {75, 75, 0}, Vec3(2.5f)},
    {"ObjectJump2D: {messageToStart: go, scaleTo: 3}", 1.1},
    {"Body: {isKinematic: true}, ObjectBallistic: {velocity: [3, 4], floorY: -999, targetTag: ITEM}",
     1,
     {30, -450, 0}},
    {"Body: {isKinematic: true}, ObjectBallistic: {velocity: [3, 4], floorY: -999}", 1},
    {"ObjectJet: {angleFrom: 90, angleTo: 90}", 0.75, {0, 100, 0}},
};

class Motion : public BehaviourFixture {
protected:
    Ref<ObjectBallistic> placeStone(std::string_view fields) {
        // Doubled braces come out as single ones in the formatted text. The caller's fields go
        // inside the ObjectBallistic block, where they add a target, a tag or a velocity to the
        // shared floor and messages. The stone does not start by itself, so it rests until the
        // test calls Throw.
        const auto stone =
            placeWith(
                fmt::format("Body: {{isKinematic: true, lock: plane}}, SphereCollider: {{radius: 5}}, "
                            "ObjectBallistic: {{startOnAwake: false, floorY: -100, onFloorMessage: floor, "
                            "onTargetMessage: target, onObstacleMessage: obstacle, {}}}",
                            fields))
                ->get<ObjectBallistic>();
        // Target and obstacle write to the same hitId, so the id tells what was hit, while the
        // diary tells as which of the two it counted. The callback holds a bare pointer to the
        // fixture, which has to outlive the stone's last hit.
        stone->onTargetAction = stone->onObstacleAction =
            Callback<int>::unowned([this](int id) { hitId = id; });
        return stone;
    }

    // Id from the latest hit. It is not cleared between throws, so a second throw that hits
    // nothing would still show the first one's id.
    int hitId = 0;
};

} // namespace

TEST_F(Motion, PosesAtSetTimes) {
    for (const Moment& moment : moments) {
        SCOPED_TRACE(fmt::format("{} after {} s", moment.component, moment.seconds));
        const auto object = placeWith(moment.component);
        // The message goes out for each row. Rows that start on awake have no use for it, and rows
        // with "go" as their start message stand still until it comes.
        send("go");
        runFor(moment.seconds);
        EXPECT_THAT(object->localPosition(), isNear(moment.position, 0.02f));
        EXPECT_THAT(object->localScale(), isNear(moment.scale));
        // The remainder brings the angle into -180 to 180 before it is compared. Three and a half
        // runs of a quarter turn make 315 degrees, which the table holds as -45.
        EXPECT_NEAR(std::remainder(object->localAngle(), 360), moment.degrees, 0.02);
        // Without this the finished objects would stay in the level and hear the "go" meant for
        // the next row.
        object->destroy();
    }
}

TEST_F(Motion, AllStandStillWhileHeldAndGoWithTheirLevel) {
    // The whole table lives in one level here, so components of different kinds are held, released
    // and destroyed side by side.
    for (const Moment& moment : moments)
        placeWith(moment.component);
    send("go");
    runFor(0.2);
    const auto poses = [&] {
        std::vector<Mat4> all;
        for (const auto& object : level->children())
            all.push_back(object->matrix());
        return all;
    };
    const auto before = poses();
    Time::hold(true);
    // Five seconds is longer than the latest time in the table, so a component that still counted
    // time while held would have moved by now.
    runFor(5);
    // The matrices are compared exactly, without a tolerance: a held object must not drift even by
    // a rounding error.
    EXPECT_TRUE(poses() == before);

    // Time has to flow again before the level goes. Otherwise a run that outlived its object would
    // have no chance to send its finish message in the two seconds that follow.
    Time::hold(false);
    level->destroy();
    runFor(2);
    // The only entry is the test's own "go": being destroyed in the middle of a run does not count
    // as finishing it.
    EXPECT_THAT(diary, ElementsAre("go"));
}

TEST_F(Motion, OnlyTheTapThatStartsARunSendsItsMessage) {
    for (const char* name : {"ObjectScale", "ObjectScaleXY", "ObjectJump", "ObjectJump2D"}) {
        const auto object = placeWith(fmt::format("{0}: {{onTapMessage: {0}}}", name));
        // The taps fall at 0, 0.5 and 1.1 s. The first starts a run of one second, the second
        // comes in the middle of it and is ignored, and the third finds it over and starts
        // another, which makes two messages.
        for (const double wait : {0.5, 0.6, 0.0}) {
            tap(object);
            runFor(wait);
        }
        EXPECT_EQ(count(name), 2) << name;
    }
}

TEST_F(Motion, StoppingPutsBackWhatTheRunStartedFromAndNothingBeforeAnyRun) {
    // Position, rotation and scale all differ from the defaults, so a stop that put back zero or
    // one instead of the pose from before the run would show.
    const auto object = place(R"(
{position: [5, 6], rotation: 30, scale: [2, 3],
 components: {ObjectScale: {}, ObjectShaker: {messageToStart: go, messageToStop: stop, onTapMessage: shaken},
              ObjectOscillator: {messageToStart: go}}})");
    const Mat4 rest = object->matrix();
    // Two components are stopped by a call and the shaker by its message. The frames afterwards
    // give a run that was not really stopped the time to move the object again.
    const auto stopAll = [&] {
        object->get<ObjectScale>()->Stop();
        object->get<ObjectOscillator>()->Stop();
        send("stop");
        runFor(0.1);
    };
    // No run has stored a pose yet, so stopping must leave the object alone.
    stopAll();
    EXPECT_TRUE(object->matrix() == rest);
    // The second round starts everything again 0.1 s into the first run, when the object is
    // already displaced. If a start took that pose as the one to return to, the stop below would
    // miss the rest pose.
    for (int again = 0; again < 2; ++again) {
        object->get<ObjectScale>()->Play();
        send("go");
        runFor(0.1);
    }
    EXPECT_FALSE(object->matrix() == rest);
    stopAll();
    EXPECT_TRUE(object->matrix() == rest);
    // The shaker got "go" twice, but the second one came during its run and so sent nothing.
    EXPECT_EQ(count("shaken"), 1);
}

TEST_F(Motion, ATapScalesTowardsTheFartherBoundAndShrinksOnATie) {
    const auto object = placeWith("ObjectScaleUpDown: {scaleMin: [0.5, 0.5], scaleMax: [1.5, 1.5]}");
    // From a scale of 1 both bounds are 0.5 away, and the tie goes to 0.5. From there 1.5 is the
    // farther one, so the second tap grows the object. The end is compared exactly, so a run has
    // to finish on its bound and not just near it.
    for (const float bound : {0.5f, 1.5f}) {
        tap(object);
        runFor(2);
        EXPECT_EQ(object->localScale(), Vec3(bound, bound, 1));
    }
}

TEST_F(Motion, TheScaleFollowsThePlaceOnTheWay) {
    // The scale is 1 + 2 * share of the way. Along an axis only that coordinate counts: x = 50 of
    // 100 gives 2, whatever y is. Behind the start it goes on below 1, so -25 gives 0.5, and
    // beyond the end it stays at 3. On the slanted path, 100 long, a place 50 from the start gives
    // 2 even though it lies away from the end. A path of no length gives the full scale.
    const std::tuple<const char*, Vec3, float> cases[] = {
        {"[100, 0]", {50, 9, 0}, 2},      {"[100, 0]", {-25, 0, 0}, 0.5f}, {"[100, 0]", {300, 0, 0}, 3},
        {"[0, -100]", {9, -25, 0}, 1.5f}, {"[60, 80]", {-50, 0, 0}, 2},    {"[0, 0]", {0, 0, 0}, 3},
    };
    for (const auto& [end, position, scale] : cases) {
        const auto object =
            placeWith(fmt::format("ObjectScalePosition: {{posTo: {}, scaleTo: [3, 3, 3]}}", end));
        object->setPosition(position);
        runFrames();
        EXPECT_THAT(object->localScale(), isNear(Vec3(scale))) << end;
    }
}

TEST_F(Motion, AWobbleThatStartsItselfAgainStartsFromWhereTheFirstBegan) {
    // The last frame of a run leaves the object a little off its place, where a new run started by
    // the finish message would otherwise begin.
    const auto object = placeWith("ObjectOscillator: {startOnAwake: true, dir: 1, maxDY: 0, oscillNum: 2.25,"
                                  "messageOnFinish: again, messageToStart: again}");
    // The finish message is also the start message, so the runs end after about 1, 2 and 3 seconds
    // and the fourth is under way when Stop is called. An error taken over from one run to the
    // next would have added up by then.
    runFor(3.5);
    EXPECT_EQ(count("again"), 3);
    object->get<ObjectOscillator>()->Stop();
    EXPECT_EQ(object->localPosition(), Vec3(0));
}

TEST_F(Motion, AMoveOfNoLengthStillTakesItsTime) {
    placeWith("ObjectMoveTo: {startOnAwake: true, moveTime: 0.5, loop: true, onLoopMessage: lap}");
    // Laps end at 0.5 and 1.0 s. If a path without length counted as finished at once, there would
    // be a message for almost each frame.
    runFor(1.1);
    EXPECT_EQ(count("lap"), 2);
}

TEST_F(Motion, RunsReportTheirEndOnce) {
    placeWith("ObjectOscillator: {startOnAwake: true, messageOnFinish: wobbled}");
    placeWith("ObjectMove: {loop: false, onFinishMessage: slid}");
    placeWith("ObjectMove: {loop: false, onFinishMessage: tilted, accelerationRate: 1}");
    placeWith("ObjectMoveTo: {startOnAwake: true, moveVector: [1, 0], onCompleteMessage: moved}");
    placeWith("ObjectJump: {startOnAwake: true, onFinishMessage: landed}");
    // The mover with an acceleration rate is driven by the tilt and would not reach its end
    // without one. The tilt stays on afterwards, so that mover is still pushed against its end and
    // must keep quiet.
    Headless::get().tilt({1, 0, 0});
    runFor(5);
    // The order is left open because the runs differ in length; a second report from one of them
    // would still fail the match.
    EXPECT_THAT(diary, testing::UnorderedElementsAre("wobbled", "slid", "tilted", "moved", "landed"));
}

TEST_F(Motion, TiltSlidesAlongASlantedPathAndWrapsBothWays) {
    const auto object = placeWith("ObjectMove: {moveFrom: [0, 0], moveTo: [120, 60], accelerationRate: 2}");
    Headless::get().tilt({0.5f, 0, 0});
    runFor(0.25);
    // The tilt has no y part, so only x moves, by 30 in 15 frames or 2 a frame.
    EXPECT_THAT(object->localPosition(), isNear({30, 0, 0}));
    Headless::get().tilt({-0.5f, 0, 0});
    runFor(0.5);
    // Half a second back is 60 units, from 30 to -30. On passing the start the object jumps to the
    // far end [120, 60] and goes on from there, to x around 90 and with y at 60. The tolerance
    // takes in the step of 2 units in which the wrap happens.
    EXPECT_THAT(object->localPosition(), isNear({91, 60, 0}, 1.1f));
}

TEST_F(Motion, AMoveCanBePausedFrozenAndReset) {
    const auto object =
        placeWith("ObjectMoveTo: {moveVector: [100, 0], messageToStart: go, messageToPause: wait,"
                  "messageToReset: reset, onCompleteMessage: done}");
    // The move takes a second for 100 units, so 0.2 s is worth 20. The pause keeps the place, and
    // the second "go" carries on from 20 to 40 instead of starting over.
    for (const auto& [message, x] : {std::pair{"go", 20}, {"wait", 20}, {"go", 40}}) {
        send(message);
        runFor(0.2);
        EXPECT_NEAR(object->localPosition().x, x, 0.01) << message;
    }
    // Freezing stops the object without the component's own messages. The second spent frozen is
    // not made up for: 0.2 s after the thaw x is 60.
    object->get<ObjBase>()->freeze();
    runFor(1);
    object->get<ObjBase>()->unfreeze();
    runFor(0.2);
    EXPECT_NEAR(object->localPosition().x, 60, 0.01);
    send("reset");
    runFrames();
    EXPECT_EQ(object->localPosition().x, 0);
    // The move had covered only 60 of 100, so this one message comes from the reset and not from
    // an arrival.
    EXPECT_EQ(count("done"), 1);
}

TEST_F(Motion, TheGeneratorScattersCopiesThatSetOffOnItsMessage) {
    const auto swarm = place(R"(
components: {ObjectMoveToGenerator: {number: 5, range: [100, 50], messageToStart: go, moveVector: [0, 600]}}
children: [{name: a}, {name: b}, {name: c}])");
    send("go");
    // Three children are given and five are asked for, so the generator fills up the number with
    // copies and does not add five more.
    ASSERT_EQ(swarm->childCount(), 5);
    runFor(0.5);
    for (const auto& mover : swarm->children()) {
        // Each mover has its own time between 1 and 2 s, so its expected height is worked out from
        // it: half a second of 600 units is 300 / moveTime. The tolerances of 100 and 50 are the
        // scatter of the starting places.
        const float moveTime = mover->get<ObjectMoveTo>()->moveTime;
        EXPECT_NEAR(moveTime, 1.5, 0.5);
        EXPECT_NEAR(mover->localPosition().x, 0, 100);
        EXPECT_NEAR(mover->localPosition().y, 300 / moveTime, 50);
    }
}

TEST_F(Motion, ATravelerKeepsToItsAreaAndSpeedAndFacesItsWay) {
    for (const bool rotates : {true, false}) {
        const auto bee =
            place(fmt::format("{{position: [500, 0], components: {{ObjectTraveler: {{travelSize: [200, 20],"
                              "minTravelSize: [0, 100], rotateToGo: {}, flipToGo: true}}}}}}",
                              rotates));
        int framesMoved = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const Vec3 before = bee->position();
            runFrames();
            const Vec3 step = bee->position() - before;
            // The area is centred on the start and takes the larger of the two sizes on each axis:
            // 200 by max(20, 100), so x runs from 400 to 600 and y from -50 to 50. The extra
            // parentheses keep the macro from splitting its argument at the commas within the
            // braces.
            ASSERT_TRUE((Rect{400, -50, 200, 100}.contains(bee->position())));
            // The top speed is 100 units a second at 60 frames a second, with 0.1 to spare for
            // rounding.
            ASSERT_LT(glm::length(step), 100.1 / 60);
            // Pauses and very short steps give no reliable direction, so they are left out of the
            // check of the front.
            if (glm::length(step) < 1)
                continue;
            ++framesMoved;
            const Vec3 front = bee->vectorToWorld({1, 0, 0});
            // With rotation the front points along the step. Without it the object only flips, so
            // the front is straight left or right however steep the way is.
            ASSERT_THAT(front, isNear(rotates ? unit(step) : Vec3(glm::sign(step.x), 0, 0)));
        }
        // Between 100 and 500 of the 600 frames have to show movement, which proves both that it
        // travels and that it rests.
        EXPECT_NEAR(framesMoved, 300, 200);
    }
}

TEST_F(Motion, ATravelerWithANegativePauseWaitsForATapAndPacesItsClip) {
    addResource(Resources::Kind::clip, "flap", "length: 0.2");
    const auto bee = placeWith("ClipPlayer: {clip: flap}, ObjectTraveler: {travelPause: -1, travelSpeed: 900,"
                               "goAnimationRate: 3, pauseAnimationRate: 0.5}");
    const Vec3 before = bee->position();
    runFor(3);
    EXPECT_EQ(bee->position(), before);
    tap(bee);
    // The clip takes the travelling rate within the tap itself, before another frame has run.
    // After three more seconds at this high speed the trip is over and the rate is back to that of
    // the pause.
    EXPECT_EQ(bee->get<ObjectTraveler>()->getSpeed(), 3);
    runFor(3);
    EXPECT_NE(bee->position(), before);
    EXPECT_EQ(bee->get<ObjectTraveler>()->getSpeed(), 0.5f);
}

TEST_F(Motion, APatrolAlternatesBetweenTwoPlacesAndSkipsADeletedOne) {
    const auto hive = place(R"(
children: [{name: left, position: [-50, 0]}, {name: right, position: [50, 0]},
           {name: bee, components: {ObjectPatrol: {places: [left, right]}}}])");
    const auto patrol = hive->find("bee")->get<ObjectPatrol>();
    int last = -1;
    // The half second shifts the samples away from the changes: they fall at 2.5 s on the way, 3.5
    // s at a place, 5.5 s on the way and so on, in a cycle of 3 s.
    runFor(0.5);
    for (int visit = 0; visit < 4; ++visit) {
        runFor(2);
        EXPECT_EQ(patrol->GetCurrentPlaceIndex(), -1);
        runFor(1);
        // The index is -1 while under way, and last starts as -1, so the first round checks that a
        // place was reached and the later ones that it is the other place.
        EXPECT_NE(patrol->GetCurrentPlaceIndex(), last);
        last = patrol->GetCurrentPlaceIndex();
        EXPECT_THAT(patrol->object().position(), isNear({last == 0 ? -50 : 50, 0, -1}));
    }
    hive->find("left")->destroy();
    // Twelve seconds are four more cycles, enough for the deleted place to have had its turn.
    runFor(12);
    EXPECT_THAT(patrol->object().position(), isNear({50, 0, -1}));
}

TEST_F(Motion, ASecondTapDoesNotRestartASpin) {
    const auto wheel = placeWith("ObjectRotate: {rotationNumber: 0.25}");
    tap(wheel);
    runFor(0.5);
    tap(wheel);
    runFor(2);
    // One run is a quarter turn. A restart half a second in, from the pose reached by then, would
    // have ended beyond 90.
    EXPECT_NEAR(wheel->localAngle(), 90, 0.01);
}

// Each ring loses a child at the end of its case, and dances on without it through the next one.
TEST_F(Motion, ChildrenDanceOnTheirEllipseEvenWhenItIsFlatOrOneIsGone) {
    // In the first ring the children span 200 by 100, and a quarter turn takes the last one from
    // the right end to the top; its z of 3 is kept. A lone child has no ellipse and stays put, and
    // so does the middle one of a ring without width. The third ring has no children left while
    // the fourth case runs.
    const struct {
        const char* children;
        Vec3 lastAfterAQuarter;
    } cases[] = {
        {"{position: [-100, 0]}, {position: [0, 50]}, {position: [0, -50]}, {position: [100, 0, 3]}",
         {0, 50, 3}},
        {"{position: [-100, -50]}, {position: [100, 50]}, {position: [50, 0]}", {0, 35.355f, 0}},
        {"{position: [7, 8]}", {7, 8, 0}},
        {"{position: [7, 50]}, {position: [7, -50]}, {position: [7, 0]}", {7, 0, 0}},
    };
    for (const auto& ring : cases) {
        const auto object =
            place(fmt::format("{{components: {{ObjectHorovod: {{}}}}, children: [{}]}}", ring.children));
        runFor(0.25);
        EXPECT_THAT(object->children().back()->localPosition(), isNear(ring.lastAfterAQuarter));
        object->child(0)->destroy();
    }
}

TEST_F(Motion, AnOpenJumpEndsBelowTheScreen) {
    const auto object = placeWith("ObjectJump: {startOnAwake: true, limited: false, screenDY: 50,"
                                  "onFinishMessage: finish, onLimitMessage: limit}");
    object->get<ObjectJump>()->onJumpLimit = note<int>("action");
    runFor(3);
    // The jump ends on the first frame below the half height of 384 plus screenDY. The fall is
    // close to 24 units a frame there, so the end lies up to 24 below -434.
    EXPECT_NEAR(object->position().y, -384 - 50 - 12, 12);
    EXPECT_THAT(diary, ElementsAre("finish", "action", "limit"));
}

TEST_F(Motion, AThrowReachesItsTargetOnTimeOrFallsToTheFloorIfThatIsGone) {
    const auto basket = place("{name: basket, position: [300, 0]}");
    const auto stone = placeStone("targetRadius: 5");
    stone->Throw(basket, 1);
    // A second counts as 10 units of throw time: 300 / 10 = 30 across, and 49 * 10 - 4.9 * 100 = 0
    // brings it back to the height of the basket.
    EXPECT_THAT(stone->velocity, isNear({30, 49, 0}));
    // One frame early the stone is at x = 295 and still about 8 up, which is outside the radius of
    // 5.
    runFrames(59);
    EXPECT_TRUE(diary.empty());
    runFrames();
    EXPECT_EQ(hitId, basket->id());

    stone->Throw(basket, 1);
    basket->destroy();
    runFor(3);
    EXPECT_THAT(diary, ElementsAre("target", "floor"));

    stone->Disable();
    // Disable frees the body from its locks, and Enable has to bring back the ones it was set up
    // with.
    EXPECT_EQ(stone->object().get<Body>()->lock, Lock::none);
    stone->Enable();
    EXPECT_EQ(stone->object().get<Body>()->lock, Lock::plane);
}

TEST_F(Motion, AThrowLandsWhereItEnteredATaggedTargetUnlessItMeetsAnObstacleToo) {
    const auto wall =
        place("{tag: ITEM, position: [200, 0], components: {BoxCollider: {size: [100, 100, 100]}}}");
    const auto stone = placeStone("g: 0, velocity: [70, 0], targetTag: ITEM, obstacleTag: OBSTACLE");
    stone->Throw();
    runFor(1);
    EXPECT_EQ(hitId, wall->id());
    // At 700 units a second the stone moves 11.7 a frame, and the 13th frame would leave it at
    // 151.7, inside the box. It is set back to the face at 200 - 50 = 150.
    EXPECT_THAT(stone->object().position(), isNear({150, 0, 0}, 0.5f));

    stone->object().setPosition({});
    // The copy stands exactly where the wall does, so the stone enters both at once and the
    // obstacle has to win.
    const auto thorn = wall->copy(level);
    thorn->setTag("OBSTACLE");
    runFor(0.1);
    stone->Throw();
    runFor(1);
    EXPECT_EQ(hitId, thorn->id());
    EXPECT_THAT(diary, ElementsAre("target", "obstacle"));
}

TEST_F(Motion, AThrowBeforeTheStartKeepsTheBodysLocks) {
    const auto stone =
        build("components: {Body: {isKinematic: true, lock: plane}, SphereCollider: {radius: 5},"
              "ObjectBallistic: {floorY: -100, targetTag: ITEM}}",
              level);
    const auto ballistic = stone->get<ObjectBallistic>();
    // No frame has run since the object was built, so this throw comes before the component's
    // start. Enable can only put back locks noted earlier, and they must still be the body's own.
    ballistic->Throw();
    runFrames();
    ballistic->Disable();
    ballistic->Enable();
    EXPECT_EQ(stone->get<Body>()->lock, Lock::plane);
}

TEST(Ballistics, TheParabolaForAiming) {
    // 150 across at 30 takes 5 units of time: 5 + 49 * 5 - 4.9 * 25 = 127.5. Without speed across
    // there is no such time, and the next line expects the starting height.
    EXPECT_NEAR(ObjectBallistic::calcY({10, 5, 0}, 160, {30, 49, 0}, 9.8f), 127.5, 0.01);
    EXPECT_EQ(ObjectBallistic::calcY({10, 5, 0}, 160, {0, 49, 0}, 9.8f), 5);
    // The throw is at 44.1 twice, at times 1 and 9. The later one counts, on the way down: 30 * 9
    // = 270.
    EXPECT_NEAR(ObjectBallistic::calcMaxDist({30, 49, 0}, 44.1f, 9.8f), 270, 0.01);
    // Too high to reach: as far as the crest.
    EXPECT_NEAR(ObjectBallistic::calcMaxDist({30, 49, 0}, 500, 9.8f), 150, 0.01);
}

TEST_F(Motion, AStoppedJetFinishesItsSquirtAndComesBackWhole) {
    const auto drop = placeWith("MeshRenderer: {}, ObjectJet: {fade: true, messageToStop: stop}");
    runFor(0.6);
    // The stop comes in the middle of a squirt, which still goes on: at 0.75 s the drop is as far
    // out as it would be without the message, and half faded. Only after that does it return to
    // its place with full alpha.
    send("stop");
    runFor(0.15);
    EXPECT_NEAR(glm::length(drop->position()), 100, 0.01);
    EXPECT_NEAR(drop->get<MeshRenderer>()->alpha(), 0.5, 1e-3);
    runFor(1);
    EXPECT_EQ(drop->position(), Vec3(0));
    EXPECT_EQ(drop->get<MeshRenderer>()->alpha(), 1);
}
