/*
 * Plays the two catapult games, GameFly and GameThrow, with pulls that start at the origin. A shot
 * goes the opposite way to its pull, at half the pull's length in speed, and the scenes place
 * clouds and targets at the distances that halfPull and fullPull reach. Progress, lives and saved
 * stars are then read to see what a shot led to. A release during a flight launches nothing, so a
 * test has to let one shot end before the next.
 */
#include "behaviours/motion/ballistic.h"
#include "core/account.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "games/catch/message_diary.h"
#include "playing/levels.h"

namespace {

void pullBack(Hand& hand, Vec2 pull) {
    hand.press({0, 0});
    // The press gets a frame of its own before the finger moves. The finger stays down, so the
    // caller can look at the aim before lifting it.
    hand.frame();
    hand.move(pull);
    runFrames(2);
}

void shoot(Vec2 pull) {
    Hand hand;
    pullBack(hand, pull);
    hand.lift();
    runFrames(2);
}

float countOn(std::string_view bar) {
    return Scene::findByName(bar)->get<ProgressBar>()->GetCount();
}

/// At its defaults: a full pull at 45 degrees carries 1020 units, half of one 255.
Ref<Object> startFlight(std::string_view more = "") {
    // cloud-1 is 255 from the first cloud and cloud-2 is 1020 from it, so a half pull lands on the
    // one and a full pull on the other. The reach grows with the square of the speed, which is why
    // half a pull carries a quarter as far.
    addResource(Resources::Kind::scene, "hop",
                fmt::format(R"(
components:
  GameFly:
    ownLevel: {{id: hop}}
    locationNames: [easy, hard]
    floorY: -300
    traceItem: throwing/dot
    failExplosionProto: throwing/fluff-burst
children:
  - name: easy
    children:
      - {{template: throwing/first-cloud, position: [-300, 100]}}
      - {{name: cloud-1, template: throwing/cloud, position: [-45, 100]}}
      - {{name: cloud-2, template: throwing/cloud, position: [720, 100]}}
      {}
  - {{name: hard, active: false, children: [{{template: throwing/first-cloud}}]}}
  - {{template: bars/progress}}
  - {{template: bars/hearts}})",
                            more));
    startLevel("hop");
    return Scene::findByName("FLYER");
}

// The lengths are 100 and 200, down to the left at 45 degrees, so the shots go up to the right.
const Vec2 halfPull{-70.7f, -70.7f}, fullPull{-141.4f, -141.4f};

TEST(CatapultFlight, ThePullSetsTheSpeedBetweenADeadZoneAndAFullPull) {
    const auto flyer = startFlight();
    // A pull of 49 is still within the dead zone.
    shoot({0, -49});
    EXPECT_FALSE(flyer->get<ObjectBallistic>());
    // Speed is half the pull up to 200; the 380 shows that a longer pull adds nothing.
    for (const auto& [pull, speed] : {std::pair<float, float>{100, 50}, {200, 100}, {380, 100}}) {
        shoot({0, -pull});
        EXPECT_THAT(flyer->get<ObjectBallistic>()->velocity, isNear({0, speed, 0}, 1));
        // Time enough for the flyer to fall and return, since the next pull needs it back on its
        // cloud.
        runFor(4.5);
    }
    EXPECT_TRUE(Hand().awaitCard("MENU-FAIL")) << "each was a fall";
}

TEST(CatapultFlight, ThePreviewOfAFlatPullGoesDownToTheFloor) {
    startFlight();
    Hand hand;
    pullBack(hand, {-100, 0});
    const auto dots = ObjBase::findWithNameDeepArray(Game::currGame->object(), "dot");
    ASSERT_EQ(dots.size(), 20);
    // The 20 dots divide the fall into twentieths of its time, starting at 0, so the last is at
    // 0.95. A fall grows with the square of time: from 140 down to the floor at -300 is 440, of
    // which 397 are covered, and the dot is at about -257.
    EXPECT_NEAR(dots.back()->position().y, 140 - 440 * 0.95 * 0.95, 2);

    hand.key(Key::back);
    // The finger is lifted while the pause is open, and that release must not launch the flyer
    // later.
    hand.lift();
    hand.choose("MENU-PAUSE", "button-back");
    runFrames(5);
    EXPECT_FALSE(Scene::findByName("FLYER")->get<ObjectBallistic>()) << "a pause lets go of nothing";
}

TEST(CatapultFlight, ALandingScrollsTheFlyerBackAndAFallReturnsItThere) {
    const auto flyer = startFlight();
    shoot(halfPull);
    runFor(2.2);
    EXPECT_EQ(countOn("PROGRESS"), 1);
    // The flyer now stands on cloud-1, which was built at -45, but the world has scrolled so that
    // it is back where it started.
    EXPECT_THAT(flyer->position(), isNear({-300, 100, 0}));

    shoot({0, -100}); // Straight up, and down through the platform.
    // The flyer is inactive between its fall and its return, so both changes are awaited in turn.
    ASSERT_TRUE(runUntil([&] { return !flyer->isActive(); }));
    ASSERT_TRUE(runUntil([&] { return flyer->isActive(); }));
    EXPECT_EQ(flyer->parent()->name(), "cloud-1");
    EXPECT_THAT(flyer->position(), isNear({-300, 100, 0}));
    EXPECT_EQ(Game::currGame->currStars(), 2);
}

