/*
 * Plays the swapping and the sliding puzzle through drags on a picture of 600 by 450, and checks
 * the grid behind the sliding one directly. The usual path is to start a level, dismiss the hint
 * with a touch, set a known arrangement and drag pieces by their scene positions. Results are read
 * from the order of the pieces, from their positions after the glide and from the stored stars.
 */
#include "games/puzzle/sliding_puzzle.h"
#include "games/puzzle/swap_puzzle.h"

#include "core/account.h"
#include "engine/base/random.h"
#include "games/puzzle/puzzle_table.h"
#include "support/full_disk.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr auto buttons = "{name: finish, sprite: interface/button-yes, position: [420, 0]}, "
                         "{name: remix, template: controls/button}";
constexpr auto withButtons = "buttonFinishName: finish, remixButtonName: remix, resultPictureName: PICTURE";

// The touch lands below the picture, whose lower edge is at -225, so it ends the hint without
// moving a piece.
void dismissHint() {
    Hand().tap({0, -350});
    runFrames(2);
}

// Entry i of `places` is the cell of tile i + 1, and their count sets the columns. {1, 2, 0} puts
// tile-1 in the middle, tile-2 on the right and tile-3 on the left.
Ref<GamePuzzle> startSwapping(std::string_view fields, const std::vector<int>& places) {
    const auto puzzle =
        startPuzzle("GamePuzzle", fields, fmt::format("columns: {}, rows: 1", places.size()), buttons);
    dismissHint();
    puzzle.as<GamePuzzle>()->remixItems(places);
    return puzzle.as<GamePuzzle>();
}

TEST(SwapPuzzle, TheHintBorrowsTheFirstPieceUntilATouch) {
    const auto puzzle = startPuzzle("GamePuzzle", "", "columns: 3, rows: 1").as<GamePuzzle>();
    // Cells 0, 1 and 2 of three columns have their centres at -200, 0 and 200.
    const float x = 200.0f * (puzzle->getSordIndexes()[0] - 1);
    runFor(1.2);
    EXPECT_LT(tile(1)->position().x, x - 50);
    dismissHint();
    EXPECT_FALSE(Scene::findByName("HELP-PUZZLE"));
    EXPECT_THAT(tile(1)->position(), isNear({x, 0, 0}));
    // The piece has to return to its old parent as well as to its cell.
    EXPECT_EQ(tile(1)->parent()->name(), "PUZZLE");
}

TEST(SwapPuzzle, SwapsWithinHalfAPieceStoresTheOrderAndWinsAtOnce) {
    startSwapping("", {1, 2, 0});
    // Half a piece is 100 units: 95 leaves the order alone, while 105 to the left swaps tile-1
    // with tile-3.
    dragBy({0, 0}, {95, 0});
    runFor(0.4);
    EXPECT_THAT(ACCOUNT::GetPuzzle(), ElementsAre(1, 2, 0));
    dragBy({0, 0}, {-105, 0});
    runFor(0.4);
    EXPECT_THAT(ACCOUNT::GetPuzzle(), ElementsAre(0, 2, 1));
    EXPECT_THAT(tile(1)->position(), isNear({-200, 0, 0}));
    EXPECT_EQ(ACCOUNT::GetStars("table"), 0);
    // Tile-3 is in the middle now, and moving it right solves the row. The star is checked without
    // waiting for the glide, as it must be stored at the release.
    dragBy({0, 0}, {200, 0});
    EXPECT_EQ(ACCOUNT::GetStars("table"), 1);
}

TEST(SwapPuzzle, CanBePlayedWhenTheArrangementCannotBeSaved) {
    // Has to live until the end of the test, as the arrangement is stored during play.
    const FullDisk fullDisk;
    const auto puzzle = startLevel("scene-2A").as<GamePuzzle>();
    dismissHint();
    puzzle->remixItems({1, 0, 2, 3, 4, 5, 6, 7, 8});
    // Tiles 1 and 2 have changed places, so one step to the left solves the picture.
    dragBy(tile(1)->position(), {-200, 0});
    EXPECT_TRUE(puzzle->isFinish());
}

