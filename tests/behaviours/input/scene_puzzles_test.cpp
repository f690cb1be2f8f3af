/*
 * Plays small puzzles by finger: rotors, a pipeline, swappable pieces and parts that join. Each
 * scene is written as YAML, its children are moved or turned by taps and strokes, and the result
 * is read from their transforms and from the messages counted in the diary. A puzzle takes the
 * places its pieces have when it is placed as their homes, so the tests scramble the pieces only
 * afterwards. Completion messages are counted both before and after the last move, to catch one
 * sent too early or twice.
 */
#include "behaviours/finger_fixture.h"
#include "behaviours/input/rotors.h"
#include "engine/base/plane.h"
#include "engine/physics/collider.h"

namespace {

using ScenePuzzles = FingerFixture;

TEST_F(ScenePuzzles, ARotorTurnsWithTheFingerUntilItIsStopped) {
    const auto rotor = placeTouchable("ObjectRotor: {messageToStop: STOP}", {100, 100});
    rotor->setLocalAngle(350);
    // Seen from the centre at (100, 100) the finger goes from 0 to 90 degrees, so 350 + 90 wraps
    // to 80. The later move to (0, 0) is at 225 degrees, 135 further on, which gives 215. The
    // finger's distance from the centre plays no part.
    stroke({{130, 100}, {100, 300}});
    EXPECT_NEAR(rotor->localAngle(), 80, 0.1f);
    moveTo({0, 0});
    EXPECT_NEAR(rotor->localAngle(), 215, 0.1f);
    send("STOP");
    moveTo({300, 100});
    EXPECT_NEAR(rotor->localAngle(), 215, 0.1f);
}

TEST_F(ScenePuzzles, AMirroredRotorTurnsTheWayTheFingerGoes) {
    const auto mirror = place(R"(
position: [100, 100]
scale: [-1, 1]
children: [{rotation: 30, components: {BoxCollider: {size: [100, 100]}, ObjectRotor: {}}}])");
    const auto rotor = mirror->child(0);
    // Under a parent scaled by -1 in x the local angle runs opposite to what is seen, so the turn
    // is measured from the world direction of the rotor's own x axis.
    const auto onScreen = [&] { return angleOf(rotor->vectorToWorld({1, 0, 0})); };
    const float before = onScreen();
    stroke({{130, 100}, {100, 130}});
    // The remainder brings the difference into the range -180 to 180, so a turn from 150 to 240
    // degrees counts as 90 even if the latter is given as -120.
    EXPECT_NEAR(std::remainder(onScreen() - before, 360), 90, 0.1f);
}

TEST_F(ScenePuzzles, ATapRotorIgnoresHastyTapsAndReportsEachReturn) {
    const auto rotor = placeTouchable(
        "ObjectRotorTap: {onZeroMessage: RIGHT, angleStep: -180, linear: true, randomStartRotation: false}");
    tap(rotor);
    runFrames(27);
    // This tap comes in the middle of a turn, at 360 - 90 = 270, and must be ignored. Had it been
    // taken as another step, the rotor would not rest at 180 below.
    tap(rotor);
    EXPECT_NEAR(rotor->localAngle(), 270, 0.1f);
    runFor(0.6);
    EXPECT_NEAR(rotor->localAngle(), 180, 0.1f);

    tap(rotor);
    runFor(0.95);
    EXPECT_EQ(count("RIGHT"), 0);
    runFor(1);
    EXPECT_EQ(count("RIGHT"), 1);

    // From 0 the first tap leads to 180 and the second back to 0, which reports and blocks the
    // rotor. The other two taps do nothing; without the block the fourth would bring a third
    // RIGHT.
    rotor->get<ObjectRotorTap>()->blockOnZero = true;
    for (int taps = 0; taps < 4; ++taps) {
        hand.tap(rotor);
        runFor(1.1);
    }
    EXPECT_EQ(count("RIGHT"), 2);
}

TEST_F(ScenePuzzles, APipelineCompletesOnceWhenEveryLoosePipeIsUpright) {
    const auto original = build(R"(
active: false
components: {ObjectPipeline: {onCompleteMessage: FLOWS}}
children:
  - {position: [-200, 0], components: {BoxCollider: {size: [100, 100]}}}
  - {position: [0, 0], components: {BoxCollider: {size: [100, 100]}}}
  - {position: [200, 0], tag: STATIC})");
    const auto pipeline = original->copy(level);
    pipeline->setActive(true);
    runFrames(2);
    for (const auto& pipe : {pipeline->child(0), pipeline->child(1)}) {
        const int quarters = roundHalfEven(pipe->localAngle() / 90);
        // The loop below needs a pipe that is one or two quarters round. One at 180 degrees has 2
        // quarters and takes two taps to reach 4, a full turn.
        ASSERT_THAT(quarters, testing::AnyOf(1, 2));
        for (int turned = quarters; turned < 4; ++turned) {
            EXPECT_EQ(count("FLOWS"), 0);
            hand.tap(pipe);
            runFor(0.55);
        }
    }
    runFor(0.2);
    EXPECT_EQ(count("FLOWS"), 1);
    // The fixed pipe needs no turning, yet it takes part in the final swelling, while the loose
    // ones stop accepting taps.
    EXPECT_GT(pipeline->child(2)->localScale().x, 1.15f);
    EXPECT_FALSE(pipeline->child(0)->get<Collider>()->isEnabled());
}

TEST_F(ScenePuzzles, PiecesSwapWhenDroppedOnEachOtherUntilAllAreHome) {
    const auto puzzle = place(R"(
components: {ObjectPuzzle: {onCompleteMessage: DONE, onCompleteFadeTime: 0.5}}
children:
  - {sprite: props/cone, position: [0, 0]}
  - {sprite: props/cone, position: [150, 0]}
  - {sprite: props/cone, position: [300, 0]})");
    const auto pieces = puzzle->children();
    const auto drag = [&](Vec2 from, Vec2 to) {
        stroke({from, to});
        letGo();
    };
    // Moving the pieces after placing leaves their homes at 0, 150 and 300 and puts each on the
    // home of another.
    pieces[0]->setX(150);
    pieces[1]->setX(300);
    pieces[2]->setX(0);

    drag({150, 0}, {10, 5});
    EXPECT_EQ(pieces[0]->position(), Vec3(0, 0, 0));
    EXPECT_EQ(pieces[2]->position(), Vec3(150, 0, 0));
    // Dropped far from the other pieces, this one stays where it was let go, which leaves the
    // place at 150 free. The next drag can then bring the second piece home without a swap.
    drag({150, 0}, {150, 250});
    EXPECT_THAT(pieces[2]->position(), isNear({150, 250, -5}));
    drag({300, 0}, {155, 0});
    EXPECT_EQ(count("DONE"), 0);
    drag({150, 250}, {300, 0});
    runFor(0.6);
    EXPECT_EQ(count("DONE"), 1);
    EXPECT_EQ(ObjBase::GetAlpha(pieces[1]), 0);
}

TEST_F(ScenePuzzles, APuzzleGoesOnWithoutPiecesThatWereDeleted) {
    const auto puzzle = place(R"(
components: {ObjectPuzzle: {onCompleteMessage: DONE}}
children:
  - {sprite: props/cone, position: [0, 0]}
  - {sprite: props/cone, position: [150, 0]}
  - {sprite: props/cone, position: [300, 0]})");
    const auto pieces = puzzle->children();
    pieces[0]->setX(150);
    pieces[1]->setX(0);
    pieces[2]->setX(450);
    // The held piece is destroyed between two finger movements, so both the drag and the later
    // check for completion have to cope with its absence. Swapping the other two then puts every
    // remaining piece at home.
    stroke({{450, 0}, {400, 0}}); // The third piece goes while it is held.
    pieces[2]->destroy();
    moveTo({300, 0});
    letGo();
    stroke({{150, 0}, {0, 0}});
    letGo();
    runFrames();
    EXPECT_EQ(count("DONE"), 1);
}

TEST_F(ScenePuzzles, APartReportsOnceWhenItsLivingPartnersAreNear) {
    const auto parts = place(R"(
children:
  - {components: {ObjectPart: {okMessage: JOINED, okDXY: [-1, 20]}}}
  - {name: near, position: [400, 21], components: {ObjectPart: {}}}
  - {name: lost, position: [0, 300], components: {ObjectPart: {}}}
  - {position: [0, 300], components: {ObjectPart: {partKey: OTHER}}})");
    parts->find("lost")->destroy();
    runFrames(2);
    EXPECT_EQ(count("JOINED"), 0);
    parts->find("near")->setY(-20);
    runFrames(3);
    EXPECT_EQ(count("JOINED"), 1);
}

} // namespace
