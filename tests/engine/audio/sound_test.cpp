/*
 * Builds sound sources from short scene texts, runs frames and compares what the speaker recorded
 * with the clip's own decoded samples or with silence. `playing` starts a source, `listen`
 * advances the game and the speaker together, and `peak` reduces a block of samples to one
 * loudness. Tests that listen must open the speaker for recording first; the others ask the source
 * for its state or decode files directly.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/sample_reader.h"
#include "engine/audio/speaker.h"
#include "engine/base/time.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

#include <span>

namespace {

using Samples = std::vector<std::int16_t>;

Ref<SoundSource> playing(std::string_view clip, std::string_view fields = "") {
    return build(
               fmt::format("components: {{SoundSource: {{clip: {}, playOnStart: true, {}}}}}", clip, fields))
        ->get<SoundSource>();
}

/// Runs frames and returns what the speaker played in them.
Samples listen(double seconds) {
    Samples heard;
    // A duration that ends inside a frame still runs that whole frame, so the count is rounded up.
    for (int frame = 0; frame < seconds / frameSeconds; ++frame) {
        runFrames();
        // The speaker gives one frame's worth of sound after each frame, which keeps the recording
        // in step with the game.
        const Samples block = Speaker::record(roundHalfEven(Speaker::rate * frameSeconds));
        heard.insert(heard.end(), block.begin(), block.end());
    }
    return heard;
}

std::unique_ptr<SampleReader> open(const std::string& clip) {
    const auto file = Resources::find(Resources::Kind::sound, clip).value();
    return SampleReader::open(std::make_shared<std::string>(Resources::readFile(file).value()));
}

Samples decoded(const std::string& clip) {
    Samples samples;
    for (const auto reader = open(clip); reader->readMore(samples);) {
    }
    return samples;
}

/// From 0 to 1.
float peak(std::span<const std::int16_t> samples) {
    // An empty span has no minimum, so callers must pass at least one sample.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negating promotes to int, so the lowest sample, -32768, gives 32768 and a peak of exactly 1
    // instead of overflowing 16 bits.
    return static_cast<float>(std::max<int>(-lowest, highest)) / 32768;
}

float lengthOf(const Samples& samples, int rate = Speaker::rate) {
    return static_cast<float>(samples.size()) / Speaker::channels / rate;
}

constexpr float silence = 0.001f;

} // namespace

TEST(Sound, PlaysForItsLengthOverItsPitchWhateverTheGameClockDoes) {
    Time::hold(true);
    Time::setScale(0.5f);
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        const auto source = playing("effects/win", fmt::format("pitch: {}", pitch));
        const float began = Time::real();
        ASSERT_TRUE(runUntil([&] { return !source->isPlaying(); }));
        // The end is noticed only between frames, hence the tolerance of one frame. Pitch 2 halves
        // the time and pitch 0.5 doubles it.
        EXPECT_NEAR(Time::real() - began, source->clip->length() / pitch, frameSeconds + 0.001);
    }
}

TEST(Sound, LoopsUntilItIsToldNotTo) {
    const auto source = playing("effects/win", "loop: true");
    runFor(source->clip->length() * 2 + 0.5);
    EXPECT_NEAR(source->position(), 0.5, frameSeconds);
    // The third round stands at 0.5 s here. Running for the length less 0.4 s leads 0.1 s past its
    // end, where the source must stop instead of starting a fourth.
    source->loop = false;
    runFor(source->clip->length() - 0.4);
    EXPECT_FALSE(source->isPlaying());
}

TEST(Sound, FallsSilentHoweverItIsStopped) {
    Speaker::openForRecording();
    const std::function<void(SoundSource&)> ways[] = {
        [](SoundSource& source) { source.stop(); },
        [](SoundSource& source) { source.clip = nullptr; },
        [](SoundSource& source) { source.clip = SoundClip::load("music/night"); },
        [](SoundSource& source) { source.object().setActive(false), source.play(); },
        [](SoundSource& source) { source.object().destroy(); },
    };
    for (const auto& stop : ways) {
        const auto source = playing("music/menu");
        EXPECT_GT(peak(listen(0.3)), 0.02);
        stop(*source);
        // Destroying the object leaves an empty reference, so it is tested before it is followed.
        EXPECT_FALSE(source && source->isPlaying());
        listen(frameSeconds); // The mixer lags by a millisecond.
        EXPECT_LT(peak(listen(0.3)), silence);
    }
}

TEST(Sound, ReachesTheSpeakerAtItsVolume) {
    Speaker::openForRecording();
    const float full = peak(decoded("effects/hoot"));
    // A volume of 2 is expected to sound like 1, because the share is capped there. The returned
    // reference can be dropped: the source belongs to its object and plays on.
    for (const auto& [volume, share] : {std::pair{1.0, 1.0}, {0.3, 0.3}, {2.0, 1.0}}) {
        playing("effects/hoot", fmt::format("volume: {}", volume));
        EXPECT_NEAR(peak(listen(1)), full * share, 0.005) << volume;
    }
}

TEST(Sound, AStreamedLoopRepeatsSampleForSample) {
    Speaker::openForRecording();
    const Samples tune = decoded("music/river");
    playing("music/river", "loop: true");
    const Samples heard = listen(lengthOf(tune) + 1);

    int largestDifference = 0;
    // The two samples compared lie one whole tune apart, so they are the same place in consecutive
    // rounds. The first stretch of the recording is skipped.
    for (std::size_t i = Speaker::rate; i + tune.size() < heard.size(); ++i)
        largestDifference = std::max(largestDifference, std::abs(heard[i] - heard[i + tune.size()]));
    EXPECT_LE(largestDifference, 4);
    // Two silent stretches would agree as well, so the end of the recording must also be audible.
    EXPECT_GT(peak(std::span(heard).last(Speaker::rate)), 0.02);
}

TEST(Sound, GoesOnFromASetPosition) {
    Speaker::openForRecording();
    const auto source = playing("music/river");
    // With one second left, the source must still play after 0.9 s and be over after 1.1 s.
    source->setPosition(source->clip->length() - 1);
    EXPECT_GT(peak(listen(0.9)), 0.01);
    EXPECT_TRUE(source->isPlaying());
    listen(0.2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(peak(listen(0.2)), silence);
}

TEST(Sound, ADamagedFileIsLoggedAndPlaysNothing) {
    // Ogg pages begin with "OggS", so the damage lies behind a start that looks right.
    writeFile("sounds/broken.ogg", "OggS and then nonsense");
    Resources::mount(Resources::Kind::sound, "sounds");
    const LogCapture log;
    EXPECT_FALSE(playing("broken")->isPlaying());
    EXPECT_EQ(log.count("'broken' is damaged"), 1);
    EXPECT_EQ(SoundClip::load("missing"), nullptr);
}

TEST(Sound, EveryClipOfTheGameIsWholeAudibleAndUnclipped) {
    for (const std::string& name : Resources::list(Resources::Kind::sound)) {
        const Samples samples = decoded(name);
        // A clip may have another rate than the speaker, so its length is computed with the
        // reader's own.
        EXPECT_NEAR(SoundClip::load(name)->length(), lengthOf(samples, open(name)->rate()), 0.03) << name;
        EXPECT_THAT(peak(samples), testing::AllOf(testing::Gt(0.05), testing::Lt(0.95))) << name;
    }
}
