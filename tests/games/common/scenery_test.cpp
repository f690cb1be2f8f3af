/*
 * Checks the decorations of a scene: effects that show and remove themselves, pictures that wobble
 * at a tap, and a branch that swells until it is marked. The tests build their objects with the
 * fixture's place and run frames, then compare positions and scales.
 */
#include "core/behaviour_fixture.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "games/common/show_effect.h"
#include "support/hand.h"

using Scenery = BehaviourFixture;

TEST_F(Scenery, EveryReadyEffectShowsAtItsPointAndRemovesItself) {
    // The level is moved aside so that a point taken as local to it would show, with the effect at
    // 250 instead of 200.
    level->setPosition({50, 0, 0});
    for (const char* name :
         {"sparkles", "stars", "confetti", "splash", "puff", "dizzy", "hearts", "leaves"}) {
        SCOPED_TRACE(name);
        showEffect(name, level, {200, 100, 0});
        runFor(0.3);
        const auto effect = level->child(0);
        EXPECT_THAT(Vec2(effect->position()), isNear2({200, 100}));
        EXPECT_TRUE(effect->children().back()->isActive());
        runFor(2.6);
        // The effect has to be gone before the next pass, which takes the level's first child for
        // its own.
        EXPECT_FALSE(effect);
    }
}

TEST_F(Scenery, OnlyTheSmallestPictureWobblesAndNoneTakesATouchFromTheGame) {
    Templates::create("camera");
    const auto large = place("{sprite: interface/glow, scale: 4, components: {TapWobble: {}}}");
    const auto small = place("{sprite: interface/glow, components: {TapWobble: {}}}");
    place("{position: [200, 0, 100], components: {SphereCollider: {radius: 40}, TouchObject: {onTapMessage: "
          "game}}}");
    Hand hand;
    const auto wobblingAfterTap = [&](Vec2 point) {
        // A second of rest lets the last wobble die away, or it would be seen as the answer to
        // this tap.
        hand.wait(1);
        hand.tap(point);
        const auto wobbles = [](Ref<Object> thing) {
            // A wobble stretches one axis against the other, so unequal scales give it away.
            return std::abs(thing->localScale().x - thing->localScale().y) > 0.01f;
        };
        return std::string(wobbles(large) ? "large" : "") + (wobbles(small) ? "small" : "");
    };
    EXPECT_EQ(wobblingAfterTap({0, 0}), "small");
    EXPECT_EQ(wobblingAfterTap({-200, 0}), "large");
    EXPECT_EQ(wobblingAfterTap({300, 300}), "");
    // This point lies on the large picture too, but the game's own object there gets the tap and
    // the picture stays still.
    EXPECT_EQ(wobblingAfterTap({200, 0}), "");
    EXPECT_EQ(count("game"), 1);
    // After its wobble the picture is back at its own scale of 4, not at 1.
    EXPECT_THAT(large->localScale(), isNear(Vec3(4), 0.001f));
}

TEST_F(Scenery, ABranchBeckonsUntilItsMarkIsHungOnIt) {
    const auto branch = place("{scale: 2, components: {BeckonUntilMarked: {swell: 0.1, period: 1}}}");
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        largest = std::max(largest, branch->localScale().x);
        ASSERT_GE(branch->localScale().x, 2);
    }
    // The swell is a share of the branch's own scale, 2 * 1.1 = 2.2, and the loop above makes sure
    // that it never shrinks below 2.
    EXPECT_NEAR(largest, 2.2f, 0.01f);
    build("{name: mark}", branch);
    runFrames();
    EXPECT_THAT(branch->localScale(), isNear({2, 2, 2}));
}
