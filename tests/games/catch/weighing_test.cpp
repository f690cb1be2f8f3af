#include "core/account.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"
#include "playing/play.h"

namespace {

/// The loads "load-1" to "load-5" weigh 1, 2, 3, 4 and 2, and a pan has three cells.
struct Weighing : testing::Test {
    Weighing() {
        startLevel("fair-shares", "components: {GameBallanceLoad: {stepsCountCooper: -1, angleMax: 45}}");
    }

    void put(const Target& load, const char* pan) {
        play.drag(load, pan);
        play.wait(0.6f);
    }

    static Ref<Object> firstCell(const char* pan) { return Scene::findByName(pan)->child(0); }

    Hand hand;
    Play play{hand, {}, 1, [] {}};
};

TEST_F(Weighing, TheBeamLeansByTheShareOfTheWeightAndEveryMoveCostsAStep) {
    put("load-4", "PAN-RIGHT");
    EXPECT_NEAR(Scene::findByName("beam")->localAngle(), 360 - 45 * 4 / 12.0, 0.1);
    for (const int stars : {3, 3, 3, 3, 2, 2, 1, 1, 0}) {
        put(firstCell("PAN-RIGHT"), "PAN-RIGHT");
        EXPECT_EQ(Game::currGame->currStars(), stars) << gaugeText();
    }
}

TEST_F(Weighing, AFullPanRefusesALoadAndUnequalPansCanBeMended) {
    for (const char* load : {"load-1", "load-2", "load-4", "load-3"})
        put(load, "PAN-LEFT");
    EXPECT_EQ(gaugeText(), "3");
    EXPECT_TRUE(Scene::findByName("load-3")->child(0)->isActive());

    put("load-3", "PAN-RIGHT");
    put("load-5", "PAN-RIGHT");
    runFor(2);
    EXPECT_EQ(ACCOUNT::GetStars("fair-shares"), 0);
    put(firstCell("PAN-LEFT"), "PAN-RIGHT");
    runFor(2);
    EXPECT_EQ(ACCOUNT::GetStars("fair-shares"), 2);
}

TEST_F(Weighing, TheBriefestTouchLeavesTheOtherLoadsFree) {
    hand.press(Target("load-1").where());
    hand.lift();
    hand.wait(0.5f);
    put("load-2", "PAN-LEFT");
    EXPECT_EQ(gaugeText(), "1");
}

} // namespace
