/*
 * Tests the list of other apps, from its download to the screen that shows it. Most tests put a
 * list and icons on a local server, load them through the fixture and compare each entry's id and
 * icon width, so that the width tells which copy of an icon was used. Between loads they drop the
 * list from memory or let an hour pass, which decides whether memory, the device's copies or the
 * server answers. The last tests work the screen itself with a hand.
 */
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "playing/levels.h"
#include "playing/reach.h"
#include "playing/screens.h"
#include "services/other_apps/other_apps.h"
#include "services/sample_server.h"
#include "support/bad_answers.h"
#include "support/full_disk.h"

using testing::ElementsAre;

namespace {

std::string listOf(const std::vector<RecordAppsData>& apps) {
    return writeXml(Stored::fromRecord(RecordApps{apps}), StoredForm::plain);
}

// The id doubles as the name that the screen shows.
RecordAppsData app(const std::string& id, const std::string& icon = "", const std::string& link = "") {
    return {id, id, icon, "", "", link};
}

class OtherAppsList : public SampleServerTest {
protected:
    /// For each entry its id and the width of its icon, such as "owl 256".
    std::vector<std::string>
    load(const std::function<void(OtherApps::OnComplete)>& start = OtherApps::GetApps) {
        // An entry without an icon gets width 0. The three frames after the first answer give a
        // second one time to arrive, since a load must answer exactly once, even with an empty
        // list.
        std::vector<std::string> entries;
        int answers = 0;
        start(OtherApps::OnComplete::unowned([&](const RecordApps& list, const OtherApps::Icons& icons) {
            ++answers;
            for (std::size_t i = 0; i < list.apps.size(); ++i)
                entries.push_back(
                    fmt::format("{} {}", list.apps[i].app_id, icons.at(i) ? icons[i]->width() : 0));
        }));
        runUntil([&] { return answers > 0; }, 12);
        runFrames(3);
        EXPECT_EQ(answers, 1);
        return entries;
    }

    static void letAnHourPass() {
        OtherApps::ClearApps();
        // At 60 frames a second, one frame now counts as about 16,667 seconds, well over the 3,600
        // of an hour. The scale goes back to 1 so that the next load runs at its usual pace.
        Time::setScale(1e6f);
        runFrames();
        Time::setScale(1);
    }

    void serveIcon(const std::string& name, int width) {
        server.serve(folder + name, Image(width, 1).encodePng());
    }

    const std::string folder = base + "other-apps/";
    const std::string listPath = folder + "other-apps.xml";
};

class OtherAppsFromABadServer : public OtherAppsList, public testing::WithParamInterface<BadAnswer> {};

Ref<Object> openScreen(Hand& hand) {
    Scene::open("other-apps");
    return awaitScreen(hand, "other-apps");
}

bool shows(const char* name) {
    return bool(Scene::findByName(name));
}

} // namespace

TEST_F(OtherAppsList, IsDownloadedOnceAnHour) {
    server.serve(listPath, listOf({app("a", "one"), app("b", "lost"), app("c")}));
    serveIcon("one", 3);
    EXPECT_THAT(load(), ElementsAre("a 3", "b 0", "c 0"));

    // Within the hour the new list and icons go unseen, and even the icon that failed is not tried
    // again while the list is in memory.
    server.serve(listPath, listOf({app("new", "one")}));
    serveIcon("one", 4);
    serveIcon("lost", 5);
    EXPECT_THAT(load(), ElementsAre("a 3", "b 0", "c 0"));
    // With memory cleared but the hour not over, the old list stands and icon one keeps its copy
    // of width 3; only the icon that never came is fetched.
    OtherApps::ClearApps();
    EXPECT_THAT(load(), ElementsAre("a 3", "b 5", "c 0"));
    letAnHourPass();
    EXPECT_THAT(load(), ElementsAre("new 4"));
}

TEST_F(OtherAppsList, WaitsForTheListAndItsIconsTogetherNoLongerThanForOneDownload) {
    const std::string list = listOf({app("a", "one.png"), app("b", "two")});
    server.serve(listPath, list);
    serveIcon("one.png", 3);
    serveIcon("two", 4);
    EXPECT_THAT(load(), ElementsAre("a 3", "b 4"));
    EXPECT_TRUE(std::filesystem::exists("other-apps/one.png"));
    EXPECT_TRUE(std::filesystem::exists("other-apps/two.png"));

    // The device's copies stand in for what has not come by the end of the wait.
    server.drip(listPath, list, 1);
    // A width of 5 would betray an icon taken from the dripping answer instead of the device's
    // copy.
    server.drip(folder + "two", Image(5, 1).encodePng(), 1);
    letAnHourPass();
    const float tap = Time::real();
    EXPECT_THAT(load(), ElementsAre("a 3", "b 4"));
    // Half a second over one deadline leaves no room for a wait for the list followed by another
    // for the icons.
    EXPECT_LT(Time::real() - tap, Download::waitedDeadline + 0.5f);
}

