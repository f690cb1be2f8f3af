/*
 * Checks the advertising strip and the full-screen promotion cards against a sample server, with a
 * simulated hand that taps, presses keys and lets time pass. Helpers build entries whose pictures,
 * films and bundles the server holds, and `offer` hands them over before a test shows anything.
 * Tests then either go through `BANNER`, where the history decides which entry is next, or call
 * the strip and the card controller directly to leave that choice out. Results are read from what
 * the scene holds, from the addresses opened, from the server's request counts and from the
 * rewards that `show` gathers in the fixture.
 */
#include "core/account.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/video/film.h"
#include "flow/public.h"
#include "playing/levels.h"
#include "playing/playable.h"
#include "playing/reach.h"
#include "playing/screens.h"
#include "services/promotion/banner_my.h"
#include "services/promotion/banner_my_banner.h"
#include "services/promotion/banner_my_show_controller.h"
#include "services/sample_server.h"
#include "support/bad_answers.h"
#include "support/full_disk.h"

using testing::ElementsAre;

namespace {

const std::string picturePath = "promotion/owl-letters.png";
const std::string filmPath = "video/promotion/hedgehog-sums.mp4";
// Once loaded, it puts an object named "bee" into the scene, by which the tests know that the
// bundle is up.
const std::string bundlePath = "promotion/bee-garden.bundle";

bool shows(const char* name) {
    return bool(Scene::findByName(name));
}

// A reference to the list itself, so it grows through a test, and a check with `ElementsAre`
// covers all that was opened until then.
std::vector<std::string>& opened() {
    return Headless::get().openedAddresses;
}

// The entry has a link but no picture, film or bundle, so on its own it has nothing to show. Tests
// add just the medium they are about.
RecordMyBanner entry(const std::string& id) {
    RecordMyBanner made;
    made.id = id;
    made.goto_url_android = "https://example.org/" + id;
    return made;
}

// The date is counted back from the device's present time in ticks: 500 minutes ago is 500 * 60 =
// 30000 seconds' worth of them.
RecordAdsState shown(const std::string& id, int minutesAgo, bool clicked = false, int count = 1) {
    return {id, clicked, Device::fileTime() - minutesAgo * 60 * Date::ticksPerSecond, count};
}

class Promotion : public SampleServerTest {
protected:
    Promotion() { configure("advertising: true"); } // Else no picture is fetched ahead.

    void offer(std::vector<RecordMyBanner> entries) {
        RecordAds ads;
        ads.myBanners = std::move(entries);
        startWith(ads);
    }

    RecordMyBanner pictureEntry(const std::string& id) {
        RecordMyBanner made = entry(id);
        made.pic_url = serveSample(picturePath);
        return made;
    }

    /// Its picture is as many pixels wide as it stays seconds.
    RecordMyBanner stripEntry(const std::string& id, int seconds, const std::string& language = "") {
        // The id is also the path on the server, so ids must differ within a test, and
        // `requestCount(id)` tells how often that picture was fetched. With 2 seconds the picture
        // is 2 by 1 pixels, and its width alone tells which entry is on screen.
        server.serve(id, Image(seconds, 1).encodePng());
        RecordMyBanner made = entry(id);
        made.banner_url = server.address(id);
        made.banner_delay = seconds;
        made.language = language;
        return made;
    }

    // Gives 0 while no strip is found in the scene, which is also the case when its picture has
    // loaded but the strip is hidden.
    static int stripWidth() {
        const Ref<Object> strip = Scene::findByName("strip");
        return strip ? strip->get<RawImage>()->texture->width() : 0;
    }

    // Returns as soon as the show is asked for; the answer comes later and goes into the fixture's
    // `rewards`. The result is expected to be `Complete` however the show ends, and only the
    // reward tells the endings apart. A failed `ASSERT_TRUE` leaves this helper but not the test
    // that called it.
    void show() {
        ASSERT_TRUE(hand.waitUntil(BANNER::HasRewardedVideo));
        BANNER::ShowRewardedVideo(BANNER::OnReward::unowned([this](BannerResult result, int reward) {
            EXPECT_EQ(result, BannerResult::Complete);
            rewards.push_back(reward);
        }));
    }

    /// Seconds until the close button comes.
    float awaitCloseButton() {
        // Real time is used because the level's own clock stands still under a card. The check
        // below is an `EXPECT` because an `ASSERT` cannot be used in a function that returns a
        // value.
        const float start = Time::real();
        EXPECT_TRUE(hand.waitUntil([] { return shows("promotion-close"); }));
        return Time::real() - start;
    }

