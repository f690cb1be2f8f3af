/*
 * Times how long a walker needs to fetch tapped things, and checks a change of target and play
 * without a walker. Things are timed from where the last one left the walker, so the order of the
 * calls fixes the distances.
 */
#include "games/puzzle/hidden_objects_walk.h"

#include "games/bare_level.h"

namespace {

/// The walker stands on the first thing.
Ref<GameHiddenObjects> startWalk(std::string_view fields = "") {
    return startBareLevel("GameHiddenObjects", fields, R"(
  - {name: WALKER}
  - {name: PROGRESS, children: [{name: dot-2, sprite: props/pear}, {name: dot-3}, {name: dot-1}]}
  - name: ITEMS
    children:
      - {name: thing-1, sprite: props/apple}
      - {name: thing-2, sprite: props/pear, position: [-300, 0]}
      - name: thing-3
        sprite: props/cone
        position: [-300, -200]
        components:
          BoxCollider: {centre: [20, 0, 0]}
          GameHiddenObjects_Item: {takeAnimationClip: cast/reach})")
        .as<GameHiddenObjects>();
}

float secondsToTake(const GameHiddenObjects& game, const char* thing) {
    // Read before the tap, so that a thing taken at once still shows as a drop in the count.
    const int before = game.getItemsCount();
    Hand().tap(thing);
    const float start = game.now();
    EXPECT_TRUE(runUntil([&] { return game.getItemsCount() < before; }));
    return game.now() - start;
}

TEST(HiddenObjectsWalk, WalksAt150AcrossAnd100DownAndNotAtAllToAThingUnderfoot) {
    const auto game = startWalk();
    const auto walker = Scene::findByName("WALKER");
    EXPECT_NEAR(secondsToTake(*game, "thing-1"), 0, 0.05);
    // From thing-1 at the origin it is 300 across, so 300 / 150 = 2 seconds. Then thing-3 lies 200
    // further down, so 200 / 100 = 2.
    EXPECT_NEAR(secondsToTake(*game, "thing-2"), 2, 0.05);
    EXPECT_LT(walker->localScale().z, 0);
    EXPECT_NEAR(secondsToTake(*game, "thing-3"), 2, 0.05);
    EXPECT_GT(walker->localScale().z, 0) << "it turns to the middle of the collider";
    EXPECT_EQ(starsOfBareLevel(), 0);
    runFor(0.6);
    EXPECT_EQ(starsOfBareLevel(), 1);
}

TEST(HiddenObjectsWalk, ATapOnTheWayLeavesTheEarlierThingInPlace) {
    const auto game = startWalk();
    Hand().tap("thing-2");
    Hand().tap("thing-3");
    runFor(5);
    EXPECT_TRUE(game->getItem(Scene::findByName("thing-2")->id()));
    EXPECT_FALSE(game->getItem(Scene::findByName("thing-3")->id()));
}

TEST(HiddenObjectsWalk, WithoutAWalkerAThingFliesUpAtOnceAndItsDotFades) {
    const auto game = startWalk("walkerName: nobody");
    EXPECT_NEAR(secondsToTake(*game, "thing-2"), 0, 0.05);
    runFor(0.55);
    EXPECT_THAT(Scene::findByName("thing-2")->position(), isNear({-300, 384, 0}));
    // The second dot in the list is dot-3, so pairing by place in the list would fade the wrong
    // one.
    EXPECT_EQ(ObjBase::GetAlpha(Scene::findByName("dot-2")), 0);
}

} // namespace
