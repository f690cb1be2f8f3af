#include "core/content_faults.h"

#include "engine/base/log.h"

#include <unordered_set>

void reportOnce(const std::string& fault) {
    static std::unordered_set<std::string> reported;
    if (reported.insert(fault).second)
        Log::error("{}", fault);
}

Sound loadSound(std::string_view name) {
    if (name.empty())
        return nullptr;
    Sound sound = SoundClip::load(name);
    if (!sound)
        reportOnce(fmt::format("there is no sound '{}'", name));
    return sound;
}
