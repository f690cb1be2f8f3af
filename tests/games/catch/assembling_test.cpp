/*
 * Plays GameAssemble in a bare level, dragging three pieces from their slots to the places that
 * show the same pictures. The tests measure how near a drop must be, what mistakes cost and what
 * becomes of a drag that is cut short. Most of them switch the shuffling off, so that a piece
 * starts in the slot of its own number.
 */
#include "games/bare_level.h"

namespace {

// The text goes into the scene as an argument of fmt::format, so its braces are not doubled.
constexpr const char* threePieces = R"(
  - name: ASSEMBLED
    children:
      - {name: place-1, position: [-300, 100], children: [{name: shown-apple, sprite: props/apple}]}
      - {name: place-2, position: [0, 100], children: [{sprite: props/pear}]}
      - {name: place-3, position: [300, 100], children: [{sprite: props/cone}]}
  - name: ITEMS
    children:
      - {name: slot-3, position: [300, -200], children: [{name: cone, sprite: props/cone}]}
      - {name: slot-1, position: [-300, -200], children: [{name: apple, sprite: props/apple}]}
      - {name: slot-2, position: [0, -200], children: [{name: pear, sprite: props/pear}]})";

void drop(const char* piece, Vec2 point) {
    // The position is read at the time of the drop, so this also works after a shuffle or a
    // refused drop.
    dragThrough({Vec2(Scene::findByName(piece)->position()), point});
    runFor(0.4);
}

TEST(Assembling, AShuffledPieceFitsOnlyWithin50OfItsOwnPlace) {
    startBareLevel("GameAssemble", "", threePieces);
    EXPECT_EQ(Scene::findByName("apple")->parent()->name(), "slot-2");
    EXPECT_THAT(Scene::findByName("pear")->position(), isNear({-300, -200, 0}));
    EXPECT_EQ(Scene::findByName("cone")->parent()->name(), "slot-3");

    // The apple's place is at y 100, so 48 is 52 away and refused, while 51 is 49 away and fits.
    drop("apple", {-300, 48});
    EXPECT_FALSE(Scene::findByName("shown-apple"));
    drop("apple", {-300, 51});
    EXPECT_TRUE(Scene::findByName("shown-apple"));
    drop("pear", {0, 100});
    drop("cone", {300, 100});
    EXPECT_EQ(starsOfBareLevel(), 2) << "kept at once";
    // Together with the wait inside drop, the card has to come between about 1.85 and 2.15 seconds
    // after the last lift.
    runFor(1.4);
    EXPECT_FALSE(Scene::findByName("MENU-WIN")) << "the card waits for the praise";
    runFor(0.3);
    EXPECT_TRUE(Scene::findByName("MENU-WIN"));
}

TEST(Assembling, LosesAStarAtOneAndTwoMistakesAndTakesNoDropAfterTheFifth) {
    const auto game =
        startBareLevel("GameAssemble", "remixItems: false, onNoAudios: [effects/fail]", threePieces);
    for (const int stars : {2, 1, 1, 1, 0}) {
        drop("apple", {0, 100});
        EXPECT_EQ(game->currStars(), stars);
    }
    // This would be the right place, but the fifth mistake has already ended the play.
    drop("apple", {-300, 100});
    EXPECT_EQ(Game::failsInRow(), 0) << "the sound of the mistake still plays";
    EXPECT_EQ(countOfBar(), 0);
    EXPECT_TRUE(runUntil([] { return Game::failsInRow() == 1; }));
}

TEST(Assembling, APieceThatIsLetGoWithinTheSlotRadiusIsNoMistake) {
    const auto game = startBareLevel("GameAssemble", "remixItems: false, slotRadius: 80", threePieces);
    drop("apple", {-300, -200});
    // The slot is at y -200: -125 is 75 away, within the radius of 80, and -115 below is 85 away.
    drop("apple", {-300, -125});
    EXPECT_EQ(game->currStars(), 3);
    drop("apple", {-300, -115});
    EXPECT_EQ(game->currStars(), 2);
}

TEST(Assembling, AFingerThatBrushesAPieceLeavesAllOfThemInPlay) {
    const auto game = startBareLevel("GameAssemble", "remixItems: false", threePieces);
    Hand hand;
    hand.press({-300, -200});
    hand.frame();
    hand.move({-300, -50});
    hand.wait(0.1f);
    hand.lift();
    hand.wait(0.1f);

    drop("pear", {0, 100});
    drop("apple", {-300, 100});
    EXPECT_EQ(countOfBar(), 2);
    EXPECT_EQ(game->currStars(), 3);
}

TEST(Assembling, ALevelThatIsLeftDuringADragTakesTheCopyWithIt) {
    const auto game = startBareLevel("GameAssemble", "remixItems: false", threePieces);
    Hand().press({-300, -200});
    runFor(0.1);
    const auto copy = Scene::findByName("apple");
    ASSERT_TRUE(copy);
    game->Delete();
    // The Ref itself turns false when its object is gone, so no second search is needed.
    EXPECT_FALSE(copy);
}

} // namespace
