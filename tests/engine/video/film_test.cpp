/*
 * Plays a two-second clip without a window and judges it by sampled pixels, recorded sound and the
 * two clocks. Full-screen films go through Film::play, which takes over from the game until isOver
 * says that the takeover has ended; a FilmPlayer instead draws into a texture inside a running
 * scene. Because the clip is red in its first second and blue in its second, one pixel tells where
 * playback stands. Broken and refused sources run through the same calls, and must end the film
 * but not the game.
 */
#include "engine/video/film.h"

#include "app/content.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/speaker.h"
#include "engine/base/time.h"
#include "engine/main_loop.h"
#include "engine/net/download.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/renderer.h"
#include "engine/takeover.h"
#include "engine/video/film_controls.h"
#include "engine/video/film_player.h"
#include "support/scratch_folder.h"
#include "support/stage.h"
#include "support/web_server.h"

namespace {

/// 162 by 90 pixels at 25 a second: a second of red, a second of blue, and a steady tone.
const std::string sample = "red-then-blue.mp4";

const Vec3 red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};

class Films : public testing::Test {
protected:
    void SetUp() override { Resources::mount(Resources::Kind::film, folder); }

    // The share is a place as a fraction of the picture and has to stay below 1, which would
    // already be one pixel past the edge.
    static Vec3 colorAt(const Image& image, Vec2 share = {0.5f, 0.5f}) {
        const Pixel pixel =
            image.at(floorToInt(share.x * image.width()), floorToInt(share.y * image.height()));
        return Vec3(pixel.r, pixel.g, pixel.b);
    }

    static bool isOver() { return !Takeover::current(); }

    static bool soundIsHeard() {
        Speaker::record(Speaker::rate / 100); // What the mixer had under way.
        // The loudest of a tenth of a second of samples decides, so a tone passing through zero
        // does not read as silence.
        return std::ranges::max(Speaker::record(Speaker::rate / 10)) > 300;
    }

    static void tap(Vec2 point) {
        Headless::get().pressFinger(point);
        Headless::get().liftFinger(point);
        runFrames(3);
    }

    const std::filesystem::path folder = Content::folder() / "../tests/engine/video";
    // Reads through folder, which has to be declared before it; a missing clip throws here.
    const std::string bytes = Resources::readFile(folder / sample).value();
};

} // namespace

TEST_F(Films, FullScreenShowsEachPictureInItsTimeWhileTheGameStandsStill) {
    Film::playInFullWhenHeadless(true);
    const auto music =
        build("components: {SoundSource: {clip: music/menu, playOnStart: true}}")->get<SoundSource>();
    int endings = 0;
    Film::play(sample, {}, Action::unowned([&] { ++endings; }));

    runFor(0.9);
    EXPECT_THAT(colorAt(Renderer::snapshot()), isNear(red, 10));
    tap(FilmControls::leaveButton().centre()); // There are no controls to hit.
    runFor(0.2);
    EXPECT_THAT(colorAt(Renderer::snapshot()), isNear(blue, 10));
    EXPECT_EQ(endings, 0);

    ASSERT_TRUE(runUntil(isOver));
    EXPECT_NEAR(Time::real(), 2, 0.05);
    EXPECT_EQ(endings, 1);
    // Game time has not moved, so the music is playing but still at its start.
    EXPECT_EQ(Time::now(), 0);
    EXPECT_TRUE(music->isPlaying() && music->position() == 0);
}

TEST_F(Films, FitLeavesTheBackgroundAndFillCoversIt) {
    // The clip's shape, 162 / 90 = 1.8, is wider than the screen's, so fit leaves bars above and
    // below, while both ways reach the right edge.
    for (const auto& [scaling, atTheTop] :
         {std::pair{Film::Scaling::fit, green}, {Film::Scaling::fill, red}}) {
        Film::play(sample, {.background = {0, 1, 0}, .scaling = scaling});
        runFrames(2); // The first picture is decoded beside the game, and shown in the next frame.
        const Image screen = Renderer::snapshot();
        EXPECT_THAT(colorAt(screen, {0.5f, 0.01f}), isNear(atTheTop, 10));
        EXPECT_THAT(colorAt(screen, {0.999f, 0.5f}), isNear(red, 10));
        // Playing in full is not asked for here, so the film ends soon after its first picture.
        runFrames();
        EXPECT_TRUE(isOver());
    }
}

TEST_F(Films, ControlsPauseMoveAndLeave) {
    Speaker::openForRecording();
    Film::playInFullWhenHeadless(true);
    const auto starter =
        build("components: {SoundSource: {clip: music/chase, loop: true, playOnStart: true}}");
    // Started a tenth of a second in, so the music is already under way when the film takes over.
    starter->get<SoundSource>()->after(0.1f, [] { Film::play(sample, {.controls = true}); });
    runFor(0.3);
    EXPECT_TRUE(soundIsHeard());

    tap(FilmControls::pauseButton().centre());
    // Longer than the whole clip, so a pause that did not hold would end it.
    runFor(5);
    EXPECT_FALSE(soundIsHeard()) << "neither the film nor the game's music";
    const Rect bar = FilmControls::bar();
    // 0.75 of two seconds is 1.5, in the blue; 0.1 of them is 0.2, in the red. The picture has to
    // change although the film is paused.
    for (const auto& [share, color] : {std::pair{0.75f, blue}, {0.1f, red}}) {
        tap({bar.x + bar.width * share, bar.centre().y});
        EXPECT_THAT(colorAt(Renderer::snapshot()), isNear(color, 10));
    }

    tap(FilmControls::pauseButton().centre());
    EXPECT_TRUE(soundIsHeard());
    tap(FilmControls::leaveButton().centre());
    EXPECT_TRUE(isOver());
    EXPECT_TRUE(soundIsHeard()) << "the game's music";
}