    // One number for each answer, in order: 1 when the link was followed, 0 when it was not. Its
    // size therefore also shows whether a show answered twice.
    std::vector<int> rewards;
};

class PromotionFromABadServer : public Promotion, public testing::WithParamInterface<BadAnswer> {};

} // namespace

// Three of the five entries must be passed over: the one without a link, the one for "EN" and the
// one with the id "org.example.bramblenuts". Their widths of 7, 5 and 6 occur nowhere else, so one
// that slipped in would be recognised in `widths`.
TEST_F(Promotion, TheStripRotatesThroughTheEntriesThatFit) {
    RecordMyBanner noLink = stripEntry("no-link", 7);
    noLink.goto_url_android = "";
    offer({stripEntry("a", 1), stripEntry("english", 5, "EN"), stripEntry("org.example.bramblenuts", 6),
           noLink, stripEntry("b", 2, "ru")});
    PUBLIC::StartScene("index");
    EXPECT_EQ(BANNER::getSize(), Vec2(0));

    std::vector<int> widths;
    // Polled again and again, the same picture counts once, because a width is noted only when it
    // differs from the last. The outcome of the wait is not looked at: if time runs out, the list
    // is too short for the check below.
    hand.waitUntil([&] {
        if (stripWidth() > 0 && (widths.empty() || widths.back() != stripWidth()))
            widths.push_back(stripWidth());
        return widths.size() == 4;
    });
    EXPECT_THAT(widths, ElementsAre(1, 2, 1, 2));
    // The wait ended just as the fourth picture, that of "b", came up, so the tap must open the
    // link of "b".
    hand.tap("strip");
    EXPECT_THAT(opened(), ElementsAre("https://example.org/b"));

    Headless::get().resize(2048, 1536);
    hand.frame();
    EXPECT_EQ(BANNER::getSize(), Vec2(2048, 140));
    EXPECT_EQ(BannerMyBanner::GetBannerHeight(), 140);
    BANNER::HideBanner();
    // Longer than either entry's delay of 1 or 2 seconds, so a rotation still running would have
    // brought the strip back by now.
    hand.wait(3);
    EXPECT_FALSE(shows("strip"));
}

TEST_F(Promotion, TheStripStaysAWhileWhenItsEntriesGiveNoTime) {
    std::vector<RecordMyBanner> entries{stripEntry("a", 1), stripEntry("b", 2)};
    for (RecordMyBanner& entry : entries)
        entry.banner_delay = 0;
    offer(entries);
    PUBLIC::StartScene("index");
    ASSERT_TRUE(hand.waitUntil([] { return shows("strip"); }));
    hand.wait(2 * BannerMy::shortestStripSeconds);
    // Two entries over two of the shortest stays leave room for only a few fetches. Were a delay
    // of 0 taken literally, the pictures would be fetched over and over.
    EXPECT_LE(server.requestCount("a") + server.requestCount("b"), 4);
}

TEST_F(Promotion, TheStripLeavesRoomForTheControlsOfEveryScreenAndLevel) {
    // With 600 seconds to stay, one picture is meant to last through all the screens and levels
    // below.
    offer({stripEntry("a", 600)});
    BANNER::ShowBanner();
    ASSERT_TRUE(hand.waitUntil([] { return shows("strip"); }));
    for (const int width : {1024, 1792}) {
        Headless::get().resize(width, 768);
        for (const char* screen : {"main", "index", "end"}) {
            Scene::open(screen);
            const Ref<Object> top = awaitScreen(hand, screen);
            checkControls(*top);
            top->destroy();
        }
        for (const Playable& playable : Playable::all()) {
            Random::seed(1); // Some buttons ride on pieces that are dealt by chance.
            const Ref<Game> level = startLevel(playable.scene);
            hand.wait(0.1f); // Past the film with which a level may begin.
            checkControls(level->object());
            level->Delete();
        }
    }
}

TEST_F(Promotion, TheStripShowsOnlyItsLatestPictureAndOnlyWhileWanted) {
    // The slow picture is asked for first and the quick one second, so an answer to the first must
    // not replace the second. Its width would be 3 instead of 4.
    server.drip("slow", Image(3, 1).encodePng(), 0.002);
    BannerMyBanner::Show(server.address("slow"), "");
    BannerMyBanner::Show(stripEntry("quick", 4).banner_url, "");
    BannerMyBanner::Hide();
    // The texture is looked at directly, because a hidden strip cannot be found by name. Hiding
    // does not stop the picture from loading.
    ASSERT_TRUE(hand.waitUntil([] { return BannerMyBanner::Instance->banner->texture != nullptr; }));
    hand.wait(1);
    EXPECT_EQ(stripWidth(), 0);
    BannerMyBanner::Instance->ShowBanner();
    EXPECT_EQ(stripWidth(), 4);
}

