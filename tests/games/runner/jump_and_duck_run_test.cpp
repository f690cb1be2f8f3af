/*
 * Exercises a run in which obstacles come at a standing runner who can jump or duck. A small
 * generated scene carries most cases, with extra controller fields or a bonus spliced in, while
 * the last one measures a real level. Timing is the main evidence: the waits are set just before
 * and just after a moment when something should appear, end or cost a life.
 */
#include "games/runner/jump_and_duck_run.h"

#include "core/account.h"
#include "engine/animation/clip_player.h"
#include "games/runner/track_fixture.h"

namespace {

/// The runner has no body of its own, and the root's collider is on an untagged child.
Ref<GameRunNJump> startRun(std::string_view fields = "", std::string_view bonus = "") {
    // The bonus text goes in ahead of the runner, so it has to bring its own trailing comma; the
    // fields close their mapping and need none.
    addResource(Resources::Kind::scene, "trail",
                fmt::format(R"(
components:
  GameRunNJump: {{ownLevel: {{id: trail}}, clipRun: cast/run, clipJump: cast/jump, clipDown: cast/duck, {}}}
children: [{}
  {{name: RUNNER, template: cast/timpo, components: {{BoxCollider: {{size: [50, 100, 50]}}}}}},
  {{template: run/root, position: [1075, 0]}},
  {{name: DAMAGE, scale: 2}}, {{template: bars/progress}}, {{template: bars/hearts}}])",
                            fields, bonus));
    return startLevel("trail").as<GameRunNJump>();
}

std::string runnersClip() {
    return Scene::findByName("RUNNER")->get<ClipPlayer>()->clip->name();
}

TEST(JumpAndDuckRun, ObstaclesComeAfterTheLongestPauseAndPassEverFaster) {
    const auto run = startRun();
    // Pass times are drawn at random, hence 30 draws. The tolerance is half the range, 0.25, plus
    // a little slack: for 4.5 to 5 each draw must lie within 4.48 to 5.02.
    const auto passes = [&](float shortest, float longest) {
        for (int draw = 0; draw < 30; ++draw)
            EXPECT_NEAR(run->getObstacleTime(), (shortest + longest) / 2, 0.27);
    };
    passes(4.5, 5);
    runFor(3.9);
    EXPECT_FALSE(Scene::findByName("root"));
    runFor(0.3);
    // An obstacle crosses from 1075 to -1075, which is 2150 units; dividing by its speed gives the
    // time of a pass.
    EXPECT_NEAR(2150 / speedOf(Scene::findByName("root")), 4.35, 0.26);
    runFor(10.6);
    passes(3, 3.5);
    EXPECT_TRUE(run->isPlaying());
    runFor(0.2);
    EXPECT_EQ(ACCOUNT::GetStars("trail"), 1) << "two bumps";
    EXPECT_FALSE(Scene::findByName("root"));
}

TEST(JumpAndDuckRun, EachObstacleCostsOneLifeAndTheThirdLoses) {
    const auto run = startRun("runTime: 60, damageName: DAMAGE");
    const auto damage = Scene::findByName("DAMAGE");
    for (const auto& [lives, stars] : {std::pair{"2", 2}, {"1", 1}, {"0", 0}}) {
        ASSERT_TRUE(runUntil([&] { return gaugeText() == lives; }));
        EXPECT_EQ(run->currStars(), stars);
        runFor(0.5);
        EXPECT_NEAR(damage->localScale().x, 2, 0.1);
        runFor(1.6);
        EXPECT_EQ(damage->localScale().x, 0);
        // More than two seconds after the bump the count is unchanged, so one obstacle cannot take
        // a second life while it passes through.
        EXPECT_EQ(gaugeText(), lives);
    }
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST(JumpAndDuckRun, ABonusWaitsForHalfAPassAndForgivesAMistake) {
    // Equal bounds take the chance out of the delay. The bonus is due at 3 s, but the obstacle
    // that appears at about 4 s holds it back until after the check at 6 s.
    startRun("minBonusDelay: 3, maxBonusDelay: 3",
             "{template: run/root, name: gift, tag: BONUS, position: [1075, 0]},");
    runFor(6);
    EXPECT_FALSE(Scene::findByName("gift"));
    ASSERT_TRUE(runUntil([] { return gaugeText() == "2"; }, 1));
    EXPECT_TRUE(runUntil([] { return gaugeText() == "3"; }, 3));
    EXPECT_FALSE(Scene::findByName("gift"));
}

TEST(JumpAndDuckRun, ADuckLastsItsClipAndSwallowsAJump) {
    startRun();
    Hand hand;
    hand.key(Key::down);
    hand.key(Key::up);
    runFor(0.6);
    EXPECT_EQ(runnersClip(), "cast/duck");
    runFor(0.25);
    // Back to running, not jumping: the key pressed during the duck was dropped, not kept for
    // later.
    EXPECT_EQ(runnersClip(), "cast/run");
    hand.key(Key::up);
    EXPECT_EQ(runnersClip(), "cast/jump");
}

TEST(JumpAndDuckRun, EasesAfterLosses) {
    loseBefore("trail", 3);
    EXPECT_FLOAT_EQ(startRun()->minObstacleTime, 3.5);
}

TEST(JumpAndDuckRun, TheGroundKeepsPaceWithTheObstacle) {
    const auto ground = startLevel("scene-5")->object().find("ground");
    ASSERT_TRUE(runUntil([] { return !Scene::findAllByTag("OBSTACLE").empty(); }));
    // Lets the new obstacle get moving before its speed is measured.
    runFrames(2);
    const float obstacleSpeed = speedOf(Scene::findAllByTag("OBSTACLE").front());
    EXPECT_NEAR(speedOf(ground), obstacleSpeed, 1);
}

} // namespace