TEST(CatapultFlight, AnObstacleDropsTheFlyerStraightDown) {
    const auto flyer = startFlight("- {template: throwing/storm, position: [-100, 290]}");
    shoot(fullPull);
    // NAN equals nothing, so the first frame cannot pass for a flyer that has stopped moving
    // sideways.
    float lastX = NAN;
    // exchange hands back the x of the frame before, so this waits for the first frame without
    // sideways movement, the moment of the hit.
    ASSERT_TRUE(runUntil([&] { return std::exchange(lastX, flyer->position().x) == flyer->position().x; }));
    const Vec3 hit = flyer->position();
    runFor(0.2);
    // 17 is about what the flyer falls in a sixtieth of a second at that speed.
    EXPECT_THAT(flyer->position(), isNear(hit - Vec3(0, 200, 0), 17)) << "a thousand units a second";
    ASSERT_TRUE(runUntil([&] { return !flyer->isActive(); }, 0.9));
    EXPECT_LT(flyer->position().x, -100);
    EXPECT_EQ(countOn("PROGRESS-FAIL"), 2);
}

TEST(CatapultFlight, TheLastPlatformWinsHoldsTheFlyerAndEarnsTheHarderLocation) {
    const auto flyer = startFlight();
    shoot(fullPull);
    // The full pull passes over cloud-1, yet the bar shows 2: it counts platforms reached, not
    // landings.
    ASSERT_TRUE(runUntil([] { return countOn("PROGRESS") == 2; }));
    runFor(0.2);
    // After the win this pull must not launch anything.
    shoot(halfPull);
    EXPECT_EQ(flyer->parent()->name(), "cloud-2");
    addResource(Resources::Kind::scene, "end", "name: end"); // No level follows, so the end comes.
    Hand().choose("MENU-WIN", "button-next");
    EXPECT_EQ(ACCOUNT::GetStars("hop"), 3);
    ASSERT_TRUE(runUntil([&] { return !flyer; }));

    // The stars just saved choose the second location, and findByName does not find the inactive
    // one.
    startFlight();
    EXPECT_TRUE(Scene::findByName("hard"));
    EXPECT_FALSE(Scene::findByName("easy"));
}

/// Three courses of one first cloud each; the stars won before choose among them.
struct CourseAfterStars : testing::TestWithParam<std::pair<int, const char*>> {};
// Three stars would ask for a fourth course, so the last one is laid out again.
INSTANTIATE_TEST_SUITE_P(CatapultFlight, CourseAfterStars,
                         testing::Values(std::pair{0, "first"}, std::pair{1, "second"}, std::pair{2, "third"},
                                         std::pair{3, "third"}));

TEST_P(CourseAfterStars, IsLaidOutUpToTheThird) {
    const auto [stars, course] = GetParam();
    // Without stars nothing is saved, so the first case is a level that was not played before.
    if (stars > 0)
        ACCOUNT::AddResults("courses", stars);
    addResource(Resources::Kind::scene, "courses", R"(
components: {GameFly: {ownLevel: {id: courses}, locationNames: [first, second, third], floorY: -300}}
children:
  - {name: first, children: [{template: throwing/first-cloud}]}
  - {name: second, active: false, children: [{template: throwing/first-cloud}]}
  - {name: third, active: false, children: [{template: throwing/first-cloud}]}
  - {template: bars/progress}
  - {template: bars/hearts})");
    startLevel("courses");
    // As std::string, `name == course` compares the text; two plain pointers would compare
    // addresses.
    for (const std::string name : {"first", "second", "third"})
        EXPECT_EQ(bool(Scene::findByName(name)), name == course) << name;
}

