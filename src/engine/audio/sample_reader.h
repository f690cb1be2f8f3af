#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// The whole content of a sound or film file.
using MediaBytes = std::shared_ptr<const std::string>;

class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The sound of an Ogg Vorbis file or of a film, as samples for left and right in turn.
/// Throws a `MediaError` when the file is damaged.
class SampleReader {
public:
    static std::unique_ptr<SampleReader> open(MediaBytes bytes, double fromSeconds = 0);
    virtual ~SampleReader() = default;

    /// In seconds.
    virtual double length() const = 0;
    /// Samples a second for each side.
    virtual int rate() const = 0;
    /// Appends some hundredths of a second; false at the end.
    virtual bool readMore(std::vector<std::int16_t>& samples) = 0;
};
