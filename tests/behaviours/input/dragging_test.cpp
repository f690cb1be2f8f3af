/*
 * Drives draggable, sliding and finger-following objects with a simulated finger and checks where
 * they come to rest and what they report. A stroke presses at its first point, moves through the
 * others and leaves the finger down, so a test must call letGo before it can observe a release.
 * Time passes only as the test runs frames or seconds, which lets a glide be checked half way.
 * Messages sent and callbacks made through note land in the same diary, so their order relative to
 * each other can be compared. Where several cases share one test, each destroys its object before
 * the next is placed.
 */
#include "behaviours/finger_fixture.h"
#include "behaviours/input/axis_drag.h"
#include "behaviours/input/drag.h"

namespace {

using Dragging = FingerFixture;
using testing::ElementsAre;

TEST_F(Dragging, ADraggedObjectStaysInItsAreaWhereverTheFingerGoes) {
    // The finger travels (300, -200) in each case, so an end that differs from start plus that
    // shows a limit at work. With dragRect the four numbers act as x, y, width and height: x may
    // run from 100 to 100 + 200 = 300, while y is held at 0 even though the object starts at 40.
    const struct {
        const char* fields;
        Vec2 start, end;
    } cases[] = {
        {"", {150, 0}, {450, -200}},
        {"dragDXY: [0, 50],", {150, 0}, {150, -50}},
        {"dragDXY: [0, 0],", {150, 0}, {150, 0}},
        {"dragRect: [100, 0, 200, 0],", {150, 40}, {300, 0}},
        {"", {400, -250}, {462, -334}}, // Its box stays on the screen.
    };
    for (const auto& [fields, start, end] : cases) {
        const auto object =
            placeTouchable(fmt::format("ObjectDrag: {{{} backForceOn: false}}", fields), start);
        // The press is 10 units off the centre on both axes. The object has to keep that offset
        // while dragged; if it jumped under the finger, each end would be 10 units out.
        stroke({start + 10.0f, start + 10.0f + Vec2(300, -200)});
        letGo();
        runFor(0.5);
        EXPECT_THAT(object->position(), isNear({end, 0})) << fields;
        object->destroy();
    }
}

TEST_F(Dragging, ItIsReleasedThenGlidesToTheBaseThatTheGameChose) {
    const auto object = placeTouchable("ObjectDrag: {onBackMessage: GOING}");
    const auto drag = object->get<ObjectDrag>();
    drag->onBackAction = note<int>("back");
    // The base is changed inside the release callback, before the glide starts, so the object must
    // head for (-100, 0) and not for the place where it began. The diary confirms the order:
    // release callback, then message, then arrival.
    drag->onReleaseAction = Callback<int>::unowned([&](int id) {
        EXPECT_EQ(id, object->id());
        diary.push_back("released");
        drag->setBasePosition({-100, 0, 0});
    });
    stroke({{0, 0}, {200, 0}});
    letGo();
    EXPECT_TRUE(drag->IsBack() && !drag->IsDrag());
    runFor(0.31);
    EXPECT_EQ(object->position(), Vec3(-100, 0, 0));
    EXPECT_THAT(diary, ElementsAre("released", "GOING", "back"));

    // A base 1.5 units from the object starts no glide, and one 3 units away does. That is why
    // "back" is counted twice in all and not three times.
    drag->setBasePosition({-101.5f, 0, 0});
    runFor(0.4);
    EXPECT_EQ(object->position().x, -100);
    drag->setBasePosition({-103, 0, 0});
    runFor(0.4);
    EXPECT_EQ(object->position().x, -103);
    EXPECT_EQ(count("back"), 2);
}

// The callback destroys the level that holds the component which is calling it. Nothing may be
// done with the component after the call returns: a GOING in the diary would mean that the release
// went on regardless.
TEST_F(Dragging, ACallbackMayDeleteTheLevelOnRelease) {
    const auto deleteLevel = Callback<int>::unowned([&](int) { ObjBase::Delete(level); });
    placeTouchable("ObjectDrag: {onBackMessage: GOING}")->get<ObjectDrag>()->onReleaseAction = deleteLevel;
    stroke({{0, 0}, {200, 0}});
    letGo();
    EXPECT_FALSE(level);

    // The first half has deleted the level, so a new one must exist before another object can be
    // placed.
    level = Object::create("level", ObjBase::Root);
    placeTouchable("ObjectDragAxis: {backTime: 0.3}")->get<ObjectDragAxis>()->onReleaseAction = deleteLevel;
    stroke({{0, 0}, {200, 0}});
    letGo();
    runFor(0.5);
    EXPECT_FALSE(level);
    EXPECT_THAT(diary, ElementsAre());
}

TEST_F(Dragging, ALevelMayGoWhileAnythingInItIsHeldOrUnderWay) {
    for (const char* components :
         {"ObjectDrag: {}", "ObjectDragAxis: {dragTo: [90, 0], backTime: 1}", "ObjectFollowFinger: {}",
          "ObjectDoor: {toActionLength: 1}", "ObjectMovingMenu: {onMoveToMessage: LATE}", "ObjectRotor: {}",
          "ObjectRotorTap: {}", "ObjectDestroyOnTap: {delayKill: 0.5}", "ObjectFallSimple: {}",
          "Body: {}, ObjectFall: {}", "Body: {}, ObjectFallZ: {}", "Body: {}, ObjectAccelerated: {}"}) {
        // Each component is tried both with the finger still down and with its release action
        // already begun, since the two leave different work pending when the level goes.
        for (const bool released : {false, true}) {
            const auto object = placeTouchable(components);
            stroke({{0, 0}, {4, 0}});
            if (released)
                letGo();
            // The new level is stored before the old one is destroyed, so the fixture holds a live
            // level throughout.
            std::exchange(level, Object::create("level", ObjBase::Root))->destroy();
            runFrames(2);
            letGo();
            // This outlasts the 1 second that the slowest of these actions is set to take, so a
            // late message such as LATE would have reached the diary by then.
            runFor(1.1);
            EXPECT_FALSE(object) << components;
        }
    }
    EXPECT_THAT(diary, ElementsAre());
}

TEST_F(Dragging, TheFirstMovementPicksTheAxisAndItsEndsHoldThePiece) {
    const struct {
        bool mirror;
        Vec2 first, second, end;
    } cases[] = {
        {false, {4, 1}, {4, 1}, {0, 0}},        {false, {30, 10}, {80, 200}, {80, 0}},
        {false, {-30, 10}, {0, 300}, {0, 100}}, {false, {-30, -10}, {-60, -20}, {0, 0}},
        {false, {30, 10}, {-60, 0}, {0, 0}},    {true, {30, 10}, {-300, 0}, {-100, 0}},
    };
    for (const auto& [mirror, first, second, end] : cases) {
        const auto object = placeTouchable(
            fmt::format("ObjectDragAxis: {{dragToSet: [[100, 0], [0, 100]], mirror: {}}}", mirror));
        stroke({{0, 0}, first, second});
        letGo();
        EXPECT_THAT(object->position(), isNear({end, 0}));
        object->destroy();
    }
}

TEST_F(Dragging, AQuickMoveBackStopsAtTheBase) {
    const auto object = placeTouchable("ObjectDragAxis: {dragToSet: [[100, 0]]}");
    stroke({{0, 0}, {80, 0}, {-30, 0}});
    letGo();
    EXPECT_THAT(object->position(), isNear({0, 0, 0}));
}

TEST_F(Dragging, APieceKeepsItsAxisUntilItIsBackAtItsBase) {
    const auto object = placeTouchable("ObjectDragAxis: {dragToSet: [[100, 0], [0, 100]]}");
    const auto piece = object->get<ObjectDragAxis>();
    stroke({{0, 0}, {50, 0}});
    letGo();
    // The finger goes 40 left and 90 up, but the piece is still on the horizontal axis from the
    // first stroke: x falls from 50 to 10 and y stays 0.
    stroke({{50, 0}, {10, 90}});
    letGo();
    EXPECT_THAT(object->position(), isNear({10, 0, 0}));

    piece->backTime = 1;
    piece->onBackAction = note<int>("back");
    stroke({{10, 0}, {10, 80}});
    letGo();
    runFor(0.5);
    // Half of the 1 second glide from about (10, 80) to the base is near (5, 40). The wide
    // tolerance allows for a frame more or less.
    EXPECT_THAT(object->position(), isNear({5, 40, 0}, 1.5f));
    runFor(0.6);
    EXPECT_EQ(object->position(), Vec3());
    EXPECT_EQ(count("back"), 1);
}

TEST_F(Dragging, AFollowerJumpsUnderAnyTouchOnceStartedAndGlidesHome) {
    const auto object = place(
        "{position: [5, 5, 7], components: {ObjectFollowFinger: {startOnAwake: false, messageToStart: GO}}}");
    stroke({{300, 100}});
    EXPECT_EQ(object->position(), Vec3(5, 5, 7));
    // The finger is already down when GO arrives. The next movement must still carry the object
    // along, without a new press, and its depth of 7 must survive the jump.
    send("GO");
    moveTo({-200, 50});
    EXPECT_THAT(object->position(), isNear({-200, 50, 7}));
    letGo();
    runFor(1.1);
    EXPECT_THAT(object->position(), isNear({5, 5, 7}));
}

TEST_F(Dragging, ADoorOpensOnceAtALongEnoughStrokeFromItInItsDirection) {
    const struct {
        float direction;
        Vec2 from, to;
        int openings;
    } cases[] = {
        {270, {0, 0}, {0, -120}, 1}, {180, {0, 0}, {-200, -3}, 1}, {0, {0, 0}, {100, -60}, 1},
        {0, {0, 0}, {100, 120}, 0},  {0, {0, 0}, {98, 0}, 0},      {0, {100, 0}, {300, 0}, 0},
    };
    for (const auto& [direction, from, to, openings] : cases) {
        const auto door = placeTouchable(fmt::format(
            "ObjectDoor: {{onSlideMessage: OPEN, slideDirection: {}, scaleTo: [0.1, 1, 1]}}", direction));
        diary.clear();
        // The extra unit moves the finger once more after the door has opened, which would show up
        // as a second OPEN if one stroke could open it twice.
        stroke({from, to, to + Vec2(1, 0)});
        letGo();
        runFor(1);
        EXPECT_EQ(count("OPEN"), openings);
        EXPECT_NEAR(door->localScale().x, openings ? 0.1f : 1, 0.001f);
        door->destroy();
    }
}

TEST_F(Dragging, APanelSlidesOutAndBackByTapsAndMessages) {
    const auto panel =
        placeTouchable("ObjectMovingMenu: {moveTo: [0, -200], onMoveToMessage: OUT, onMoveBackMessage: IN, "
                       "onTapMessage: TAP, messageToStart: GO, messageToBack: BACK}",
                       {0, 50});
    hand.tap(panel);
    runFor(1);
    EXPECT_EQ(panel->position().y, -150);
    hand.tap(panel);
    // GO arrives while the panel is returning and turns it round, so that return never ends and
    // sends no IN. Only the return after BACK is counted. The finger taps twice yet TAP is counted
    // three times, so a message can count as a tap too.
    send("GO");
    runFor(1.1);
    EXPECT_EQ(panel->position().y, -150) << "a tap on the way back sends it out again";
    send("BACK");
    runFor(1.1);
    EXPECT_EQ(panel->position().y, 50);
    EXPECT_EQ(count("TAP"), 3);
    EXPECT_EQ(count("OUT"), 2);
    EXPECT_EQ(count("IN"), 1);
}

} // namespace
