// A resource server that sends the worst that it can, and what the game must hold against it: no
// frame over 50 ms, no screen that waits more than a few seconds, and bounded memory and disk.
// The probe prints its figures, so that it can be run again:
//
//     build/app_tests
//     --gtest_filter=HostileServer.HoldsMemoryFramesAndTheDataFolderWithinBoundsAndPrintsThem

#include "core/localization.h"
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "engine/video/film.h"
#include "flow/story_film.h"
#include "playing/screens.h"
#include "services/other_apps/other_apps.h"
#include "services/promotion/banner_my.h"
#include "services/promotion/bundle.h"
#include "services/sample_server.h"
#include "support/bad_answers.h"
#include "support/thread_time.h"

#include <sys/resource.h>

#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

std::uintmax_t bytesIn(const fs::path& folder) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            total += entry.file_size();
    return total;
}

std::string listOf(const std::vector<RecordAppsData>& apps) {
    return writeXml(Stored::fromRecord(RecordApps{apps}), StoredForm::plain);
}

class HostileServer : public SampleServerTest {
protected:
    /// Runs frames for that many seconds of game time, and notes the long ones: in the game's own
    /// work, and in real time, which waits count in too.
    void play(
        float seconds, const std::function<bool()>& until = [] { return false; }) {
        for (int frame = 0; frame < seconds * 60 && !until(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const double startOfWork = threadSeconds();
            hand.frame();
            const double took =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            longestWork = std::max(longestWork, threadSeconds() - startOfWork);
            longestFrame = std::max(longestFrame, took);
            framesOver50ms += took > 0.05;
        }
    }

    /// Everything that the other-apps screen and the promotions fetch, at its worst.
    void serveTheWorst() {
        const std::string folder = base + "other-apps/";
        std::vector<RecordAppsData> apps;
        const auto add = [&](const std::string& icon) {
            apps.push_back({icon, icon, icon, "", "", "https://example.org/" + icon});
        };
        for (int copy = 0; copy < 6; ++copy)
            add("blank"); // Six entries of one picture that claims 8192 by 8192 pixels.
        server.serve(folder + "blank", claimedPng(8192));
        for (const char* icon : {"long", "long", "endless", "drip", "garbage"})
            add(icon);
        server.serve(folder + "long", "\xff\xd8" + std::string(OtherApps::iconBounds.bytes, '\x10'));
        server.endless(folder + "endless");
        server.drip(folder + "drip", Image(8, 8).encodePng(), 1);
        server.serve(folder + "garbage", "\x89PNG\r\n\x1a\n <html>");
        const std::string large = Image(1024, 1024, {200, 50, 50, 255}).encodePng();
        for (int icon = 0; icon < 40; ++icon) {
            add(fmt::format("large-{}", icon));
            server.serve(folder + apps.back().icon_url, large);
        }
        server.serve(folder + "other-apps.xml", listOf(apps));
        server.drip(base + "org.example.bramblenuts.localizations.json", "{\"list\": [", 2);
        server.drip(base + "video/ru/2.mp4", std::string(1000, 'x'), 1);
    }

    /// A bundle whose one picture takes a tenth of a second to decode, and strip entries that would
    /// be fetched in every frame.
    void offerTheWorstPromotions() {
        Image noise(2800, 2800);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.at(x, y) = {std::uint8_t(x * y), std::uint8_t(x + y), 0, 255};
        const std::string png = noise.encodePng(), tree = "components: {RawImage: {texture: p}}";
        server.serve("big.bundle", fmt::format("bundle 1\n{} big.yaml\n{}{} p.png\n{}", tree.size(), tree,
                                               png.size(), png));
        RecordAds ads;
        RecordMyBanner& bundle = ads.myBanners.emplace_back();
        bundle.id = "big";
        bundle.bundle_url_android = server.address("big.bundle");
        bundle.bundle_duration_sec = 10;
        bundle.delay_close_button_secs = 1;
        bundle.goto_url_android = "https://example.org/big";
        for (const char* strip : {"endless", "strip"}) {
            RecordMyBanner& entry = ads.myBanners.emplace_back();
            entry.id = strip;
            entry.banner_url = server.address(strip);
            entry.goto_url_android = "https://example.org/strip";
        }
        server.endless("endless");
        server.serve("strip", Image(3000, 200).encodePng());
        startWith(ads);
    }

    double longestWork = 0, longestFrame = 0;
    int framesOver50ms = 0;
};

} // namespace

