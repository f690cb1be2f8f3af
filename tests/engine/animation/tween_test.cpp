/*
 * Checks tweens, which change an object's place, turn, scale, colour or sound over time and then
 * run a completion. The first tests pin down the easing curves as pure functions; the rest start
 * tweens on a parent and its two children, run frames and compare values. Completions write words
 * into a shared list, so both their order and their absence can be checked. Several tests fix the
 * rules for one frame: which values are written before completions run, and what a completion may
 * do to other objects.
 */
#include "engine/animation/tween.h"

#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/render/mesh_renderer.h"
#include "support/stage.h"

using testing::ElementsAre;

namespace {

class TweenTest : public testing::Test {
protected:
    // The action refers to the fixture, so it must not run after the test has ended.
    Action note(std::string word) {
        return Action::unowned([this, word] { notes.push_back(word); });
    }

    // With the parent at 100, world and local places of the children differ, which shows which of
    // the two a tween uses.
    Ref<Object> parent = build("{name: parent, position: [100, 0], children: [{name: a}, {name: b}]}");
    Ref<Object> a = parent->find("a");
    Ref<Object> b = parent->find("b");
    std::vector<std::string> notes;
};

} // namespace

TEST(Ease, CurvesHaveTheirStandardValues) {
    // The names are parsed as they would be from data, so the spelling is checked along with the
    // curve. For example, easeOutExpo at 0.1 is 1 - 2^-1 = 0.5. The three bounce samples fall on
    // different arcs of the curve.
    const std::tuple<const char*, float, float> cases[] = {
        {"linear", 0.3f, 0.3f},
        {"easeInSine", 0.5f, 0.2929f},
        {"easeInOutSine", 0.25f, 0.1464f},
        {"easeOutQuad", 0.5f, 0.75f},
        {"easeInOutCubic", 0.75f, 0.9375f},
        {"easeInQuart", 0.5f, 0.0625f},
        {"easeInQuint", 0.5f, 0.03125f},
        {"easeInExpo", 0.5f, 0.03125f},
        {"easeOutExpo", 0.1f, 0.5f},
        {"easeOutCirc", 0.5f, 0.866f},
        {"easeOutBack", 0.5f, 1.0877f},
        {"easeOutElastic", 0.15f, 1.3536f},
        {"easeOutBounce", 0.2f, 0.3025f},
        {"easeOutBounce", 0.5f, 0.7656f},
        {"easeOutBounce", 0.95f, 0.9845f},
    };
    for (const auto& [name, time, share] : cases)
        EXPECT_NEAR(eased(readAs<Ease>(Data::parse(name, "test")), time), share, 1e-3) << name;
}

TEST(Ease, EachOutAndInOutCurveIsItsInCurveTurnedAboutItsEndOrItsMiddle) {
    // Either side of the middle too, where an in-out curve that turns at the wrong time would jump.
    constexpr int families = static_cast<int>(Ease::easeInOutBounce) / 3;
    for (int family = 0; family < families; ++family) {
        // This relies on the order of the enum: one value first, then families of three as in, out
        // and in-out, with the bounce family last. A new ease that breaks the triples would make
        // the test compare unrelated curves.
        const auto in = static_cast<Ease>(1 + 3 * family), out = static_cast<Ease>(2 + 3 * family),
                   inOut = static_cast<Ease>(3 + 3 * family);
        for (const float time : {0.1f, 0.3f, 0.45f, 0.499f}) {
            SCOPED_TRACE(testing::Message() << "family " << family << " at " << time);
            EXPECT_NEAR(eased(out, time), 1 - eased(in, 1 - time), 1e-5);
            EXPECT_NEAR(eased(inOut, time), eased(in, 2 * time) / 2, 1e-5);
            EXPECT_NEAR(eased(inOut, 1 - time), 1 - eased(inOut, time), 1e-5);
        }
    }
}

TEST_F(TweenTest, TakesOneSecondEasingOutAndLandsExactly) {
    tween(a).moveTo({200.1f, 50, 0}).local().then(note("done"));
    runFor(0.1);
    // Halfway after a tenth of the time matches easeOutExpo, the curve used when none is named.
    EXPECT_THAT(a->localPosition(), isNear({100.05f, 25, 0}));
    // Six frames have run, so these make 59 and the next is the sixtieth. The end must be hit
    // exactly, with the completion in that same frame.
    runFrames(53);
    EXPECT_TRUE(Tweens::isRunning(a));
    runFrames();
    EXPECT_EQ(a->localPosition(), Vec3(200.1f, 50, 0));
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(Tweens::isRunning(a));
}

