#pragma once

#include "engine/animation/ease.h"
#include "engine/base/data.h"
#include "engine/base/resources.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a clip does at its end. Only `once` ever stops playing; `clamp` holds the last pose.
enum class Wrap { once, loop, pingPong, clamp };
BOOST_DESCRIBE_ENUM(Wrap, once, loop, pingPong, clamp)

/// A number over time, which keeps its first value before the first key and its last after the last.
struct Curve {
    struct Key {
        float time;
        float value;
        Ease ease; ///< Of the way that leads to this key.
    };
    std::vector<Key> keys; ///< In rising time.

    /// Nothing when there are no keys.
    std::optional<float> at(float time) const;
};

/// A value that jumps at each key.
template <class T>
struct Steps {
    struct Key {
        float time;
        T value;
    };
    std::vector<Key> keys; ///< In rising time.

    /// Null before the first key.
    const T* at(float time) const {
        const T* value = nullptr;
        for (const Key& key : keys)
            if (key.time <= time)
                value = &key.value;
        return value;
    }
};

/// What a clip does to one object.
struct Track {
    std::string objectName; ///< "." is the animated object itself.
    Curve x, y, z, rotation, scale, scaleX, scaleY, alpha;
    Steps<std::string> picture;
    Steps<bool> active;
};

/// An animation from a file; docs/content.md gives the format.
class AnimationClip {
public:
    /// Null when there is no such clip; a faulty file throws a `DataError`. Loaded once for the run.
    static Asset<AnimationClip> load(std::string_view path);
    AnimationClip(std::string name, const Data& description);

    /// The resource path, such as "cast/idle".
    const std::string& name() const { return ownName; }
    /// In seconds, at speed 1.
    float length() const { return seconds; }
    Wrap wrap() const { return ownWrap; }
    const std::vector<Track>& tracks() const { return ownTracks; }

private:
    std::string ownName;
    float seconds = 0;
    Wrap ownWrap = Wrap::once;
    std::vector<Track> ownTracks;
};

using Clip = Asset<AnimationClip>;