TEST_F(OtherAppsList, WithNoCopyAnywhereIsTheBuiltInOne) {
    EXPECT_EQ(load().size(), 3u);
    EXPECT_EQ(XMLStoreClass::LoadFromXml<RecordApps>("other-apps.xml").value().apps.size(), 3u);
}

TEST_F(OtherAppsList, CompletesWhenEmptyAndWhenLoadedAgainOnAFullDisk) {
    const auto loader = std::make_shared<OtherApps>();
    const auto start = [&](OtherApps::OnComplete caller) { loader->Load(caller); };
    server.serve(listPath, listOf({}));
    EXPECT_THAT(load(start), ElementsAre());

    server.serve(listPath, listOf({app("a", "one")}));
    serveIcon("one", 3);
    const FullDisk fullDisk;
    for (int again = 0; again < 2; ++again) {
        letAnHourPass();
        // Two loads start on one loader with no frame between them, the first without a caller.
        // The second caller must still get its single answer, though nothing can be stored.
        loader->Load({});
        EXPECT_THAT(load(start), ElementsAre("a 3"));
    }
}

TEST_F(OtherAppsList, KeepsItsIconsInTheDataFolderAndFetchesOnlyWebAddresses) {
    // The game runs in a folder within the test's own, so that an icon written to a parent folder
    // would show up as a stray file. The settings have to be there before the current path
    // changes.
    std::filesystem::create_directory("data");
    writeFile("data/settings.yaml", Resources::readFile("settings.yaml").value());
    writeFile("secret", Image(9, 1).encodePng());
    const std::string secret = "file://" + std::filesystem::absolute("secret").string() + "?http://";
    std::filesystem::current_path("data");
    server.serve(listPath, listOf({app("up", "../up"), app("whole", server.address(folder + "whole")),
                                   app("file", secret)}));
    // From the icon folder, ../up leads to this address: the icon may be fetched from there, but
    // its copy must not leave the data folder.
    server.serve(base + "up", Image(3, 1).encodePng());
    serveIcon("whole", 4);
    EXPECT_THAT(load(), ElementsAre("up 3", "whole 4", "file 0"));
    EXPECT_FALSE(std::filesystem::exists("../up.png"));

    server.shutDown();
    letAnHourPass();
    EXPECT_THAT(load(), ElementsAre("up 3", "whole 4", "file 0"));
}

TEST_F(OtherAppsList, CutsIconsToTheirTileFetchesEachAddressOnceAndLeavesOutWhatBreaksABound) {
    std::vector<RecordAppsData> apps{app("wide", "wide"), app("huge", "huge"), app("long", "long")};
    for (int copy = 0; copy < 5; ++copy)
        apps.push_back(app("same", "huge"));
    for (int icon = 0; icon < OtherApps::mostIcons + 2; ++icon)
        apps.push_back(app(fmt::format("many-{}", icon), fmt::format("many-{}", icon)));
    server.serve(listPath, listOf(apps));
    const std::string wide = Image(400, 100, {9, 9, 9, 255}).encodePng();
    server.serve(folder + "wide", wide);
    server.serve(folder + "huge", claimedPng(8192));
    server.serve(folder + "long", std::string(OtherApps::iconBounds.bytes + 1, 'x'));
    for (int icon = 0; icon < OtherApps::mostIcons + 2; ++icon)
        serveIcon(fmt::format("many-{}", icon), 2);
    const LogCapture log;

    const auto entries = load();
    EXPECT_THAT(std::vector(entries.begin(), entries.begin() + 4),
                ElementsAre("wide 200", "huge 0", "long 0", "same 0"));
    // Addresses count towards the bound, not entries: three are taken before many-0, refused ones
    // included, while the five copies of huge add none. Were mostIcons 10, many-6 would be the
    // last with an icon. The eight entries before many-0 give the offset 8.
    const int lastShown = OtherApps::mostIcons - 4; // After "wide", "huge" and "long".
    EXPECT_EQ(entries.at(8 + lastShown), fmt::format("many-{} 2", lastShown));
    EXPECT_EQ(entries.at(9 + lastShown), fmt::format("many-{} 0", lastShown + 1));
    EXPECT_EQ(server.requestCount(folder + "huge"), 1);
    EXPECT_EQ(log.count("8192 by 8192"), 1);
    EXPECT_EQ(log.count("longer than"), 1);
    // Files are looked at only after the pending work is done. The stored copy keeps its full 400
    // by 100 picture, although the one handed out is 200 wide.
    Errands::finishAll();
    EXPECT_EQ(Resources::readFile("other-apps/wide.png"), wide); // As it came.
    EXPECT_FALSE(std::filesystem::exists("other-apps/huge.png") ||
                 std::filesystem::exists("other-apps/long.png"));
}

