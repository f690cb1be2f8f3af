/*
 * Drags two spots around a book and checks when the pair counts as found, and when the book's clip
 * plays as a hint. startSearch builds the level and returns that clip, which does not play on
 * start, so isPlaying tells that a hint has come. Spots stay where they are dropped, so a later
 * drag has to begin where the last one ended.
 */
#include "engine/animation/clip_player.h"
#include "games/bare_level.h"

namespace {

/// One book at the origin, and a spot on either side. The result plays the book's hint.
Ref<ClipPlayer> startSearch(std::string_view fields = "") {
    startBareLevel("GameSpotSearch", fields, R"(
  - {name: cloud-task, children: [{name: txt-task, text: ""}]}
  - name: SPOTS
    children:
      - {name: left, sprite: props/apple, position: [-300, 0, -1], components: {ObjectDrag: {backForceOn: false}}}
      - {name: right, sprite: props/apple, position: [300, 0, -2], components: {ObjectDrag: {backForceOn: false}}}
  - name: BOOKS
    children:
      - name: book
        components:
          ObjectInfo: {txt_rus: сказка, txt_eng: сказка}
          ClipPlayer: {clip: places/bob, playOnStart: false})");
    return Scene::findByName("book")->get<ClipPlayer>();
}

TEST(SpotSearch, TheSpotsMustBeWithin50OfEachOtherAndTheirMiddleWithin100OfTheBook) {
    startSearch();
    EXPECT_EQ(textOf(Game::currGame->object(), "txt-task"), "сказка");
    // With the left spot at 80, the right one is tried at 25 (55 apart), at 125 (45 apart, but the
    // middle at 102.5) and at 115 (35 apart, the middle at 97.5), which wins.
    dragThrough({{-300, 0}, {80, 0}});
    dragThrough({{300, 0}, {25, 0}});
    EXPECT_EQ(countOfBar(), 0) << "55 apart";
    dragThrough({{25, 0}, {125, 0}});
    EXPECT_EQ(countOfBar(), 0) << "102 away";
    dragThrough({{125, 0}, {115, 0}});
    EXPECT_EQ(starsOfBareLevel(), 1);
}

TEST(SpotSearch, ASpotIsNotPickedUpByAnotherThatCrossesIt) {
    startSearch();
    // The left spot passes over the right one and then leaves downwards. Had it picked the other
    // up, that one would have gone along.
    dragThrough({{-300, 0}, {300, 0}, {300, -200}});
    EXPECT_THAT(Scene::findByName("right")->position(), isNear({300, 0, -2}));
}

TEST(SpotSearch, GivesNoHintByDefault) {
    const auto hint = startSearch();
    EXPECT_FALSE(runUntil([&] { return hint->isPlaying(); }, 30));
}

TEST(SpotSearch, TheHintComesAfterTheWait) {
    const auto hint = startSearch("waitTime: 5");
    // The two waits of 4 and 1.1 seconds enclose the waitTime of 5.
    runFor(4);
    EXPECT_FALSE(hint->isPlaying());
    runFor(1.1);
    EXPECT_TRUE(hint->isPlaying());
}

TEST(SpotSearch, NoHintComesAfterTheWin) {
    const auto hint = startSearch("waitTime: 1.8");
    dragThrough({{-300, 0}, {0, 0}});
    dragThrough({{300, 0}, {0, 0}});
    ASSERT_EQ(starsOfBareLevel(), 1);
    // Three seconds outlast the waitTime of 1.8, so a hint still pending after the win would show.
    EXPECT_FALSE(runUntil([&] { return hint->isPlaying(); }, 3));
}

} // namespace