TEST_F(TweenTest, MovesInTheWorldUnlessLocal) {
    parent->setLocalScale({2, 2, 1});
    tween(a).moveTo({0, 40, 0});
    tween(b).moveBy({10, 0, 0}).local();
    runFor(1);
    EXPECT_THAT(a->position(), isNear({0, 40, 0}));
    // Ten local units under a scale of 2 are 20 in the world, on top of the parent's 100.
    EXPECT_THAT(b->position(), isNear({120, 0, 0}));
}

TEST_F(TweenTest, RotatesByWholeTurnsButToAnAngleTheShortWay) {
    parent->setLocalAngle(10);
    tween(a).rotateBy(720).ease(Ease::linear);
    tween(b).rotateTo(-50).ease(Ease::linear);
    runFor(1.0 / 3);
    // A third of 720 is 240, so the two turns are not reduced to nothing. The other child starts
    // at 10 in the world and goes 60 back to -50; a third of that leaves it at -10, which is -20
    // or 340 within the parent.
    EXPECT_NEAR(a->localAngle(), 240, 0.01);
    EXPECT_NEAR(b->localAngle(), 340, 0.01);
}

TEST_F(TweenTest, FadesEachRendererFromItsOwnAlphaAndChangesSound) {
    const auto red = a->add<MeshRenderer>();
    const auto faint = b->add<MeshRenderer>();
    const auto source = parent->add<SoundSource>();
    red->setColor({1, 0, 0, 1});
    faint->setAlpha(0.4f);
    tween(parent).fadeTo(0).ease(Ease::linear);
    tween(parent).volumeTo(0).ease(Ease::linear);
    tween(parent).pitchTo(2).ease(Ease::linear);
    runFor(0.5);
    // The fade scales nothing together: one renderer goes from 1 to 0.5 and the other from 0.4 to
    // 0.2, each towards the same 0.
    EXPECT_NEAR(red->alpha(), 0.5, 1e-4);
    EXPECT_EQ(red->color().g, 0);
    EXPECT_NEAR(faint->alpha(), 0.2, 1e-4);
    EXPECT_NEAR(source->volume, 0.5, 1e-4);
    EXPECT_NEAR(source->pitch, 1.5, 1e-4);

    // One of the renderers disappears while the fade is running. The colour tween must then
    // replace that fade, or its remaining half second would end with red at alpha 0.
    b->destroy();
    tween(parent).colorTo({0, 1, 0, 1}).seconds(0.1f);
    runFor(1);
    EXPECT_EQ(red->color(), (Color{0, 1, 0, 1}));
}

TEST_F(TweenTest, ReplacesOnlyItsOwnKindAndDropsThatCompletion) {
    tween(a).moveBy({100, 0, 0}).ease(Ease::linear).then(note("first move"));
    tween(a).scaleTo({3, 3, 1}).then(note("scale"));
    runFor(0.5);
    tween(a).moveBy({0, 10, 0}).then(note("second move"));
    runFor(1);
    EXPECT_THAT(notes, ElementsAre("scale", "second move"));
    // The second move starts at the 50 reached so far and adds 10 upwards. The scale finishes at
    // one second and the second move at one and a half.
    EXPECT_THAT(a->localPosition(), isNear({50, 10, 0}));
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectIsThen) {
    tween(a).moveBy({100, 0, 0}).ease(Ease::linear).delay(1);
    runFor(0.5);
    a->setLocalY(7);
    runFor(1);
    // Had the start been taken when the tween was made, y would have been put back to 0.
    EXPECT_THAT(a->localPosition(), isNear({50, 7, 0}));
}