TEST_F(OtherAppsList, ForgetsTheIconsOfAnOldListAndOfEarlierReleases) {
    // This file lies beside the icon folder, not in it, and must be gone at the end, while
    // other-apps/one.png, still on the list, stays.
    writeFile("one.png", "where an earlier release kept it");
    server.serve(listPath, listOf({app("a", "one"), app("b", "two")}));
    serveIcon("one", 3);
    serveIcon("two", 4);
    load();
    letAnHourPass();
    server.serve(listPath, listOf({app("a", "one")}));
    EXPECT_THAT(load(), ElementsAre("a 3"));
    Errands::finishAll();
    EXPECT_TRUE(std::filesystem::exists("other-apps/one.png"));
    EXPECT_FALSE(std::filesystem::exists("other-apps/two.png") || std::filesystem::exists("one.png"));
}

TEST_P(OtherAppsFromABadServer, KeepsTheLastGoodCopies) {
    server.serve(listPath, listOf({app("a", "one")}));
    serveIcon("one", 3);
    load();
    letAnHourPass();
    // The spoilt answers are built from an app called new and an icon of width 4, so either would
    // show in the entries if it replaced a good copy.
    answerBadly(server, listPath, GetParam(), listOf({app("new")}));
    answerBadly(server, folder + "one", GetParam(), Image(4, 1).encodePng());
    EXPECT_THAT(load(), ElementsAre("a 3"));
}

INSTANTIATE_TEST_SUITE_P(, OtherAppsFromABadServer, testing::ValuesIn(everyBadAnswer), badAnswerName);

TEST(OtherAppsScreen, LeadsFromTheMapThroughItsPagesAndBack) {
    Hand hand;
    Scene::open("index");
    awaitScreen(hand, "index");
    hand.tap("button-other");
    const Ref<Object> screen = awaitScreen(hand, "other-apps");
    // The tile object stays the same from page to page and only its content changes. Three apps at
    // two to a page leave the second page with APP-1 alone.
    const Ref<Object> first = screen->find("APP-1");
    EXPECT_EQ(textOf(first, "txt-name"), "Совиная азбука");
    EXPECT_TRUE(first->find("icon")->get<RawImage>()->texture);
    EXPECT_FALSE(shows("txt-loading") || shows("button-left"));
    checkControls(*screen);
    hand.tap("APP-2");

    hand.tap("button-right");
    EXPECT_EQ(textOf(first, "txt-name"), "Пчёлкин сад");
    EXPECT_FALSE(shows("APP-2") || shows("button-right"));
    hand.tap("APP-1");
    hand.tap("button-left");
    EXPECT_TRUE(shows("APP-2"));
    EXPECT_THAT(Headless::get().openedAddresses, ElementsAre("https://example.org/android/hedgehog-sums",
                                                             "https://example.org/android/bee-garden"));

    hand.tap(screen->find("button-close"));
    awaitScreen(hand, "index");
    EXPECT_EQ(Download::networkRequestCount(), 0);
}

TEST_F(OtherAppsList, ShowsNeitherThisGameNorAnAppWithoutALinkAndOpensOnlyWebPages) {
    // The first entry is this game and the second has no link, so the third takes the first tile.
    // Its link is no web address, so it is shown but a tap opens nothing.
    server.serve(listPath, listOf({app("org.example.bramblenuts", "", "https://example.org/"), app("no link"),
                                   app(std::string(5000, 'x'), "", "file:///etc/passwd")}));
    const Ref<Object> screen = openScreen(hand);
    EXPECT_EQ(textOf(screen->find("APP-1"), "txt-name"), "xxxxxxxxxxxxxxx...");
    EXPECT_FALSE(shows("APP-2"));
    hand.tap("APP-1");
    EXPECT_THAT(Headless::get().openedAddresses, ElementsAre());
}

TEST_F(OtherAppsList, MayArriveAfterItsScreenWasLeft) {
    server.stall(listPath);
    openScreen(hand);
    EXPECT_TRUE(shows("txt-loading"));
    EXPECT_FALSE(shows("APP-1") || shows("button-right"));
    hand.key(Key::back);
    awaitScreen(hand, "index");
    // The stored list shows that the load went on without its screen; the further half second
    // gives a late answer time to do harm.
    EXPECT_TRUE(hand.waitUntil([] { return std::filesystem::exists("other-apps.xml"); }));
    hand.wait(0.5f);
}