TEST(SwapPuzzle, AShuffleIsNeverSolvedAndSurvivesAGlide) {
    const auto puzzle = startSwapping(withButtons, {1, 2, 0});
    // Too short for a swap, so tile-1 is still gliding home when the shuffles begin.
    dragBy({0, 0}, {50, 120});
    runFrames(2);
    for (int shuffle = 0; shuffle < 40; ++shuffle) {
        puzzle->remixItems();
        ASSERT_FALSE(puzzle->isFinish());
    }
    runFor(0.5);
    // The shuffle is random, so what counts is that the three cells are filled once each. A glide
    // left running would have pulled tile-1 off its new cell.
    EXPECT_THAT((std::vector{tile(1)->position(), tile(2)->position(), tile(3)->position()}),
                UnorderedElementsAre(isNear({-200, 0, 0}), isNear({0, 0, 0}), isNear({200, 0, 0})));
}

TEST(SwapPuzzle, TheFinishButtonWaitsThroughAReshuffleAndGivesAStarWithoutAClock) {
    const auto puzzle = startSwapping(withButtons, {1, 0});
    // Two columns are 300 wide with centres at -150 and 150, so this brings tile-1 home and solves
    // the puzzle.
    dragBy({150, 0}, {-300, 0});
    runFor(1.1);
    EXPECT_EQ(ObjBase::GetAlpha(Scene::findByName("PICTURE")), 1);
    EXPECT_EQ(ObjBase::GetAlpha(tile(1)), 0);

    Hand().tap("remix");
    runFor(1.1);
    EXPECT_FALSE(puzzle->isFinish());
    EXPECT_EQ(ObjBase::GetAlpha(tile(1)), 1);
    EXPECT_EQ(ACCOUNT::GetStars("table"), 1) << "kept once it was solved";
    runFor(2);
    EXPECT_FALSE(Scene::findByName("MENU-WIN"));
    Hand().tap("finish");
    EXPECT_EQ(fullStars(Hand().awaitCard("MENU-WIN")), 1);
}

TEST(SwapPuzzle, TheStarsAreThoseOfTheMomentOfSolving) {
    const auto puzzle = startLevel("scene-2A").as<GamePuzzle>();
    dismissHint();
    puzzle->remixItems({1, 0, 2, 3, 4, 5, 6, 7, 8});
    dragBy(tile(1)->position(), {-200, 0});
    // The wait before the finish button must not cost stars.
    runFor(200);
    Hand().tap("button-finish");
    EXPECT_EQ(ACCOUNT::GetStars("scene-2A"), 3);
}

/// "1" and so on, row by row, 100 apart in x and 80 in y.
std::vector<Ref<Object>> gridOf(int count, int columns) {
    std::vector<Ref<Object>> objects;
    // With three columns, i = 4 gives column 1 and row 1, so "5" stands at (100, -80).
    for (int i = 0; i < count; ++i)
        objects.emplace_back(Object::create(std::to_string(i + 1)))
            ->setPosition({i % columns * 100, i / columns * -80, 0});
    return objects;
}

