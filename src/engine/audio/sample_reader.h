#pragma once

#include "engine/audio/decoder.h"

#include <cstdint>
#include <vector>

struct SwrContext;

/// The sound of a file in the speaker's format: left and right in turn, at `Speaker::rate`.
/// Throws a `MediaError` when the file is damaged.
class SampleReader {
public:
    SampleReader(MediaBytes bytes, double fromSeconds);

    /// Appends some hundredths of a second; false at the end.
    bool readMore(std::vector<std::int16_t>& samples);

private:
    struct Free {
        void operator()(SwrContext* converter) const;
    };

    void openConverter(const AVFrame& first);

    Decoder decoder;
    std::unique_ptr<SwrContext, Free> converter;
    int sourceChannels = 0;
    double start; ///< In seconds; what a seek delivers from before it is dropped.
};
