/*
 * Plays a memory game in which cards are shown, covered again and must then be turned over by
 * taps, in rounds of up to three. awaitTurn() normally comes before turnOver(), since it waits
 * until the cards have been shown and covered. The tests then measure pauses and repeats by
 * counting the cards that lie face up.
 */
#include "games/puzzle/memory_puzzle.h"

#include "core/account.h"
#include "games/puzzle/puzzle_table.h"

namespace {

using Cards = std::vector<Ref<Object>>;

Ref<Game> startMemory(int columns) {
    return startPuzzle("GamePuzzleFind", "puzzleBorder: border, puzzleBack: back",
                       fmt::format("columns: {}, rows: 1", columns));
}

Cards cards(bool inRound) {
    Cards found = Scene::findByName("PUZZLE")->children();
    std::erase_if(found, [&](const auto& card) {
        return card->template get<GamePuzzleFind_Item>()->IsActive() != inRound;
    });
    return found;
}

int faceUpCount() {
    const Cards all = Scene::findByName("PUZZLE")->children();
    return std::ranges::count_if(all,
                                 [](const Ref<Object>& card) { return !card->find("back")->isActive(); });
}

void awaitTurn() {
    // Waits for a face to show first, because no card is face up before the showing either.
    ASSERT_TRUE(runUntil([] { return faceUpCount() > 0; }));
    ASSERT_TRUE(runUntil([] { return faceUpCount() == 0; }));
    runFor(0.15);
}

void turnOver(const Cards& chosen) {
    for (const Ref<Object>& card : chosen) {
        Hand().tap(card);
        runFor(0.25);
    }
}

TEST(MemoryPuzzle, ShowsThreeForASecondAndTheRestInASmallerLastRound) {
    startMemory(5);
    awaitTurn();
    turnOver(cards(true));
    // Counted from here, the second round's cards come up between 1.8 and 2.2 seconds and go down
    // between 3.1 and 3.5, so they show for about one second.
    runFor(1.8);
    EXPECT_EQ(cards(true).size(), 3u);
    runFor(0.4);
    EXPECT_EQ(faceUpCount(), 2);
    runFor(0.9);
    EXPECT_EQ(faceUpCount(), 2);
    runFor(0.4);
    EXPECT_EQ(faceUpCount(), 0);
    turnOver(cards(true));
    EXPECT_EQ(ACCOUNT::GetStars("table"), 3);
}

TEST(MemoryPuzzle, AMistakeRepeatsTheWholeRoundAndTheThirdLoses) {
    const auto game = startMemory(6);
    for (const int stars : {2, 1, 0}) {
        awaitTurn();
        const Cards round = cards(true);
        turnOver({round[0], round[1], cards(false)[0]});
        EXPECT_EQ(game->currStars(), stars);
        runFor(0.3);
        EXPECT_EQ(faceUpCount(), stars > 0 ? 0 : 2);
    }
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST(MemoryPuzzle, ATapJustBeforeTheRepeatDoesNotLockTheGame) {
    for (const bool inRound : {true, false}) {
        const auto game = startMemory(6);
        awaitTurn();
        turnOver({cards(false)[0]});
        runFor(0.8);
        // Right or wrong, this tap costs no star: the one that is missing at the end was lost by
        // the mistake before.
        Hand().tap(cards(inRound)[1]);
        runFor(2);
        turnOver(cards(true));
        runFor(2.1);
        ASSERT_TRUE(cards(false).empty()) << "the second round has not come";
        awaitTurn();
        turnOver(cards(true));
        EXPECT_FALSE(game->isPlaying());
        EXPECT_EQ(game->currStars(), 2);
        game->Delete();
    }
}

TEST(MemoryPuzzle, AMistakeBetweenRoundsCountsAndTheNextRoundStillComes) {
    startMemory(6);
    awaitTurn();
    turnOver(cards(true));
    runFor(1.2);
    turnOver({cards(false)[0]});
    // 1.2 + 0.25 + 2.1 makes 3.55 seconds since the first round was solved, by when the second has
    // been shown and covered as usual.
    runFor(2.1);
    turnOver(cards(true));
    EXPECT_EQ(ACCOUNT::GetStars("table"), 2);
}

} // namespace
