/*
 * Tests the two flicking games, GameChapay and GameHockey, on one board that startBoard fills in
 * with the controller's name. The fixture plays like a hand: pull() presses on a piece and drags,
 * release() lets go, and flick() does both, after which the tests read the velocity of the piece.
 * putOnBorder() takes a piece out of play without a shot. The hand belongs to the fixture, so that
 * a press can last over several steps of a test.
 */
#include "core/account.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "games/catch/hockey.h"
#include "playing/levels.h"

namespace {

/// Own pieces at (-200, 0), (-200, 200) and (-200, -200), the opponent's at (100, 0) and (100, 200),
/// and a border at (400, 0). The controller is at its defaults but for `fields`.
Ref<Game> startBoard(std::string_view controller, std::string_view fields = "") {
    addResource(Resources::Kind::objectTemplate, "piece", "components: {SphereCollider: {radius: 40}}");
    addResource(Resources::Kind::scene, "board",
                fmt::format(R"(
components:
  {}: {{ownLevel: {{id: board}}, dotProto: flick/dot, {}}}
children:
  - name: ITEMS-MY
    children:
      - {{name: own-2, template: piece, position: [-200, 200]}}
      - {{name: own-1, template: piece, position: [-200, 0]}}
      - {{name: own-3, template: piece, position: [-200, -200]}}
  - name: ITEMS-ENEMY
    children:
      - {{name: other-1, template: piece, position: [100, 0]}}
      - {{name: other-2, template: piece, position: [100, 200]}}
  - {{name: border, tag: OBSTACLE, position: [400, 0], components: {{BoxCollider: {{size: [20, 700, 50]}}}}}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            controller, fields));
    return startLevel("board");
}

class Flick : public testing::Test {
protected:
    // Reads the piece by name at the time of the call, so the piece must still be on the board.
    static Vec3 velocityOf(const char* piece) { return Scene::findByName(piece)->get<Body>()->velocity; }

    void pull(const char* piece, Vec2 by) {
        const Vec2 from = Scene::findByName(piece)->position();
        // The frames after the press and after the move let the game see them as separate events;
        // the piece is shot away from the direction of the pull.
        hand.press(from);
        runFrames(2);
        hand.move(from + by);
        runFrames(2);
    }

    void release() {
        hand.lift();
        runFrames(2);
    }

    void flick(const char* piece, Vec2 by) {
        pull(piece, by);
        release();
    }

    /// Shoots the first own piece to the right, and sees it moving and then stopped dead.
    void expectStopBetween(float pull, float stillMovingAt, float stoppedBy) {
        // Here `pull` is the number, which hides the method of that name. The shot goes right
        // because the pull is to the left.
        flick("own-1", {-pull, 0});
        runFor(stillMovingAt);
        EXPECT_NE(velocityOf("own-1"), Vec3()) << pull;
        runFor(stoppedBy - stillMovingAt);
        EXPECT_EQ(velocityOf("own-1"), Vec3()) << pull;
    }

    static void putOnBorder(const char* piece) {
        // The border's near edge is at 390, so a piece of radius 40 at 360 overlaps it by 10
        // units. It is 700 high and therefore meets pieces at all three heights. The frames let
        // the contact be handled.
        Scene::findByName(piece)->setX(360);
        runFrames(5);
    }

    Hand hand;
};

TEST_F(Flick, ShotAndTraceGrowWithThePullUpToTheirLimits) {
    startBoard("GameChapay");
    struct Case {
        Vec2 pull, lastDot, velocity;
    };
    // Up to a pull of 300 the last dot lies 1.5 times the pull away and the speed is pull / 300 *
    // 10: 150 gives 225 and 5. The pull (-180, -240) is exactly 300 long and gives 450 and 10, and
    // 600 gives no more. A pull of 38 is too short to shoot.
    for (const Case& shot : {Case{{0, 38}, {0, 0}, {0, 0}}, Case{{0, 150}, {0, -225}, {0, -5}},
                             Case{{-180, -240}, {270, 360}, {6, 8}}, Case{{600, 0}, {-450, 0}, {-10, 0}}}) {
        pull("own-1", shot.pull);
        // The trace is kept in a Ref because it can't be found by name once the release has hidden
        // it.
        const Ref<Object> trace = Scene::findByName("TRACE");
        EXPECT_THAT(Vec2(trace->child(9)->position() - trace->position()), isNear2(shot.lastDot, 3));
        release();
        EXPECT_FALSE(trace->isActive());
        EXPECT_THAT(Vec2(velocityOf("own-1")), isNear2(shot.velocity, 0.45f));
        // After a second the speed of 10 is down to 3.7, below the limit for checkers, so the next
        // shot is allowed.
        runFor(1);
    }
}

TEST_F(Flick, OneShotAtATimeUntilItIsStoppedAfterThreeSeconds) {
    startBoard("GameChapay", "maxForce: 200");
    flick("own-1", {300, 0});
    runFor(2.7);
    flick("own-2", {0, 100});
    EXPECT_EQ(velocityOf("own-2"), Vec3());
    // The force of 200 is needed for this: after 2.7 seconds the drag leaves about 13 units a
    // second, still above the stopping speed, so only the three second limit can stop the piece.
    EXPECT_LT(velocityOf("own-1").x, -5);
    runFor(0.3);
    EXPECT_EQ(velocityOf("own-1"), Vec3());
    flick("own-2", {0, 100});
    // A pull of 100 is a third of the full one and gives about 67 units a second.
    EXPECT_LT(velocityOf("own-2").y, -50);
}

// A full shot is 10 units a second, and the drag of 1 halves that in 0.69 s. Checkers stop a piece
// below 5 units a second, hockey below 3.
TEST_F(Flick, ASlowPieceCountsAsStoppedOnceHalfASecondHasPassed) {
    startBoard("GameChapay");
    // A pull of 150 starts at 5 and is below the limit at once, so here the half second decides.
    // The full shot drops to 5 only at 0.69 seconds.
    expectStopBetween(150, 0.45f, 0.55f);
    expectStopBetween(300, 0.6f, 0.75f);
}

TEST_F(Flick, AHockeyPieceCountsAsStoppedBelowThreeUnitsASecond) {
    startBoard("GameHockey");
    // A speed of 10 falls to 3 after ln(10 / 3) = 1.2 seconds.
    expectStopBetween(300, 1.1f, 1.3f);
}

TEST_F(Flick, TheWinWaitsForTheShotPieceAndCountsThePiecesLost) {
    startBoard("GameChapay", "maxForce: 200");
    putOnBorder("own-3");
    EXPECT_EQ(gaugeText(), "2");
    // At force 200 this piece still does about 27 units a second after two seconds, which holds
    // the win back until it is stopped at three.
    flick("own-1", {300, 0});
    putOnBorder("other-1");
    putOnBorder("other-2");
    runFor(2);
    EXPECT_EQ(ACCOUNT::GetStars("board"), 0);
    runFor(1);
    EXPECT_EQ(ACCOUNT::GetStars("board"), 2);
    // The number on the card is the one piece of his own that was lost, own-3.
    EXPECT_THAT(textOf(Hand().awaitCard("MENU-WIN"), "txt-result"), testing::EndsWith(": 1"));
}

TEST_F(Flick, LosingTheLastPieceWithTheOpponentsLastIsALoss) {
    const auto game = startBoard("GameChapay");
    putOnBorder("own-2");
    putOnBorder("own-3");
    EXPECT_EQ(game->currStars(), 1);
    putOnBorder("other-2");
    // The moving shot delays the win that the loss of other-1 would bring, which leaves time for
    // own-1 to go as well.
    flick("own-1", {300, 0});
    putOnBorder("other-1");
    putOnBorder("own-1");
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST_F(Flick, APieceOfTheOpponentsThatSlidesOffAfterTheLossCheersNobody) {
    const auto game = startBoard("GameChapay", "onEnemyOutMessage: RIGHT, onFailMessage: TUMBLE");
    const auto watcher = build("{template: onlookers/timpo, position: [-400, 0]}", game->object());
    putOnBorder("own-2");
    putOnBorder("own-3");
    putOnBorder("own-1");
    ASSERT_EQ(Game::failsInRow(), 1);
    putOnBorder("other-1");
    EXPECT_FALSE(Scene::findByName("other-1"));
    // The watcher still plays the clip for the loss, so no message for the opponent's piece has
    // replaced it.
    EXPECT_EQ(watcher->get<ClipPlayer>()->playingClip()->name(), "cast/tumble");
}

TEST_F(Flick, APullIsCancelledByTheLossOfItsPieceAndByAPause) {
    startBoard("GameChapay");
    pull("own-1", {0, 100});
    putOnBorder("own-1");
    // The held piece is gone by now, and lifting the hand must neither shoot nor spoil the next
    // pull.
    release();
    pull("own-2", {0, 100});
    hand.key(Key::back);
    release();
    hand.choose("MENU-PAUSE", "button-back");
    runFrames(2);
    EXPECT_EQ(velocityOf("own-2"), Vec3());
    // A fresh pull works, so the pause cancelled only the one that was under way.
    flick("own-2", {0, 100});
    EXPECT_LT(velocityOf("own-2").y, 0);
}

TEST_F(Flick, AHockeyPuckHeadsForTheGatesAtHalfForceHoweverItIsHit) {
    const auto game =
        startBoard("GameHockey", "maxForce: 800, clipGlide: flick/glide, clipStrike: flick/strike");
    const auto skater = Scene::findByName("own-1")->get<ClipPlayer>();
    EXPECT_EQ(skater->clipSpeed(), 0);
    flick("own-2", {-100, 0});
    ASSERT_TRUE(runUntil([] { return velocityOf("other-2") != Vec3(); }));
    // From (100, 200) the direction (300, -200) leads to the border at (400, 0), although the hit
    // came from the left. The speed is half of the 800.
    EXPECT_THAT(velocityOf("other-2"), isNear(unit(Vec3(300, -200, 0)) * 400.0f, 10));
    // This is own-1, not the piece that was shot, and it plays the strike clip too.
    EXPECT_EQ(skater->playingClip(), game.as<GameHockey>()->clipStrike);
}

TEST_F(Flick, HockeyKeepsASkaterInTheGatesAndGivesOneStarWithoutAClock) {
    startBoard("GameHockey");
    putOnBorder("own-3");
    // In hockey the border does not take an own piece away, unlike in the checkers tests above.
    EXPECT_TRUE(Scene::findByName("own-3"));
    putOnBorder("other-1");
    EXPECT_EQ(ACCOUNT::GetStars("board"), 0);
    putOnBorder("other-2");
    EXPECT_EQ(ACCOUNT::GetStars("board"), 1);
}

} // namespace
