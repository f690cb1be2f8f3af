#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

/// The functions of FFmpeg that films need. Its libraries bring a hundred others with them, which
/// would cost every launch 25 MB and a tenth of a second, so they are loaded with the first film.
class Ffmpeg {
    /// Throws a `MediaError` when the libraries are missing.
    static void* find(const char* name);

public:
#define FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(find(#name))
    FUNCTION(av_channel_layout_default);
    FUNCTION(av_frame_alloc);
    FUNCTION(av_frame_clone);
    FUNCTION(av_frame_free);
    FUNCTION(av_freep);
    FUNCTION(av_log_set_level);
    FUNCTION(av_malloc);
    FUNCTION(av_opt_set);
    FUNCTION(av_packet_alloc);
    FUNCTION(av_packet_free);
    FUNCTION(av_packet_unref);
    FUNCTION(av_read_frame);
    FUNCTION(av_seek_frame);
    FUNCTION(av_strerror);
    FUNCTION(avcodec_alloc_context3);
    FUNCTION(avcodec_find_decoder);
    FUNCTION(avcodec_flush_buffers);
    FUNCTION(avcodec_free_context);
    FUNCTION(avcodec_open2);
    FUNCTION(avcodec_parameters_to_context);
    FUNCTION(avcodec_receive_frame);
    FUNCTION(avcodec_send_packet);
    FUNCTION(avformat_alloc_context);
    FUNCTION(avformat_close_input);
    FUNCTION(avformat_open_input);
    FUNCTION(avio_alloc_context);
    FUNCTION(avio_context_free);
    FUNCTION(swr_alloc_set_opts2);
    FUNCTION(swr_convert);
    FUNCTION(swr_free);
    FUNCTION(swr_get_out_samples);
    FUNCTION(swr_init);
    FUNCTION(swr_set_matrix);
    FUNCTION(sws_freeContext);
    FUNCTION(sws_getCachedContext);
    FUNCTION(sws_getCoefficients);
    FUNCTION(sws_scale_frame);
    FUNCTION(sws_setColorspaceDetails);
#undef FUNCTION
};

const Ffmpeg& ffmpeg();
