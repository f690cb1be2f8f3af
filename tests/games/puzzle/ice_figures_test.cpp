/*
 * Steers a walker along a row of three targets and has it place the figure it carries, checking
 * the timing of moves, the price of a miss and the change to the next figure. Both tests start
 * with the walker at the rightmost target, and the expected positions build on the moves before.
 */
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

/// Two figures that both belong to the middle one of three targets. Returns the walker.
Ref<Object> startRow() {
    addResource(Resources::Kind::scene, "row", R"(
components: {GameIceFigures: {ownLevel: {id: row}, targetNames: [a, b, c], onWrongAudio: effects/wrong}}
children:
  - {name: a, position: [-400, 0]}
  - {name: b, children: [{name: star, sprite: ice/star}, {name: moon, sprite: ice/moon}]}
  - {name: c, position: [100, 0]}
  - name: WALKER
    position: [100, 0]
    components: {ClipPlayer: {clip: cast/walk}}
    children: [{name: ITEM, children: [{name: star, tag: ITEM, sprite: ice/star}, {name: moon, tag: ITEM, sprite: ice/moon}]}]
  - {template: bars/progress}
  - {template: bars/hearts})");
    startLevel("row");
    return Scene::findByName("WALKER");
}

TEST(IceFigures, EachMoveTakesASecondAndTheWalkerFacesItsWay) {
    const auto walker = startRow();
    struct Move {
        Key key;
        float halfway, end, facing;
    };
    // A move takes a second whatever its length: from 0 to -400 the walker is at -200 halfway,
    // from 100 to 0 it is at 50. A press beyond either end neither moves nor turns it.
    for (const Move& move : {Move{Key::right, 100, 100, 1},
                             {Key::left, 50, 0, 1},
                             {Key::left, -200, -400, 1},
                             {Key::left, -400, -400, 1},
                             {Key::right, -200, 0, -1},
                             {Key::right, 50, 100, -1},
                             {Key::left, 50, 0, 1}}) {
        Hand().key(move.key);
        runFor(0.5);
        EXPECT_NEAR(walker->position().x, move.halfway, 15);
        Hand().key(move.key); // Refused on the way.
        runFor(0.6);
        EXPECT_NEAR(walker->position().x, move.end, 0.01);
        EXPECT_NEAR(walker->vectorToWorld({1, 0, 0}).x, move.facing, 0.01);
    }
}

TEST(IceFigures, EveryMissCountsAndAPlacedFigureCountsOnce) {
    startRow();
    const auto figure = Scene::findByTag("ITEM");
    Hand().key(Key::up);
    Hand().key(Key::up); // Quick as it is, the second press is a miss of its own.
    EXPECT_EQ(Game::currGame->currStars(), 1);
    runFor(1);
    EXPECT_THAT(figure->localPosition(), isNear({0, 0, 0}));
    EXPECT_EQ(ObjBase::GetAlpha(figure), 1);

    for (const Key key : {Key::left, Key::up, Key::up}) // It is placed where the walker is going.
        Hand().key(key);
    runFor(1.2);
    Hand().key(Key::right);
    // The walker is bound for c, yet this press is no miss: the placed figure is still the current
    // one, and the next comes only between 1.2 and 2.1 seconds after the placing.
    Hand().key(Key::up);
    EXPECT_EQ(Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount(), 1);
    EXPECT_EQ(Game::currGame->currStars(), 1);
    EXPECT_EQ(Scene::findByTag("ITEM"), figure);
    runFor(0.9);
    EXPECT_NE(Scene::findByTag("ITEM"), figure);
}

} // namespace
