/*
 * Plays GameBallance on a beam that gusts, the tilt of the device and the last touch turn
 * together. The tests read the tilt from the slide of the load, frame by frame or over a second,
 * and compare the speeds. Where gusts would disturb the measurement they are put off by `calm`;
 * where the beam must not tip over, `noLimit` widens its range. The device's tilt and the pointer
 * outlast a level, so tests that depend on them set them first.
 */
#include "games/catch/balance.h"

#include "core/account.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

namespace {

constexpr const char* calm = "delayTimeMin: 1000, delayTimeMax: 1000";

/// The pointer is left at the centre of the screen.
Ref<GameBallance> startBalance(std::string_view fields = "") {
    addResource(Resources::Kind::scene, "beam",
                fmt::format(R"(
components:
  GameBallance: {{ownLevel: {{id: beam}}, shakeNames: [plank], moveNames: [load], {}}}
children: [{{name: plank}}, {{name: load}}, {{name: PROGRESS, components: {{ProgressBar: }}}}])",
                            fields));
    const auto game = startLevel("beam").as<GameBallance>();
    // The last touch goes on steering after it is lifted, so one left at the side by an earlier
    // test would turn the beam.
    Hand().tap({0, 0});
    return game;
}

TEST(Balance, StarsAreEarnedSoTheIntroShowsThemEmpty) {
    addResource(Resources::Kind::scene, "beam", R"(
components: {GameBallance: {ownLevel: {id: beam}, shakeNames: [plank], moveNames: [load]}}
children: [{name: plank}, {name: load}, {name: PROGRESS, components: {ProgressBar: }}])");
    const auto game = openLevel("beam");
    EXPECT_EQ(fullStars(game->object().find("INTERFACE")), 0);
}

/// Clockwise, read from the slide of 300 units for 45 degrees.
float tilt() {
    // A slide of 100 units, for example, is 15 degrees.
    return Scene::findByName("load")->position().x / 300 * 45;
}

float degreesInASecond() {
    const float before = tilt();
    runFor(1);
    return tilt() - before;
}

/// So wide a limit that the tilt hardly strengthens a gust, and nothing tips over.
constexpr const char* noLimit = "maxShakeAngle: 4500, maxMoveWidth: 30000";

struct Gust {
    double calm = 0;   ///< Seconds since the last gust, or since the first look.
    double length = 0; ///< Seconds.
    float push = 0;    ///< Degrees a second that it adds in its first frame.
};

/// The gusts that begin within that time, while the player's own force turns the beam at `own`
/// degrees a second.
std::vector<Gust> gustsWithin(double seconds, float own = 0) {
    std::vector<Gust> gusts;
    const auto game = Game::currGame;
    const double end = game->now() + seconds;
    double since = game->now();
    bool blowing = false;
    // A gust that still blows at the end is followed until it stops, so the last one has its full
    // length too.
    for (float last = tilt(); game->now() < end || blowing; last = tilt()) {
        runFrames();
        // With `own` at -6, a beam that turns at -6 degrees a second feels no push, and one that
        // turns at -2 feels a push of 4.
        const float push = (tilt() - last) / static_cast<float>(frameSeconds) - own;
        // Nothing has changed since the last frame: the gust still blows, or the calm still lasts.
        if ((std::abs(push) > 0.01f) == blowing)
            continue;
        blowing = !blowing;
        if (blowing)
            gusts.push_back({game->now() - since, 0, push});
        else
            gusts.back().length = game->now() - since;
        since = game->now();
    }
    return gusts;
}

TEST(Balance, GustsFollowACalmOfOneToTwoSecondsAndBlowForThreeToTen) {
    // Both limits are a hundred times 45 degrees and 300 units, so tilt() still converts
    // correctly.
    startBalance(noLimit);
    const auto gusts = gustsWithin(40);
    ASSERT_GE(gusts.size(), 3u);
    EXPECT_THAT(gusts[0].push, testing::AllOf(testing::Ge(2), testing::Le(5))) << "half of 4 to 10";
    for (const Gust& gust : gusts) {
        // Starts and ends are noticed at whole frames, hence the extra frame.
        EXPECT_THAT(gust.length, testing::AllOf(testing::Ge(3), testing::Le(10 + frameSeconds)));
        EXPECT_GT(gust.push, 0);
        // The first calm is counted from the call of gustsWithin and not from a gust, so it may be
        // shorter.
        if (&gust != &gusts[0]) {
            EXPECT_THAT(gust.calm, testing::AllOf(testing::Ge(1), testing::Le(2 + frameSeconds)));
        }
    }
}

