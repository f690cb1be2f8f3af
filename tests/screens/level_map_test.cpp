/*
 * Drives the level map in a headless game by finger and key, and checks where it comes to rest,
 * which slots answer and which choice it leaves behind. A test that needs a level just left sets
 * it before open(), which awards the stars and then asks for the menu screen. From there a `Hand`
 * taps, drags and waits, and the outcome is read back from the map's own objects.
 */
#include "screens/level_map.h"

#include "behaviours/motion/scale_pulse.h"
#include "core/account.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "flow/root.h"
#include "playing/levels.h"
#include "playing/screens.h"

namespace {

class LevelMap : public testing::Test {
protected:
    static constexpr float pageWidth = 1363;
    static constexpr Vec2 grass{0, -240};

    /// With two stars on each of the first `won` levels.
    void open(int won = 0) {
        for (int index = 0; index < won; ++index)
            ACCOUNT::AddResults(LEVELS::GetLevel(index)->id, 2);
        ObjBase::SendMessageUp(Game::MESSAGE_MAIN_MENU);
        map = awaitScreen(hand, "index");
    }

    // Waits out a turn, then makes a page number, counted from 0, of the strip's offset: an x of
    // -1363 gives page 1. The tests compare it exactly, so a strip that stops a little off a page
    // fails too.
    float pageAtRest() {
        hand.wait(0.6f);
        return -map->find("NAVIGATE")->localPosition().x / pageWidth;
    }
    float alphaOf(std::string_view name) const { return ObjBase::GetAlpha(map->find(name)); }
    const std::string& choice() const { return map->get<GameIndex>()->onKillMessage; }

    Hand hand;
    Ref<Object> map;
};

TEST_F(LevelMap, OpensAtTheLevelJustLeftAndTurnsByItsArrows) {
    Game::SetCurrLevel(LEVELS::GetLevel(9));
    open(20);
    EXPECT_EQ(pageAtRest(), 1);
    EXPECT_TRUE(map->find("slot-10")->get<ObjectScale>());
    EXPECT_FALSE(Game::currLevel);

    for (int taps = 0; taps < 2; ++taps) {
        hand.tap("arrow-right");
        EXPECT_EQ(pageAtRest(), 2);
    }
    EXPECT_FLOAT_EQ(alphaOf("arrow-right"), 0.3f);

    // Held for two seconds, the arrow goes on turning, from page 2 to page 0; a tap moves by one
    // page.
    hand.press(Target("arrow-left").where());
    hand.wait(2);
    hand.lift();
    EXPECT_EQ(pageAtRest(), 0);
    EXPECT_FLOAT_EQ(alphaOf("arrow-left"), 0.3f);
    EXPECT_FLOAT_EQ(alphaOf("arrow-right"), 1);
}

TEST_F(LevelMap, TheHandPointsAtTheLevelToPlayNextWhileTheLevelJustLeftPulses) {
    Game::SetCurrLevel(LEVELS::GetLevel(0));
    open(1);
    EXPECT_TRUE(map->find("slot-1")->get<ObjectScale>());
    const Ref<Object> marker = map->find("marker");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->isActive());
    EXPECT_EQ(marker->parent()->name(), "slot-2");
}

TEST_F(LevelMap, TheBackKeyThatClosesTheGateOpensNoQuitCard) {
    open();
    map->get<GameIndex>()->OnWebStoreLogin();
    hand.awaitCard("MENU-ENTER-CODE");
    hand.key(Key::back);
    hand.wait(2);
    EXPECT_EQ(Game::pauseCount, 0);
}

TEST_F(LevelMap, ADragSnapsToWholePagesWithinTheMap) {
    Headless::get().resize(1792, 768);
    open();
    const struct {
        float drag;
        int page;
    } steps[] = {{200, 0}, {-15, 0}, {-25, 1}, {25, 0}, {-1500, 2}, {-200, 2}, {300, 1}, {1500, 1}};
    // Each drag starts from the page where the one before ended. Leftward is negative: 15 units
    // spring back, 25 turn the page, and on page 2 another -200 has nowhere to go.
    for (const auto& [drag, page] : steps) {
        swipe(hand, grass - Vec2(drag / 2, 0), {drag, 0});
        EXPECT_EQ(pageAtRest(), page) << "after " << drag;
    }

    // The fingers rest 200 units apart and leave one after the other. The distance between them
    // must not be taken for a drag.
    hand.press(grass);
    hand.press(grass + Vec2(200, 0), 1);
    for (const int finger : {0, 1}) {
        hand.wait(0.1f);
        hand.lift(finger);
    }
    EXPECT_EQ(pageAtRest(), 1) << "two resting fingers are no drag";
}

TEST_F(LevelMap, OnlyOpenSlotsAnswerAndOnlyTheFirstChoiceCounts) {
    open(1);
    EXPECT_EQ(fullStars(map->find("slot-1")), 2);
    EXPECT_FALSE(map->find("slot-2")->find("star-1")->isActive());
    EXPECT_FLOAT_EQ(ObjBase::GetAlpha(map->find("slot-2")->find("pic")), 1);
    EXPECT_FLOAT_EQ(ObjBase::GetAlpha(map->find("slot-3")->find("pic")), 0.3f);
    EXPECT_EQ(textOf(map->find("slot-3"), "txt-number"), "3");

    hand.tap("slot-3");
    EXPECT_EQ(choice(), "");
    // Both taps come before the map has gone, and the first one wins. `map` then turns false with
    // the destroyed object.
    hand.tap("slot-1");
    hand.tap("slot-2");
    awaitScreen(hand, "scene-1");
    EXPECT_FALSE(map);
}

TEST_F(LevelMap, ALockedLevelShakesAndTurnsToTheLevelToPlayButStaysShut) {
    open(10);
    hand.tap("arrow-right");
    EXPECT_EQ(pageAtRest(), 2);
    const auto locked = map->find("slot-20");
    const auto marker = map->find("marker");
    hand.tap("slot-20");
    hand.wait(0.05f);
    EXPECT_GT(std::abs(glm::angle(locked->localRotation())), 0.01f);
    EXPECT_GT(marker->localScale().x, 1);
    EXPECT_EQ(marker->parent()->name(), "slot-11");
    EXPECT_EQ(pageAtRest(), 1); // where the hand is
    hand.wait(1);
    EXPECT_FLOAT_EQ(glm::angle(locked->localRotation()), 0);
    EXPECT_FLOAT_EQ(marker->localScale().x, 1);
    EXPECT_EQ(choice(), "");
}

TEST_F(LevelMap, ATapThatDidNotCountOpensNothingLater) {
    open(24);
    hand.tap("arrow-left");
    // The tap on slot-12 comes 0.3 seconds after the arrow's and does not count. The later tap on
    // the grass shows that it was dropped, not kept for afterwards.
    hand.wait(0.3f);
    hand.tap("slot-12");
    EXPECT_EQ(pageAtRest(), 1);
    hand.tap(grass);
    EXPECT_EQ(choice(), "");

    // The lock is shared by the whole program, so it has to be released before `button-other` can
    // answer.
    TouchObject::Lock();
    swipe(hand, grass, {200, 0});
    EXPECT_EQ(pageAtRest(), 1);
    TouchObject::UnLock();

    hand.tap("button-other");
    EXPECT_EQ(choice(), Game::MESSAGE_OTHER_APPS);
}

} // namespace
