/*
 * Encodes pictures and mono sound into an MP4 file with FFmpeg. The constructor sets up both
 * tracks before it writes the header, because the header describes the streams. Pictures and sound
 * then become frames with running timestamps, and `encode` passes each through its codec and
 * writes the packets that come out. `finish` has to come last: it alone drains the encoders and
 * writes the trailer, without which the file cannot be played.
 */
#include "film_writer.h"

#include "engine/audio/speaker.h"
#include "engine/video/decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace {

// The caller takes ownership of the returned context.
AVCodecContext* makeEncoder(const char* name) {
    const AVCodec* kind = avcodec_find_encoder_by_name(name);
    if (!kind)
        throw MediaError(std::string("FFmpeg lacks the encoder ") + name);
    return avcodec_alloc_context3(kind);
}

} // namespace

void FilmWriter::Free::operator()(AVFormatContext* container) const {
    // Does nothing when `pb` is null, as it is after `finish` or when the file was never opened.
    avio_closep(&container->pb);
    avformat_free_context(container);
}

void FilmWriter::Free::operator()(AVCodecContext* codec) const {
    // FFmpeg takes the pointer's address to null it; here that is only the parameter's own copy.
    avcodec_free_context(&codec);
}

void FilmWriter::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void FilmWriter::Free::operator()(SwsContext* converter) const {
    sws_freeContext(converter);
}

FilmWriter::FilmWriter(const std::string& path, Image::Size size, const std::string& comment) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* made = nullptr;
    checkedMedia(avformat_alloc_output_context2(&made, nullptr, "mp4", path.c_str()));
    // Owned from here on, so a missing encoder that throws below does not leak it.
    container.reset(made);
    av_dict_set(&container->metadata, "comment", comment.c_str(), 0);
    // Has the trailer step move the index to the front, so that playback can start before the
    // whole file has loaded. The muxer reads this when the header is written.
    av_opt_set(container->priv_data, "movflags", "+faststart", 0);
    setUpPictures(size);
    setUpSound();
    checkedMedia(avio_open(&container->pb, path.c_str(), AVIO_FLAG_WRITE));
    checkedMedia(avformat_write_header(container.get(), nullptr));
}

