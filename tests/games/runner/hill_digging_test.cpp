/*
 * Runs the molehill level with default growth, dig depth and limit, and compares hill heights and
 * the lives gauge after timed stretches of growing and digging. Losses come before the start,
 * because both the lives and the dig depth are read as already eased.
 */
#include "games/runner/hill_digging.h"

#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

Ref<GameMoxtable> startAtDefaults() {
    const GameMoxtable defaults;
    return startLevel("molehills",
                      fmt::format("components: {{GameMoxtable: {{growSpeed: {}, decreaseHeight: {}, "
                                  "maxTotalValue: {}}}}}",
                                  defaults.growSpeed, defaults.decreaseHeight, defaults.maxTotalValue))
        .as<GameMoxtable>();
}

float heightOf(const char* hill) {
    return Scene::findByName(hill)->get<ProgressBar>()->GetCount();
}

TEST(HillDigging, HillsGrowHalfAUnitASecondAndOneDigAtATimeTakesTwo) {
    startAtDefaults();
    const float before = heightOf("hill-2");
    runFor(8);
    EXPECT_NEAR(heightOf("hill-2") - before, 4, 0.15f);
    Hand().tap("button-left-up");
    Hand().tap("button-right-up");
    runFor(1.2);
    // Comparing the two hills with each other, not with the earlier reading, cancels the growth
    // they share.
    EXPECT_NEAR(heightOf("hill-3") - heightOf("hill-2"), 2, 0.2f);
}

TEST(HillDigging, AfterLossesAFullHillCountsOnceAndDigsGoDeeper) {
    loseBefore("molehills", 2);
    const auto game = startAtDefaults();
    EXPECT_EQ(gaugeText(), "5");
    EXPECT_FLOAT_EQ(game->getDecreaseHeight(), 0.2f);
    // Thirty digs of 1.1 s give the other hills 33 s to grow; those three cost one life each, 5 to
    // 2.
    for (int dig = 0; dig < 30; ++dig) { // The lower left hill is kept flat, the others grow over.
        Hand().tap("button-left-down");
        runFor(1.1);
    }
    EXPECT_EQ(gaugeText(), "2");
    EXPECT_NEAR(game->getDecreaseHeight(), 0.467f, 0.001f);
}

TEST(HillDigging, AfterLossesFourHillsGrownOverAtOnceStillLose) {
    loseBefore("molehills", 3);
    const auto game = startAtDefaults();
    EXPECT_EQ(gaugeText(), "6");
    ASSERT_TRUE(runUntil([&] { return !game->isPlaying(); }, 40));
    EXPECT_EQ(gaugeText(), "0");
    // Three earlier losses and this one make 4, counted a little after play stops.
    EXPECT_TRUE(runUntil([] { return Game::failsInRow() == 4; }, 5));
}

} // namespace
