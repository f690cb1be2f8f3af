/*
 * Reports content faults one time per distinct line, remembering them in a set that the game reset
 * empties.
 */
#include "core/content_faults.h"

#include "engine/base/log.h"
#include "engine/base/resets.h"

#include <unordered_set>

namespace {
std::unordered_set<std::string> reported;
const Resets::Entry forgetReported(Resets::Stage::game, [] { reported.clear(); });
} // namespace

void reportOnce(const std::string& fault) {
    // `insert` gives true in `second` only for a line not yet in the set.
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
