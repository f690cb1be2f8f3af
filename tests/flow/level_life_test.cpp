/*
 * Plays levels on simulated time and checks what follows from their end: stars, cards, the
 * account, the count of losses and the HUD. The LevelLife scene does nothing by itself, so a test
 * ends it with the WON or LOST message, by a direct call, or by letting its time run out. A level
 * counts its time only between the intro card's start button and its end, and not under a pause
 * card. The pause count and the losses in a row are static in Game, so they are read without a
 * level and carry over from one level to the next. Hub swaps levels for tagged one-object scenes
 * and checks which of them a message opens.
 */
#include "core/account.h"
#include "core/sound_manager.h"
#include "core/text/object_text.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "flow/hud/interface.h"
#include "flow/root.h"
#include "playing/levels.h"

#include <filesystem>

namespace {

/// A level with no play of its own, which messages win and lose.
struct LevelLife : testing::Test {
    // The scene has to be registered before a test opens it by name. The three times are the
    // limits in seconds for three, two and one star, and the last is also the time limit, from
    // which the gauge counts down.
    LevelLife() {
        addResource(Resources::Kind::scene, "bare", R"(
name: bare
components:
  Game:
    ownLevel: {id: bare, visual: bare, txt_intro: Вперёд, audio_intro: scene1-text-intro,
               timeGold: 20, timeSilver: 40, timeCooper: 65}
    soundEnvironment: music/forest
    messageToWin: WON
    messageToFail: LOST)");
    }

    static void send(const std::string& message) { ObjBase::SendMessageUp(message); }

