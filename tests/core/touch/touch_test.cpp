/*
 * Checks when a press counts as a tap, which object receives it, and what keeps it away. Input is
 * fed in through a simulated hand or the headless mouse, frames are run so that the touch objects
 * can react, and their tap actions write names into the fixture's diary. The order of input calls
 * and frames matters: a press, a move and a lift are each seen only when a frame runs after them.
 * The later tests build on this with hooks, locks, deletion, sounds and the mouse pointer.
 */
#include "core/behaviour_fixture.h"
#include "core/sprites/flip_book.h"
#include "core/touch/mouse_pointer.h"
#include "core/touch/varied_tap_sound.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "support/hand.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two boxes that meet at x = 0, on a screen where a fifth of an inch is 20 pixels and 20 units.
class Touch : public BehaviourFixture {
protected:
    Touch() {
        // At 100 pixels to the inch the travel limit of a fifth of an inch becomes 20 units, which
        // the tap table relies on.
        Headless::get().screen.density = 100;
        left = box("left", -100);
        right = box("right", 100);
        runFrames(2);
    }

    Ref<TouchObject> box(const std::string& name, float x) {
        const auto box = placeWith("BoxCollider: {size: [200, 200, 1]}, TouchObject: {}");
        box->setX(x);
        box->get<TouchObject>()->onTapActionExtern = note(name);
        return box->get<TouchObject>();
    }

    // The press lasts the given number of frames: one before the move and the rest after it. The
    // three frames after the release let late reactions arrive, such as the global tap hook, which
    // runs a frame after the tap itself.
    void stroke(Vec2 from, Vec2 to, int frames, bool byMouse) {
        Headless& device = Headless::get();
        byMouse ? device.pressMouse(toScreen(from)) : hand.press(from);
        runFrames();
        byMouse ? device.moveMouse(toScreen(to)) : hand.move(to);
        runFrames(frames - 1);
        byMouse ? device.releaseMouse(toScreen(to)) : hand.lift();
        runFrames(3);
    }

    Hand hand;
    Ref<TouchObject> left, right;
};

TEST_F(Touch, ATapIsShortInTimeAndTravelAndGoesToWhatWasPressed) {
    // A press of 28 frames is a tap and one of 31 is not; a travel of 19 is and one of 21 is not.
    // Going from -5 to 5 ends over the right box but still taps the left one, where it began. A
    // press at 205 starts outside the right box, so sliding into it taps nothing.
    const struct {
        float fromX, toX;
        int frames;
        std::vector<std::string> tapped;
    } cases[] = {
        {-50, -50, 2, {"left"}}, {-50, -50, 28, {"left"}}, {-50, -50, 31, {}}, {50, 69, 5, {"right"}},
        {50, 71, 5, {}},         {-5, 5, 5, {"left"}},     {205, 195, 5, {}},
    };
    for (const bool byMouse : {false, true}) {
        for (const auto& c : cases) {
            diary.clear();
            stroke({c.fromX, 0}, {c.toX, 0}, c.frames, byMouse);
            EXPECT_EQ(diary, c.tapped)
                << c.fromX << " to " << c.toX << " in " << c.frames << ", mouse " << byMouse;
        }
    }
}

TEST_F(Touch, NothingIsTappedDuringADrag) {
    hand.press({-50, 0});
    runFrames();
    // A travel of 40 is twice the limit and makes this a drag. The second finger's short press
    // would be a tap on its own, but the drag suppresses it, although its box is listed as
    // touched.
    hand.move({-90, 0});
    runFrames();
    hand.press({50, 0}, 1);
    runFrames();
    EXPECT_THAT(TouchObject::getTouchedIds(), ElementsAre(left->object().id(), right->object().id()));
    hand.lift(1);
    hand.lift(0);
    runFrames(3);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Touch, LiftingOneOfTwoFingersIsNoSlide) {
    hand.press({-150, 0}, 0);
    hand.press({150, 0}, 1);
    runFrames();
    hand.lift(0);
    runFrames(3);
    hand.lift(1);
    runFrames(3);
    // The right box reports first, although the finger on the left one is lifted first.
    EXPECT_THAT(diary, ElementsAre("right", "left"));
}

