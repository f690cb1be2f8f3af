#pragma once

#include "engine/net/download.h"
#include "engine/video/decoder.h"

#include <optional>

/// A film on its way into memory from the resources or from a web address.
class FilmFile {
public:
    /// Ten times the longest of the story's films, which come from the resource server.
    static constexpr std::size_t downloadLimit = 16 << 20;

    /// A download is given up after `deadline` seconds: someone waits for it.
    explicit FilmFile(std::string source, float deadline = Download::waitedDeadline);

    bool hasArrived() const { return !download || download->isDone(); }
    /// Once it has arrived. Throws a `MediaError` when it could not be had.
    MediaBytes bytes() const;

private:
    std::string source;
    std::optional<Download> download;
};
