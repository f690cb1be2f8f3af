/*
 * Checks the components that show and hide an object: blinking, fading, hiding, fading by position
 * and showing by scale. The tests drive them by taps, messages, movement or scale, run a known
 * time or number of frames, and read back alpha, renderer, collider, sound and messages. A change
 * made by a test shows only after frames have run, so these come between the change and its check.
 * Several objects have children, to tell whether an effect reaches the whole tree.
 */
#include "behaviours/effects/blink.h"
#include "behaviours/effects/fades.h"
#include "behaviours/effects/hiding.h"
#include "effect_fixture.h"
#include "engine/audio/sound_source.h"

using Visibility = EffectFixture;

TEST_F(Visibility, ABlinkGoesDownThreeTimesInASecondAndEndsAtItsOwnAlpha) {
    const auto thing =
        place("{sprite: interface/glow, color: [1, 1, 1, 0.8], components: {ObjectBlink: {}}}");
    // A blink is 10 frames down and 10 up. The alpha comes back to 0.8, the object's own, and not
    // to 1.
    for (int blink = 0; blink < 3; ++blink) {
        tap(thing); // Only the first counts.
        runFrames(10);
        EXPECT_NEAR(alpha(thing), 0, 0.01);
        runFrames(10);
        EXPECT_NEAR(alpha(thing), 0.8, 0.01);
    }
    runFrames(10);
    EXPECT_FLOAT_EQ(alpha(thing), 0.8f);
}

TEST_F(Visibility, ABlinkEndsVisibleWhenTheFirstChildHasNoPicture) {
    // Neither the object nor its first child has a picture, so the alpha to return to has to come
    // from elsewhere. There is no collider to tap, hence the direct call.
    const auto thing =
        place("{components: {ObjectBlink: {}}, children: [{name: joint}, {sprite: interface/glow}]}");
    thing->get<ObjectBlink>()->StartBlink();
    runFor(1.5);
    EXPECT_EQ(alpha(thing->child(1)), 1);
}

TEST_F(Visibility, AOneWayFadeRisesAlongASineAndSwitchesItsCollider) {
    const auto thing =
        thingWith("ObjectFade: {oneWay: true, fadeUpFirst: true, fadeTime: 3, messageToStart: go, "
                  "minColliderAplpha: 0.6, messageRiseFinish: risen, messageFadeFinish: faded}",
                  "{sprite: interface/glow}");
    EXPECT_EQ(alpha(thing), 0);
    send("go");
    runFor(1);
    // A third of the fade time is 30 degrees of the quarter wave, whose sine is 0.5; a straight
    // rise would give 0.33. As 0.5 is below the limit of 0.6, the collider is still off.
    EXPECT_NEAR(alpha(thing->child(0)), 0.5, 0.01);
    EXPECT_FALSE(isSolid(thing));
    runFor(3);
    EXPECT_EQ(alpha(thing), 1);
    EXPECT_TRUE(isSolid(thing));
    // The fade goes one way only, so "faded" is not sent.
    EXPECT_THAT(diary, testing::ElementsAre("go", "risen"));
}

TEST_F(Visibility, ALoopingFadePulsesWithoutMessages) {
    const auto thing =
        thingWith("ObjectFade: {startOnAwake: true, loop: true, alphaMin: 0.2, fadeChilds: false, "
                  "messageFadeFinish: faded}",
                  "{sprite: interface/glow}");
    // A fade down or up takes a second here. The child keeps its alpha because fadeChilds is
    // false.
    for (const double expected : {0.2, 1.0, 0.2}) {
        runFor(1);
        EXPECT_NEAR(alpha(thing), expected, 0.03);
    }
    EXPECT_EQ(alpha(thing->child(0)), 1);
    EXPECT_TRUE(diary.empty());
}

TEST_F(Visibility, AFadeTweenCountsPairsHoweverManyPicturesItHas) {
    const LogCapture log;
    const auto thing =
        place("{components: {ObjectFadeTween: {startOnAwake: true, fadeCountMax: 2, alphaMax: -1}}, "
              "children: [{sprite: interface/glow}, {sprite: interface/glow}]}");
    // Two pairs are four fades of a second, down and up twice, so the pictures rest at 1 from 4 s
    // on. If each picture counted for itself, the end would come sooner.
    for (const double expected : {0.5, 0.0, 0.5, 1.0, 0.5, 0.0, 0.5, 1.0, 1.0}) {
        runFor(0.5);
        EXPECT_NEAR(alpha(thing->child(1)), expected, 0.02);
    }
    // Two pictures, but one stop for the component.
    EXPECT_EQ(log.count("stop fade"), 1);
}

TEST_F(Visibility, AFadeTweenKeepsItsCompletionsWhenAFrameIsLongerThanAFade) {
    const auto thing = thingWith("ObjectFadeTween: {fadeTime: 0.01, messageToStart: go, "
                                 "disableColliderOnTransparent: true}");
    for (int run = 0; run < 2; ++run) {
        send("go");
        // The fade of 0.01 s fits inside a single frame, yet the state at its bottom, transparent
        // and without a collider, must be seen between two frames. The second run shows that the
        // first left nothing behind that blocks a new start.
        EXPECT_TRUE(runUntil([&] { return alpha(thing) == 0 && !isSolid(thing); }, 0.1));
        runFrames(3);
        EXPECT_EQ(alpha(thing), 1);
        EXPECT_TRUE(isSolid(thing));
    }
}