TEST_F(HostileServer, NoScreenWaitsOnItForMoreThanAFewSeconds) {
    serveTheWorst();
    launch(hand);
    const float start = Time::real();
    passAgeScreen(hand); // Its texts drip, and it shows its wheels once it gives up on them.
    EXPECT_LT(Time::real() - start, Download::waitedDeadline + 1);
    acceptConsent(hand);

    bool over = false;
    const float filmStart = Time::real();
    playStoryFilm(server.address(base + "video/ru/2.mp4"), Action::unowned([&] { over = true; }));
    ASSERT_TRUE(hand.waitUntil([&] { return over; }, 10));
    EXPECT_LT(Time::real() - filmStart, Download::waitedDeadline + 1);
}

TEST_F(HostileServer, HoldsMemoryFramesAndTheDataFolderWithinBoundsAndPrintsThem) {
    configure("advertising: true");
    serveTheWorst();
    offerTheWorstPromotions();
    const long memoryBefore = peakMegabytes();
    // As many texts as a download may hold, to be read, merged and saved.
    std::string table = "{\"list\": [";
    for (int i = 0; table.size() < StoredFile::largestDownload - 100; ++i)
        table += fmt::format("{{\"key\": \"k{}\", \"en\": \"e\", \"ru\": \"r\"}},", i);
    table.back() = ']';
    table += "}";
    server.serve(base + "org.example.bramblenuts.localizations.json", table);
    RecordLocalization::Init();
    play(10, RecordLocalization::IsReady);
    EXPECT_TRUE(RecordLocalization::IsReady());
    BANNER::ShowBanner();
    play(1, [] { return BANNER::HasRewardedVideo(); });
    BANNER::ShowRewardedVideo();
    play(5, [] { return bool(Scene::findByName("promotion-close")); });
    ASSERT_TRUE(Scene::findByName("bundle"));
    hand.tap("promotion-close");
    play(12);
    for (const int width : {1024, 1792}) {
        Headless::get().resize(width, 768);
        for (int visit = 0; visit < 2; ++visit) { // The second comes from the cache.
            Scene::open("other-apps");
            const Ref<Object> screen = awaitScreen(hand, "other-apps");
            play(30, [] { return !Scene::findByName("txt-loading"); });
            EXPECT_FALSE(Scene::findByName("txt-loading"));
            play(1);
            screen->destroy();
            OtherApps::ClearApps();
            play(1);
        }
    }
    Errands::finishAll();
    const long memoryGrowth = peakMegabytes() - memoryBefore;
    const std::uintmax_t written = bytesIn(".");
    fmt::print("hostile server: memory +{} MB, longest frame {:.1f} ms of work and {:.1f} ms in all, {} over "
               "50 ms, data folder {} KB\n",
               memoryGrowth, longestWork * 1000, longestFrame * 1000, framesOver50ms, written / 1024);
    EXPECT_LT(longestWork, 0.05);
    // A frame that waits for a server's work waits in many; a busy machine may stretch a few.
    EXPECT_LE(framesOver50ms, 3);
#ifndef __SANITIZE_ADDRESS__ // Which keeps what is freed for a while, to catch its later use.
    EXPECT_LT(memoryGrowth, 64);
#endif
    EXPECT_LT(written, OtherApps::mostIcons * OtherApps::iconBounds.bytes + (1 << 20));
}