    Hand hand;
};

/// Half a second on either side of each of the times 20, 40 and 65.
struct WinningTime : LevelLife, testing::WithParamInterface<std::tuple<float, int, const char*>> {};
// The text drops the fraction of a second: 19.5 reads as 19, and 64.5 as one minute and 04.
INSTANTIATE_TEST_SUITE_P(, WinningTime,
                         testing::Values(std::tuple{19.5f, 3, "19 сек"}, std::tuple{20.5f, 2, "20 сек"},
                                         std::tuple{39.5f, 2, "39 сек"}, std::tuple{40.5f, 1, "40 сек"},
                                         std::tuple{64.5f, 1, "1мин 04 сек"}));

TEST_P(WinningTime, GivesItsStarsOnTheHudTheCardAndInTheAccount) {
    const auto [seconds, stars, time] = GetParam();
    const auto level = startLevel("bare");
    runFor(seconds);
    EXPECT_EQ(fullStars(level->object().find("INTERFACE")), stars) << "as play goes on";
    send("WON");
    // The account has the stars at once, while 0.9 s later the game is still not paused: the card
    // comes after the result is stored.
    EXPECT_EQ(ACCOUNT::GetStars("bare"), stars);
    runFor(0.9);
    EXPECT_EQ(Game::pauseCount, 0);
    const auto card = hand.awaitCard("MENU-WIN");
    EXPECT_EQ(fullStars(card), stars);
    EXPECT_THAT(textOf(card, "txt-result"), testing::EndsWith(std::string(": ") + time));
    EXPECT_EQ(card->find("button-replay")->isActive(), stars < 3);
}

TEST_F(LevelLife, TheResultStandsBesideAPictureOfWhatItCounts) {
    startLevel("bare");
    runFor(3);
    send("WON");
    const auto card = hand.awaitCard("MENU-WIN");
    const auto pictures = card->find("result-picture");
    std::string shown;
    // Joins the names of all active pictures, so a second one left on would spoil the comparison
    // as surely as a wrong one.
    for (const auto& picture : pictures->children())
        shown += picture->isActive() ? picture->name() : "";
    EXPECT_EQ(shown, "time");

    // One line, centred: the picture ends before the words begin.
    const auto words = card->find("txt-result");
    const auto glyphs = words->child(0);
    // The glyphs are centred on the words' position, so their left edge is half the width away;
    // the measured width is multiplied by the scale to get what is drawn.
    const float wordsLeft =
        words->position().x - ObjectText::getObjSize(glyphs).width * glyphs->localScale().x / 2;
    EXPECT_LT(pictures->position().x + 20, wordsLeft);
    EXPECT_GT(words->position().x, pictures->position().x);
}

TEST_F(LevelLife, TheCardsCastStandsInForTheScenesOwnWhileTheCardShows) {
    const auto level = openLevel(
        "bare", "children: [{name: runner, template: cast/timpo}, {name: fan, sprite: cast/timpo-cheer}, "
                "{name: friend, template: cast/fiosha}, {name: behind, template: cast/fiosha, position: "
                "[-385, -300]}]");
    // Counts enabled renderers in the whole tree under the name, since a figure made from a
    // template is drawn in several parts.
    const auto drawn = [&](const char* name) {
        int count = 0;
        for (const auto& renderer : level->object().find(name)->getInTree<MeshRenderer>())
            count += renderer->isEnabled() ? 1 : 0;
        return count;
    };
    // Taken before the card shows, so that the end of the test can tell whether exactly the same
    // number of parts came back.
    const int runnerParts = drawn("runner");
    ASSERT_GT(runnerParts, 0);
    hand.awaitCard("MENU-INTRO");
    EXPECT_EQ(drawn("runner"), 0); // The card has a Timpo of its own,
    EXPECT_EQ(drawn("fan"), 0);
    EXPECT_GT(drawn("friend"), 0); // but no Fiosha,
    EXPECT_EQ(drawn("behind"), 0); // who would peep out from behind its Timpo.
    hand.choose("MENU-INTRO", "button-start");
    EXPECT_EQ(drawn("runner"), runnerParts);
    EXPECT_EQ(drawn("fan"), 1);
    EXPECT_EQ(drawn("behind"), drawn("friend"));
}

TEST_F(LevelLife, APauseStopsTheClockAndTheTimeLimitThenFailsTheLevelOnce) {
    startLevel("bare");
    EXPECT_EQ(gaugeText(), "1:05");
    // Leaves 65 - 55.3 = 9.7 s, which the gauge cuts to 9 and still shows after 100 s of pause.
    runFor(55.3);
    hand.tap("button-pause");
    runFor(100);
    EXPECT_EQ(gaugeText(), "9");
    hand.choose("MENU-PAUSE", "button-back");
    // Play now adds up to 64.3 s, just short of the limit; the next second takes it to 65.3 and
    // over.
    runFor(9);
    EXPECT_EQ(Game::failsInRow(), 0);
    runFor(1);
    EXPECT_EQ(Game::failsInRow(), 1) << "at 65 s of play";
    EXPECT_EQ(fullStars(hand.awaitCard("MENU-FAIL")), 0);
}

TEST_F(LevelLife, AVoiceThatTheFolderLacksIsAnErrorAndNoneNamedIsSilence) {
    addResource(Resources::Kind::scene, "misread", R"(
components:
  Game: {ownLevel: {id: misread, txt_fail: Ещё раз, audio_fail: scene1-text-fial}, messageToFail: LOST})");
    // Capturing starts before the level does, so that the intro card, which names no voice, is
    // listened to as well.
    const LogCapture log;
    startLevel("misread");
    EXPECT_EQ(log.count("there is no sound"), 0) << "an intro card without a voice is quiet";
    send("LOST");
    hand.awaitCard("MENU-FAIL");
    EXPECT_EQ(log.count("there is no sound 'sounds/scene1-text-fial'"), 1);
}

TEST_F(LevelLife, TheFirstResultStandsAndNoPauseCardCoversIt) {
    const auto level = startLevel("bare");
    // Two stars with a count of zero mistakes, which the card writes as a word and not as 0. The
    // loss and the better win after it must change neither the stars nor the losses in a row.
    level->GameWin(2, "mistakes", 0);
    level->GameFail();
    level->GameWin(3, "");
    hand.key(Key::back);
    // Long enough to pass the 65 s limit too, which must not fail a level already won. The pause
    // count of 1 then shows that the back key added no second card.
    runFor(100);
    EXPECT_EQ(ACCOUNT::GetStars("bare"), 2);
    EXPECT_EQ(Game::failsInRow(), 0);
    EXPECT_EQ(Game::pauseCount, 1);
    EXPECT_THAT(textOf(hand.awaitCard("MENU-WIN"), "txt-result"), testing::EndsWith(": нет"));
}

TEST_F(LevelLife, AnEndUnderTheIntroCardComesAfterTheStart) {
    openLevel("bare");
    hand.awaitCard("MENU-INTRO");
    // Both ends are kept back by the intro card, and the earlier one wins: LOST came first, so the
    // fail card follows the start. The 100 s of waiting are past the time limit as well, yet leave
    // no result.
    send("LOST");
    send("WON");
    runFor(100);
    EXPECT_FALSE(ACCOUNT::GetResults("bare")) << "nothing ends before the start";
    hand.choose("MENU-INTRO", "button-start");
    EXPECT_TRUE(hand.awaitCard("MENU-FAIL")) << "the first end stands";
}

TEST_F(LevelLife, AnEndUnderThePauseCardComesOnceItCloses) {
    startLevel("bare");
    runFor(5);
    hand.tap("button-pause");
    send("WON");
    // Were these 30 s counted, the win would come at 35 s and earn two stars; three show that it
    // is judged by the 5 s played.
    runFor(30);
    EXPECT_EQ(ACCOUNT::GetStars("bare"), 0);
    hand.choose("MENU-PAUSE", "button-back");
    EXPECT_EQ(fullStars(hand.awaitCard("MENU-WIN")), 3);
    EXPECT_EQ(ACCOUNT::GetStars("bare"), 3);
}

TEST_F(LevelLife, AFailedSaveStillShowsTheCardAndKeepsTheResult) {
    startLevel("bare");
    // The file has to go first, as a directory can't be made under a name that a file holds. The
    // directory is given content so that it can't be replaced like an empty one, and saving fails.
    // The stars must then come from memory.
    std::filesystem::remove("account.save");
    std::filesystem::create_directories("account.save/in-the-way");
    send("WON");
    EXPECT_EQ(fullStars(hand.awaitCard("MENU-WIN")), 3);
    EXPECT_EQ(ACCOUNT::GetStars("bare"), 3);
}

TEST_F(LevelLife, ALevelLeftFromItsPauseCardStandsStillUntilTheNextOneRuns) {
    const auto first = startLevel("bare");
    // Only 0.2 s are left, so the old level would soon add a loss if its clock ran on while it is
    // being replaced.
    runFor(64.8);
    hand.key(Key::back);
    hand.choose("MENU-PAUSE", "button-replay");
    // The reference turns false once the old level's object is destroyed, so what follows sees the
    // new level alone.
    ASSERT_TRUE(runUntil([&] { return !first; }));
    EXPECT_EQ(Game::failsInRow(), 0);
    hand.choose("MENU-INTRO", "button-start");
    runFor(10);
    // The new level starts from the full time, 65 - 10 = 55, and the old one leaves no second
    // camera behind.
    EXPECT_EQ(gaugeText(), "55");
    EXPECT_EQ(Scene::findAllByTag("MainCamera").size(), 1u);
}

TEST_F(LevelLife, TheMusicIsLoweredOnlyWhileTheCardSpeaks) {
    openLevel("bare");
    // Reads the source afresh at each call, so the same check serves before and after the card
    // closes.
    const auto volume = [] { return SoundManager::MANAGER->GetAudioSource()->volume; };
    hand.awaitCard("MENU-INTRO");
    EXPECT_FLOAT_EQ(volume(), 0.3f);
    hand.choose("MENU-INTRO", "button-start");
    EXPECT_FLOAT_EQ(volume(), 1);
}

TEST_F(LevelLife, EasingFollowsTheLossesInARow) {
    openLevel("bare");
    loseBefore("bare", 2);
    // Two losses give 0.4, and the rate is at its full 1 after the next call. A result with stars
    // takes it back to 0, while the rate by stars is then a third, as one star of three is still
    // to be won.
    EXPECT_FLOAT_EQ(Game::simpleRate(), 0.4f);
    loseBefore("bare", 5);
    EXPECT_FLOAT_EQ(Game::simpleRate(), 1);
    ACCOUNT::AddResults("bare", 2);
    EXPECT_FLOAT_EQ(Game::simpleRate(), 0);
    EXPECT_FLOAT_EQ(Game::simpleRateStars(), 1.0f / 3);
}

TEST_F(LevelLife, TheStarMarksSitAtTheirShareOfTheGauge) {
    const auto level =
        openLevel("bare", "components: {Game: {ownLevel: {timeGold: 15, timeSilver: 30, timeCooper: 60}}}");
    const auto direction = [&](const char* mark) {
        // Only the direction from the gauge's centre matters, so the distance is divided out.
        return unit(Vec2(level->object().find(mark)->localPosition()));
    };
    // The 60 s make one clockwise turn from the top. Bronze at 60 / 60 is back at the top, silver
    // at 30 / 60 is at the bottom, and gold at 15 / 60 is a quarter round, to the right.
    EXPECT_THAT(direction("star-dot-1"), isNear2({0, 1}));
    EXPECT_THAT(direction("star-dot-2"), isNear2({0, -1}));
    EXPECT_THAT(direction("star-dot-3"), isNear2({1, 0}));
}

TEST_F(LevelLife, TheGaugeShowsAPictureOfWhatItCountsAboveTheNumber) {
    const auto hud = openLevel("bare")->object().find("INTERFACE");
    const auto gauge = hud->find("PROGRESS-CIRCLE");
    const auto shown = [&] {
        std::string names;
        for (const auto& picture : gauge->find("pictures")->children())
            if (picture->isActive())
                names += picture->name();
        return names;
    };
    const auto label = gauge->find("txt");
    EXPECT_EQ(shown(), "time"); // A level with a time limit counts its time.
    EXPECT_LT(label->localPosition().y, 0);

    // Naming a picture replaces the one before it. An empty name hides them all, and the label,
    // which sat below the centre to make room, moves back to the middle at size 28.
    hud->get<Interface>()->SetProgressPicture("lives");
    EXPECT_EQ(shown(), "lives");
    hud->get<Interface>()->SetProgressPicture("");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(label->localPosition().y, 0);
    EXPECT_EQ(label->get<ObjectText>()->size, 28);
}

TEST_F(LevelLife, TheGaugeAndStarsFadeWhileWhatTheyMakeWayForIsBehindThem) {
    using testing::FloatEq, testing::Pair;
    const auto level = openLevel("bare", "children: [{name: flyer, sprite: cast/timpo-cheer}]");
    const auto hud = level->object().find("INTERFACE");
    const auto flyer = level->object().find("flyer");
    hud->get<Interface>()->makeWayFor(flyer);
    // Takes the gauge and the last star together: the flyer will touch only part of the row, but
    // both have to fade.
    const auto alphas = [&] {
        return std::pair{ObjBase::GetAlpha(hud->find("PROGRESS-CIRCLE")),
                         ObjBase::GetAlpha(hud->find("star-3"))};
    };
    runFor(0.3f);
    EXPECT_THAT(alphas(), Pair(FloatEq(1), FloatEq(1))) << "in the middle of the screen";

    flyer->setPosition(hud->find("star-2")->position() + Vec3{0, -60, 0}); // Its head under the stars.
    // Caught halfway: after 0.1 s the alpha is still on its way down, and 0.2 s later it has
    // reached 0.35 and stays there.
    runFor(0.1f);
    EXPECT_GT(alphas().first, 0.35f) << "fades, not blinks";
    runFor(0.2f);
    EXPECT_THAT(alphas(), Pair(FloatEq(0.35f), FloatEq(0.35f)));
    EXPECT_EQ(ObjBase::GetAlpha(hud->find("button-pause")), 1) << "a control stays whole";

    flyer->setPosition({});
    runFor(0.3f);
    EXPECT_THAT(alphas(), Pair(FloatEq(1), FloatEq(1)));
}

// Registers scenes that hold one object each, named after the scene and tagged OPENED, so that the
// object found by the tag tells which scene a message opened.
struct Hub : testing::Test {
    Hub() {
        for (const char* scene : {"end", "index", "other-apps", "scene-2", "scene-2A"})
            addResource(Resources::Kind::scene, scene, fmt::format("{{name: {}, tag: OPENED}}", scene));
    }

