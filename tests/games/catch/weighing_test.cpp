/*
 * Drags loads onto the two pans of a balance and checks the lean of the beam, the cost of moves,
 * full pans and the reach of a drop. The fixture starts the level "fair-shares" before each of its
 * tests, and put makes one move and waits for it to end. The gauge shows the moves made so far.
 * The last test builds a smaller level of its own, where the distances are plain.
 */
#include "core/account.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"
#include "playing/play.h"

namespace {

/// The loads "load-1" to "load-5" weigh 1, 2, 3, 4 and 2, and a pan has three cells.
struct Weighing : testing::Test {
    Weighing() {
        startLevel("fair-shares", "components: {GameBallanceLoad: {stepsCountCooper: -1, angleMax: 45}}");
    }

    void put(const Target& load, const char* pan) {
        play.drag(load, pan);
        // The next drag has to wait until the load has come to rest.
        play.wait(0.6f);
    }

    // Used as the place to grab a load that already lies in the pan.
    static Ref<Object> firstCell(const char* pan) { return Scene::findByName(pan)->child(0); }

    // Declared before `play`, which is initialised with it.
    Hand hand;
    Play play{hand, {}, 1, [] {}};
};

TEST_F(Weighing, TheBeamLeansByTheShareOfTheWeightAndEveryMoveCostsAStep) {
    put("load-4", "PAN-RIGHT");
    // The load is 4 of the 12 that all five weigh, so the beam turns a third of 45 degrees.
    // Leaning right is a negative angle, read as 345.
    EXPECT_NEAR(Scene::findByName("beam")->localAngle(), 360 - 45 * 4 / 12.0, 0.1);
    // Putting a load back on its own pan is a move too. With the first one above, three stars last
    // through the fifth move, two through the seventh and one through the ninth.
    for (const int stars : {3, 3, 3, 3, 2, 2, 1, 1, 0}) {
        put(firstCell("PAN-RIGHT"), "PAN-RIGHT");
        EXPECT_EQ(Game::currGame->currStars(), stars) << gaugeText();
    }
}

TEST_F(Weighing, AFullPanRefusesALoadAndUnequalPansCanBeMended) {
    for (const char* load : {"load-1", "load-2", "load-4", "load-3"})
        put(load, "PAN-LEFT");
    // Three loads fill the pan, and the fourth, refused, costs no move and stays where it can be
    // dragged again.
    EXPECT_EQ(gaugeText(), "3");
    EXPECT_TRUE(Scene::findByName("load-3")->child(0)->isActive());

    put("load-3", "PAN-RIGHT");
    put("load-5", "PAN-RIGHT");
    runFor(2);
    // All loads are placed but 7 stands against 5. Moving load-1 across makes it 6 against 6, and
    // the sixth move leaves two stars.
    EXPECT_EQ(ACCOUNT::GetStars("fair-shares"), 0);
    put(firstCell("PAN-LEFT"), "PAN-RIGHT");
    runFor(2);
    EXPECT_EQ(ACCOUNT::GetStars("fair-shares"), 2);
}

TEST_F(Weighing, TheBriefestTouchLeavesTheOtherLoadsFree) {
    hand.press(Target("load-1").where());
    // Nothing runs between the press and the lift here, and load-1 must still be let go of.
    hand.lift();
    hand.wait(0.5f);
    put("load-2", "PAN-LEFT");
    EXPECT_EQ(gaugeText(), "1");
}

TEST(WeighingReach, ADropCountsUpToFiftyUnitsFromAPanAndTheFirstPanTakesIt) {
    // Two pans 100 apart, and two loads of one piece, so that the shuffle changes nothing.
    addResource(Resources::Kind::scene, "reach", R"(
components:
  GameBallanceLoad: {ownLevel: {id: reach}, targetsNames: [LEFT, RIGHT], progressBarNames: [bar-l, bar-r],
                     indicatorName: beam}
children:
  - {name: LEFT, position: [-100, 200], children: [{children: [{}]}]}
  - {name: RIGHT, position: [0, 200], children: [{children: [{}]}]}
  - name: ITEMS
    children:
      - {name: load-1, position: [-300, -200], components: {BoxCollider: {size: [80, 80, 1]}}, children: [{}]}
      - {name: load-2, position: [300, -200], components: {BoxCollider: {size: [80, 80, 1]}}, children: [{}]}
  - {name: beam}
  - {name: bar-l, components: {ProgressBar: }}
  - {name: bar-r, components: {ProgressBar: }})");
    startLevel("reach");
    Hand hand;
    Play play{hand, {}, 1, [] {}};
    const auto weightOn = [](const char* bar) {
        return Scene::findByName(bar)->get<ProgressBar>()->GetCount();
    };

    play.drag(Vec2(-300, -200), Vec2(-50, 200)); // 50 from either pan.
    play.wait(0.6f);
    EXPECT_EQ(weightOn("bar-l"), 1);
    EXPECT_EQ(weightOn("bar-r"), 0);

    // The right pan is still empty, so it is the distance and not a lack of room that keeps this
    // load off. A refused drop leaves the gauge at one move.
    play.drag(Vec2(300, -200), Vec2(-50, 215)); // 52 from either.
    play.wait(0.6f);
    EXPECT_EQ(weightOn("bar-l") + weightOn("bar-r"), 1);
    EXPECT_EQ(gaugeText(), "1");
}

} // namespace
