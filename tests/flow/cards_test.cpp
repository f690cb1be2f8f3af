/*
 * Opens the game's cards by name, works them through simulated taps and keys, and reads from the
 * diary which answers were called and in what order. Open cards raise the game's pause count; a
 * hidden one does not, and opening it again gives back the same object. The rest covers the
 * darkness that falls and rises over the scene and the wrapping of text.
 */
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "flow/cards/choice_cards.h"
#include "flow/cards/menu_enter_code.h"
#include "flow/darkness.h"
#include "flow/public.h"
#include "playing/levels.h"

namespace {

struct Cards : testing::Test {
    Cards() {
        ObjBase::initROOT();
        PUBLIC::closeDarkness();
    }

    Action note(const char* what) {
        // The action keeps a pointer to this fixture, so it must not run after the test has ended.
        return Action::unowned([this, what] { diary += what; });
    }

    Hand hand;
    std::string diary;
};

TEST_F(Cards, CountWhileOpenAndAHiddenOneIsUsedAgain) {
    const auto hidden = PUBLIC::OpenMenu("MENU-PAUSE", true);
    EXPECT_EQ(Game::pauseCount, 0);
    EXPECT_EQ(PUBLIC::OpenMenu("MENU-PAUSE"), hidden);
    const auto other = PUBLIC::OpenMenu("MENU-EXIT", 5.0f);
    other->get<Menu>()->onKillAction = note("closed");
    EXPECT_EQ(Game::pauseCount, 2);

    hand.key(Key::back);
    runFor(1);
    EXPECT_EQ(Game::pauseCount, 0);
    EXPECT_EQ(diary, "closed");
    // The pause card is only hidden and lives on, while the reference to the closed exit card now
    // reads as false.
    EXPECT_TRUE(hidden && !other);
    EXPECT_FALSE(Platform::current().quitRequested);
}

TEST_F(Cards, TheQuitCardQuits) {
    PUBLIC::OpenMenu("MENU-EXIT");
    hand.tap(hand.awaitCard("MENU-EXIT")->find("button-yes"));
    EXPECT_TRUE(Platform::current().quitRequested);
}

TEST_F(Cards, TheGateAsksAgainAfterAWrongAnswerAndOpensForTheRightOne) {
    MenuEnterCode::EnterCode(note("passed"), note("cancelled"), "");
    const auto gate = hand.awaitCard("MENU-ENTER-CODE");
    // The first BS falls on an empty field. The keys would leave 0000 if all were taken, but the
    // field stops at two or three digits.
    for (const char* key : {"BS", "0", "1", "BS", "0", "0", "0"})
        hand.tap(gate->find(key));
    EXPECT_THAT(textOf(gate, "txt-enter"), testing::MatchesRegex("000?"));
    hand.tap(gate->find("OK"));
    EXPECT_THAT(textOf(gate, "txt-enter"), testing::MatchesRegex("---?"));

    solveGate(hand);
    EXPECT_EQ(diary, "passed");

    MenuEnterCode::EnterCode(note("passed"), note(" cancelled"), "");
    hand.choose("MENU-ENTER-CODE", "button-close");
    EXPECT_EQ(diary, "passed cancelled");
}

TEST_F(Cards, TheReplayCardCentresItsOnlyButton) {
    PUBLIC::OpenMenu("MENU-REPLAY")->get<MenuReplay>()->Init(2, note("replay "), note("next"));
    EXPECT_EQ(fullStars(hand.awaitCard("MENU-REPLAY")), 2);
    hand.choose("MENU-REPLAY", "button-replay");

    const auto card = PUBLIC::OpenMenu("MENU-REPLAY");
    // Without a replay action that button is hidden and the other moves to the middle, x = 0.
    card->get<MenuReplay>()->Init(3, nullptr, note("next"));
    EXPECT_FALSE(card->find("button-replay")->isActive());
    EXPECT_EQ(card->find("button-next")->position().x, 0);
    hand.choose("MENU-REPLAY", "button-next");
    EXPECT_EQ(diary, "replay next");
}

TEST_F(Cards, AQuestionCardCallsTheChosenAnswer) {
    const auto card = build(R"(
name: QUESTION
components: {MenuSubmit: }
children:
  - {template: cards/shade}
  - name: CONTENT
    children: [{name: button-yes, template: cards/button, position: [-100, 0]}, {name: button-no, template: cards/button}])");
    card->get<MenuSubmit>()->Init(note("yes"), note("no"));
    card->get<MenuSubmit>()->Activate();
    hand.choose("QUESTION", "button-no");
    EXPECT_EQ(diary, "no");
}

TEST_F(Cards, TheDarknessCanRiseAgainInTheFrameInWhichItFell) {
    PUBLIC::createDarkness();
    // Already at 0, so downDarkness has nothing to fade and calls its action at once, before a
    // frame runs.
    PUBLIC::DARKNESS->setAlpha(0);
    PUBLIC::downDarkness(note("down "));
    EXPECT_EQ(diary, "down ");
    PUBLIC::riseDarkness(note("up"));
    runFor(1.1);
    EXPECT_EQ(diary, "down up");
    EXPECT_EQ(PUBLIC::DARKNESS->GetAlpha(), 1);
}

TEST(Wrapping, CountsCharactersAndKeepsItsQuirks) {
    // Width 7 fits раз два exactly, although it is 13 bytes long. Among the quirks, the eight
    // characters before a line break in the text stay on one line at width 7, the last two words
    // of the fourth case each get a line though they would fit on one, and a word longer than the
    // width gets a break before it even at the start.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"раз два три", 7, "раз два\nтри"},
        {"раз два три", 11, "раз два три"},
        {"раз двоe\nтри четыре", 7, "раз двоe\nтри\nчетыре"},
        {"это опять он и я", 12, "это опять он\nи\nя"},
        {"предлинное слово", 5, "\nпредлинное\nслово"},
    };
    for (const auto& [text, width, wrapped] : cases)
        EXPECT_EQ(PUBLIC::formatString(text, width), wrapped);
}

} // namespace