/// Five things, a target that `halfPull` hits, and Timpo watching.
void startSlingshot() {
    // The target is 255 away, the reach of halfPull. thing-2 is listed before thing-1, yet thing-1
    // is loaded first, so the order does not come from the list. Starting and ending wait for the
    // very messages that the game sends, so nothing else has to answer.
    addResource(Resources::Kind::scene, "sling", R"(
components:
  GameThrow:
    ownLevel: {id: sling}
    onStartMessage: GO
    messageToStart: GO
    onFinishMessage: DONE
    messageToWin: DONE
    onFailMessage: LOST
    messageToFail: LOST
    onHitMessage: RIGHT
    onMissMessage: WRONG
    onWinMessage: CHEER
    targetName: target
    catapultName: sling
    catapultAnimatorName: sling
    itemPlaceName: pouch
    itemProtoSetName: things
    traceItem: throwing/dot
    floorY: -100
    progressBarNames: [PROGRESS]
children:
  - {name: sling, components: {ClipPlayer: {clip: throwing/stretch}}, children: [{name: pouch}]}
  - {name: target, position: [255, 0]}
  - name: things
    active: false
    children:
      - {name: thing-2, template: throwing/fruit}
      - {name: thing-1, template: throwing/fruit}
      - {name: thing-3, template: throwing/fruit}
      - {name: thing-4, template: throwing/fruit}
      - {name: thing-5, template: throwing/fruit}
  - {template: bars/row, components: {ProgressBar: {maxCount: 5}}}
  - {name: WATCHER, template: onlookers/timpo, position: [-400, 0]}
  - {name: diary, components: {MessageDiary: {messages: [RIGHT, WRONG]}}})");
    startLevel("sling");
    // Adds to each line whether the result was already saved when the message came.
    messageDiary().note = [] { return ACCOUNT::GetResults("sling") ? "over" : "on"; };
}

void shootSeries(std::string_view hitsAndMisses) {
    for (const char shot : hitsAndMisses) {
        // A pull to the right shoots left, away from the target, and is sure to miss.
        shoot(shot == '+' ? halfPull : Vec2{100, 0});
        runFor(1);
    }
}

TEST(Slingshot, AReleaseInsideTheDeadZoneLaunchesNothingAndKeepsThePose) {
    startSlingshot();
    const auto sling = Scene::findByName("sling")->get<ClipPlayer>();
    Hand hand;
    pullBack(hand, {-100, 0});
    // A pull of 100 is half of a full one, so the clip stands at its middle.
    EXPECT_NEAR(sling->time(), sling->length() / 2, 0.01);
    // 45 is inside the dead zone, where the sling keeps the pose of the last pull that counted.
    hand.move({-45, 0});
    runFrames(2);
    hand.lift();
    runFrames(2);
    EXPECT_NEAR(sling->time(), sling->length() / 2, 0.01);
    EXPECT_EQ(Scene::findByName("thing-1")->parent()->name(), "pouch");
}

TEST(Slingshot, ThreeMissesAreAllowed) {
    startSlingshot();
    shootSeries("-+--");
    // The bar counts the things used up, hits and misses alike: three misses and one hit make 4 of
    // 5.
    EXPECT_EQ(countOn("PROGRESS"), 4);
    shootSeries("+");
    EXPECT_TRUE(Hand().awaitCard("MENU-WIN"));
    EXPECT_EQ(messageDiary().lines.back(), "RIGHT over") << "the last hit is told of after the end";
}

TEST(Slingshot, TheFourthMissFails) {
    startSlingshot();
    shootSeries("----");
    EXPECT_TRUE(Hand().awaitCard("MENU-FAIL"));
    // The fourth message comes after the result is saved, the three before it while the game is
    // on.
    EXPECT_THAT(messageDiary().lines, testing::ElementsAre("WRONG on", "WRONG on", "WRONG on", "WRONG over"));
}

TEST(Slingshot, APauseInMidPullLetsTheSlingGoSlack) {
    startSlingshot();
    const auto sling = Scene::findByName("sling")->get<ClipPlayer>();
    Hand hand;
    pullBack(hand, halfPull);
    EXPECT_GT(sling->time(), 0);
    hand.key(Key::back);
    hand.awaitCard("MENU-PAUSE");
    EXPECT_EQ(sling->time(), 0);
    EXPECT_FALSE(Scene::findByName("dot")) << "nor shows where it would have shot";
}

TEST(Slingshot, TheOnlookersCheerTheLastHitAsAWin) {
    startSlingshot();
    shootSeries("++++");
    // The last shot does not go through shootSeries, whose second of waiting would run past the
    // moment of the win.
    shoot(halfPull);
    ASSERT_TRUE(runUntil([] { return ACCOUNT::GetStars("sling") > 0; }));
    runFrames(1);
    EXPECT_EQ(Scene::findByName("WATCHER")->get<ClipPlayer>()->playingClip()->name(), "cast/cheer");
}

TEST(Slingshot, AReleaseDuringAFlightLaunchesNothing) {
    startSlingshot();
    const auto first = Scene::findByName("thing-1");
    shoot(halfPull);
    shoot({100, 0});
    // A second launch would have added another ObjectBallistic to the same thing.
    EXPECT_EQ(first->getAll<ObjectBallistic>().size(), 1);
    EXPECT_THAT(Scene::findByName("pouch")->position(), isNear({0, 0, 0}));
    // The flight has ended when the thing is gone, and then the next one is in the pouch.
    ASSERT_TRUE(runUntil([&] { return !first; }));
    EXPECT_EQ(countOn("PROGRESS"), 1);
    EXPECT_EQ(Scene::findByName("thing-2")->parent()->name(), "pouch");
}

} // namespace
