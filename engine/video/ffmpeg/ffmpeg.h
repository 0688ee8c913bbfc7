#pragma once

// FFmpeg's libraries, loaded where first used: they bring several dozen others with them, which most launches never
// need. Only the files of this folder see FFmpeg.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/core/late_library.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorbel::Ffmpeg {

// clang-format off: the formatter does not settle on one layout for these lists.
#define QUORBEL_AVUTIL(F) \
    F(av_frame_alloc) \
    F(av_frame_free) \
    F(av_frame_unref) \
    F(av_frame_get_buffer) \
    F(av_frame_make_writable) \
    F(av_malloc) \
    F(av_free) \
    F(av_dict_set) \
    F(av_dict_free) \
    F(av_opt_set) \
    F(av_opt_set_int) \
    F(av_strerror) \
    F(av_log_set_level) \
    F(av_channel_layout_default) \
    F(av_channel_layout_uninit) \
    F(av_rescale_q)
#define QUORBEL_AVCODEC(F) \
    F(avcodec_find_decoder) \
    F(avcodec_find_encoder_by_name) \
    F(avcodec_alloc_context3) \
    F(avcodec_free_context) \
    F(avcodec_parameters_to_context) \
    F(avcodec_parameters_from_context) \
    F(avcodec_open2) \
    F(avcodec_send_packet) \
    F(avcodec_receive_frame) \
    F(avcodec_send_frame) \
    F(avcodec_receive_packet) \
    F(avcodec_flush_buffers) \
    F(av_packet_alloc) \
    F(av_packet_free) \
    F(av_packet_unref) \
    F(av_packet_rescale_ts)
#define QUORBEL_AVFORMAT(F) \
    F(avformat_alloc_context) \
    F(avformat_open_input) \
    F(avformat_find_stream_info) \
    F(avformat_close_input) \
    F(av_find_best_stream) \
    F(av_read_frame) \
    F(avformat_seek_file) \
    F(avio_alloc_context) \
    F(avio_context_free) \
    F(avformat_alloc_output_context2) \
    F(avformat_new_stream) \
    F(avformat_write_header) \
    F(av_interleaved_write_frame) \
    F(av_write_trailer) \
    F(avformat_free_context)
// clang-format on
#define QUORBEL_SWSCALE(F) F(sws_getContext) F(sws_scale) F(sws_freeContext)
#define QUORBEL_SWRESAMPLE(F) F(swr_alloc_set_opts2) F(swr_init) F(swr_convert) F(swr_free)

#define QUORBEL_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;

struct AvUtil {
    QUORBEL_AVUTIL(QUORBEL_FFMPEG_MEMBER)
};
struct AvCodec {
    QUORBEL_AVCODEC(QUORBEL_FFMPEG_MEMBER)
};
struct AvFormat {
    QUORBEL_AVFORMAT(QUORBEL_FFMPEG_MEMBER)
};
struct SwScale {
    QUORBEL_SWSCALE(QUORBEL_FFMPEG_MEMBER)
};
struct SwResample {
    QUORBEL_SWRESAMPLE(QUORBEL_FFMPEG_MEMBER)
};

/// The functions of the five libraries, held while a reader or a writer is open: the first to take them, on any thread,
/// loads them on a thread that has ended by the time they are given, FFmpeg's own log silenced, and the last to let
/// them go unloads them. Once used they and the libraries that they bring hold some 15 MiB of the process's memory,
/// and a game plays its clips mostly at its opening, before its scene is drawn. Throws Error, in plain words, when a
/// library can't be loaded.
struct Library {
    AvUtil util;
    AvCodec codec;
    AvFormat format;
    SwScale scale;
    SwResample resample;

    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

private:
    void UnloadAll();

    std::vector<LateLibrary> m_loaded;
};
std::shared_ptr<const Library> Load();

/// FFmpeg's words for an error code.
std::string Describe(int code);

}
