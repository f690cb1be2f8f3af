/*
 * Races the walker against a rival and checks the rival's speed, its dodging, the stars and the
 * chase variant. addRace registers the track and startLevel or openLevel then runs it, after which
 * tests move the rival by hand or let time pass. The rival's x is its lead over the walker, 300 at
 * the start. Its speed counts against that lead: positive falls back, negative pulls ahead.
 */
#include "games/runner/competition_run.h"

#include "core/account.h"
#include "games/runner/track_fixture.h"

namespace {

void addRace(std::string_view things, float rivalY, std::string_view fields = "ownLevel: {id: track}") {
    addTrack("GameRunCompetition", fmt::format("runTime: 60, enemieNames: [RIVAL], {}", fields), things,
             fmt::format("{{template: bars/race}}, {{name: RIVAL, position: [0, {}]}},", rivalY));
}

Ref<Object> rival() {
    return Scene::findByName("RIVAL");
}

TEST(CompetitionRun, MarkersWaitAtTheStartHoweverLongTheIntroLasts) {
    addRace("", 200);
    runFor(30);
    openLevel("track");
    EXPECT_EQ(Scene::findByName("marker-1")->localPosition().x, -180);
    EXPECT_EQ(rival()->position().x, 300);
}

TEST(CompetitionRun, AnObstacleSendsTheRivalAheadAndABonusBringsItBack) {
    addRace("{tag: OBSTACLE, position: [650, 0]}, {tag: BONUS, position: [900, 0]}", 200);
    startLevel("track");
    // The rival slowly loses its head start at about 10 units a second.
    EXPECT_NEAR(speedOf(rival()), 10, 0.5);
    runFor(5.95);
    EXPECT_NEAR(speedOf(rival()), -200, 1);
    runFor(1);
    EXPECT_NEAR(speedOf(rival()), 12.5, 2.5) << "it tires once it is past its head start";
    runFor(1.2);
    EXPECT_NEAR(speedOf(rival()), 200, 1);
}

TEST(CompetitionRun, AnOvertakenRivalSpurtsAndTheRaceEndsOnTime) {
    addRace("", 200);
    const auto race = startLevel("track").as<GameRunCompetition>();
    runFor(29.9);
    // A third of the 18000 units gives 233. Measured by time, almost half of the 60 seconds would
    // give about 300.
    EXPECT_NEAR(race->getSegSpeed(), 100 + 400 * 6000 / 18000.0, 1.5) << "by the distance run, not the time";
    runFor(5);
    // The head start of 300 is used up after about 30 seconds. Without a spurt the rival would be
    // some 50 behind by now.
    EXPECT_GT(rival()->position().x, -5);

    // Brings the clock to 59.8 of 60 seconds, so that the last 0.3 seconds carry it past the end.
    runFor(24.9);
    EXPECT_TRUE(race->isPlaying());
    // At and beside each of the leads 0, 150 and 300 that the stars take.
    for (const auto& [lead, stars] :
         {std::pair{-1, 0}, {0, 0}, {1, 1}, {149, 1}, {150, 2}, {151, 2}, {299, 2}, {300, 3}, {301, 3}}) {
        // A lead of the walker is a negative x of the rival. Being level gives no star, while
        // exactly 150 or 300 already gives the higher number.
        rival()->setX(static_cast<float>(-lead));
        EXPECT_EQ(race->currStars(), stars) << lead;
    }
    // A lead of 200 stays above 150 even if the rival spurts during the last moments.
    rival()->setX(-200);
    runFor(0.3);
    EXPECT_EQ(ACCOUNT::GetStars("track"), 2);
}

TEST(CompetitionRun, ARivalJustOutOfReachSpurtsAndOneWithinTwiceTheReachIsShoved) {
    addRace("", 0);
    startLevel("track");
    rival()->setX(-110);
    runFrames(1);
    // Making up 110 units in two to five seconds takes 55 to 22 a second, with a quarter more or
    // less allowed. It is negative because the rival moves forward.
    EXPECT_THAT(speedOf(rival()), testing::AllOf(testing::Ge(-110 / 2 * 1.25), testing::Le(-110 / 5 * 0.75)))
        << "it makes up its lag in two to five seconds";
    rival()->setX(-90);
    runFrames(1);
    // Twenty times the usual drift, and positive, so the rival is pushed further back.
    EXPECT_NEAR(speedOf(rival()), 10 * 20, 1);
}

struct Dodge {
    const char* name;
    const char* obstacles;
    float from, to; ///< The rival's height.
};

// Runs one track per case; the rival starts at `from` and has to end at `to`.
class RivalDodging : public testing::TestWithParam<Dodge> {};

TEST_P(RivalDodging, TakesTheBetterSide) {
    addRace(GetParam().obstacles, GetParam().from);
    startLevel("track");
    // Waits for the first sideways movement, so the time that follows measures the dodge and not
    // the approach.
    ASSERT_TRUE(runUntil([] { return rival()->position().y != GetParam().from; }));
    runFor(0.76);
    EXPECT_NEAR(rival()->position().y, GetParam().to, 4);
    // Depth follows height at a tenth, so the rival keeps its place among the lanes while it
    // dodges.
    EXPECT_NEAR(rival()->position().z, rival()->position().y / 10, 0.1);
}

// A dodge is 75 units from the rival's own height and ends at 200 at the most: 100 becomes 175,
// but 190 becomes 200 and not 265. From 180 the way up would gain just 20, so it goes down to 105.
// If both sides are blocked, the block at 545 leaves more room than the one at 500, so it goes up.
INSTANTIATE_TEST_SUITE_P(
    , RivalDodging,
    testing::Values(Dodge{"UpByChoice", "{tag: OBSTACLE, position: [450, 100]}", 100, 175},
                    Dodge{"UpAsFarAsTheTopWay", "{tag: OBSTACLE, position: [450, 120]}", 190, 200},
                    Dodge{"DownFromTheTop", "{tag: OBSTACLE, position: [450, 180]}", 180, 105},
                    Dodge{"DownWhenUpIsBlocked",
                          "{tag: OBSTACLE, position: [450, 100]}, {tag: OBSTACLE, position: [500, 190]}", 100,
                          25},
                    Dodge{"TowardsTheFartherBlock",
                          "{tag: OBSTACLE, position: [450, 100]}, {tag: OBSTACLE, position: [545, 190]}, "
                          "{tag: OBSTACLE, position: [500, 10]}",
                          100, 175}),
    [](const auto& info) { return info.param.name; });

TEST(CompetitionRun, AChaseQuickensAsTheGapClosesAndEndsWithTheCatch) {
    addRace("", 0, "catchRadius: 50, ownLevel: {id: track, timeGold: 20, timeSilver: 30, timeCooper: 40}");
    const auto chase = startLevel("track").as<GameRunCompetition>();
    runFor(15);
    // After 15 seconds at 10 a second half of the gap of 300 is closed, which gives 100 + 400 / 2.
    EXPECT_NEAR(chase->getSegSpeed(), 300, 1);
    runFor(9.8);
    // The gap reaches the catchRadius of 50 after 25 seconds, between this check at 24.8 and the
    // next at 25.2. That is later than timeGold and before timeSilver, hence two stars.
    EXPECT_TRUE(chase->isPlaying());
    runFor(0.4);
    EXPECT_EQ(ACCOUNT::GetStars("track"), 2);
    // The caught rival hangs on the walker and no longer moves by itself.
    EXPECT_EQ(rival()->parent()->name(), "WALKER");
    EXPECT_EQ(speedOf(rival()), 0);
}

TEST(CompetitionRun, EasesAfterLosses) {
    loseBefore("track", 3);
    addRace("", 200);
    const auto race = openLevel("track").as<GameRunCompetition>();
    // Three losses lower the top speed from the 500 that the race above reckons with.
    EXPECT_FLOAT_EQ(race->segsSpeedMax, 380);
    EXPECT_FLOAT_EQ(race->bonusSpeedRate, 30);
}

} // namespace