TEST_F(Promotion, IsChosenByItsHistory) {
    // Both "x" and "y" rest 60 minutes between shows. With "y" at 58 minutes nothing is due; at 60
    // it is. A clicked entry rests longer, since "x" is not due even after 1439 minutes, one short
    // of a day. In the last row "y" has reached its limit of 2 shows and drops out, though it is
    // the older.
    const struct {
        std::vector<RecordAdsState> history;
        const char* chosen;
        bool due;
    } cases[] = {
        {{shown("x", 500)}, "y", true},
        {{shown("x", 10), shown("y", 120)}, "y", true},
        {{shown("x", 10), shown("y", 10)}, "x", false},
        {{shown("x", 1439, true), shown("y", 58)}, "x", false},
        {{shown("x", 1439, true), shown("y", 60)}, "y", true},
        {{shown("x", 1), shown("y", 500, false, 2)}, "x", false},
    };
    RecordAds ads;
    // The first entry has no medium at all and must never be chosen, although it has no history
    // either.
    ads.myBanners = {entry("nothing to show"), entry("x"), entry("y")};
    for (const int index : {1, 2}) {
        ads.myBanners[index].video_url = "https://example.org/film";
        ads.myBanners[index].delay_mins = 60;
    }
    ads.myBanners[2].max_show_count = 2;
    for (const auto& [history, chosen, due] : cases) {
        // The history must be in the file before `Init`, as nothing else hands it to the new
        // provider.
        JsonStoreClass::SaveToJson(RecordAdsStates{history}, BannerMy::statesFileName, true);
        const Ref<BannerMy> provider = Object::create("provider")->add<BannerMy>();
        provider->Init(ads);
        // An entry is named even when none is due, so the two checks are separate: the second
        // tells whether it may be shown yet.
        EXPECT_EQ(provider->GetNextInterstitial()->id, chosen);
        EXPECT_EQ(provider->hasRewardedVideo(), due) << history.back().ToString();
    }
}

TEST_F(Promotion, APictureStopsTheLevelUntilItIsClosedAndIsRemembered) {
    RecordMyBanner picture = pictureEntry("a");
    picture.delay_close_button_secs = 2;
    offer({picture});
    const Ref<Game> level = startLevel("scene-1");
    // Noted before the card comes, so that the tap below lands where the button lies under the
    // card. Neither that tap nor the back key may reach the level or close the card.
    const Vec2 pauseButton = Target("button-pause").where();
    const float stoppedAt = level->now();
    show();
    hand.tap(pauseButton);
    hand.key(Key::back);
    EXPECT_NEAR(awaitCloseButton(), 2, 0.3);
    hand.wait(120);
    EXPECT_NEAR(level->now(), stoppedAt, 0.2);
    hand.tap("promotion-go");
    hand.frame();
    EXPECT_THAT(opened(), ElementsAre("https://example.org/a"));
    EXPECT_TRUE(level->isPlaying() && level->isRunning());
    EXPECT_FALSE(Time::isHeld() || shows("BannerMyShow"));

    // A clicked entry is not due again on the same day.
    Headless::get().setUtcDate(Device::utcDate().plusDays(1));
    show();
    tapWhenShown(hand, "promotion-close");
    EXPECT_THAT(rewards, ElementsAre(1, 0));
    const auto history =
        JsonStoreClass::LoadFromJson<RecordAdsStates>(BannerMy::statesFileName, true).value();
    // Both shows share one record: the count rises to 2, and the click of the first survives the
    // second, which was merely closed.
    ASSERT_EQ(history.states.size(), 1u);
    EXPECT_TRUE(history.states[0].clicked);
    EXPECT_EQ(history.states[0].show_count, 2);
}

TEST_F(Promotion, LeavesAPausedLevelPaused) {
    offer({pictureEntry("a")});
    const Ref<Game> level = startLevel("scene-1");
    hand.tap("button-pause");
    hand.awaitCard("MENU-PAUSE");
    show();
    tapWhenShown(hand, "promotion-close");
    hand.wait(1);
    // The card found time already held, so closing it must not set the level going, unlike a card
    // over a running level.
    EXPECT_TRUE(Time::isHeld());
    EXPECT_FALSE(level->isPlaying());
}

