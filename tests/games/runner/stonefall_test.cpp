/*
 * Plays one level of GameStonefall, built from an inline scene, through to a win by dodging and to
 * a loss by standing under the stones. Each test starts the level, steers the walker with a Hand,
 * and reads the outcome from the progress bar, the gauge and the game's own state.
 */
#include "games/runner/stonefall.h"

#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

/// The controller at its defaults, with four places, of which only the first is thrown at.
Ref<GameStonefall> startStonefall() {
    addResource(Resources::Kind::scene, "cliff", R"(
components:
  GameStonefall: {ownLevel: {id: cliff}, sourcePoints: [[0, 300]], placePoints: [[0, 0], [100, 0], [300, 0], [500, 0]]}
children:
  - {name: WALKER, components: {ClipPlayer: {clip: cast/run}}}
  - {name: ITEMS, children: [{name: stone-1}]}
  - {name: EXPLOSIONS, children: [{name: burst-1, components: {ObjectExplosion: {killOnExplode: false}}}]}
  - {name: PROGRESS, components: {ProgressBar: }}
  - {name: PROGRESS-FAIL, components: {ProgressBar: }}
  - {template: controls/arrow-left})");
    return startLevel("cliff").as<GameStonefall>();
}

TEST(Stonefall, TwentyStonesComeEverFasterAndMissTheNextPlace) {
    const auto game = startStonefall();
    const auto walker = Scene::findByName("WALKER");
    EXPECT_EQ(walker->position().x, 300);
    Hand().key(Key::left);
    const auto landed = Scene::findByName("PROGRESS")->get<ProgressBar>();
    for (int stone = 0; stone < 20; ++stone) {
        const float thrown = game->now();
        ASSERT_TRUE(runUntil([&] { return landed->GetCount() > stone; }));
        // The wait shrinks by a tenth of a second per stone: 3 s for the first, 1.1 s for the
        // twentieth.
        EXPECT_NEAR(game->now() - thrown, 3 - 0.1 * stone, 0.08);
    }
    EXPECT_EQ(walker->position().x, 100);
    EXPECT_FALSE(game->isPlaying());
    EXPECT_EQ(game->currStars(), 3);
}

TEST(Stonefall, AHeldButtonWalksToTheEndWhereTheFifthHitLoses) {
    const auto game = startStonefall();
    Hand hand;
    hand.press(Target("button-left").where());
    runFor(11);
    // Stones land at about 3, 5.9 and 8.7 s, so three lives of five are gone by 11 s. The next
    // two, at about 11.4 and 14 s, fall within the 4 s allowed below.
    EXPECT_EQ(gaugeText(), "2");
    ASSERT_TRUE(runUntil([&] { return !game->isPlaying(); }, 4));
    EXPECT_EQ(Game::failsInRow(), 1);
}

} // namespace
