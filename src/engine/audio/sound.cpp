#include "engine/audio/sound.h"

#include "engine/audio/sample_reader.h"
#include "engine/base/log.h"

#include <map>

Sound SoundClip::load(std::string_view path) {
    static std::map<std::string, Sound, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;
    const auto file = Resources::find(Resources::Kind::sound, path);
    if (!file)
        return nullptr;

    const auto clip = std::make_shared<SoundClip>();
    clip->path = path;
    clip->bytes = std::make_shared<std::string>(Resources::readFile(*file).value_or(""));
    try {
        clip->seconds = static_cast<float>(SampleReader::open(clip->bytes)->length());
    } catch (const MediaError& failure) {
        Log::error("The sound '{}' is damaged: {}", path, failure.what());
    }
    return loaded[clip->path] = clip;
}
