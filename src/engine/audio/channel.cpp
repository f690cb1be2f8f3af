/*
 * Streams one compressed sound to an OpenAL source. Each `feed` sets gain and pitch, frees the
 * buffers that have been played, fills the queue up again through `nextBlock`, and starts the
 * source if it was not playing. The reader is opened by the first block. `openSources` lists the
 * sources of all channels for `pauseAll`. Without a speaker `source` stays 0 and `feed` returns
 * false at once.
 */
#include "engine/audio/channel.h"

#include "engine/audio/speaker.h"
#include "engine/base/log.h"
#include "engine/base/resets.h"

#include <AL/al.h>

#include <algorithm>

namespace {

// A second and a half or more is queued, so music plays on through the loading of a scene.
constexpr std::size_t blockSamples = Speaker::rate / 4 * Speaker::channels;
// Six blocks of a quarter second at the speaker's rate make 1.5 seconds. At a pitch of 2 they last
// half as long.
constexpr int queuedBlocks = 6;

std::vector<ALuint> openSources;
/// The channels themselves have gone with the world and the films.
const Resets::Entry playAll(Resets::Stage::engine, [] { Channel::onlyMusic = false; });

int property(ALuint source, ALenum which) {
    ALint value = 0;
    alGetSourcei(source, which, &value);
    return value;
}

void enqueue(ALuint source, const std::vector<std::int16_t>& block, int rate) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto byteCount = static_cast<ALsizei>(block.size() * sizeof block[0]);
    // OpenAL copies the samples, so the block may go after this call.
    alBufferData(buffer, AL_FORMAT_STEREO16, block.data(), byteCount, rate);
    alSourceQueueBuffers(source, 1, &buffer);
}

} // namespace

Channel::Channel(std::string name, MediaBytes bytes, double fromSeconds)
    : name(std::move(name)), bytes(std::move(bytes)), start(fromSeconds) {
    Speaker::open();
    if (Speaker::isOpen())
        alGenSources(1, &source);
    if (source)
        openSources.push_back(source);
}

Channel::~Channel() {
    if (!source || !Speaker::isOpen())
        return;
    std::erase(openSources, source);
    // Stopping turns all queued buffers into played ones, so that the next call can free them.
    // They must go before the source does.
    alSourceStop(source);
    dropPlayedBuffers();
    alDeleteSources(1, &source);
}

bool Channel::feed(const Settings& settings) {
    if (!source)
        return false;
    alSourcef(source, AL_GAIN, onlyMusic && !settings.music ? 0 : std::clamp(settings.volume, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0f));

    // Read first: a queue that runs dry after this must not be played over again.
    const bool wasPlaying = property(source, AL_SOURCE_STATE) == AL_PLAYING;
    int queued = dropPlayedBuffers();
    for (; queued < queuedBlocks && !exhausted; ++queued) {
        const auto block = nextBlock(settings.loop);
        // Nothing came, so the sound is at its end or damaged; what is queued still plays out.
        if (block.empty())
            break;
        enqueue(source, block, reader->rate());
    }
    // Covers the first start, the return from a pause and a queue that had run dry.
    if (queued > 0 && !wasPlaying)
        alSourcePlay(source);
    return queued > 0;
}

void Channel::pause() {
    if (source)
        alSourcePause(source);
}

void Channel::pauseAll() {
    std::ranges::for_each(openSources, alSourcePause);
}

/// Returns how many are left to play.
int Channel::dropPlayedBuffers() {
    for (int played = property(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
    return property(source, AL_BUFFERS_QUEUED);
}

std::vector<std::int16_t> Channel::nextBlock(bool loop) {
    std::vector<std::int16_t> block;
    try {
        if (!reader)
            reader = SampleReader::open(bytes, start);
        while (block.size() < blockSamples) {
            if (reader->readMore(block))
                continue;
            // A loop goes on within the same block, without a gap, and from the beginning rather
            // than from `start`. If the fresh reader gives nothing either, the sound is empty, and
            // the loop has to end here or it would never fill the block.
            if (loop)
                reader = SampleReader::open(bytes);
            if (!loop || !reader->readMore(block))
                break;
        }
    } catch (const MediaError& failure) {
        Log::warning("The sound of '{}' is damaged: {}", name, failure.what());
        // No more is decoded after this, but the samples read before the damage are still returned
        // and played.
        exhausted = true;
    }
    return block;
}