TEST_F(Touch, HooksComeInTheirOrder) {
    struct Recorder : TouchObject {
        void onGlobalTouchAction() override { calls += "G"; }
        void OnGlobalTapAction() override { calls += "E"; }
        void onTouchAction() override { calls += "t"; }
        void onTapAction() override { calls += "T"; }
        void onSlideAction(Vec2 delta) override { calls += fmt::format("s{:.0f}", delta.x); }
        void onGlobalSlideAction(Vec2) override { calls += "S"; }
        // Each update adds a space, so the string splits into the five frames of the stroke:
        // press, move by 7, release, and two after it. The object's own tap comes with the
        // release, the global one a frame later.
        void Update_This() override { calls += " "; }
        std::string calls;
    };
    const auto recorder = left->object().add<Recorder>();
    stroke({-50, 0}, {-43, 0}, 2, false);
    EXPECT_EQ(recorder->calls, "Gt Gts7S GtT E  ");
}

TEST_F(Touch, TheLockTheFreezeAndTheHoldEachKeepTapsAway) {
    TouchObject::Lock();
    hand.tap({-50, 0});
    TouchObject::UnLock();
    left->freeze();
    hand.tap({-50, 0});
    // The right box is used here because the left one is still frozen and would prove nothing
    // about the hold.
    Time::hold(true);
    hand.tap({50, 0});
    EXPECT_THAT(diary, IsEmpty());

    // The freeze and the hold are both still on; these two settings exempt the left box from them.
    left->freezable = false;
    left->object().setHold(Hold::ignores);
    hand.tap({-50, 0});
    EXPECT_THAT(diary, ElementsAre("left"));

    const LogCapture log;
    // An unlock without a lock is reported and must not leave the counter at -1, or the next lock
    // would only bring it back to 0 and lock nothing.
    TouchObject::UnLock();
    TouchObject::Lock();
    EXPECT_EQ(log.count("lockCounter = -1"), 1);
    EXPECT_TRUE(TouchObject::isLocked());
}

TEST_F(Touch, ATapThatStartsItselfByMessageRunsOnce) {
    // The tap sends the same message that starts the book, so a start that sent it again would
    // never end. Two taps must give two messages.
    const auto book = placeWith("AnimatedSprite: {startMessage: GO, onTapMessage: GO}");
    tap(book);
    tap(book);
    EXPECT_EQ(count("GO"), 2);
}

TEST_F(Touch, AnObjectDeletedByItsTouchHearsNoMore) {
    hand.press({-50, 0});
    runFrames();
    // The action is set after the press has been handled, so it runs in the frame of the release,
    // just before the tap would be delivered.
    left->onTouchActionExtern = Action::unowned([this] { left->Delete(); });
    hand.lift();
    runFrames(2);
    EXPECT_FALSE(left);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Touch, TapSoundsComeInTurn) {
    const auto toy =
        placeWith("TouchObjectExtended: {audioActions: [effects/pop, effects/tap, effects/tick]}");
    // The fourth tap returns to the first of the three sounds.
    for (const char* expected : {"effects/pop", "effects/tap", "effects/tick", "effects/pop"}) {
        tap(toy);
        EXPECT_EQ(toy->get<SoundSource>()->clip->name(), expected);
    }
}

TEST_F(Touch, ThePointerFollowsTheMouseAndAnswersEachPressOnce) {
    const auto pointer = placeWith("MousePointer: {}, Animator: {}");
    pointer->setName("cursor");
    const LogCapture log;
    // Sixty frames are too long for a tap by the rules above, yet the pointer answers, since it
    // reacts to the press.
    stroke({300, 0}, {320, 40}, 60, true);
    EXPECT_THAT(pointer->position(), isNear({320, 40, -499}));
    stroke({300, 0}, {300, 0}, 2, true);
    EXPECT_EQ(log.count("cursor tap"), 2);
}

} // namespace
