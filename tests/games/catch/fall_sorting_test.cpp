/*
 * Checks the lane sorting game by watching the height of its items: one below 484 is falling, and
 * one back at exactly 484 has finished. A test starts the level, waits in falling() for an item to
 * leave that height and then follows it with secondsToLand() or steers it with the keys.
 */
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

// The scene places the items at y = -16, while the tests expect them to rest 500 higher, at 484.
struct FallSorting : testing::Test {
    void start(std::string_view fields = "") {
        addResource(Resources::Kind::scene, "lanes",
                    fmt::format(R"(
components: {{GameFallSorting: {{ownLevel: {{id: lanes}}, itemsContainer: ITEMS, {}}}}}
children:
  - name: ITEMS
    children: [{{name: a-1, position: [-100, -16]}}, {{name: a-2, position: [0, -16]}}, {{name: a-3, position: [100, -16]}}]
  - {{template: bars/row}})",
                                fields));
        startLevel("lanes");
    }

    /// Waits for the next fall.
    static Ref<Object> falling() {
        // Stays null if runUntil gives up before an item falls; the callers use the result
        // unchecked, so they need a round still to come.
        Ref<Object> found;
        runUntil([&] {
            for (const Ref<Object>& item : Scene::findByName("ITEMS")->children())
                found = item->position().y < 484 ? item : found;
            return bool(found);
        });
        return found;
    }

    static float secondsToLand(Ref<Object> item) {
        // Time is taken from the item's own clock, and counts from the call rather than from the
        // start of the fall.
        const float start = item->now();
        runUntil([&] { return item->position().y == 484; });
        return item->now() - start;
    }
};

TEST_F(FallSorting, FallsGetFasterNeverStartAtHomeAndNeverRepeat) {
    // Nobody steers, so the rounds here end in mistakes, and the limit must be high enough to get
    // through all 16.
    start("failCountMax: 99");
    Ref<Object> last;
    for (int round = 0; round < 16; ++round) {
        const auto item = falling();
        const float lane = item->position().x;
        // The fall takes 5 seconds in round 0 and 4 in round 15.
        EXPECT_NEAR(secondsToLand(item), 5 - 2 * round / 30.0, 0.04);
        // After landing the item is back in its home lane, which must differ from the lane it fell
        // in.
        EXPECT_NE(lane, item->position().x);
        EXPECT_NE(std::exchange(last, item), item);
    }
}

TEST_F(FallSorting, KeysStopAtTheOuterLanes) {
    start();
    const auto item = falling();
    for (const auto& [key, x] : {std::pair{Key::left, -100}, {Key::right, 100}}) {
        // Two presses cross the whole width, so four also push against the outer lane.
        for (int press = 0; press < 4; ++press)
            Hand().key(key);
        EXPECT_EQ(item->position().x, x);
    }
}

TEST_F(FallSorting, TheFifthMistakeFailsEvenInTheLastRound) {
    // Five rounds make the fifth mistake coincide with the end of the game; it must count as a
    // failure, not as a finished game.
    start("countMax: 5");
    for (const int stars : {2, 1, 1, 1, 0}) {
        EXPECT_EQ(Game::failsInRow(), 0);
        secondsToLand(falling());
        EXPECT_EQ(Game::currGame->currStars(), stars);
    }
    Hand().awaitCard("MENU-FAIL");
}

} // namespace