TEST_F(TweenTest, LoopsNeverComplete) {
    tween(a).moveBy({100, 0, 0}).ease(Ease::linear).loop().then(note("done"));
    tween(b).moveBy({100, 0, 0}).ease(Ease::linear).loop(Tween::Loop::pingPong);
    // The fourth lap is a quarter done: the plain loop is at 25 again, while pingPong is on its
    // way back at 75.
    runFor(3.25);
    EXPECT_NEAR(a->localPosition().x, 25, 0.01);
    EXPECT_NEAR(b->localPosition().x, 75, 0.01);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, AChainOfZeroLengthTweensCompletesOneAFrame) {
    int laps = 0;
    std::function<void()> again = [&] {
        // The completion starts the next tween on the same object. That one must wait for the next
        // frame, or a chain of zero length would never let the frame end.
        tween(a).moveBy({1, 0, 0}).seconds(0).then(Action::unowned([&] {
            ++laps;
            again();
        }));
    };
    again();
    EXPECT_EQ(laps, 0);
    runFrames(3);
    EXPECT_EQ(laps, 3);
    EXPECT_THAT(a->localPosition(), isNear({3, 0, 0}));
}

TEST_F(TweenTest, PausesResumesAndStopsAnObjectOrATree) {
    for (const auto& object : {parent, a})
        tween(object).scaleTo({2, 1, 1}).ease(Ease::linear).then(note(object->name()));
    // Only the parent pauses here, while its child runs on. The parent therefore gets 0.25 seconds
    // in all and the child 0.5, which gives scales of 1.25 and 1.5.
    Tweens::pause(parent);
    runFor(0.25);
    Tweens::pause(parent, Tweens::Of::tree);
    runFor(2);
    Tweens::resume(parent, Tweens::Of::tree);
    runFor(0.25);
    // Stopping leaves the value where it is and drops the completion, so only the child's word
    // appears later.
    Tweens::stop(parent);
    EXPECT_NEAR(parent->localScale().x, 1.25, 1e-4);
    EXPECT_NEAR(a->localScale().x, 1.5, 1e-4);
    EXPECT_FALSE(Tweens::isRunning(parent));
    EXPECT_TRUE(Tweens::isRunning(parent, Tweens::Of::tree));
    runFor(2);
    EXPECT_THAT(notes, ElementsAre("a"));
}

TEST_F(TweenTest, ACompletionSeesEveryValueOfItsFrameAndMayDestroyAnything) {
    tween(a).moveBy({1, 0, 0}).then(Action::unowned([&] {
        // Both tweens end in the same frame, so b must have its final value before the first
        // completion runs.
        EXPECT_EQ(b->localScale(), Vec3(2));
        // Taken before the parent is destroyed, while the handle still leads to the object. The
        // tween started on it afterwards must come to nothing, and so must the completion of b.
        Object& gone = *a;
        parent->destroy();
        tween(gone).moveBy({1, 0, 0}).seconds(0).then(note("on a destroyed object"));
    }));
    tween(b).scaleTo(Vec3(2)).then(note("b"));
    runFor(2);
    EXPECT_FALSE(parent);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, ACompletionEndsWithItsOwnerAndItsFailureSparesTheOthers) {
    const auto owner = parent->add<SoundSource>();
    tween(a).moveBy({1, 0, 0}).then(owner.get(), [] { ADD_FAILURE(); });
    // Calling destroy through an empty Ref fails on purpose. The failure is logged with the path
    // of the tweened object, and b must still complete.
    tween(a).scaleTo(Vec3(2)).then(Action::unowned([] { Ref<Object>()->destroy(); }));
    tween(b).scaleTo(Vec3(2)).then(note("b"));
    owner->destroy();
    const LogCapture log;
    runFor(1);
    EXPECT_EQ(log.count("parent/a"), 1);
    EXPECT_THAT(notes, ElementsAre("b"));
}

TEST_F(TweenTest, NothingCompletesWhileHeldEvenIfTheHoldBeginsInThatFrame) {
    const auto card = build("{name: card, hold: ignores}");
    // The hold begins in the very frame in which b is due, so that completion is put off until the
    // hold ends and is not lost. The parent stops at half its way, 1 + 2 * 0.5 = 2, while the card
    // ignores the hold and finishes.
    tween(a).moveBy({1, 0, 0}).then(Action::unowned([] { Time::hold(true); }));
    tween(b).moveBy({1, 0, 0}).then(note("b"));
    tween(parent).scaleTo({3, 1, 1}).seconds(2).ease(Ease::linear);
    tween(card).moveBy({1, 0, 0}).seconds(2).then(note("card"));
    runFor(3);
    EXPECT_THAT(notes, ElementsAre("card"));
    EXPECT_NEAR(parent->localScale().x, 2, 1e-4);
    Time::hold(false);
    runFrames();
    EXPECT_THAT(notes, ElementsAre("card", "b"));
}