TEST(Balance, AGustThatTheBeamWithstandsGivesUpAfterThreeSeconds) {
    startBalance(noLimit);
    // A device tilt of 1 turns the beam by 30 degrees a second, so -0.2 gives the -6 passed below.
    // That is stronger than a push of 2 to 5, and the beam keeps turning left.
    Headless::get().tilt({-0.2f, 0, 0});
    const auto gusts = gustsWithin(20, -6);
    ASSERT_GE(gusts.size(), 3u);
    for (const Gust& gust : gusts)
        EXPECT_NEAR(gust.length, 3, 2 * frameSeconds);
}

TEST(Balance, TheDeviceAndTheLastTouchEachTurnItThirtyDegreesASecond) {
    startBalance(calm);
    EXPECT_NEAR(degreesInASecond(), 0, 0.1);
    Headless::get().tilt({1, 0, 0});
    EXPECT_NEAR(degreesInASecond(), 30, 0.6);
    // The angle grows anticlockwise and the tilt clockwise: a tilt of 30 is an angle of 330.
    EXPECT_NEAR(Scene::findByName("plank")->localAngle(), 360 - tilt(), 0.1);
    Headless::get().tilt({0, 0, 0});
    Hand().tap({-10000, 0});
    EXPECT_NEAR(degreesInASecond(), -30, 0.6);
}

TEST(Balance, TheKnobFollowsThePointerToTheEndsOfItsRail) {
    addResource(Resources::Kind::scene, "beam",
                fmt::format(R"(
components: {{GameBallance: {{ownLevel: {{id: beam}}, shakeNames: [plank], moveNames: [load], {}}}}}
children:
  - {{name: plank}}
  - {{name: load}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - name: steering
    components: {{SteeringTrack: {{rail: rail, knob: knob, advice: advice, lean: lean}}}}
    children: [{{name: rail}}, {{name: knob}}, {{name: advice}}, {{name: lean}}])",
                            calm));
    startLevel("beam");
    // The rail ends 100 from the edges of the screen, 1024 wide.
    for (const auto& [pointer, knob] : {std::pair{-10000.0f, -412.0f},
                                        {-411.0f, -411.0f},
                                        {300.0f, 300.0f},
                                        {413.0f, 412.0f},
                                        {10000.0f, 412.0f}}) {
        // Half the screen is 512, so the rail ends at 412: a pointer at 413 is held back by one
        // unit, and one at -411 is followed exactly.
        Hand().tap({pointer, 0});
        EXPECT_NEAR(Scene::findByName("knob")->position().x, knob, 0.5f) << pointer;
    }
}

TEST(Balance, GustsAloneTipItToTheRightAndThenItSettles) {
    const auto game = startBalance();
    // 44 seconds is less than the 45 that earn the first star, so this end counts as a failure.
    ASSERT_TRUE(runUntil([&] { return !game->isPlaying(); }, 44));
    EXPECT_NEAR(tilt(), 45, 1);
    EXPECT_EQ(Game::failsInRow(), 1);
    runFor(1);
    EXPECT_NEAR(tilt(), 45 / std::exp(1), 1);
    runFor(5);
    // Plain decay would leave 45 / e^6, about 0.1, after six seconds; the beam comes to rest at
    // one degree instead.
    EXPECT_NEAR(tilt(), 1, 0.05);
}

TEST(Balance, TheTimeSurvivedGivesTheStars) {
    for (const auto& [seconds, stars] : {std::pair{44, 0}, {45, 1}, {59, 1}, {60, 2}, {89, 2}, {91, 3}}) {
        // The round before has left the device tilted by 100, which would tip the new beam at
        // once.
        Headless::get().tilt({0, 0, 0});
        const auto game = startBalance(calm);
        // The gauge counts down from 90, so 44 seconds survived show as 46.
        runUntil([&] { return gaugeText() == std::to_string(90 - seconds); }, seconds);
        runFor(0.6);
        Headless::get().tilt({100, 0, 0});
        runFor(0.1);
        EXPECT_FALSE(game->isPlaying());
        EXPECT_EQ(ACCOUNT::GetStars("beam"), stars) << seconds;
        game->Delete();
    }
}

} // namespace
