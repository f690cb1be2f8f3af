#pragma once

#include "engine/render/image.h"

#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVStream;
struct SwsContext;

/// Writes an MP4 file with H.264 pictures and mono AAC sound. Failures throw a `MediaError`.
class FilmWriter {
public:
    static constexpr int frameRate = 25;

    FilmWriter(const std::string& path, Image::Size size, const std::string& comment);

    void addPicture(const Image& image);
    /// At the speaker's rate, from -1 to 1.
    void addSound(std::span<const float> samples);
    /// The file is not playable without this.
    void finish();

private:
    struct Free {
        void operator()(AVFormatContext* container) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFrame* frame) const;
        void operator()(SwsContext* converter) const;
    };

    struct Track {
        std::unique_ptr<AVCodecContext, Free> codec;
        AVStream* stream = nullptr;
        std::int64_t written = 0; ///< Pictures or samples.
    };

    void setUpPictures(Image::Size size);
    void setUpSound();
    void open(Track& track);
    /// Null drains the encoder.
    void encode(Track& track, const AVFrame* frame);
    void encodeSound(int count);

    std::unique_ptr<AVFormatContext, Free> container;
    std::unique_ptr<SwsContext, Free> converter;
    Track pictures, sound;
    std::vector<float> unwrittenSound;
};
