#pragma once

#include "engine/audio/sample_reader.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

/// Decodes one track of an MP4 or WAV file. It reads the bytes it is given and can open
/// nothing else, so a file from the network cannot point it at a path or an address.
class Decoder {
public:
    enum class Track { sound, picture };

    /// Reads the headers only. Throws a `MediaError` for a damaged file or a missing track.
    Decoder(MediaBytes bytes, Track track);
    Decoder(const Decoder&) = delete;

    /// In seconds.
    double length() const;
    const AVStream& stream() const { return *chosen; }

    /// Valid until the next call; null after the last. Throws a `MediaError` at a damaged place.
    const AVFrame* next();
    /// In seconds from the start.
    double timeOf(const AVFrame& frame) const;
    /// Goes to that time, or to the nearest place before it from which decoding can start.
    void seek(double seconds);

private:
    struct Free {
        void operator()(AVIOContext* input) const;
        void operator()(AVFormatContext* container) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };
    struct Cursor;

    void openContainer();
    void chooseTrack(Track track);
    void openCodec();
    void feedCodec();

    std::shared_ptr<Cursor> cursor;
    std::unique_ptr<AVIOContext, Free> input;
    std::unique_ptr<AVFormatContext, Free> container;
    std::unique_ptr<AVCodecContext, Free> codec;
    std::unique_ptr<AVPacket, Free> packet;
    std::unique_ptr<AVFrame, Free> frame;
    AVStream* chosen = nullptr;
};

/// Passes on the result of an FFmpeg call, or throws the `MediaError` that it stands for.
int checkedMedia(int result);
