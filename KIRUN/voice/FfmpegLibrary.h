#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
}

// The FFmpeg functions a recording needs, each listed once with the
// library that holds it.
#define KIRUN_FFMPEG_FUNCTIONS(X)                                                                                      \
    X(codec, avcodec_find_encoder_by_name)                                                                             \
    X(codec, avcodec_alloc_context3)                                                                                   \
    X(codec, avcodec_open2)                                                                                            \
    X(codec, avcodec_parameters_from_context)                                                                          \
    X(codec, avcodec_send_frame)                                                                                       \
    X(codec, avcodec_receive_packet)                                                                                   \
    X(codec, avcodec_free_context)                                                                                     \
    X(codec, av_packet_alloc)                                                                                          \
    X(codec, av_packet_free)                                                                                           \
    X(codec, av_packet_unref)                                                                                          \
    X(codec, av_packet_rescale_ts)                                                                                     \
    X(format, av_guess_format)                                                                                         \
    X(format, avformat_alloc_output_context2)                                                                          \
    X(format, avformat_new_stream)                                                                                     \
    X(format, avformat_write_header)                                                                                   \
    X(format, av_interleaved_write_frame)                                                                              \
    X(format, av_write_trailer)                                                                                        \
    X(format, avformat_free_context)                                                                                   \
    X(format, avio_open)                                                                                               \
    X(format, avio_closep)                                                                                             \
    X(util, av_log_set_level)                                                                                          \
    X(util, av_channel_layout_default)                                                                                 \
    X(util, av_channel_layout_copy)                                                                                    \
    X(util, av_frame_alloc)                                                                                            \
    X(util, av_frame_free)                                                                                             \
    X(util, av_frame_get_buffer)                                                                                       \
    X(util, av_frame_make_writable)

namespace kirun::voice {

// FFmpeg's encoder and muxer, opened on the first recording instead of
// linked into the app: linked, they bring about a hundred libraries that
// every start of the app would load and relocate before its first frame,
// for a feature most starts never use. The sonames are those of the headers
// the app was built with, so the structures they describe match.
struct FfmpegLibrary
{
    // `name` after the type declares the member, it is no expression to put
    // in parentheses (GCC warns of such parentheses in a declarator).
    // NOLINTNEXTLINE(bugprone-macro-parentheses)
#define KIRUN_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    KIRUN_FFMPEG_FUNCTIONS(KIRUN_FFMPEG_POINTER)
#undef KIRUN_FFMPEG_POINTER

    // The libraries, opened once; nothing when one of them or one of its
    // functions is missing.
    static const FfmpegLibrary* get();
};

} // namespace kirun::voice
