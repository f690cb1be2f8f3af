/*
 * Plays GameCollectionQueue, which asks for a kind of thing by name and takes any thing of that
 * kind dropped near a picture. The scene is built in a loop, and the tests read the question from
 * INFORMER and drag things from ITEMS.
 */
#include "games/bare_level.h"

namespace {

/// Things of the kinds a, a, b and c lie in a row, each nearer than the last. Their pictures wait above.
void startQueue(std::string_view fields = "") {
    std::string things, pictures;
    int x = -300;
    for (const char* name : {"a1", "a2", "b", "c"}) {
        // The kind is the first letter of the name, so a1 and a2 are both "a". z falls from 3 to
        // -3 along the row.
        things += fmt::format("{{name: {0}, sprite: props/apple, position: [{2}, -200, {3}], "
                              "components: {{ObjectInfo: {{type: {1}, txt_rus: {1}, txt_eng: {1}}}}}}},",
                              name, name[0], x, -x / 100);
        pictures += fmt::format("{{name: {}, position: [{}, 100]}},", name, x);
        x += 200;
    }
    const std::string children = fmt::format(R"(
  - {{name: INFORMER, text: ""}}
  - {{name: ITEMS, children: [{}]}}
  - {{name: TARGETS, children: [{}]}})",
                                             things, pictures);
    startBareLevel("GameCollectionQueue", fields, children);
    runFrames(2); // Until the first announcement.
}

std::string asked() {
    return textOf(Game::currGame->object(), "INFORMER");
}

void bring(const char* name, Vec2 point) {
    // The search starts at ITEMS because the pictures under TARGETS have the same names.
    dragThrough({Vec2(Scene::findByName("ITEMS")->find(name)->position()), point});
    runFor(0.35);
}

TEST(CollectionQueue, AsksForEachKindBeforeARepeatAndTakesAnyThingOfThatKind) {
    startQueue();
    for (const char* name : {"a2", "b", "c", "a1"}) {
        EXPECT_EQ(asked(), std::string(1, name[0]));
        // The drop point is a1's picture each time: a right thing is taken at any picture, and the
        // one of its own name is shown.
        bring(name, {-300, 100});
        EXPECT_TRUE(Scene::findByName("TARGETS")->find(name)->isActive());
    }
    EXPECT_EQ(starsOfBareLevel(), 1);
}

TEST(CollectionQueue, ADropNeedsTheRightKindWithin100OfAPictureAndTheNextNameWaitsForItsSound) {
    startQueue("random: false, onOkAudios: [effects/win]");
    // b is dropped exactly on its own picture, but a is asked for.
    bring("b", {100, 100});
    // The picture is at y 100, so -3 is 103 away and 3 is 97 away.
    bring("a1", {-300, -3});
    EXPECT_EQ(countOfBar(), 0);
    bring("a1", {-300, 3});
    EXPECT_EQ(countOfBar(), 1);
    EXPECT_EQ(asked(), "...");
    EXPECT_TRUE(runUntil([] { return asked() == "a"; }));
}

TEST(CollectionQueue, AThingDoesNotSweepAlongThoseThatItCrosses) {
    startQueue();
    const auto crossed = Scene::findByName("c");
    Hand hand;
    hand.press({-300, -200});
    // The way leads along the row, over a2 and b to c, before it turns up.
    for (const Vec2& point : {Vec2{-300, -200}, {300, -200}, {300, 100}}) {
        hand.move(point);
        hand.wait(0.1f);
    }
    EXPECT_THAT(Vec2(crossed->position()), isNear2({300, -200}));
}

} // namespace
