/*
 * Finds sounds by resource path and keeps them in `loaded`, so that a path is read and measured
 * once until the engine resets. A clip holds the compressed bytes; a reader is opened here just to
 * learn the length.
 */
#include "engine/audio/sound.h"

#include "engine/audio/sample_reader.h"
#include "engine/base/log.h"
#include "engine/base/resets.h"

#include <map>

namespace {
std::map<std::string, Sound, std::less<>> loaded;
const Resets::Entry forgetSounds(Resets::Stage::engine, [] { loaded.clear(); });
} // namespace

Sound SoundClip::load(std::string_view path) {
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;
    const auto file = Resources::find(Resources::Kind::sound, path);
    // A missing sound is not remembered, so the next call looks for it again.
    if (!file)
        return nullptr;

    Sound& clip = loaded[std::string(path)];
    try {
        clip = decode(Resources::readFile(*file).value_or(""), std::string(path));
    } catch (const MediaError& failure) {
        Log::error("The sound '{}' is damaged: {}", path, failure.what());
        // Stays in `loaded` like any other clip, so the damage is logged once. Its length of 0
        // makes `SoundSource::play` ignore it.
        clip = std::make_shared<SoundClip>();
        clip->path = path;
        clip->bytes = std::make_shared<std::string>();
    }
    return clip;
}

Sound SoundClip::decode(std::string bytes, std::string name) {
    const auto clip = std::make_shared<SoundClip>();
    clip->path = std::move(name);
    clip->bytes = std::make_shared<std::string>(std::move(bytes));
    clip->seconds = static_cast<float>(SampleReader::open(clip->bytes)->length());
    return clip;
}
