/*
 * Throws items at a catcher and checks what counts as a catch, how past results ease the game and
 * how the catcher moves. In startCatch the height of the item decides the outcome: at 0 it flies
 * into the catcher, and at 300 it passes far above and is lost. The item returns for launch after
 * launch, so a single one can fill the bar or use up the lives.
 */
#include "games/catch/items_catch.h"

#include "core/account.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

/// An item with two colliders flies from x = 400 at `itemY`, and a stone lies against the catcher.
Ref<GameItemsCatch> startCatch(float itemY, std::string_view jumper = "") {
    // The second collider would give a second contact per catch. The stone at -45 overlaps the
    // catcher, as the radii add up to 50, but it is not among ITEMS and must not count.
    addResource(Resources::Kind::scene, "flight",
                fmt::format(R"(
components:
  GameItemsCatch: {{ownLevel: {{id: flight}}}}
children:
  - name: ITEMS
    children:
      - name: item
        position: [400, {}]
        components: {{Body: {{useGravity: false}}, SphereCollider: {{radius: 20}}, SphereCollider 2: {{radius: 20}}}}
  - {{name: stone, position: [0, -45], components: {{Body: {{useGravity: false}}, SphereCollider: {{radius: 20}}}}}}
  - name: CATCHER
    components: {{Body: {{isKinematic: true}}, SphereCollider: {{radius: 30}}, GameItemsCatch_Jumper: {{{}}}}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            itemY, jumper));
    return startLevel("flight").as<GameItemsCatch>();
}

TEST(ItemsCatch, TheRandomWindowSlidesDownTheRange) {
    // The draws from 1 to 3 fall in a window 0.5 wide, which starts at 2.5 for rate 0, at 1.75 for
    // 0.5 and at 1 for 1. The result is random, hence the twenty draws per rate.
    for (const auto& [rate, least] : {std::pair{0.0f, 2.5f}, {0.5f, 1.75f}, {1.0f, 1.0f}})
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_NEAR(GameItemsCatch::getRated(1, 3, rate), least + 0.25, 0.251);
}

TEST(ItemsCatch, EachLaunchedItemCountsOnceAndNothingElseDoes) {
    startCatch(0);
    const auto bar = Scene::findByName("PROGRESS")->get<ProgressBar>();
    runFor(2.4);
    EXPECT_EQ(bar->GetCount(), 0);
    ASSERT_TRUE(runUntil([&] { return bar->GetCount() > 0; }));
    // Long enough for the second collider to touch, which must not raise the count.
    runFor(1);
    EXPECT_EQ(bar->GetCount(), 1);
    EXPECT_TRUE(Scene::findByName("stone"));
    ASSERT_TRUE(runUntil([] { return ACCOUNT::GetStars("flight") == 3; }, 45));
    EXPECT_EQ(bar->GetCount(), 20);
}

TEST(ItemsCatch, EasesAfterLossesAndUntilTheFirstWin) {
    loseBefore("flight", 3);
    const auto game = startCatch(300);
    EXPECT_EQ(game->flyTimeMin, 2);
    EXPECT_EQ(game->delayMin, 2);
    EXPECT_EQ(gaugeText(), "4");
    ASSERT_TRUE(runUntil([] { return Game::failsInRow() == 4; }, 16));
    // Removed before the same scene starts again, so that the gauge read below is the new level's.
    game->Delete();

    // A first win takes the easing away: the shortest flight goes back from 2 seconds to 1 and the
    // lives from 4 to 3.
    ACCOUNT::AddResults("flight", 1);
    EXPECT_EQ(startCatch(300)->flyTimeMin, 1);
    EXPECT_EQ(gaugeText(), "3");
}

TEST(ItemsCatch, TheJumperKeepsToItsRangeFacesTheMiddleAndRestsAfterTheEnd) {
    const auto game = startCatch(300, "range: [-100, 0, 300, 0], flipOnX: true");
    const auto jumper = Scene::findByName("CATCHER")->get<GameItemsCatch_Jumper>();
    const auto step = [&](Key key) {
        Hand().key(key);
        // Longer than one jump, so the next key finds the catcher standing.
        runFor(1.1);
        return roundHalfEven(jumper->object().position().x);
    };
    // The range starts at x = -100 and is 300 wide, so he stops at 200.
    for (const int x : {100, 200, 200})
        EXPECT_EQ(step(Key::right), x);
    EXPECT_TRUE(jumper->flipped());
    for (const int x : {100, 0, -100, -100})
        EXPECT_EQ(step(Key::left), x);
    EXPECT_FALSE(jumper->flipped());
    game->GameFail();
    // After the end the key must leave him where he was.
    EXPECT_EQ(step(Key::right), -100);
}

} // namespace
