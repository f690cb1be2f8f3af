/*
 * Steers the raft of a real level with held keys and samples its position and lean, first while it
 * picks up way, then at the edge of its reach, then after the key is let go.
 */
#include "games/runner/helm.h"

#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

TEST(Helm, AHeldKeySteersAsFarAsTheReachAndTheRaftGlidesToAHalt) {
    startLevel("scene-9");
    const auto raft = Scene::findByName("RACER");
    const auto helm = raft->get<Helm>();
    Headless::get().pressKey(Key::right);
    runFor(0.25);
    EXPECT_NEAR(raft->position().x, 0.25f * 540, 15) << "a key keeps the goal 60 units ahead";
    // The lean follows the speed: 540 / 900 of 7 degrees is 4.2, read as 355.8.
    EXPECT_NEAR(raft->localAngle(), 360 - 4.2f, 0.1f) << "leaning 7 degrees at 900 units a second";
    runFor(1);
    EXPECT_NEAR(raft->position().x, helm->reach, 0.5f);
    Headless::get().releaseKey(Key::right);
    Headless::get().pressKey(Key::left);
    runFor(0.5);
    Headless::get().releaseKey(Key::left);
    const float released = raft->position().x;
    runFor(1);
    EXPECT_LT(raft->position().x, released);
    EXPECT_GT(raft->position().x, released - 60) << "it goes on only a little way";
    // The remainder turns a reading such as 359.95 into -0.05, so upright passes from either side.
    EXPECT_NEAR(std::remainder(raft->localAngle(), 360.0f), 0, 0.1f);
}

} // namespace
