/*
 * Checks the walker's speed under a held finger and its limits after single taps.
 */
#include "games/bare_level.h"

namespace {

TEST(FingerWalker, WalksAtItsSpeedUnderTheFingerAndNoFartherThanItsReach) {
    startBareLevel("Game", "", R"(
  - {name: walker, components: {FingerWalker: {reach: 300}}})");
    const auto walker = Scene::findByName("walker");
    Hand hand;
    hand.press(Vec2{200, 0});
    hand.wait(0.1f);
    EXPECT_NEAR(walker->position().x, 90, 16) << "900 a second";
    hand.lift();
    // Each walk starts where the last one ended. The longest is at most 600 units, and 1.5 seconds
    // at 900 a second are enough for it. Targets beyond 300 end at 300, while those just inside
    // are reached exactly.
    for (const auto& [finger, place] : {std::pair{-1000.0f, -300.0f},
                                        {-299.0f, -299.0f},
                                        {200.0f, 200.0f},
                                        {301.0f, 300.0f},
                                        {1000.0f, 300.0f}}) {
        hand.tap(Vec2{finger, 0});
        hand.wait(1.5f);
        EXPECT_NEAR(walker->position().x, place, 0.5f) << finger;
    }
}

} // namespace
