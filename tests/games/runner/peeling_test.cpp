/*
 * Peels a potato strip with scripted finger strokes and watches the strip fade and the shaving
 * grow. The drag distance is cut to 50 units, so short strokes give readable fractions of a strip.
 */
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

constexpr Vec2 onSecondStrip{0, 40};

void startWithShortStrokes() {
    startLevel("vegetable-soup", "components: {GamePeeling: {maxDragDist: 50}}");
}

/// Leaves the finger down.
void stroke(Hand& hand, Vec2 from, Vec2 way) {
    // Lifting first ends the previous stroke, so each call counts as a new one.
    hand.lift();
    hand.wait(0.05f);
    hand.press(from);
    hand.wait(0.05f);
    hand.move(from + way);
    hand.wait(0.05f);
}

TEST(Peeling, StrokesInTheRightDirectionAddUpOnceTheThingHasArrived) {
    startWithShortStrokes();
    Hand hand;
    const auto strip = Scene::findByName("potato")->find("strip-2");
    ASSERT_TRUE(runUntil([&] { return strip->position().x < 100; }, 1));
    // At 60 units this stroke would peel the whole strip if it counted.
    stroke(hand, onSecondStrip, {60, 0});
    ASSERT_TRUE(strip) << "it was still sliding in";
    hand.lift();
    runFor(1);
    stroke(hand, onSecondStrip, {0, 40});
    EXPECT_EQ(ObjBase::GetAlpha(strip), 1);
    stroke(hand, onSecondStrip, {30, 0});
    // 30 of 50 units are done, so 0.4 of the strip remains.
    EXPECT_NEAR(ObjBase::GetAlpha(strip), 0.4f, 0.03f);
    // The total is now 45 of 50, and the strip is already gone: it does not take the full
    // distance.
    stroke(hand, onSecondStrip, {15, 0});
    EXPECT_FALSE(strip);
}

TEST(Peeling, TheShavingGrowsWithTheStrokeAndGoesWithTheFinger) {
    startWithShortStrokes();
    runFor(1.2);
    Hand hand;
    stroke(hand, onSecondStrip, {5, 0});
    hand.move(onSecondStrip + Vec2(30, 0));
    hand.wait(0.05f);
    EXPECT_EQ(Scene::findByName("potato-shaving")->get<SpriteTextureMap2D>()->pictureName, "shaving-3.png");
    hand.lift();
    hand.wait(0.1f);
    EXPECT_FALSE(Scene::findByName("potato-shaving"));
}

} // namespace