void FilmWriter::setUpPictures(Image::Size size) {
    pictures.codec.reset(makeEncoder("libx264"));
    AVCodecContext& codec = *pictures.codec;
    codec.width = size.width;
    codec.height = size.height;
    // Colour is stored at half the width and height, and libx264 refuses odd sides for this
    // format, so both sides of `size` must be even.
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.colorspace = AVCOL_SPC_SMPTE170M; // What the converter makes.
    codec.time_base = {1, frameRate};
    // At most five seconds pass between key frames, which bounds how far a player must decode
    // after a seek.
    codec.gop_size = 5 * frameRate;
    codec.rc_max_rate = 700'000; // Bits a second, which keeps 15 seconds near a megabyte.
    codec.rc_buffer_size = 2'000'000;
    // Private options count only if set before the codec is opened.
    av_opt_set(codec.priv_data, "tune", "animation", 0);
    av_opt_set(codec.priv_data, "crf", "27", 0);
    open(pictures);
    converter.reset(sws_getContext(size.width, size.height, AV_PIX_FMT_RGBA, size.width, size.height,
                                   codec.pix_fmt, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
}

void FilmWriter::setUpSound() {
    sound.codec.reset(makeEncoder("aac"));
    AVCodecContext& codec = *sound.codec;
    av_channel_layout_default(&codec.ch_layout, 1);
    // Planar floats: the single channel lies wholly in the first plane, where `encodeSound` copies
    // it.
    codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = Speaker::rate;
    // One tick is one sample, so timestamps are plain sample counts.
    codec.time_base = {1, Speaker::rate};
    codec.bit_rate = 64'000;
    open(sound);
}

void FilmWriter::open(Track& track) {
    // MP4 keeps the codec's headers once in the container, not in the stream of packets. The flag
    // must be set before opening, which creates those headers; the parameters are copied
    // afterwards to include them.
    track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    checkedMedia(avcodec_open2(track.codec.get(), nullptr, nullptr));
    track.stream = avformat_new_stream(container.get(), nullptr);
    track.stream->time_base = track.codec->time_base;
    checkedMedia(avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()));
}

void FilmWriter::addPicture(const Image& image) {
    const std::unique_ptr<AVFrame, Free> frame(av_frame_alloc());
    frame->width = image.width();
    frame->height = image.height();
    frame->format = pictures.codec->pix_fmt;
    // Picture n is shown at n / `frameRate` seconds, whatever the time between calls.
    frame->pts = pictures.written++;
    checkedMedia(av_frame_get_buffer(frame.get(), 0));
    // RGBA is packed into one plane; the other pointers and row sizes are zeroed by the
    // initialiser.
    const std::uint8_t* planes[4] = {reinterpret_cast<const std::uint8_t*>(image.pixels().data())};
    const int rowBytes[4] = {image.width() * static_cast<int>(sizeof(Pixel))};
    checkedMedia(
        sws_scale(converter.get(), planes, rowBytes, 0, image.height(), frame->data, frame->linesize));
    encode(pictures, frame.get());
}

// The encoder takes frames of a fixed size, so a remainder waits for the next call: with a frame
// size of 1024, 2500 samples make two frames and leave 452.
void FilmWriter::addSound(std::span<const float> samples) {
    unwrittenSound.insert(unwrittenSound.end(), samples.begin(), samples.end());
    while (std::ssize(unwrittenSound) >= sound.codec->frame_size)
        encodeSound(sound.codec->frame_size);
}

// `count` may be less than the frame size only for the last frame, and never more than the samples
// waiting.
void FilmWriter::encodeSound(int count) {
    const std::unique_ptr<AVFrame, Free> frame(av_frame_alloc());
    frame->nb_samples = count;
    frame->format = sound.codec->sample_fmt;
    frame->pts = sound.written;
    checkedMedia(av_channel_layout_copy(&frame->ch_layout, &sound.codec->ch_layout));
    checkedMedia(av_frame_get_buffer(frame.get(), 0));
    std::copy_n(unwrittenSound.begin(), count, reinterpret_cast<float*>(frame->data[0]));
    unwrittenSound.erase(unwrittenSound.begin(), unwrittenSound.begin() + count);
    sound.written += count;
    encode(sound, frame.get());
}

// A null frame tells the codec that no more will come, and the loop then drains it. Reading until
// the codec wants more input also leaves it ready to accept the next frame.
void FilmWriter::encode(Track& track, const AVFrame* frame) {
    checkedMedia(avcodec_send_frame(track.codec.get(), frame));
    const std::shared_ptr<AVPacket> packet(av_packet_alloc(), [](AVPacket* done) { av_packet_free(&done); });
    for (;;) {
        const int result = avcodec_receive_packet(track.codec.get(), packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return;
        checkedMedia(result);
        packet->stream_index = track.stream->index;
        // One tick of the codec's time base, so it must be set before the rescaling; it gives the
        // last picture a length too.
        if (&track == &pictures)
            packet->duration = 1;
        // Writing the header may have changed the stream's time base from the one asked for.
        av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
        // Takes over the packet's data and leaves it blank, so the loop can reuse it.
        checkedMedia(av_interleaved_write_frame(container.get(), packet.get()));
    }
}

void FilmWriter::finish() {
    if (!unwrittenSound.empty())
        encodeSound(static_cast<int>(unwrittenSound.size()));
    // Both encoders may still hold packets, which must reach the file before the trailer.
    encode(pictures, nullptr);
    encode(sound, nullptr);
    checkedMedia(av_write_trailer(container.get()));
    // Closed here rather than left to the deleter, so that a failure to write the last bytes is
    // checked.
    checkedMedia(avio_closep(&container->pb));
}
