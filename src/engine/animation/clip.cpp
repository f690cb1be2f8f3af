/*
 * Reads clips from data into tracks of curves and steps, and samples the curves.
 * `AnimationClip::load` looks the path up among the clips already loaded and parses a file only on
 * a miss. The constructor reads the length before any track, since each key's time is checked
 * against it. A clip enters the cache only after its constructor has succeeded, so a faulty one is
 * never handed out later.
 */
#include "engine/animation/clip.h"

#include "engine/base/resets.h"
#include "engine/scene/fields.h"

#include <algorithm>
#include <map>

namespace {

// Reserved among the keys of a curve: it gives the easing for keys that name none of their own.
constexpr std::string_view easeKey = "ease";

/// The time under which a key is written, which must follow that of the keys before it.
template <class Keys>
float readKeyTime(const Data& key, const Keys& earlier, float length) {
    const float time = key.makeScalar(key.key()).number();
    if (time < 0 || time > length)
        key.fail(fmt::format("the time {} lies outside the clip", key.key()));
    // Equal times are refused too, so that `Curve::at` never divides by a gap of 0 between two
    // keys.
    if (!earlier.empty() && time <= earlier.back().time)
        key.fail("the times must rise");
    return time;
}

Curve readCurve(const Data& data, float length) {
    const Data* named = data.find(easeKey);
    const Ease usual = named ? readAs<Ease>(*named) : Ease::easeInOutSine;
    Curve curve;
    for (const Data& key : data.entries()) {
        // The easing entry stands among the keys but is none, and its name is not a time.
        if (&key == named)
            continue;
        const float time = readKeyTime(key, curve.keys, length);
        if (!key.isList())
            curve.keys.push_back({time, key.number(), usual});
        else if (key.items().size() == 2)
            curve.keys.push_back({time, key.items()[0].number(), readAs<Ease>(key.items()[1])});
        else
            key.fail("expected a number, or [number, easing]");
    }
    return curve;
}

template <class T>
Steps<T> readSteps(const Data& data, float length) {
    Steps<T> steps;
    for (const Data& key : data.entries())
        steps.keys.push_back({readKeyTime(key, steps.keys, length), readAs<T>(key)});
    return steps;
}

// The rig strips the extension from the shown picture before it compares names, so a name that
// kept it would never match.
Steps<std::string> readPictures(const Data& data, float length) {
    for (const Data& key : data.entries())
        if (key.text().ends_with(".png"))
            key.fail("a clip names its pictures without the extension");
    return readSteps<std::string>(data, length);
}

Track readTrack(const Data& data, float length) {
    static const std::map<std::string_view, Curve Track::*> curves{
        {"x", &Track::x},           {"y", &Track::y},
        {"z", &Track::z},           {"rotation", &Track::rotation},
        {"scale", &Track::scale},   {"scaleX", &Track::scaleX},
        {"scaleY", &Track::scaleY}, {"alpha", &Track::alpha},
    };
    Track track;
    track.objectName = data.key();
    for (const Data& channel : data.entries()) {
        if (const auto curve = curves.find(channel.key()); curve != curves.end())
            track.*curve->second = readCurve(channel, length);
        else if (channel.key() == "picture")
            track.picture = readPictures(channel, length);
        else if (channel.key() == "active")
            track.active = readSteps<bool>(channel, length);
        else
            channel.fail(fmt::format("a clip cannot change '{}'", channel.key()));
    }
    return track;
}

} // namespace

// With linear keys of value 0 at 0 s and value 10 at 2 s, the time 0.5 is a quarter of the way and
// gives 2.5.
std::optional<float> Curve::at(float time) const {
    if (keys.empty())
        return {};
    // The first key later than `time`. At a key's exact time that key is therefore `last`, and its
    // own value comes out.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

namespace {
// Equal paths share one clip. A path without a file is not remembered, so each call looks for it
// again.
std::map<std::string, Clip, std::less<>> loaded;
const Resets::Entry forgetClips(Resets::Stage::engine, [] { loaded.clear(); });
} // namespace

Clip AnimationClip::load(std::string_view path) {
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;
    const auto file = Resources::find(Resources::Kind::clip, path);
    if (!file)
        return nullptr;
    const Clip clip = std::make_shared<AnimationClip>(std::string(path), Data::load(*file));
    loaded.emplace(path, clip);
    return clip;
}

AnimationClip::AnimationClip(std::string name, const Data& description)
    : ownName(std::move(name)), seconds(description.at("length").number()) {
    // `ClipPlayer` divides by the length when it wraps the time.
    if (seconds <= 0)
        description.at("length").fail("the length must be above 0");
    for (const Data& entry : description.entries()) {
        if (entry.key() == "wrap") {
            ownWrap = readAs<Wrap>(entry);
        } else if (entry.key() == "tracks") {
            // `Rig` keeps pointers to these tracks, so the list must not change once the clip is
            // in use.
            for (const Data& track : entry.entries())
                ownTracks.push_back(readTrack(track, seconds));
        } else if (entry.key() != "length") {
            entry.fail(fmt::format("unknown field '{}'", entry.key()));
        }
    }
}
