/*
 * Walks a figure along two toys by keys and checks which key presses take the wanted one, tagged
 * ITEM. The tests place the walker relative to that toy, press down, and read the taken toys and
 * the round's clock from the progress bars. A take needs the walker nearer than 100 units.
 */
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

/// One block of two toys, 500 apart, and the controller at its defaults. Returns the walker.
Ref<Object> startShelf() {
    addResource(Resources::Kind::scene, "shelf", R"(
components: {GameToySorting: {ownLevel: {id: shelf}}}
children:
  - name: ITEMS
    children: [{children: [{tag: ITEM, sprite: toys/ball}, {sprite: toys/bear, position: [500, 0]}]}]
  - {name: WALKER, components: {ObjectAnimationPlayer: {clips: [cast/idle, cast/walk, cast/jump]}}}
  - {template: bars/progress}
  - {template: bars/hearts}
  - {template: bars/timer})");
    startLevel("shelf");
    return Scene::findByName("WALKER");
}

Ref<ProgressBar> bar(const char* name) {
    return Scene::findByName(name)->get<ProgressBar>();
}

TEST(ToyShelf, RoundsShrinkFromElevenSecondsToFourAndADoublePressTakesOneToy) {
    const auto walker = startShelf();
    std::vector<int> roundSeconds;
    for (int toy = 1; toy <= 10; ++toy) {
        // Read before the take, since the next round sets a new maximum.
        roundSeconds.push_back(bar("PROGRESS-TIME")->maxCount);
        EXPECT_EQ(Scene::findByTag("ITEM")->position().y, 0) << "back on the shelf";
        walker->setX(Scene::findByTag("ITEM")->position().x + 99);
        Hand().key(Key::down);
        // The second press comes during the take and must not count, or the bar would be ahead of
        // `toy`.
        Hand().key(Key::down);
        runFor(1);
        EXPECT_EQ(bar("PROGRESS")->GetCount(), toy);
    }
    // An even fall from 11 to 4 over nine steps, rounded: the fourth round has 11 - 7 * 3 / 9 =
    // 8.67, shown as 9.
    EXPECT_THAT(roundSeconds, testing::ElementsAre(11, 10, 9, 9, 8, 7, 6, 6, 5, 4));
    EXPECT_EQ(fullStars(Game::currGame->object().find("INTERFACE")), 3);
    Hand().awaitCard("MENU-WIN");
}

TEST(ToyShelf, ABadTakeIsNoMistakeAndTheClockWaitsForATake) {
    const auto walker = startShelf();
    walker->setX(Scene::findByTag("ITEM")->position().x + 100);
    Hand().key(Key::down);
    runUntil([] { return bar("PROGRESS-TIME")->GetCount() < 0.2f; }, 12);
    EXPECT_EQ(bar("PROGRESS")->GetCount(), 0);

    // The toy is taken with less than 0.2 seconds left. The second that follows would cost a star
    // if the clock ran on during the take.
    walker->moveBy({-100, 0, 0});
    Hand().key(Key::down);
    runFor(1);
    EXPECT_EQ(bar("PROGRESS")->GetCount(), 1);
    EXPECT_EQ(Game::currGame->currStars(), 3);
    // The second round lasts 10 seconds, so this time the clock runs out.
    runFor(10.3);
    EXPECT_EQ(Game::currGame->currStars(), 2);
}

TEST(ToyShelf, TheWalkerCoversFiveHundredUnitsInHalfASecondAndStopsAtTheLastToy) {
    const auto walker = startShelf();
    Hand().key(Key::right);
    runFor(0.4);
    Hand().key(Key::left);
    // At 0.4 seconds the walker is still under way, so the left key is dropped instead of turning
    // it round.
    runFor(0.15);
    EXPECT_EQ(walker->position().x, 500) << "the second key came during the walk";
    Hand().key(Key::right);
    runFor(0.6);
    EXPECT_EQ(walker->position().x, 500);
}

} // namespace