TEST_F(Visibility, AHiderSwitchesTheWholeTreeWithTheFittingSound) {
    const auto thing = thingWith("ObjectHider: {messageToSwitch: switch, audioAction: effects/tap, "
                                 "unhideAudio: effects/pop}",
                                 "{sprite: interface/glow}");
    // The first message hides and plays audioAction, the second shows and plays unhideAudio.
    for (const bool shown : {false, true}) {
        send("switch");
        EXPECT_EQ(thing->child(0)->get<MeshRenderer>()->isEnabled(), shown);
        EXPECT_EQ(isSolid(thing), shown);
        EXPECT_EQ(thing->get<SoundSource>()->clip->name(), shown ? "effects/pop" : "effects/tap");
    }
}

TEST_F(Visibility, PeekABooKeepsItsTimesAndItsPlacesThroughATapInMidMove) {
    const auto thing =
        thingWith("ObjectHideUnhide: {startOnAwake: true, messageToStart: go, hideVector: [0, -100], "
                  "invisibleTimeMax: 3, visibleTimeMax: 1}");
    runFor(3.45);
    EXPECT_EQ(alpha(thing), 0);
    EXPECT_FALSE(isSolid(thing));
    runFor(0.3);
    // This tap falls into a move. Had the place at that moment been taken for the shown or the
    // hidden one, the positions checked below would be off.
    tap(thing);
    runFor(5);
    // Half of the way along hideVector goes with half of the alpha, so the two change together.
    EXPECT_NEAR(thing->position().y, -50, 4);
    EXPECT_NEAR(alpha(thing), 0.5, 0.04);

    send("go");
    runFor(1);
    EXPECT_THAT(thing->position(), isNear({0, -100, 0}));
    runFor(3.5);
    EXPECT_THAT(thing->position(), isNear({0, 0, 0}));
    EXPECT_TRUE(isSolid(thing));
    runFor(1.2);
    EXPECT_EQ(alpha(thing), 0);
}

TEST_F(Visibility, AMoveFaderShowsAnObjectInEachOfItsRangesAndOutlivesIt) {
    const auto thing = thingWith("SoundSource: {}");
    const auto fader =
        place("{position: [300, 0], components: {ObjectOnMoveFader: {objNames: [thing, thing], "
              "visibleRanges: [[0, 0, 1000, 0], [2000, 0, 500, 0]]}}}");
    // The fader starts at x = 300 and its ranges are measured from there, as offsets 0 to 1000 and
    // 2000 to 2500. The alpha changes over 100 units at an edge: 50 units in gives 0.5, and 975 is
    // 25 from the end, so 0.25. Here -1 stands for an inactive object.
    const std::pair<float, float> alphaAtX[] = {{50, 0.5f}, {500, 1},  {975, 0.25f},
                                                {1001, -1}, {2200, 1}, {-1, -1}};
    for (const auto& [x, expected] : alphaAtX) {
        fader->setX(300 + x);
        runFrames();
        EXPECT_FLOAT_EQ(thing->isActive() ? alpha(thing) : -1, expected) << x;
        // The volume follows the alpha even while the object is inactive.
        EXPECT_EQ(thing->get<SoundSource>()->volume, alpha(thing));
    }
    thing->destroy();
    // Offset 500 lies in the first range, so the fader would have to show the object that has just
    // been destroyed.
    fader->setX(800);
    runFrames();
}

TEST_F(Visibility, AMoveFaderKeepsAnObjectShownWhereItsRangesOverlapAndMayFadeAtOnce) {
    const auto thing = thingWith("SoundSource: {}");
    // The same object has two ranges, 0 to 1000 and 500 to 1500. At 300 the second alone would
    // hide it, at 1200 the first would; being inside one is enough.
    const auto fader = place("{components: {ObjectOnMoveFader: {objNames: [thing, thing], "
                             "visibleRanges: [[0, 0, 1000, 0], [500, 0, 1000, 0]]}}}");
    const struct {
        float fadeSize, x, expected; // -1 for hidden.
    } cases[] = {{100, 300, 1}, {100, 1200, 1}, {100, 1450, 0.5f}, {100, 1600, -1},
                 {0, 0, 1},     {0, 1500, 1},   {0, 1500.5f, -1}};
    // With fadeSize 0 there is no slope to divide by: the edges at 0 and 1500 still count as fully
    // shown, and half a unit further the object is hidden.
    for (const auto& [fadeSize, x, expected] : cases) {
        fader->get<ObjectOnMoveFader>()->fadeSize = fadeSize;
        fader->setX(x);
        runFrames();
        EXPECT_FLOAT_EQ(thing->isActive() ? alpha(thing) : -1, expected) << fadeSize << " at " << x;
    }
}

TEST_F(Visibility, WhatGrowsOutOfTheDistanceShowsOnceItIsNearAndHidesWhenItShrinksAgain) {
    const auto thing =
        place("{sprite: interface/glow, scale: 0.2, components: {ShowWhenNear: {nearScale: 0.5}}, "
              "children: [{sprite: interface/glow}]}");
    const auto isShown = [&] {
        return thing->get<MeshRenderer>()->isEnabled() && thing->child(0)->get<MeshRenderer>()->isEnabled();
    };
    runFrames(1);
    // Neither picture may be enabled. Negating isShown would not do, as it is also false when just
    // one of them is hidden.
    EXPECT_FALSE(thing->get<MeshRenderer>()->isEnabled() ||
                 thing->child(0)->get<MeshRenderer>()->isEnabled());
    // A scale equal to nearScale already counts as near.
    thing->setLocalScale(Vec3(0.5f));
    runFrames(1);
    EXPECT_TRUE(isShown());
    thing->setLocalScale(Vec3(0.3f));
    runFrames(1);
    EXPECT_FALSE(thing->get<MeshRenderer>()->isEnabled());
}