TEST_F(Films, AHiddenWindowSilencesTheFilmAndAClosedOneEndsTheRun) {
    Speaker::openForRecording();
    Film::playInFullWhenHeadless(true);
    Film::play(sample);
    runFor(0.2);
    MainLoop loop;
    // Hidden first and shown again after, so the sound must also come back.
    for (const bool hidden : {true, false}) {
        Headless::get().hidden = hidden;
        EXPECT_TRUE(loop.turn());
        EXPECT_EQ(soundIsHeard(), !hidden);
    }
    Device::quit();
    EXPECT_FALSE(loop.turn());
}

TEST_F(Films, ComeFromAddressesAndBadOnesAreLoggedAndPassedOver) {
    WebServer server;
    Download::answerFromFolder("https://example.org/", folder);
    server.serve("good.mp4", bytes);
    server.serve("garbage.mp4", std::string(5000, 'x'));
    // A playlist that names the good film; it has to be refused without being followed, which the
    // single request counted at the end confirms.
    server.serve("list.mp4",
                 "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n" + server.address("good.mp4") + "\n");
    server.serve("stump.mp4", bytes.substr(0, 600));
    server.cutOff("cut.mp4", bytes);

    const std::pair<std::string, bool> cases[] = {
        {server.address("good.mp4"), true},
        {"https://example.org/" + sample, true},
        {server.address("garbage.mp4"), false},
        {server.address("list.mp4"), false},
        {server.address("stump.mp4"), false},
        {server.address("cut.mp4"), false},
        {"missing.mp4", false},
        {"file://" + (folder / sample).string(), false},
        {(folder / sample).string(), false},
    };
    // The closing action runs for bad sources too, so a caller waiting for it goes on. The
    // history's last entry is the source only when it was played.
    for (const auto& [source, plays] : cases) {
        const LogCapture log;
        bool ended = false;
        Film::play(source, {}, Action::unowned([&] { ended = true; }));
        EXPECT_TRUE(runUntil([&] { return ended; })) << source;
        EXPECT_EQ(Film::history().back().source == source, plays) << source;
        EXPECT_EQ(log.count("cannot be played"), plays ? 0 : 1) << source;
    }
    EXPECT_EQ(server.requestCount("good.mp4"), 1);
}

TEST_F(Films, DamageAnywhereInTheFileEndsInAnOrderlyWay) {
    Speaker::openForRecording();
    Film::playInFullWhenHeadless(true);
    Resources::mount(Resources::Kind::film, ".");
    // Three bytes are overwritten at every 61st place. At the very end replace may have fewer to
    // take, and the file then grows by up to two bytes. Only an end is asked for, not a picture.
    for (std::size_t place = 0; place < bytes.size(); place += 61) {
        writeFile("damaged.mp4", std::string(bytes).replace(place, 3, "\xFF\x01\x80"));
        Film::play("damaged.mp4");
        ASSERT_TRUE(runUntil(isOver)) << "at byte " << place;
    }
}

TEST_F(Films, APlayerInASceneIsPreparedThenPlaysToItsEndAndAgain) {
    const auto player = build("components: {FilmPlayer: {source: red-then-blue}}")->get<FilmPlayer>();
    player->onPrepared = {player, [&] { player->play(); }};
    player->prepare();
    EXPECT_FALSE(player->isPrepared());
    ASSERT_TRUE(runUntil([&] { return player->isPlaying(); }));
    EXPECT_EQ(player->frameCount(), 50);
    EXPECT_FLOAT_EQ(player->frameRate(), 25);

    const Asset<Texture> texture = player->texture();
    // The step starts the film again after it ended. Measured from each start, 0.9 is red, 1.9
    // still plays and 2.1 is past the end, with the last picture left standing.
    for (int round = 0; round < 2; ++round, player->play()) {
        runFor(0.9);
        EXPECT_THAT(colorAt(texture->image()), isNear(red, 10));
        runFor(1);
        EXPECT_TRUE(player->isPlaying());
        runFor(0.2);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_THAT(colorAt(texture->image()), isNear(blue, 10));
    }
}

TEST_F(Films, APlayerReportsAnErrorOnceInALaterFrame) {
    const auto player =
        build("components: {FilmPlayer: {source: 'ftp://example.org/a.mp4'}}")->get<FilmPlayer>();
    std::vector<std::string> errors;
    player->onError = {player, [&](std::string message) { errors.push_back(message); }};
    player->play();
    // Nothing may arrive inside play() itself, so the caller's own code finishes first.
    EXPECT_THAT(errors, testing::IsEmpty());
    runFor(1);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("no http")));
    EXPECT_FALSE(player->isPlaying());
}
