/*
 * Steers puzzle pieces over a table with the keys and checks where they start, when they settle
 * and how the level ends. pieceInPlay() finds a piece that is both active and enabled, so a change
 * in what it returns shows that the piece before has settled.
 */
#include "games/puzzle/placing_puzzle.h"

#include "core/account.h"
#include "engine/base/random.h"
#include "games/puzzle/puzzle_table.h"

namespace {

constexpr auto fields =
    "itemBg: back, moveAudio: effects/slide, rotateAudio: effects/flip, placeAudio: effects/right";
/// Cells of 300 by 225. Both pieces have their origin in the top row.
constexpr auto twoColumns = "columns: 2, rows: 2, pieces: [[1, 3], [2, 4]]";

Ref<Object> pieceInPlay() {
    for (const Ref<Object>& piece : Scene::findByName("PUZZLE")->children())
        if (piece->isActive() && piece->get<GamePuzzleTetris_Item>()->Enabled())
            return piece;
    return nullptr;
}

void steerHome(const Object& piece) {
    // Both origins belong in the top row, and piece-1 in the left column, so two presses are
    // enough from any of the four cells.
    Hand().key(Key::up);
    Hand().key(piece.name() == "piece-1" ? Key::left : Key::right);
}

TEST(PlacingPuzzle, APieceStartsOnTheGridButNeverInItsPlace) {
    for (int seed = 0; seed < 12; ++seed) {
        Random::seed(seed);
        const auto game = startPuzzle("GamePuzzleTetris", fields, twoColumns);
        runFor(0.3);
        // Cell centres lie 150 to either side and 112.5 up or down; abs() folds the four into one.
        EXPECT_THAT(glm::abs(pieceInPlay()->position()), isNear({150, 112.5, 0}));
        EXPECT_FALSE(pieceInPlay()->get<GamePuzzleTetris_Item>()->OnPlace()) << seed;
        game->Delete();
    }
}

TEST(PlacingPuzzle, OnlyAnUnturnedPieceThatStaysInPlaceSettlesAndOnlyOnce) {
    startPuzzle("GamePuzzleTetris", fields, twoColumns);
    runFor(0.3);
    const auto piece = pieceInPlay();
    steerHome(*piece);
    Hand().key(Key::enter);
    runFor(1);
    ASSERT_EQ(pieceInPlay(), piece);

    // With the turn made before, these three make four, which brings the piece round to where it
    // began.
    for (int turn = 0; turn < 3; ++turn)
        Hand().key(Key::enter);
    for (int press = 0; press < 4; ++press) { // Each starts a check of its own.
        runFor(0.08);
        Hand().key(Key::up);
    }
    // Four waits of 0.08 and this one make 0.67 seconds, by when the next piece must be in play
    // although the last press came only 0.35 ago.
    runFor(0.35);
    EXPECT_TRUE(pieceInPlay()) << "late checks have put off the next piece";
    runFor(2);
    EXPECT_EQ(piece->child(0)->position().z, 0);
    EXPECT_EQ(ACCOUNT::GetStars("table"), 0);
    steerHome(*pieceInPlay());
    runFor(1);
    EXPECT_EQ(ACCOUNT::GetStars("table"), 1);
}

TEST(PlacingPuzzle, LooseCellsAreWrappedAndTheOkButtonEndsTheLevel) {
    startPuzzle("GamePuzzleTetris", fmt::format("{}, itemClear: false, itemsContainer: LOOSE", fields), "",
                "{template: controls/ok}, {name: LOOSE, children: [{name: a, children: [{name: b, position: "
                "[90, 90]}]}]}");
    runFor(0.3);
    // b began inside a, yet the wrapper counts two children of its own.
    EXPECT_EQ(Scene::findByName("a-root")->childCount(), 2);
    EXPECT_FALSE(Scene::findByName("button-ok"));
    Hand().key(Key::left);
    Hand().key(Key::down);
    runFor(1);
    EXPECT_FALSE(Scene::findByName("LOOSE"));
    EXPECT_EQ(ACCOUNT::GetStars("table"), 0);
    Hand().tap("button-ok");
    EXPECT_EQ(ACCOUNT::GetStars("table"), 1);
}

} // namespace
