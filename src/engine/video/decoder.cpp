/*
 * Turns media bytes in memory into the decoded frames of one stream. The constructor opens the
 * container over a `Cursor` and picks the stream; the codec waits for the first call of `next`,
 * which feeds it packets until a frame comes out. Stream times are whole numbers of `time_base`
 * units, converted to and from seconds in `length`, `timeOf` and `seek`.
 */
#include "engine/video/decoder.h"

#include "engine/video/ffmpeg.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* allowedContainers = "wav,mov";
constexpr const char* allowedCodecs = "pcm_s16le,aac,h264";
constexpr int mostPixels = 4096 * 2304;
constexpr double longestSeconds = 24 * 60 * 60;

} // namespace

/// The bytes as a file that FFmpeg can read and seek in.
struct Decoder::Cursor {
    MediaBytes bytes;
    std::int64_t offset = 0;

    // Near the end it gives fewer bytes than wanted: with 10 left, a request for 4096 returns 10.
    // At or past the end it must return the end code, since FFmpeg does not take 0 for the end of
    // a file.
    static int read(void* self, std::uint8_t* into, int wanted) {
        Cursor& cursor = *static_cast<Cursor*>(self);
        const auto count = std::min<std::int64_t>(wanted, std::ssize(*cursor.bytes) - cursor.offset);
        if (count <= 0)
            return AVERROR_EOF;
        std::memcpy(into, cursor.bytes->data() + cursor.offset, count);
        cursor.offset += count;
        return static_cast<int>(count);
    }

    // `AVSEEK_SIZE` asks for the length and moves nothing. An offset past the end is accepted, and
    // the next `read` then reports the end.
    static std::int64_t seek(void* self, std::int64_t offset, int origin) {
        Cursor& cursor = *static_cast<Cursor*>(self);
        if (origin == AVSEEK_SIZE)
            return std::ssize(*cursor.bytes);
        if (origin != SEEK_SET || offset < 0)
            return AVERROR(EINVAL);
        return cursor.offset = offset;
    }
};

// Negative results are FFmpeg's errors. Zero and above pass through, as some calls return a count.
int checkedMedia(int result) {
    if (result >= 0)
        return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    ffmpeg().av_strerror(result, text, sizeof text);
    throw MediaError(text);
}

// The buffer is freed through the context, because FFmpeg may have replaced the one that
// `openContainer` allocated, and freeing the context does not free it.
void Decoder::Free::operator()(AVIOContext* input) const {
    ffmpeg().av_freep(&input->buffer);
    ffmpeg().avio_context_free(&input);
}

// This leaves a caller's own `pb` open. Members are destroyed in reverse order, so the container
// goes before `input`, and `input` before the `cursor` it reads from.
void Decoder::Free::operator()(AVFormatContext* container) const {
    ffmpeg().avformat_close_input(&container);
}

void Decoder::Free::operator()(AVCodecContext* codec) const {
    ffmpeg().avcodec_free_context(&codec);
}

void Decoder::Free::operator()(AVPacket* packet) const {
    ffmpeg().av_packet_free(&packet);
}

void Decoder::Free::operator()(AVFrame* frame) const {
    ffmpeg().av_frame_free(&frame);
}

Decoder::Decoder(MediaBytes bytes, Track track) : cursor(std::make_shared<Cursor>(Cursor{std::move(bytes)})) {
    ffmpeg().av_log_set_level(AV_LOG_QUIET);
    openContainer();
    chooseTrack(track);
}

void Decoder::openContainer() {
    constexpr int bufferSize = 4096;
    auto* buffer = static_cast<unsigned char*>(ffmpeg().av_malloc(bufferSize));
    input.reset(ffmpeg().avio_alloc_context(buffer, bufferSize, 0, cursor.get(), Cursor::read, nullptr,
                                            Cursor::seek));

    // Allocated by hand, since the input and the whitelists must be set before the file is probed.
    AVFormatContext* opened = ffmpeg().avformat_alloc_context();
    opened->pb = input.get();
    ffmpeg().av_opt_set(opened, "format_whitelist", allowedContainers, 0);
    ffmpeg().av_opt_set(opened, "protocol_whitelist", "none", 0);
    checkedMedia(ffmpeg().avformat_open_input(&opened, "", nullptr, nullptr)); // Frees it when it fails.
    container.reset(opened);
}

void Decoder::chooseTrack(Track track) {
    const AVMediaType wanted = track == Track::sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    for (unsigned i = 0; i < container->nb_streams; ++i) {
        if (!chosen && container->streams[i]->codecpar->codec_type == wanted)
            chosen = container->streams[i];
        else
            container->streams[i]->discard = AVDISCARD_ALL;
    }
    // A missing duration is a huge negative number and fails the test. Written as a negated range,
    // it also turns away a length that is not a number.
    if (!chosen || !(length() > 0 && length() < longestSeconds))
        throw MediaError(track == Track::sound ? "it has no sound" : "it has no pictures");
}

void Decoder::openCodec() {
    const AVCodec* kind = ffmpeg().avcodec_find_decoder(chosen->codecpar->codec_id);
    // Held locally until it is open, so `codec` is never set to a context that failed halfway.
    std::unique_ptr<AVCodecContext, Free> opened(ffmpeg().avcodec_alloc_context3(kind));
    checkedMedia(ffmpeg().avcodec_parameters_to_context(opened.get(), chosen->codecpar));
    opened->pkt_timebase = chosen->time_base;
    opened->max_pixels = mostPixels;
    ffmpeg().av_opt_set(opened.get(), "codec_whitelist", allowedCodecs, 0);
    checkedMedia(ffmpeg().avcodec_open2(opened.get(), kind, nullptr));
    codec = std::move(opened);
    packet.reset(ffmpeg().av_packet_alloc());
    frame.reset(ffmpeg().av_frame_alloc());
}

// For instance, 450000 units of 1/90000 second are 5 seconds.
double Decoder::length() const {
    return static_cast<double>(chosen->duration) * av_q2d(chosen->time_base);
}

const AVFrame* Decoder::next() {
    if (!codec)
        openCodec();
    int result = 0;
    // `EAGAIN` means that the codec needs more input. One packet may not be enough, and packets of
    // other streams yield nothing, hence the loop.
    while ((result = ffmpeg().avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN))
        feedCodec();
    if (result == AVERROR_EOF)
        return nullptr;
    checkedMedia(result);
    return frame.get();
}

void Decoder::feedCodec() {
    ffmpeg().av_packet_unref(packet.get());
    const int result = ffmpeg().av_read_frame(container.get(), packet.get());
    // A null packet starts the draining: the codec then gives out the frames it held back, and
    // after them reports the end that makes `next` return null.
    if (result == AVERROR_EOF)
        checkedMedia(ffmpeg().avcodec_send_packet(codec.get(), nullptr));
    else if (checkedMedia(result); packet->stream_index == chosen->index)
        checkedMedia(ffmpeg().avcodec_send_packet(codec.get(), packet.get()));
}

double Decoder::timeOf(const AVFrame& decoded) const {
    return static_cast<double>(decoded.best_effort_timestamp) * av_q2d(chosen->time_base);
}

void Decoder::seek(double seconds) {
    const auto stamp = static_cast<std::int64_t>(seconds / av_q2d(chosen->time_base));
    checkedMedia(ffmpeg().av_seek_frame(container.get(), chosen->index, stamp, AVSEEK_FLAG_BACKWARD));
    // Without the flush, frames from before the jump could still come out, and a codec that has
    // been drained would go on reporting the end.
    if (codec)
        ffmpeg().avcodec_flush_buffers(codec.get());
}