TEST_F(Promotion, AnswersOnceAndMovesOnEvenWhenTheHistoryCannotBeSaved) {
    RecordMyBanner withoutPicture = entry("b");
    withoutPicture.bundle_url_android = serveSample(bundlePath);
    withoutPicture.bundle_duration_sec = 1;
    offer({pictureEntry("a"), withoutPicture});
    const FullDisk fullDisk;
    show();
    // The reference keeps the controller usable for the calls after the first `Close`, which alone
    // may count: no second reward, and no link opened.
    const Ref<BannerMyShowController> view = BannerMyShowController::Instance;
    view->Close();
    view->GoTo();
    view->Close();
    EXPECT_THAT(rewards, ElementsAre(0));
    EXPECT_THAT(opened(), ElementsAre());

    show(); // It must not end on the picture of the first.
    EXPECT_TRUE(hand.waitUntil([] { return shows("bee"); }));
    // The bundle lasts 1 second and has no picture to give way to, so the show ends and answers by
    // itself, with no tap.
    hand.wait(1.1f);
    EXPECT_THAT(rewards, ElementsAre(0, 0));
}

TEST_F(Promotion, AFilmGivesWayToThePictureAndTheCloseButton) {
    RecordMyBanner film = pictureEntry("a");
    film.video_url = serveSample(filmPath);
    film.bundle_url_android = serveSample(bundlePath);
    offer({film});
    PUBLIC::StartScene("index");
    awaitScreen(hand, "index");
    show();
    hand.wait(1);
    EXPECT_TRUE(Scene::findByName("player")->get<RawImage>()->texture);
    EXPECT_FALSE(shows("image"));
    // Counted from after the second already waited, so the button comes about 4.6 seconds into the
    // show.
    EXPECT_NEAR(awaitCloseButton(), 3.6, 0.5);
    EXPECT_TRUE(shows("image") && !shows("player"));
    hand.tap("promotion-close");
    EXPECT_THAT(rewards, ElementsAre(0));
    // With a film at hand, the bundle of the same entry is not even fetched.
    EXPECT_EQ(server.requestCount(base + bundlePath), 0);
}

TEST_F(Promotion, AFullScreenFilmPlaysOnlyFromTheWeb) {
    RecordMyBanner own = entry("own"), web = entry("web");
    // Not a web address, so this entry plays nothing, yet its show must still be answered: two
    // rewards, but one film in the history.
    own.video_url = "intro.mp4";
    web.video_url = serveSample(filmPath);
    own.full_screen = web.full_screen = true;
    offer({own, web});
    show();
    show();
    EXPECT_TRUE(hand.waitUntil([&] { return rewards.size() == 2; }));
    ASSERT_EQ(Film::history().size(), 1u);
    EXPECT_EQ(Film::history()[0].source, web.video_url);
}

TEST_F(Promotion, ABundleAlwaysGetsItsCloseButton) {
    // The button comes at the earlier of the bundle's end and the close delay, where 0 means that
    // none is given: 6 and 10 give 6, 6 and 2 give 2, 3 and 0 give 3. If the bundle's end brought
    // it, the picture has taken the bundle's place; otherwise the bundle stays. With neither
    // given, the button is there at once.
    const struct {
        float duration;
        int closeDelay;
        float buttonAfter;
        bool bundleStays;
    } cases[] = {{0, 4, 4, true}, {6, 10, 6, false}, {6, 2, 2, true}, {3, 0, 3, false}, {0, 0, 0, true}};
    offer({});
    for (const auto& [duration, closeDelay, buttonAfter, bundleStays] : cases) {
        RecordMyBanner bundle = pictureEntry("a");
        bundle.bundle_url_android = serveSample(bundlePath);
        bundle.bundle_duration_sec = duration;
        bundle.delay_close_button_secs = closeDelay;
        // Called directly, so that neither history nor rest between shows keeps the same entry
        // from coming five times.
        BannerMyShowController::Show(bundle, nullptr, {});
        ASSERT_TRUE(hand.waitUntil([] { return shows("bee"); }));
        EXPECT_NEAR(awaitCloseButton(), buttonAfter, 0.1);
        EXPECT_EQ(shows("bee"), bundleStays);
        EXPECT_EQ(shows("image"), !bundleStays);
        hand.tap("promotion-close");
        EXPECT_FALSE(shows("BannerMyShow"));
    }
}

