/*
 * Plays clips by two separate measures: `advance` moves a clock that decides whether a source
 * still plays, and `feed` keeps its `Channel` supplied. `play` enters the source in `busySources`,
 * which both static frame functions walk; `feedSpeaker` drops it once its channel is gone.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/channel.h"
#include "engine/base/resets.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(SoundSource);

namespace {

/// The sources that play, by the clock or on the device.
std::vector<Ref<SoundSource>> busySources;
const Resets::Entry forgetSources(Resets::Stage::engine, [] { busySources.clear(); });

} // namespace

void SoundSource::play() {
    stop();
    if (!clip || clip->length() <= 0 || !isRunning())
        return;
    // Set before `setPosition`, which does nothing unless the source plays, and which makes the
    // channel.
    playing = heard = clip;
    setPosition(0);
    if (std::ranges::count(busySources, Ref<SoundSource>(this)) == 0)
        busySources.emplace_back(this);
}

void SoundSource::stop() {
    playing = heard = nullptr;
    channel.reset();
}

float SoundSource::position() const {
    return isPlaying() ? static_cast<float>(elapsed) : 0;
}

void SoundSource::setPosition(float seconds) {
    if (!isPlaying())
        return;
    elapsed = std::clamp(seconds, 0.0f, clip->length());
    channel = std::make_shared<Channel>(clip->name(), clip->bytes, elapsed);
}

void SoundSource::whenEnabled() {
    if (playOnStart)
        play();
}

void SoundSource::advance(float realSeconds) {
    if (!playing)
        return;
    elapsed += realSeconds * std::max(pitch, 0.0f);
    // With a clip of 4 seconds, 4.5 wraps to 0.5. `play` has ruled out a length of 0.
    if (loop)
        elapsed = std::fmod(elapsed, playing->length());
    else if (elapsed >= playing->length())
        playing = nullptr;
}

void SoundSource::feed() {
    if (heard != clip)
        stop();
    // The channel goes when both clock and device are done. `loop` counts only while the clock
    // runs, so setting it during the last queued blocks does not start the sound over.
    if (channel && !channel->feed({volume, pitch, loop && playing, music}) && !playing)
        stop();
}

void SoundSource::advanceAll(float realSeconds) {
    for (const Ref<SoundSource>& source : busySources)
        if (source)
            source->advance(realSeconds);
}

void SoundSource::feedSpeaker() {
    for (const Ref<SoundSource>& source : busySources)
        if (source)
            source->feed();
    std::erase_if(busySources, [](const Ref<SoundSource>& source) { return !source || !source->channel; });
}
