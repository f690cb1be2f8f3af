/*
 * Crosses a ford on a row of stones generated from named prototypes, using the right key for a
 * step and the left for a jump. The walker hangs under the stone it stands on while the row slides
 * beneath it, so a case reads progress from the row's offset, the walker's parents, the bar and
 * the lives gauge. Each move is given time to finish before anything is checked.
 */
#include "games/runner/step_jump.h"

#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

/// The controller at its defaults, with a row made of the named prototypes.
Ref<GameStepJump> startFord(std::string_view protos) {
    addResource(Resources::Kind::scene, "ford",
                fmt::format(R"(
components:
  GameStepJump: {{ownLevel: {{id: ford}}, clipStep: cast/stride, clipJump: cast/jump, stepProtos: [{}]}}
children:
  - {{name: WALKER}}
  - {{name: wide, active: false, components: {{GameStepJump_Step: {{stepCount: 2}}}}, children: [{{name: place}}]}}
  - {{name: late, active: false, components: {{GameStepJump_Step: {{wayRateFrom: 0.9}}}}}}
  - {{name: pad, active: false, components: {{GameStepJump_Step: {{moving: true}}, ClipPlayer: }}}}
  - name: diver
    active: false
    components: {{GameStepJump_Fish: {{moving: true, stepCount: 2}}}}
    children: [{{name: seat}}, {{name: fish}}, {{name: waves}}]
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            protos));
    return startLevel("ford").as<GameStepJump>();
}

void move(Key key) {
    Hand().key(key);
    runFor(1.1);
}

TEST(StepJump, AStepIntoTheWaterIsTakenBackAndAJumpCountsTheWholeStone) {
    const auto ford = startFord("wide");
    const auto row = Scene::findByName("STEPS");
    move(Key::right);
    EXPECT_EQ(gaugeText(), "2");
    // The row is back at 0 and one of three lives is gone.
    EXPECT_NEAR(row->position().x, 0, 0.1f);
    move(Key::left);
    EXPECT_NEAR(row->position().x, 400, 0.1f);
    EXPECT_EQ(Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount(), 2);
    // The count starts at 2 because one jump is already made. Fifteen jumps over stones worth 2
    // places make 30, and play ends on the last of them.
    for (int jump = 2; jump <= 15; ++jump) {
        EXPECT_TRUE(ford->isPlaying());
        move(Key::left);
    }
    EXPECT_FALSE(ford->isPlaying());
    // Stones left behind are taken out of the row.
    EXPECT_FALSE(row->find("wide-1"));
}

TEST(StepJump, ALandingAwayFromTheWalkersPlaceCountsNothingAndSlidesTheRowOn) {
    startFord("wide");
    const auto row = Scene::findByName("STEPS");
    move(Key::left);
    const auto walker = Scene::findByName("WALKER");
    ASSERT_EQ(walker->parent()->parent()->name(), "wide-2");
    // The walker stands on a child of the stone, so shifting that child carries the walker and
    // leaves the stone in its place.
    walker->parent()->moveBy({-400, 0, 0}); // Carried off, as a drifting stone would carry it.
    move(Key::left);
    runFor(0.4); // The row slides at 1000 units a second until the walker is back in its place.
    EXPECT_EQ(walker->parent()->parent()->name(), "wide-4");
    EXPECT_NEAR(walker->position().x, 0, 0.1f);
    // Two jumps of 400 and the 400 that the walker was carried off make 1200; at 1000 units a
    // second the last part takes 0.4 s.
    EXPECT_NEAR(row->position().x, 1200, 0.1f);
    EXPECT_EQ(Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount(), 2);
    EXPECT_EQ(gaugeText(), "3");
    move(Key::left);
    // Back in its place, the walker has its next landing counted again, from 2 to 4.
    EXPECT_EQ(Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount(), 4);
}

TEST(StepJump, AFishThatHasDivedCostsOneLifeUntilItHasSurfaced) {
    startFord("diver"); // No fixed stone is to be had, though the row asks for them.
    move(Key::left);
    ASSERT_TRUE(runUntil([] { return gaugeText() == "2"; }, 4));
    // A walker that stays on the sunken fish loses nothing more in these 6 s; the next life goes
    // with a later dive.
    runFor(6);
    EXPECT_EQ(gaugeText(), "2");
    EXPECT_TRUE(runUntil([] { return gaugeText() == "1"; }, 4));
}

TEST(StepJump, OneLossShortensTheWayTo26PlacesAndAllowsAFourthFall) {
    loseBefore("ford", 1);
    EXPECT_EQ(startFord("wide")->maxCount, 26);
    EXPECT_EQ(gaugeText(), "4");
}

TEST(StepJump, EasesAfterLossesAndLaysARowThoughNoStoneIsDue) {
    loseBefore("ford", 4);
    const auto ford = startFord("late, pad");
    EXPECT_EQ(ford->maxCount, 22);
    EXPECT_EQ(gaugeText(), "5");
    for (const Ref<Object>& stone : Scene::findByName("STEPS")->children())
        EXPECT_THAT(stone->name(), testing::StartsWith("late-"));
}

} // namespace