TEST_P(PromotionFromABadServer, AnswersOnceAndGivesTheLevelBack) {
    const auto spoiled = [&](const std::string& path) {
        answerBadly(server, path, GetParam(), sample(path));
        return server.address(path);
    };
    offer({});
    const Ref<Game> level = startLevel("scene-1");
    // Each entry gets a single spoiled medium, so there is nothing to fall back on and the only
    // right answer is `false`.
    std::vector<RecordMyBanner> entries(3, entry("a"));
    entries[0].pic_url = spoiled(picturePath);
    entries[1].bundle_url_android = spoiled(bundlePath);
    entries[2].video_url = spoiled(filmPath);
    if (GetParam() == BadAnswer::tooLarge)
        server.serve(filmPath, sample(filmPath) + std::string(64 << 20, ' '));
    BannerMyBanner::Show(entries[0].pic_url, "");

    for (const RecordMyBanner& broken : entries) {
        std::vector<bool> answers;
        BannerMyShowController::Show(
            broken, nullptr, Callback<bool>::unowned([&](bool followed) { answers.push_back(followed); }));
        hand.waitUntil([&] { return !answers.empty(); });
        // Leaves time for a second answer, which would make the list too long.
        hand.wait(0.1f);
        EXPECT_THAT(answers, ElementsAre(false)) << broken.ToString();
        EXPECT_TRUE(level->isRunning() && !Time::isHeld());
    }
    EXPECT_FALSE(shows("strip"));
}

TEST_F(Promotion, WaitsForThePictureAndWhatFollowsItTogetherNoLongerThanForOneDownload) {
    offer({});
    const Ref<Game> level = startLevel("scene-1");
    RecordMyBanner bundle = entry("bundle"), film = entry("film"), fullScreenFilm = entry("full");
    bundle.pic_url = film.pic_url = fullScreenFilm.pic_url = server.address("slow.png");
    server.drip("slow.png", sample(picturePath), 1);
    bundle.bundle_url_android = server.address("slow.bundle");
    server.drip("slow.bundle", sample(bundlePath), 1);
    film.video_url = fullScreenFilm.video_url = server.address("slow.mp4");
    fullScreenFilm.full_screen = true;
    server.drip("slow.mp4", sample(filmPath), 1);

    for (const RecordMyBanner& slow : {bundle, film, fullScreenFilm}) {
        std::vector<bool> answers;
        const float start = Time::real();
        BannerMyShowController::Show(
            slow, nullptr, Callback<bool>::unowned([&](bool followed) { answers.push_back(followed); }));
        EXPECT_TRUE(hand.waitUntil([&] { return !answers.empty() || shows("promotion-close"); }));
        // The picture and what follows it both trickle in. If each were given a deadline of its
        // own, one after the other, the wait could be twice as long.
        EXPECT_LT(Time::real() - start, Download::waitedDeadline + 0.5f) << slow.id;
        // No answer means that the card is still up with its button; it has to be closed before
        // the next entry can be tried.
        if (answers.empty())
            hand.tap("promotion-close");
        EXPECT_TRUE(hand.waitUntil([&] { return level->isRunning() && !Time::isHeld(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(, PromotionFromABadServer, testing::ValuesIn(everyBadAnswer), badAnswerName);

TEST(PromotionHistory, TellsTheMinutesAndSecondsPartsOfTheTimeSinceAShow) {
    // 125 minutes are 2 hours and 5 minutes, and the 7 seconds taken off the date below lie
    // further back still. The text must therefore say 5 and 7, not the totals.
    RecordAdsState state = shown("x", 125);
    state.date -= 7 * Date::ticksPerSecond;
    EXPECT_THAT(state.ToString(), testing::EndsWith("mins=5, secs=7, show_count=1}"));
}

TEST_F(Promotion, FetchesNoPictureAheadWithAdvertisingOff) {
    // Replaces the setting made by the fixture's constructor, and has to come before the entries
    // are offered.
    configure("");
    offer({pictureEntry("a")});
    hand.wait(5);
    EXPECT_EQ(server.requestCount(base + picturePath), 0);
    EXPECT_FALSE(BANNER::HasRewardedVideo());
}

// Does without the fixture and its server, so it writes the setting itself before the game starts.
// The three promotions come in a fixed order, one for each medium, and after them none is left to
// show.
TEST(SamplePromotions, AllPlayWithoutAConnection) {
    writeFile("settings.yaml", "advertising: true");
    Hand hand;
    ObjBase::initROOT();
    for (const char* medium : {"image", "player", "bee"}) {
        ASSERT_TRUE(hand.waitUntil(BANNER::HasRewardedVideo));
        BANNER::ShowRewardedVideo();
        hand.wait(2.5f);
        EXPECT_TRUE(shows(medium)) << medium;
        hand.tap("promotion-close");
        // Taken down first, so that the wait below sees a newly requested strip and not the one
        // from the round before.
        BannerMy::Instance->hideBanner();
        BannerMy::Instance->requestBanner();
        EXPECT_TRUE(hand.waitUntil([] { return shows("strip"); }));
    }
    EXPECT_FALSE(BANNER::HasRewardedVideo());
    EXPECT_EQ(Download::networkRequestCount(), 0);
}
