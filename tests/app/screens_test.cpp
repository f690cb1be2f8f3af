/*
 * Drives the game's screens through a simulated hand and a headless machine, from the first launch
 * to the end of the story, and reads the results from the scene, the account and the requests the
 * machine has recorded. The machine is one shared instance, while each test gets its own hand.
 * Actions alternate with waits, since a card or screen may need some frames to come or go. The
 * account is static state, reset wherever a test wants to see what a new launch would find.
 */
#include "playing/screens.h"

#include "core/account.h"
#include "core/sound_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "engine/video/film.h"
#include "flow/controls/scroll_data.h"
#include "flow/root.h"
#include "players/level_run.h"
#include "playing/levels.h"
#include "screens/age_screen.h"
#include "screens/loading_screen.h"

using testing::ElementsAre;

namespace {

class Screens : public testing::Test {
protected:
    static bool shows(std::string_view name) { return bool(Scene::findByName(name)); }
    static std::string widgetText(std::string_view name) {
        return Scene::findByName(name)->get<TextWidget>()->text;
    }
    /// As the next launch will find it.
    static Date savedBirthday() {
        // Without the reset, a date that was set but never saved would pass too.
        ACCOUNT::Reset();
        return Date::fromFileTime(ACCOUNT::Birthday());
    }

