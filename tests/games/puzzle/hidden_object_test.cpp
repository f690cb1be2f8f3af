/*
 * Plays a picture with three traps and two things to find, and checks the hint for an idle player
 * and how finds and traps are counted. The traps stand first among the items, so a hint that took
 * the first child would point at one of them.
 */
#include "games/bare_level.h"

namespace {

constexpr const char* picture = R"(
  - {name: pointer, position: [0, 0, -50]}
  - name: ITEMS
    children:
      - {name: trap-1, tag: OBSTACLE, sprite: props/burr, position: [-300, 0]}
      - {name: trap-2, tag: OBSTACLE, sprite: props/burr, position: [-200, 0]}
      - {name: trap-3, tag: OBSTACLE, sprite: props/burr, position: [-100, 0]}
      - {name: apple, sprite: props/apple, position: [100, -100]}
      - {name: pear, sprite: props/pear, position: [300, -100]})";

TEST(HiddenObject, PointsPastTheTrapsAfterFifteenSecondsWithoutAFind) {
    const auto pointer =
        startBareLevel("GameHiddenObject", "helpPointer: pointer", picture)->object().find("pointer");
    for (const float x : {100, 300}) {
        // 14 seconds fall short of the wait of 15, and 1.2 more go past it. The tap on the find
        // starts the wait anew for the second thing.
        runFor(14);
        EXPECT_FALSE(pointer->isActive());
        runFor(1.2);
        ASSERT_TRUE(pointer->isActive());
        EXPECT_THAT(pointer->position(), isNear({x, -100, -50}));
        Hand().tap(pointer->position());
    }
    EXPECT_TRUE(runUntil([] { return starsOfBareLevel() == 1; }, 0.1));
}

TEST(HiddenObject, WithoutAPointerTheHintPulsesUntilSomethingIsFound) {
    startBareLevel("GameHiddenObject", "", picture);
    const auto apple = Scene::findByName("apple");
    EXPECT_TRUE(runUntil([&] { return apple->localScale().x > 1.39f; }, 16));
    Hand().tap("pear");
    runFor(0.6);
    EXPECT_EQ(apple->localScale().x, 1);
    EXPECT_THAT(Scene::findByName("pear")->position(), isNear({300, 200, 0}));
}

TEST(HiddenObject, TheThirdTrapLosesAndNothingCountsAfterIt) {
    startBareLevel("GameHiddenObject", "", picture);
    // The repeated tap on trap-1 costs nothing; otherwise the level would be lost before trap-3.
    for (const char* name : {"trap-1", "trap-1", "trap-2"})
        Hand().tap(name);
    EXPECT_EQ(countOfBar("PROGRESS-FAIL"), 1);
    EXPECT_EQ(Game::failsInRow(), 0);
    Hand().tap("trap-3");
    Hand().tap("apple");
    EXPECT_EQ(Game::failsInRow(), 1);
    EXPECT_EQ(countOfBar(), 0);
}

} // namespace
