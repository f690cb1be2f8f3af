#pragma once

#include "engine/base/resources.h"

#include <memory>
#include <string>
#include <string_view>

/// A tune, an effect or a spoken line. It stays compressed and is decoded while it plays.
class SoundClip {
public:
    /// Null when there is no such resource. A damaged one is logged and has no length.
    /// One path always gives the same clip.
    static Asset<SoundClip> load(std::string_view path);
    /// From the bytes of a file. Throws a `MediaError` when they are damaged.
    static Asset<SoundClip> decode(std::string bytes, std::string name);

    /// Its resource path, such as "effects/tap".
    const std::string& name() const { return path; }
    /// In seconds.
    float length() const { return seconds; }

private:
    friend class SoundSource;

    std::string path;
    std::shared_ptr<const std::string> bytes;
    float seconds = 0;
};

using Sound = Asset<SoundClip>;
