/*
 * Turns a film's sound track into 16-bit samples at the speaker's rate and channel count. Whoever
 * plays it calls `readMore` repeatedly; a call takes a frame from the decoder, passes it through
 * the converter and appends the result to the caller's samples, until no frame is left. The
 * converter is built from the first frame that is kept, because the source's format, rate and
 * channels are read from that frame.
 */
#include "engine/video/film_sound.h"

#include "engine/audio/speaker.h"
#include "engine/video/ffmpeg.h"

void FilmSound::Free::operator()(SwrContext* converter) const {
    ffmpeg().swr_free(&converter);
}

FilmSound::FilmSound(MediaBytes bytes, double fromSeconds)
    : decoder(std::move(bytes), Decoder::Track::sound), start(fromSeconds) {
    if (start > 0)
        decoder.seek(start);
}

int FilmSound::rate() const {
    return Speaker::rate;
}

bool FilmSound::readMore(std::vector<std::int16_t>& samples) {
    const AVFrame* frame = decoder.next();
    // A frame is judged by where it begins and dropped whole: with a start of 10 s, one that
    // begins at 9.99 s goes even if it runs past 10.
    while (frame && start > 0 && decoder.timeOf(*frame) < start)
        frame = decoder.next();
    if (!frame)
        return false;
    if (!converter)
        openConverter(*frame);
    // The converter was set up for the first frame's channels and would misread the planes of a
    // frame with another number.
    if (frame->ch_layout.nb_channels != sourceChannels)
        throw MediaError("its number of channels changes");

    const std::size_t filled = samples.size();
    // An upper bound per channel, counting what the converter still holds back; the vector grows
    // to it first and is cut to what was really made afterwards.
    const int room = checkedMedia(ffmpeg().swr_get_out_samples(converter.get(), frame->nb_samples));
    samples.resize(filled + room * Speaker::channels);
    auto* into = reinterpret_cast<std::uint8_t*>(samples.data() + filled);
    auto** from = const_cast<const std::uint8_t**>(frame->extended_data);
    const int made =
        checkedMedia(ffmpeg().swr_convert(converter.get(), &into, room, from, frame->nb_samples));
    samples.resize(filled + made * Speaker::channels);
    return true;
}

void FilmSound::openConverter(const AVFrame& first) {
    sourceChannels = first.ch_layout.nb_channels;
    AVChannelLayout from, to;
    ffmpeg().av_channel_layout_default(&from, sourceChannels);
    ffmpeg().av_channel_layout_default(&to, Speaker::channels);
    SwrContext* made = nullptr;
    checkedMedia(ffmpeg().swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_S16, Speaker::rate, &from,
                                              static_cast<AVSampleFormat>(first.format), first.sample_rate, 0,
                                              nullptr));
    // Owned before the checks below, so that an exception from them still frees it.
    converter.reset(made);
    if (sourceChannels == 1) {
        constexpr double fullOnBothSides[] = {1, 1}; // The default would lower speech against the music.
        // The matrix has to be set before `swr_init`, which fixes the mixing.
        checkedMedia(ffmpeg().swr_set_matrix(made, fullOnBothSides, 1));
    }
    checkedMedia(ffmpeg().swr_init(made));
}
