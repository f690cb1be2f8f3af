/*
 * Plays a small level of two spoon catapults and checks its throws, hits, misses, stars and
 * messages. startLaunchers has to come first, since the helpers look up their objects by name in
 * the running scene. A test then takes a thrown item from awaitLaunch and either lets it fall or
 * puts the target in its way.
 */
#include "behaviours/motion/ballistic.h"
#include "core/account.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "games/catch/message_diary.h"
#include "playing/levels.h"

namespace {

/// Two launchers in turn, three things, a target that is out of reach until it is moved, and Timpo
/// watching.
void startLaunchers(std::string_view fields = "") {
    // Doubled braces are fmt's escape for single ones, and `fields` lands last in the controller's
    // map. When it is empty a trailing comma remains, which YAML allows.
    addResource(Resources::Kind::scene, "yard",
                fmt::format(R"(
components:
  GameThrowAuto: {{ownLevel: {{id: yard}}, targetName: target, launcherNames: [left, right], launchersQueue: true,
                  itemProtoSetName: things, floorY: -100, progressBarNames: [PROGRESS],
                  onHitMessage: RIGHT, onMissMessage: WRONG, onWinMessage: CHEER, onFailMessage: TUMBLE, {}}}
children:
  - {{name: left, template: throwing/spoon-catapult, position: [-300, 0]}}
  - {{name: right, template: throwing/spoon-catapult, position: [300, 0]}}
  - {{name: target, position: [0, 2000]}}
  - name: things
    active: false
    children: [{{template: throwing/bun}}, {{template: throwing/bun}}, {{template: throwing/bun}}]
  - {{template: bars/row}}
  - {{name: WATCHER, template: onlookers/timpo, position: [-400, 0]}}
  - {{name: diary, components: {{MessageDiary: {{messages: [RIGHT, WRONG]}}}}}})",
                            fields));
    startLevel("yard");
}

// An item counts as launched once it also has its ObjectBallistic, whose velocity the tests read.
// The result of runUntil is dropped, so after a wait that runs out this returns the last thing
// looked up, which may be null.
Ref<Object> awaitLaunch() {
    Ref<Object> thing;
    runUntil([&] { return (thing = Scene::findByTag("ITEM")) && thing->get<ObjectBallistic>(); });
    return thing;
}

void catchAtOnce(Ref<Object> thing) {
    const auto target = Scene::findByName("target");
    target->setPosition(thing->position());
    runFrames(3);
    // Out of reach again, so that the next throw can miss; x stays where the catch was.
    target->setY(2000);
}

std::string watcherClip() {
    return Scene::findByName("WATCHER")->get<ClipPlayer>()->playingClip()->name();
}

float counted() {
    return Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount();
}

TEST(Launchers, ThrowTowardsTheMiddleAndOnlyAHitPassesTheTurn) {
    startLaunchers();
    messageDiary().note = [] {
        return fmt::format("{} thrown, {} left, {}", counted(), gaugeText(),
                           ACCOUNT::GetResults("yard") ? "over" : "on");
    };
    // The sign is the way the item flies: 1 from the left launcher, -1 from the right. It mirrors
    // x below, so that one range of 30 to 45 degrees fits both. The miss leaves the turn with the
    // left, and the hit hands it to the right.
    for (const auto& [side, isCaught] : {std::pair{1.0f, false}, {1.0f, true}, {-1.0f, false}}) {
        const auto thing = awaitLaunch();
        const Vec3 velocity = thing->get<ObjectBallistic>()->velocity;
        EXPECT_NEAR(glm::length(velocity), 75, 25.01);
        EXPECT_NEAR(glm::degrees(std::atan2(velocity.y, velocity.x * side)), 37.5, 7.51);
        if (isCaught)
            catchAtOnce(thing);
        ASSERT_TRUE(runUntil([&] { return !thing; }));
    }
    EXPECT_EQ(ACCOUNT::GetStars("yard"), 1);
    // Each throw is told of once it is counted, the last once the level is over.
    EXPECT_THAT(messageDiary().lines,
                testing::ElementsAre("WRONG 1 thrown, 2 left, on", "RIGHT 2 thrown, 2 left, on",
                                     "WRONG 3 thrown, 1 left, over"));
}

TEST(Launchers, TheThirdMissLoses) {
    startLaunchers();
    EXPECT_TRUE(runUntil([] { return gaugeText() == "0"; }, 20));
    // The clip is looked at one frame after the gauge empties, when the tumble must already have
    // replaced the clip of the miss.
    runFrames(1);
    EXPECT_EQ(watcherClip(), "cast/tumble") << "the end, not the last miss";
    EXPECT_TRUE(Hand().awaitCard("MENU-FAIL"));
}

TEST(Launchers, AnInstantCatchFliesBackAtASaneSpeedAndTheLastFliesAway) {
    startLaunchers("goBack: true");
    // The number is the count before this throw, which must not change until the caught item has
    // flown back and is gone.
    for (const float before : {0.0f, 1.0f}) {
        const auto thing = awaitLaunch();
        catchAtOnce(thing);
        ASSERT_TRUE(thing);
        EXPECT_LT(glm::length(thing->get<ObjectBallistic>()->velocity), 250);
        EXPECT_EQ(counted(), before) << "it counts only when it is back";
        ASSERT_TRUE(runUntil([&] { return !thing; }));
    }
    const auto last = awaitLaunch();
    Scene::findByName("target")->setPosition(last->position());
    runFrames(12);
    EXPECT_EQ(ACCOUNT::GetStars("yard"), 3);
    EXPECT_EQ(watcherClip(), "cast/cheer") << "the end, not the last catch";
    ASSERT_TRUE(last);
    // Two hits have passed the turn twice, so this item came from the left launcher at -300. An x
    // above 200 means that it flew off across the yard instead of going back.
    EXPECT_GT(last->position().x, 200);
}

TEST(Launchers, AStartMessageBeginsTheSeriesAgainButNotAfterTheEnd) {
    startLaunchers("messageToStart: AGAIN");
    const auto first = awaitLaunch();
    // The miss is counted by the time the item is gone, so the gauge has fallen from 3 to 2 before
    // the restart.
    ASSERT_TRUE(runUntil([&] { return !first; }));
    EXPECT_EQ(gaugeText(), "2");
    Game::currGame->SendMessage("AGAIN");
    runFrames(2);
    EXPECT_EQ(gaugeText(), "3");
    EXPECT_EQ(counted(), 0);

    ASSERT_TRUE(runUntil([] { return gaugeText() == "0"; }, 30));
    // The message is sent after the losing card is up, and neither the gauge nor a new item may
    // answer it.
    Hand().awaitCard("MENU-FAIL");
    Game::currGame->SendMessage("AGAIN");
    runFrames(2);
    EXPECT_EQ(gaugeText(), "0");
    EXPECT_FALSE(Scene::findByTag("ITEM"));
}

} // namespace
