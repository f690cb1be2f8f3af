#pragma once

#include "engine/video/decoder.h"

struct SwrContext;

/// The sound track of a film, at the speaker's rate.
class FilmSound final : public SampleReader {
public:
    FilmSound(MediaBytes bytes, double fromSeconds);

    double length() const override { return decoder.length(); }
    int rate() const override;
    bool readMore(std::vector<std::int16_t>& samples) override;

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
