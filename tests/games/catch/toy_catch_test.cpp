/*
 * Lets toys fall towards two catchers and checks the pace of the falls, the fading marker, the
 * reach of a catch and the way to a win or a loss. startToys builds the level, and toyOfRound
 * tells which toy to watch in a round. A toy falls on the other catcher's point, so it is missed
 * unless a key swaps the two. The tests follow a fall by the toy's tween, which runs until the
 * landing.
 */
#include "games/catch/toy_catch.h"

#include "core/account.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

/// Two catchers with three toys each, and the controller at its defaults.
Ref<GameCatchMulti> startToys(float secondPointX = 200) {
    // A scene is read once, so each layout has a name of its own.
    const std::string scene = fmt::format("toys-{}", secondPointX);
    addResource(Resources::Kind::scene, scene,
                fmt::format(R"(
components:
  GameCatchMulti: {{ownLevel: {{id: toys}}, catchersNames: [A, B], catchersProgress: [bar-a, bar-b],
                   pointerProto: mark, catcherPointerProto: halo}}
children:
  - {{name: POINTS, children: [{{name: point-1}}, {{name: point-2, position: [{}, 0]}}]}}
  - {{name: TOYS, position: [0, 600], children: [{{name: toy-1}}, {{name: toy-2}}]}}
  - {{name: A, components: {{ObjectAnimationPlayer: }}}}
  - {{name: B, components: {{ObjectAnimationPlayer: }}}}
  - {{name: bar-a, components: {{ProgressBar: }}, children: [{{name: a}}, {{name: b}}, {{name: c}}]}}
  - {{name: bar-b, components: {{ProgressBar: }}, children: [{{name: a}}, {{name: b}}, {{name: c}}]}}
  - {{name: mark, active: false}}
  - {{name: halo, sprite: interface/glow, active: false}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}})",
                            secondPointX));
    // The scene's name changes with the layout but the level's id stays "toys", under which the
    // stars are kept.
    return startLevel(scene).as<GameCatchMulti>();
}

/// The toys take turns, beginning with the second.
Ref<Object> toyOfRound(int round) {
    return Scene::findByName(round % 2 == 0 ? "toy-2" : "toy-1");
}

TEST(ToyCatch, FallsQuickenFromFiveSecondsToThreeWhileTheMarkerFades) {
    startToys();
    const float alphas[] = {1, 1, 1, 0.5f, 0, 0};
    for (int round = 0; round < 6; ++round) {
        const auto toy = toyOfRound(round);
        // The height leaves out a tween of a toy that is already down, so that the measuring
        // starts near the top.
        ASSERT_TRUE(runUntil([&] { return Tweens::isRunning(toy) && toy->position().y > 100; }));
        const auto halo = Scene::findByName("halo");
        // A marker that is not in the scene counts as fully faded.
        EXPECT_NEAR(halo ? ObjBase::GetAlpha(halo) : 0, alphas[round], 0.01);

        Hand().key(Key::right); // With two catchers this swaps them, one by wrapping round.
        const float from = toy->position().y;
        runFor(1);
        // The way fallen in one second gives the time of the whole fall: 120 of the 600 units make
        // 5 seconds in the first round, 200 make 3 in the sixth.
        EXPECT_NEAR(600 / (from - toy->position().y), 5 - 2 * round / 5.0, 0.1);
        runUntil([&] { return !Tweens::isRunning(toy); });
    }
    runFrames(5);
    EXPECT_EQ(ACCOUNT::GetStars("toys"), 3);
}

TEST(ToyCatch, TheFifthMissLoses) {
    const auto game = startToys();
    const float began = game->now();
    ASSERT_TRUE(runUntil([&] { return !game->isPlaying(); }, 40));
    const double falls = 5 + 4.6 + 4.2 + 3.8 + 3.4;
    // Four pauses lie between five falls. Falls and pauses each shorten by 0.4 seconds a round,
    // and together they take 21 + 8 = 29 seconds.
    const double pauses = 2.6 + 2.2 + 1.8 + 1.4;
    EXPECT_NEAR(game->now() - began, falls + pauses, 0.3);
    EXPECT_EQ(game->currStars(), 1);
    runFrames(5);
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST(ToyCatch, AToyThatLandsWithinFiftyUnitsOfItsCatcherIsCaught) {
    // The limit itself is a miss: at 49 the toy is caught and all three stars stay, at 50 one is
    // lost.
    for (const auto& [apart, stars] : {std::pair{49.0f, 3}, {50.0f, 2}}) {
        // Each toy falls on the other catcher's point, and nobody steps.
        const auto game = startToys(apart);
        ASSERT_TRUE(runUntil([] { return Tweens::isRunning(toyOfRound(0)); }));
        // The start has to be awaited first, since before it the toy is not moving either and this
        // wait would end at once.
        runUntil([] { return !Tweens::isRunning(toyOfRound(0)); });
        EXPECT_EQ(game->currStars(), stars) << apart;
        // The next pass builds objects with the same names, and toyOfRound must not find the old
        // ones.
        game->Delete();
    }
}

TEST(ToyCatch, AToyStillFallsWhenEveryPointIsNearestToItsOwnCatcher) {
    startToys(0);
    // Both points are at 0, so distance cannot tell the catchers apart. The toy of the second
    // round has to fall nevertheless.
    EXPECT_TRUE(runUntil([] { return Tweens::isRunning(toyOfRound(1)); }));
}

} // namespace