TEST(PieceMatrix, KnowsItsCellsAndHowFarEachPieceMaySlide) {
    const auto objects = gridOf(5, 3);
    MatrixObjs board(objects);
    EXPECT_EQ(board.ToString(), "matrix[\n1, 2, 3\n4, 5, null\n]");
    // The empty cell is (2, 1). "3" lies above it and may go down by 80, "5" lies to its left and
    // may go right by 100, and "1" does not touch it.
    EXPECT_EQ(board.GetFreeDir(objects[2]), Vec2(0, -80));
    EXPECT_EQ(board.GetFreeDir(objects[4]), Vec2(100, 0));
    EXPECT_EQ(board.GetFreeDir(objects[0]), Vec2(0));
    EXPECT_EQ(board.GetPos(nullptr), Vec2(2, 1));
    // Four cells have no room for the fifth object, and (-1, -1) stands for not found.
    EXPECT_EQ(MatrixObjs(2, 2, objects).GetPos(objects[4]), Vec2(-1, -1));

    board.SwitchObjects(0, 0, 1, 1);
    EXPECT_EQ(board.GetPos(objects[0]), Vec2(1, 1));
    EXPECT_THAT(objects[0]->position(), isNear({100, -80, 0}));
    // Emptying the cell above leaves "1" at (1, 1) with two free neighbours, above and to the
    // right.
    board.SetObject(1, 0, nullptr);
    EXPECT_EQ(board.GetFreeDir(1, 1), Vec2(0, 80)) << "up comes before right";
}

TEST(PieceMatrix, AShuffleKeepsGridAndSceneInStep) {
    const auto objects = gridOf(15, 4);
    MatrixObjs board(objects);
    const std::string solved = board.ToString();
    board.Remix();
    EXPECT_NE(board.ToString(), solved);
    // A cell gives the position directly: column 3, row 2 is (300, -160).
    for (const Ref<Object>& object : objects)
        EXPECT_THAT(object->position(), isNear({board.GetPos(object) * Vec2(100, -80), 0}));
}

TEST(SlidingPuzzle, EvenTheSmallestBoardStartsUnsolved) {
    // So few pieces make a solved outcome of a shuffle likely, hence several seeds.
    for (int seed = 0; seed < 8; ++seed) {
        Random::seed(seed);
        const auto puzzle = startPuzzle("GamePyatnashki", "", "columns: 2, rows: 2").as<GamePyatnashki>();
        EXPECT_FALSE(puzzle->isFinish()) << seed;
        EXPECT_FALSE(tile(4));
        puzzle->Delete();
    }
}

TEST(SlidingPuzzle, ThePieceOfTheHintSlidesOnceItIsPastHalfway) {
    startPuzzle("GamePyatnashki", "", "columns: 3, rows: 3");
    dismissHint();
    const Vec3 from = tile(1)->position();
    // Cells are 200 wide. A pull of 97 falls back and one of 103 slides the whole cell, so both
    // drags can begin at the same place.
    for (const auto& [pull, slide] : {std::pair{-97, 0}, {-103, -200}}) {
        dragBy(from, {pull, 0});
        runFor(0.4);
        EXPECT_THAT(tile(1)->position(), isNear(from + Vec3(slide, 0, 0)));
    }
}

TEST(SlidingPuzzle, OfTwoFingersOnlyOneMovesAPiece) {
    const auto puzzle = startPuzzle("GamePyatnashki", "", "columns: 2, rows: 2").as<GamePyatnashki>();
    dismissHint();
    // The gap lies to the left of tile-1. Flipping the sign of y gives the other cell next to the
    // gap, above or below it, so both pressed pieces are able to slide.
    const Vec2 beside = tile(1)->position(), gap = beside - Vec2(300, 0), across = gap * Vec2(1, -1);
    const auto before = puzzle->getSordIndexes();
    Hand hand;
    hand.press(beside, 0);
    hand.press(across, 1);
    runFrames(2);
    hand.move(beside + (gap - beside) + (gap - across), 0); // Far enough for either piece.
    runFrames(2);
    hand.lift(0);
    hand.lift(1);
    runFor(0.5);
    // Tile-1 has gone one cell to the left and the others have stayed. There are three entries
    // because the gap has no tile.
    EXPECT_THAT(puzzle->getSordIndexes(), ElementsAre(before[0] - 1, before[1], before[2]));

    dragBy(gap, beside - gap);
    runFor(0.4);
    EXPECT_EQ(puzzle->getSordIndexes(), before);
}

} // namespace
