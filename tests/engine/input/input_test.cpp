/*
 * Feeds presses, moves and releases into the headless machine and checks what the game sees of
 * them frame by frame. Events wait for the next frame, and those that would hide an earlier press
 * or release wait longer, so quick taps and clicks spread over several frames. The tests therefore
 * queue events first, then run frames one at a time and read the state after each.
 */
#include "engine/input/input.h"
#include "engine/platform/headless/headless.h"
#include "support/stage.h"

using enum Finger::Phase;

TEST(Input, AFingerGoesThroughItsPhases) {
    Headless& machine = Headless::get();
    const auto expectFinger = [](Finger::Phase phase, Vec2 position, Vec2 delta) {
        runFrames();
        // A failed ASSERT leaves just this lambda, not the test, but it keeps the lines below from
        // indexing an empty list.
        ASSERT_EQ(Input::fingers().size(), 1u);
        EXPECT_EQ(Input::fingers()[0].phase, phase);
        EXPECT_EQ(Input::fingers()[0].position, position);
        EXPECT_EQ(Input::fingers()[0].delta, delta);
        EXPECT_FALSE(Input::mouseHeld());
    };
    machine.pressFinger({10, 10});
    expectFinger(began, {10, 10}, {0, 0});
    // Both moves fall into one frame and add up: from {10, 10} to {20, 12} the delta is {10, 2}.
    machine.moveFinger({15, 10});
    machine.moveFinger({20, 12});
    expectFinger(moved, {20, 12}, {10, 2});
    expectFinger(stationary, {20, 12}, {0, 0});
    machine.cancelFinger();
    expectFinger(cancelled, {20, 12}, {0, 0});

    // Two whole taps between two frames.
    for (const Vec2& place : {Vec2{1, 2}, Vec2{3, 4}}) {
        machine.pressFinger(place);
        machine.liftFinger(place);
    }
    // Each tap needs a frame to begin and another to end, so the two take four frames, in the
    // order they came.
    expectFinger(began, {1, 2}, {0, 0});
    expectFinger(ended, {1, 2}, {0, 0});
    expectFinger(began, {3, 4}, {0, 0});
    expectFinger(ended, {3, 4}, {0, 0});
    runFrames();
    EXPECT_TRUE(Input::fingers().empty());
    // The pointer stays where the last finger was, even with no finger left.
    EXPECT_EQ(Input::pointerPosition(), Vec2(3, 4));
}

TEST(Input, AnEleventhFingerIsIgnoredForGood) {
    for (int finger = 0; finger < 11; ++finger)
        Headless::get().pressFinger(Vec2(finger, 0), finger);
    runFrames();
    EXPECT_EQ(Input::fingers().size(), 10u);

    // Two frames let finger 0 end and disappear, which leaves room for another. Finger 10 found no
    // room when it was pressed, so its later move and lift must not bring it in.
    Headless::get().liftFinger({0, 0}, 0);
    runFrames(2);
    Headless::get().moveFinger({50, 50}, 10);
    Headless::get().liftFinger({50, 50}, 10);
    runFrames();
    ASSERT_EQ(Input::fingers().size(), 9u);
    EXPECT_EQ(Input::fingers().front().id, 1);
    EXPECT_EQ(Input::fingers().back().id, 9);
}

TEST(Input, AClickWithinOneFrameIsSeenWhereItHappened) {
    Headless::get().pressMouse({100, 50});
    Headless::get().releaseMouse({101, 50});
    // This move has to wait behind the release, or the first two frames would report {700, 700}
    // instead of the places of the press and the release.
    Headless::get().moveMouse({700, 700});

    runFrames();
    EXPECT_TRUE(Input::mouseWentDown() && Input::mouseHeld() && !Input::mouseWentUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));
    runFrames();
    EXPECT_TRUE(Input::mouseWentUp() && !Input::mouseHeld() && !Input::mouseWentDown());
    EXPECT_EQ(Input::mousePosition(), Vec2(101, 50));
    runFrames();
    EXPECT_FALSE(Input::mouseWentUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(700, 700));
}

TEST(Input, EachKeyPressCountsOnceAndTextKeepsItsOrder) {
    Headless& machine = Headless::get();
    for (int i = 0; i < 3; ++i) {
        machine.type("я");
        machine.pressKey(Key::backspace);
        machine.releaseKey(Key::backspace);
    }
    machine.pressKey(Key::left);

    int backspaces = 0;
    int lefts = 0;
    std::string typed;
    for (int frame = 0; frame < 10; ++frame) {
        runFrames();
        // The bool adds 0 or 1, so a press that was reported in two frames would be counted twice.
        backspaces += Input::keyWentDown(Key::backspace);
        lefts += Input::keyWentDown(Key::left);
        typed += Input::typedText();
    }
    EXPECT_EQ(backspaces, 3);
    EXPECT_EQ(lefts, 1);
    EXPECT_TRUE(Input::keyHeld(Key::left));
    // Backspace arrives both as a key and as \b in the text, which keeps its place among the
    // letters. The left key adds nothing to the text.
    EXPECT_EQ(typed, "я\bя\bя\b");
}

TEST(Input, AFloodOfPressesIsLeftOutWithoutLeavingAnythingHeld) {
    Headless& machine = Headless::get();
    machine.pressKey(Key::left);
    machine.pressFinger({5, 5}, 1);
    for (int click = 0; click < 100'000; ++click) {
        machine.pressMouse({10, 10});
        machine.releaseMouse({10, 10});
        machine.pressFinger({20, 20}, 2);
        machine.liftFinger({20, 20}, 2);
    }
    // These releases come after far more events than may wait. They must get through all the same,
    // or the key and finger 1 would stay held.
    machine.releaseKey(Key::left);
    machine.liftFinger({6, 6}, 1);

    int clicksSeen = 0;
    // Even at one event a frame, this many frames empty the queue.
    for (std::size_t frame = 0; frame < Input::mostWaiting + 2; ++frame) {
        runFrames();
        clicksSeen += Input::mouseWentDown();
    }
    EXPECT_GT(clicksSeen, 0);
    // One event in four of the flood is a mouse press, so a full queue can hold about a quarter of
    // its size in clicks.
    EXPECT_LE(clicksSeen, static_cast<int>(Input::mostWaiting) / 4);
    EXPECT_FALSE(Input::mouseHeld() || Input::keyHeld(Key::left));
    EXPECT_TRUE(Input::fingers().empty());

    // The game answers the very next click again.
    machine.pressMouse({30, 30});
    runFrames();
    EXPECT_TRUE(Input::mouseWentDown());
    EXPECT_EQ(Input::mousePosition(), Vec2(30, 30));
}