    Headless& machine = Headless::get();
    Hand hand;
};

TEST_F(Screens, LeadFromTheFirstLaunchThroughLevelOneToTheMapAndOut) {
    const ResultWatch results;
    const int errorsBefore = Log::errorCount();
    launchIntoFirstLevel(hand);
    EXPECT_EQ(Film::history().size(), 1);

    LevelRun(hand, results, Playable::named("scene-1"), 1).play(PlayerKind::win);
    hand.choose("MENU-WIN", "button-menu");
    const Ref<Object> map = awaitScreen(hand, "index");
    EXPECT_EQ(fullStars(map->find("slot-1")), 3);
    EXPECT_EQ(textOf(map->find("star-count"), "txt"), "3");

    // Back opens the exit card and a second back closes it without quitting; the card needs a
    // moment to go, hence the wait.
    hand.key(Key::back);
    hand.awaitCard("MENU-EXIT");
    hand.key(Key::back);
    hand.wait(2);
    EXPECT_FALSE(shows("MENU-EXIT"));
    EXPECT_FALSE(machine.quitRequested);

    hand.key(Key::back);
    hand.tap(hand.awaitCard("MENU-EXIT")->find("button-yes"));
    EXPECT_TRUE(hand.waitUntil([&] { return machine.quitRequested; }, 2));
    EXPECT_EQ(Log::errorCount(), errorsBefore);
}

TEST_F(Screens, TheNextDayThereIsNoConsentOrFilmAndTheStoryGoesOn) {
    ACCOUNT::SetBirthday(Date{1990, 5, 17}.fileTime());
    ACCOUNT::AddResults("scene-1", 2);
    ACCOUNT::Reset();

    launch(hand);
    // Counted in full years, 34 fits a birthday of 17 May 1990 on a date from 17 May 2024 to 16
    // May 2025. The test sets no date itself.
    EXPECT_EQ(widgetText("txt-age"), "ВАШ ВОЗРАСТ: 34");
    passAgeScreen(hand);
    // Capturing starts after the age screen, so the count of 1 covers just what the start buttons
    // set off.
    const LogCapture log;
    pressStart(hand);
    hand.tap("button-start");
    EXPECT_EQ(log.count("GameStart: onKillMessage=MESSAGE_OPEN_GAME:scene-1A"), 1);
    EXPECT_THAT(Film::history(), testing::IsEmpty());
}

TEST_F(Screens, TheLastLevelLeadsToTheEndWhoseButtonsLeadOn) {
    const auto finishStory = [&] {
        Game::SetCurrLevel(&LEVELS::GetLevels().back());
        ObjBase::SendMessageUp(Game::MESSAGE_NEXT_GAME);
        return awaitScreen(hand, "end");
    };
    const Ref<Object> end = finishStory();
    // One second more than the last level's timeCooper: a fail card still due from that level
    // would have come up by then.
    hand.wait(LEVELS::GetLevels().back().timeCooper + 1);
    EXPECT_FALSE(shows("MENU-FAIL"));

    hand.tap("button-others");
    hand.choose("MENU-ENTER-CODE", "button-close");
    EXPECT_THAT(machine.openedAddresses, testing::IsEmpty());
    hand.tap("button-others");
    solveGate(hand);
    EXPECT_THAT(machine.openedAddresses, ElementsAre(ACCOUNT::GetStoreURL()));

    hand.tap(end->find("button-close"));
    awaitScreen(hand, "index")->destroy();
    hand.tap(finishStory()->find("button-restart"));
    hand.tap("button-others");
    awaitScreen(hand, "scene-1");
    EXPECT_FALSE(shows("MENU-ENTER-CODE")) << "opened while the end screen was being left";
}

TEST_F(Screens, TheAgeScreenStoresEachRealDateAndOffersOkFromAFullYear) {
    machine.setUtcDate({2023, 3, 29, 12});
    launch(hand);
    EXPECT_FALSE(shows("button-ok"));
    EXPECT_EQ(widgetText("row-1"), "01");

    turnWheel(hand, "year", -1);
    EXPECT_EQ(widgetText("txt-age"), "ВАШ ВОЗРАСТ: 1");
    // From 30 March 2022 to 29 March 2023 is 364 days, one short of a full year, so OK must not be
    // offered.
    hand.tap(Scene::findByName("day")->find("row-30"));
    EXPECT_FALSE(shows("button-ok")) << "364 days";

    // Four rows on from 30 stop at 31; a wheel that ran round would give 3.
    turnWheel(hand, "day", 4);
    EXPECT_EQ(savedBirthday(), (Date{2022, 3, 31}));
    turnWheel(hand, "month", -1);
    EXPECT_EQ(savedBirthday(), (Date{2022, 3, 31})) << "February has no such day";
    // Five rows back from February stop at January. The day wheel has kept its 31 meanwhile, and
    // 31 January is a real date, so it is stored.
    turnWheel(hand, "month", -5);
    EXPECT_EQ(savedBirthday(), (Date{2022, 1, 31}));
}

TEST_F(Screens, TheAgeScreenGoesOnWhenTheAccountCannotBeSaved) {
    ACCOUNT::Birthday();
    const std::filesystem::path file = ACCOUNT::LocalPath() + "account.save";
    std::filesystem::remove(file);
    // A directory takes the file's name, and the one inside keeps it from being empty, so neither
    // writing to the path nor a plain remove can clear the way.
    std::filesystem::create_directories(file / "in-the-way");
    launch(hand);
    passAgeScreen(hand);
    awaitScreen(hand, "gdpr");
}

TEST_F(Screens, TheConsentScreenOpensItsTwoPages) {
    Scene::open("gdpr");
    EXPECT_FALSE(shows("button-accept"));
    tapWhenShown(hand, "link-agreement");
    tapWhenShown(hand, "link-privacy");
    EXPECT_THAT(machine.openedAddresses,
                ElementsAre(ACCOUNT::UserAgreementURL(), ACCOUNT::PrivacyPolicyURL()));
}

TEST_F(Screens, APhoneMustBeTurnedBeforeTheLoadingBegins) {
    machine.device.kind = PlatformKind::android;
    machine.resize(768, 1024);
    Scene::open("start");
    hand.wait(3);
    EXPECT_TRUE(shows("star"));

    machine.resize(1024, 768);
    hand.wait(0.4f);
    EXPECT_FALSE(shows("star"));
    const Ref<Object> screen = Scene::findByName("start");
    screen->get<START>()->setProgress(0.125f);
    // 0.125 is 12.5 percent and is shown as 12, not 13.
    EXPECT_EQ(textOf(screen, "txt-percent"), "12%");
    awaitScreen(hand, "main");
    EXPECT_FALSE(screen);
}

TEST_F(Screens, TheSwitchesSilenceTheGameAndThePauseCardAgrees) {
    launch(hand);
    passAgeScreen(hand);
    acceptConsent(hand);
    awaitScreen(hand, "main");
    EXPECT_EQ(widgetText("version"), "1.3.2 v39");
    hand.tap("button-music");
    hand.tap("button-sound");
    hand.wait(6);
    for (const Ref<SoundSource>& source : Scene::findAll<SoundSource>())
        EXPECT_FALSE(source->isPlaying()) << source->object().path();
    ACCOUNT::Reset();
    EXPECT_FALSE(ACCOUNT::GetMusicState() || ACCOUNT::GetSoundState());

    pressStart(hand);
    hand.choose("MENU-INTRO", "button-start");
    hand.tap("button-pause");
    const Ref<Object> card = hand.awaitCard("MENU-PAUSE");
    EXPECT_TRUE(card->find("button-music")->find("off") && card->find("button-sound")->find("off"));
    hand.tap("button-music");
    hand.tap("button-sound");
    hand.wait(1);
    EXPECT_TRUE(SoundManager::MANAGER->IsAudioPlaying());
    EXPECT_FALSE(ObjBase::mute);

    // Muted past the card's own buttons, so the music button has to follow the manager within one
    // frame.
    SoundManager::MANAGER->Mute();
    hand.frame();
    EXPECT_TRUE(card->find("button-music")->find("off"));
}

} // namespace
