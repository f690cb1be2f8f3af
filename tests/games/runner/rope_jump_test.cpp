/*
 * Builds a rope with a top and a foot, a second target at a chosen distance and a far finish, then
 * presses the on-screen buttons. The jumper is a child of whatever it holds, so its parent's name
 * tells where each move ended.
 */
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

/// The controller at its defaults. The jumper begins at the foot of a rope, at the origin.
void startRopes(std::string_view nextTarget) {
    addResource(Resources::Kind::scene, "ropes",
                fmt::format(R"(
components:
  GameRopeJump: {{ownLevel: {{id: ropes}}, clipJump: vines/jump, clipClimpUp: vines/climb, clipFail: vines/fall}}
children:
  - name: LOCATION
    children:
      - name: TARGETS
        children:
          - name: top
            position: [0, 100]
            children: [{{name: foot, position: [0, -100], children: [{{name: JUMPER, children: [{{name: body}}]}}]}}]
          - {{name: next, {}}}
          - {{name: FINISH, position: [2000, 0]}}
  - {{template: controls/jump}}
  - {{template: controls/arrow-up}}
  - {{template: controls/arrow-down}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            nextTarget));
    startLevel("ropes");
}

std::string holdAfter(const char* button) {
    Hand().tap(button);
    // Long enough for a climb, or for a failed jump and the return, to finish before the hold is
    // read.
    runFor(2.6);
    return Scene::findByName("JUMPER")->parent()->name();
}

TEST(RopeJump, ClimbsWithinItsRopeAndComesBackFromAJumpThatFallsShort) {
    startRopes("position: [355, 0]");
    // Already at the lower end, so the button does nothing; the second press up below is the same
    // case at the top.
    EXPECT_EQ(holdAfter("button-down"), "foot");
    EXPECT_EQ(holdAfter("button-up"), "top");
    EXPECT_EQ(holdAfter("button-up"), "top");
    EXPECT_EQ(holdAfter("button-down"), "foot");
    EXPECT_EQ(holdAfter("button-jump"), "foot");
    EXPECT_EQ(gaugeText(), "4") << "the rope that was left must not catch the jumper";
}

TEST(RopeJump, ABoxWidensTheReachAndTheWorldScrollsAfterACatch) {
    startRopes("position: [390, 0], components: {BoxCollider: {size: [90, 10, 1]}}");
    // The target is 390 away, but its 90-wide box brings the near edge to 345, closer than the 355
    // that fell short above.
    EXPECT_EQ(holdAfter("button-jump"), "next");
    EXPECT_NEAR(Scene::findByName("LOCATION")->position().x, -390, 0.1f);
}

} // namespace
