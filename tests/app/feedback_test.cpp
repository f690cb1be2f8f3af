// What reaches the eye and the speaker.

#include "core/account.h"
#include "engine/audio/speaker.h"
#include "engine/scene/scene.h"
#include "engine/takeover.h"
#include "engine/video/film.h"
#include "players/level_run.h"
#include "playing/levels.h"
#include "playing/screens.h"

namespace {

/// Listens to a game whose music is off.
class Feedback : public testing::Test {
protected:
    // With the music off, what is heard comes from sounds and voices. After each frame exactly
    // that frame's share of samples is taken: at a rate of 48000 and 60 frames a second, 800. The
    // flag stays set until hearsWithin clears it.
    Feedback() {
        ACCOUNT::SetMusicState(false);
        Speaker::openForRecording();
        hand.afterFrame = [this] {
            const auto samples = Speaker::record(roundHalfEven(Speaker::rate * hand.frameSeconds));
            // The mixer's dither is never quite still.
            heard |= std::ranges::any_of(samples, [](int sample) { return std::abs(sample) > 8; });
        };
    }

    // Runs all the frames even when a sound comes early, so the time that passes is the same
    // either way.
    bool hearsWithin(int frames) {
        heard = false;
        for (; frames > 0; --frames)
            hand.frame();
        return heard;
    }

    /// Presses the button and slides off it, so that nothing is chosen.
    void expectAnswer(Ref<Object> button) {
        SCOPED_TRACE(button->path());
        // Waits for 60 silent frames in a row, since the end of an earlier sound would otherwise
        // pass for the button's answer.
        ASSERT_TRUE(hand.waitUntil([this] { return !hearsWithin(60); }, 2));
        // Hashes only the button and what lies below it, so movement elsewhere on the screen does
        // not count as a change.
        const auto look = [&] {
            return hashObjects(
                [&](const Object& part) { return &part == button.get() || part.isBelow(*button); });
        };
        const auto before = look();
        hand.press(Target(button).where());
        EXPECT_TRUE(hearsWithin(2));
        EXPECT_NE(look(), before);
        // Mirrors the point and shifts it by 200: (100, 50) becomes (-100, 150). The shift matters
        // for a button at the centre, whose mirror image is itself. The frame before lifting lets
        // the game notice the move.
        hand.move(Target(button).where() * -1.0f + Vec2(0, 200));
        hand.frame();
        hand.lift();
        hand.wait(0.1f);
    }

    // Collects the buttons before pressing any, because a press runs frames, which may change the
    // tree during the walk.
    void expectAnswers(Ref<Object> top) {
        std::vector<Ref<Object>> buttons;
        top->walk(Search::active, [&](Object& object) {
            if (object.name().starts_with("button-"))
                buttons.emplace_back(object);
        });
        // Without this, a screen whose buttons were not found would pass unchecked.
        EXPECT_FALSE(buttons.empty());
        for (const Ref<Object>& button : buttons)
            expectAnswer(button);
    }

    Hand hand;
    bool heard = false;
};

TEST_F(Feedback, APressIsSeenAndHeardWithinTwoFrames) {
    launch(hand);
    turnWheel(hand, "year", -5);
    expectAnswers(Scene::findByName("age"));
    passAgeScreen(hand);
    acceptConsent(hand);
    expectAnswers(awaitScreen(hand, "main"));
    pressStart(hand);
    expectAnswers(hand.awaitCard("MENU-INTRO"));
    hand.choose("MENU-INTRO", "button-start");
    expectAnswer(Scene::findByName("button-up"));
    hand.tap("button-pause");
    expectAnswers(hand.awaitCard("MENU-PAUSE"));
    hand.choose("MENU-PAUSE", "button-menu");
    expectAnswers(awaitScreen(hand, "index"));
}

TEST_F(Feedback, ARunThatBeginsWithTheSoundOffStaysSilentThroughFilmsAndLevels) {
    ACCOUNT::SetSoundState(false);
    Film::playInFullWhenHeadless(true);
    const ResultWatch results;
    launch(hand);
    hand.wait(1);
    passAgeScreen(hand);
    acceptConsent(hand);
    pressStart(hand);
    hand.wait(3);
    // Makes sure that something has really taken over the screen, so that the silence covers it
    // too. Full playback is then switched off for the rest.
    ASSERT_TRUE(Takeover::current());
    Film::playInFullWhenHeadless(false);
    LevelRun(hand, results, Playable::named("scene-1"), 1).play(PlayerKind::win);
    hand.choose("MENU-WIN", "button-menu");
    awaitScreen(hand, "index");
    hand.wait(1);
    // hearsWithin is not called in this test, so the flag covers every frame since the launch.
    EXPECT_FALSE(heard);
}

TEST_F(Feedback, TheSoundSwitchCutsAVoiceShortAndLeavesTheMusic) {
    Scene::open("main");
    awaitScreen(hand, "main");
    ASSERT_TRUE(hearsWithin(30));
    hand.tap("button-sound");
    // One frame is allowed for the cut; the 60 after it must be silent.
    hand.frame();
    EXPECT_FALSE(hearsWithin(60));
    // The fixture turned the music off, so this tap turns it on. It must be heard while the sound
    // is still off.
    hand.tap("button-music");
    EXPECT_TRUE(hearsWithin(60));
}

} // namespace
