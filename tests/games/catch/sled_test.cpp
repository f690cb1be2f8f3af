/*
 * Rides a sled over rows of hills and checks both controllers, GameBobsley and GameGlide, through
 * their common base SledGame. The fixture's start builds the level and fills `game` and `sled`, so
 * it precedes every use of them, while earlier losses have to be set up before it. The tests then
 * set the velocity by hand, press keys or touch the sled with tagged things, and read the result
 * from the two progress bars, the gauge and the stars. Forward is towards negative x.
 */
#include "core/account.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "games/catch/sled_ride.h"
#include "playing/levels.h"

namespace {

// Flat ground 1000 wide, so that a velocity given to the sled is not changed by a slope.
constexpr std::string_view levelHill =
    "{name: hill-0, components: {Hillside: {profile: [[-500, 0], [500, 0]]}}}";

/// A sled of mass 1 that slides without any loss, and the controller at its defaults but for `fields`.
class Sled : public testing::Test {
protected:
    // `controller` is the component's name, and `hills` goes between the brackets of a YAML list,
    // so several hills need commas between them. Mind the order: `hills` comes before `fields`
    // here, but the format string takes `fields` first.
    void start(std::string_view controller, std::string_view hills = levelHill,
               std::string_view fields = "") {
        addResource(Resources::Kind::scene, "run",
                    fmt::format(R"(
components:
  {}: {{ownLevel: {{id: run}}, {}}}
children:
  - {{name: HILLS, children: [{}]}}
  - {{template: sleds/runner, position: [0, 18], children: [{{name: anime}}]}}
  - {{name: helper, tag: HELPER}}
  - {{name: button-down, position: [-100, -300]}}
  - {{name: button-up, position: [100, -300]}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                                controller, fields, hills));
        game = startLevel("run").as<SledGame>();
        sled = game->object().find("RUNNER")->get<Body>();
        // The sled gets a moment on the ground before a test sets its velocity.
        runFor(0.3);
    }

    float bar(std::string_view name) const {
        return game->object().find(name)->get<ProgressBar>()->GetCount();
    }

    /// The change of velocity that a key brings about, gravity's share of one frame included.
    Vec2 kickOf(Key key) {
        const Vec3 before = sled->velocity;
        hand.key(key);
        return sled->velocity - before;
    }

    /// Something with that tag, which the sled touches for a moment whenever it is passed to `touch`.
    Ref<Object> thing(std::string_view tag) {
        // It waits at a height of 900, clear of a sled on the ground, and as a trigger it does not
        // push the sled when they meet. The tag decides what the touch does.
        return build(fmt::format("{{tag: {}, position: [0, 900], components: {{SphereCollider: {{radius: 30, "
                                 "isTrigger: true}}}}}}",
                                 tag));
    }

    // The default wait of 0.6 seconds is longer than the half second that must pass before another
    // obstacle counts, so touches by different obstacles in a row all count.
    void touch(Ref<Object> thing, double thenWait = 0.6) {
        thing->setPosition(sled->object().position());
        runFor(0.1);
        thing->setY(900);
        runFor(thenWait);
    }

    Hand hand;
    // Null until start has run, like `sled`.
    Ref<SledGame> game;
    Ref<Body> sled;
};

TEST_F(Sled, GlidesOverSlopedJointsWithoutCatching) {
    start("GameBobsley",
          "{components: {Hillside: {profile: [[-500, 0], [-250, -50], [0, 0], [250, -40], [500, 0]]}}}");
    sled->angularDrag = 0;
    sled->velocity.x = -400;
    for (int crest = 1; crest <= 3; ++crest) {
        const float before = glm::length(sled->velocity);
        // The profile is at height 0 at its middle and at both ends, so every 500 units the sled
        // is on a crest again. Speeds compared there differ by what was lost on the way, not by
        // the height.
        while (bar("PROGRESS") < crest * 500) {
            const float speed = glm::length(sled->velocity);
            runFrames();
            ASSERT_GT(glm::length(sled->velocity), speed - 15) << "a jolt at " << bar("PROGRESS");
        }
        ASSERT_GT(glm::length(sled->velocity), 0.85f * before);
    }
}

TEST_F(Sled, APushWorksPastAJointButNotInTheAirTooSoonOrTooFast) {
    start("GameBobsley");
    sled->velocity.x = -300;
    // Two seconds at 300 carry the sled 600 units, past the joint at the end of the first hill,
    // 500 from its middle.
    runFor(2);
    EXPECT_THAT(kickOf(Key::down), isNear2({-196, 196}, 45));
    runFor(0.25);
    EXPECT_NEAR(kickOf(Key::down).x, 0, 1) << "in the air";
    // Time enough to land, so that the braking kick finds the ground. The push straight after it
    // is refused for coming too soon, not for being in the air.
    runFor(0.5);
    EXPECT_NEAR(kickOf(Key::up).x, 392, 2);
    EXPECT_NEAR(kickOf(Key::down).x, 0, 1) << "just after another kick";
    sled->velocity.x = -1010;
    // The wait outlasts the pause between kicks, which leaves the speed as the reason for the
    // refusal.
    runFor(0.5);
    EXPECT_NEAR(kickOf(Key::down).x, 0, 1) << "at full speed";
    sled->velocity.x = 100;
    EXPECT_NEAR(kickOf(Key::up).x, 0, 1) << "rolling backwards";
}

TEST_F(Sled, RollingBackwardsIsNoProgressAndEndsAtTheStart) {
    start("GameBobsley", levelHill, "maxDist: 500");
    sled->velocity.x = 900;
    // Four seconds at 900 would be far more than the 500 of maxDist if the way back counted, and
    // the game would be over.
    runFor(4);
    EXPECT_EQ(bar("PROGRESS"), 0);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_NEAR(sled->object().position().y, 18, 2);
}

TEST_F(Sled, PushingInASteepPlungeHurtsByTheSecondAndTheHintSaysSo) {
    start("GameBobsley", levelHill, "audioPush: [effects/scamper], audioRide: [effects/rustle]");
    const auto helper = game->object().find("helper");
    // Without gravity and high above the hills the sled keeps the velocity that the test gives it,
    // so the angle of the plunge is exact.
    sled->useGravity = false;
    sled->object().setY(9000);
    sled->velocity = {0, 1, 0};
    runFor(0.1);
    // The helper points at a button by standing at its x: -100 is button-down, 100 is button-up.
    EXPECT_EQ(helper->position().x, -100);
    hand.key(Key::down);
    // The first plunge is steep, 62 degrees, but slow at about 215. The second is fast but falls
    // at 29 degrees. The third has 32 degrees and a speed of 472, and it alone hurts: 0.2 a second
    // for 3 seconds takes 30 down to 29.4.
    for (const auto& [velocity, livesLeft] : {std::pair{Vec3(-100, -190, 0), 30.0f},
                                              {Vec3(-450, -250, 0), 30.0f},
                                              {Vec3(-400, -250, 0), 29.4f}}) {
        sled->velocity = velocity;
        runFor(3);
        EXPECT_NEAR(bar("PROGRESS-FAIL"), livesLeft, 0.02);
    }
    EXPECT_EQ(game->currStars(), 2);
    EXPECT_EQ(helper->position().x, 100);
    // Once the pushing stops the same plunge costs nothing more, and the hint goes away.
    hand.key(Key::up);
    runFor(1);
    EXPECT_NEAR(bar("PROGRESS-FAIL"), 29.4, 0.02);
    EXPECT_FALSE(helper->isActive());
}

TEST_F(Sled, TheStarsGoByTheInjuriesRounded) {
    start("GameBobsley");
    sled->useGravity = false;
    sled->object().setY(9000);
    hand.key(Key::down);
    // Each second of a plunge is a fifth of an injury.
    for (const auto& [seconds, stars] : {std::pair{2.4, 3}, {5.0, 2}, {0.2, 1}}) {
        sled->velocity = {-400, -250, 0};
        runFor(seconds);
        EXPECT_EQ(game->currStars(), stars) << 30 - bar("PROGRESS-FAIL") << " injuries";
    }
}

TEST_F(Sled, TheRideIsNotLetTurnOver) {
    start("GameBobsley");
    // High in the air, so that the limit on the angle has to come from the ride and not from the
    // ground.
    sled->object().setY(5000);
    sled->angularVelocity.z = 900;
    runFor(1);
    EXPECT_LE(angleBetween({}, sled->object().rotation()), 45);
}

TEST_F(Sled, TheRideEasesAfterLosses) {
    // The losses must be on record before the level starts. Without them the tests above find 30
    // lives and an injury rate of 0.2 a second.
    loseBefore("run", 3);
    start("GameBobsley");
    EXPECT_EQ(game->maxFailCount, 32);
    EXPECT_EQ(game->maxDist, 6000);
    EXPECT_FLOAT_EQ(game.as<GameBobsley>()->failSpeed, 0.1f);
}

TEST_F(Sled, TheGliderEasesAfterLosses) {
    loseBefore("run", 1);
    start("GameGlide");
    EXPECT_EQ(game->maxFailCount, 11);
    EXPECT_EQ(game->maxDist, 9167);
}

TEST_F(Sled, AnObstacleCountsAgainAfterTwoSecondsAndAnotherAfterHalfOfOne) {
    start("GameGlide");
    const auto stone = thing("OBSTACLE"), stump = thing("OBSTACLE"), heart = thing("BONUS");
    touch(thing("BONUS"));
    EXPECT_EQ(game->currStars(), 3);
    // A touch lasts 0.1 seconds before its wait, so the stone comes back after 1.9 seconds, just
    // under the two it needs. The stump comes back after 2.2, just over them.
    touch(stone, 1.8);
    touch(stone, 0.3);
    touch(stump, 2.1);
    EXPECT_EQ(game->currStars(), 2);
    touch(stump);
    EXPECT_EQ(game->currStars(), 1);
    touch(stone);
    EXPECT_EQ(gaugeText(), "7");
    touch(heart);
    EXPECT_EQ(gaugeText(), "8");
    EXPECT_FALSE(heart->isActive());
    // Eight lives are left and each new obstacle takes one, so the game is still on before the
    // eighth touch and lost after it.
    for (int hit = 0; hit < 8; ++hit) {
        EXPECT_TRUE(game->isPlaying());
        touch(thing("OBSTACLE"));
    }
    EXPECT_EQ(Game::failsInRow(), 1);
}

TEST_F(Sled, HarderHillsComeLaterAndTheRowOutlastsTheWin) {
    std::string hills;
    // Listed from the hardest to the easiest, so that hill-0 can come first in the row only if the
    // controller sorts them by number.
    for (int number = 5; number >= 0; --number)
        hills += fmt::format(
            "{{name: hill-{}, components: {{Hillside: {{profile: [[-500, 0], [500, 0]]}}}}}},", number);
    start("GameGlide", hills);
    const auto row = Scene::findByName("HILLS-CONTAINER");
    EXPECT_EQ(row->child(1)->name(), "hill-0");
    EXPECT_FALSE(row->find("hill-3") || row->find("hill-4") || row->find("hill-5"));
    EXPECT_NEAR(kickOf(Key::left).x, -196, 2);
    sled->velocity.x = -900;
    // At 900 a second the 10000 units take about 11 seconds.
    ASSERT_TRUE(runUntil([] { return ACCOUNT::GetStars("run") == 3; }, 12));
    EXPECT_NEAR(bar("PROGRESS"), 10000, 20);
    EXPECT_TRUE(row->find("hill-3") || row->find("hill-4") || row->find("hill-5"));
    runFor(30);
    // After 30 more seconds there is still ground under the sled at its usual height. Its x is
    // near 0 in spite of the long way, so distance has to be read from the bar and not from the
    // position.
    EXPECT_THAT(sled->object().position(), isNear({0, 18, 0}, 20));
}

TEST_F(Sled, TheHillsComeInTheSameOrderAtEveryWidthWhateverElseDrawsByChance) {
    std::string hills;
    for (int number = 0; number < 5; ++number)
        hills += fmt::format(
            "{{name: hill-{}, components: {{Hillside: {{profile: [[-500, 0], [500, 0]]}}}}}},", number);
    std::vector<std::vector<std::string>> orders;
    // Both rides start from the same seed but differ in width and in the extra draws per frame. If
    // the hills shared the common generator, those draws would shift their order.
    for (const auto& [width, drawsAFrame] : {std::pair{1024, 0}, std::pair{1792, 3}}) {
        Headless::get().resize(width, 768);
        Random::seed(7);
        start("GameBobsley", hills, "maxDist: 20000");
        sled->velocity.x = -900;
        while (bar("PROGRESS") < 9000) {
            for (int draw = 0; draw < drawsAFrame; ++draw)
                Random::integer(0, 10); // As sounds and effects do.
            runFrames();
        }
        std::vector<std::string>& order = orders.emplace_back();
        // The row also holds children that are not hills. The cut at twelve keeps a longer row at
        // one width from counting as a difference.
        for (const Ref<Object>& hill : game->object().find("HILLS-CONTAINER")->children())
            if (hill->name().starts_with("hill-") && order.size() < 12)
                order.push_back(hill->name());
    }
    EXPECT_EQ(orders[0], orders[1]);
}

TEST_F(Sled, HillsFarBehindAreSwitchedOffAndOnAgainWhenTheSledRollsBack) {
    start("GameBobsley", levelHill, "maxDist: 20000");
    const auto row = Scene::findByName("HILLS-CONTAINER");
    const Ref<Object> first = row->child(1);
    const auto hillsOn = [&] {
        return std::ranges::count_if(row->children(), [](const Ref<Object>& hill) {
            return hill->name().starts_with("hill-") && hill->isActive();
        });
    };
    sled->velocity.x = -900;
    ASSERT_TRUE(runUntil([&] { return bar("PROGRESS") > 8000; }, 12));
    EXPECT_FALSE(first->isActive());
    // Two screens of the widest and two hills on either side, whatever the length of the way.
    EXPECT_LE(hillsOn(), 8);
    // The hills passed are kept in the row and merely switched off, which lets them return when
    // the sled rolls back.
    EXPECT_GT(std::ssize(row->children()), 12);

    sled->velocity.x = 900;
    ASSERT_TRUE(runUntil([&] { return bar("PROGRESS") < 1000; }, 12));
    EXPECT_TRUE(first->isActive());
    // The sled stays near x 0, so a hill within 2000 of it has to be on again.
    for (const Ref<Object>& hill : row->children())
        EXPECT_TRUE(hill->isActive() || std::abs(hill->position().x) > 2000) << hill->position().x;
}

} // namespace