    // Returns an empty name when nothing opened. The found object is deleted before returning, or
    // the next call could find it again and report the wrong scene.
    static std::string sceneOpenedBy(const std::string& message) {
        ObjBase::SendMessageUp(message);
        runFrames();
        const auto scene = Scene::findByTag("OPENED");
        const std::string name = scene ? scene->name() : "";
        ObjBase::Delete(scene);
        return name;
    }
};

TEST_F(Hub, OpensScenes) {
    // The order counts, because the current level carries over from row to row. Without one, next
    // opens nothing and restart leads to the end scene. Opening scene-2, where the part after the
    // second colon is ignored, makes next lead to scene-2A, which restart then opens again.
    const std::pair<const char*, const char*> inTurn[] = {
        {"MESSAGE_NEXT_GAME", ""},
        {"MESSAGE_RESTART_GAME", "end"},
        {"MESSAGE_OPEN_GAME", ""},
        {"MESSAGE_OPEN_GAME:", ""},
        {"MESSAGE_OPEN_GAME:scene-99", "end"},
        {"MESSAGE_OPEN_GAME:scene-2:more", "scene-2"},
        {"MESSAGE_NEXT_GAME", "scene-2A"},
        {"MESSAGE_RESTART_GAME", "scene-2A"},
        {"MESSAGE_MAIN_MENU", "index"},
        {"MESSAGE_OTHER_APPS", "other-apps"},
    };
    for (const auto& [message, scene] : inTurn)
        EXPECT_EQ(sceneOpenedBy(message), scene) << message;
    Game::SetCurrLevel(LEVELS::GetLevel("scene-12A"));
    EXPECT_EQ(sceneOpenedBy("MESSAGE_NEXT_GAME"), "end");
}

TEST_F(Hub, SendsOnlyWellFormedAddressesToTheBrowser) {
    for (const char* message :
         {"https://example.org/a", "file:///etc/passwd#http://", "--flag http://example.org"})
        ObjBase::SendMessageUp(message);
    EXPECT_THAT(Headless::get().openedAddresses, testing::ElementsAre("https://example.org/a"));
}

} // namespace
