#pragma once

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/cpu.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace zff {

// Every FFmpeg function the media layers call, one line each.
#define ZFF_FUNCTIONS(X)               \
    X(av_channel_layout_copy)          \
    X(av_channel_layout_default)       \
    X(av_channel_layout_uninit)        \
    X(av_cpu_count)                    \
    X(av_dict_free)                    \
    X(av_dict_set)                     \
    X(av_frame_alloc)                  \
    X(av_frame_clone)                  \
    X(av_frame_copy)                   \
    X(av_frame_copy_props)             \
    X(av_frame_free)                   \
    X(av_frame_get_buffer)             \
    X(av_frame_make_writable)          \
    X(av_frame_unref)                  \
    X(av_freep)                        \
    X(av_get_padded_bits_per_pixel)    \
    X(av_image_copy)                   \
    X(av_image_copy_plane)             \
    X(av_interleaved_write_frame)      \
    X(av_log_format_line2)             \
    X(av_log_set_callback)             \
    X(av_malloc)                       \
    X(av_new_packet)                   \
    X(av_opt_set)                      \
    X(av_packet_alloc)                 \
    X(av_packet_clone)                 \
    X(av_packet_free)                  \
    X(av_packet_move_ref)              \
    X(av_packet_unref)                 \
    X(av_parser_close)                 \
    X(av_parser_init)                  \
    X(av_parser_parse2)                \
    X(av_pix_fmt_desc_get)             \
    X(av_probe_input_format)           \
    X(av_probe_input_format2)          \
    X(av_probe_input_format3)          \
    X(av_read_frame)                   \
    X(av_rescale_q)                    \
    X(av_seek_frame)                   \
    X(av_write_trailer)                \
    X(avcodec_alloc_context3)          \
    X(avcodec_find_decoder)            \
    X(avcodec_find_encoder)            \
    X(avcodec_find_encoder_by_name)    \
    X(avcodec_flush_buffers)           \
    X(avcodec_free_context)            \
    X(avcodec_open2)                   \
    X(avcodec_parameters_alloc)        \
    X(avcodec_parameters_free)         \
    X(avcodec_parameters_from_context) \
    X(avcodec_parameters_to_context)   \
    X(avcodec_receive_frame)           \
    X(avcodec_receive_packet)          \
    X(avcodec_send_frame)              \
    X(avcodec_send_packet)             \
    X(avformat_alloc_context)          \
    X(avformat_alloc_output_context2)  \
    X(avformat_close_input)            \
    X(avformat_find_stream_info)       \
    X(avformat_free_context)           \
    X(avformat_new_stream)             \
    X(avformat_open_input)             \
    X(avformat_write_header)           \
    X(avio_alloc_context)              \
    X(avio_closep)                     \
    X(avio_context_free)               \
    X(avio_open)                       \
    X(avio_seek)                       \
    X(swr_alloc_set_opts2)             \
    X(swr_convert)                     \
    X(swr_free)                        \
    X(swr_get_out_samples)             \
    X(swr_init)                        \
    X(sws_scale)                       \
    X(sws_freeContext)                 \
    X(sws_getCachedContext)            \
    X(sws_getColorspaceDetails)        \
    X(sws_getContext)                  \
    X(sws_setColorspaceDetails)

// FFmpeg's libraries, opened the first time a player, a recorder or an
// encoder needs them, not at program start: a program that shows no video
// never loads them. The table's functions have the headers' own types.
struct CFFmpeg {
#define ZFF_SLOT(name) decltype(&::name) name = nullptr;
    ZFF_FUNCTIONS(ZFF_SLOT)
#undef ZFF_SLOT
};

// Opens the libraries once for the process; false when one cannot be opened
// or lacks a function, and Error() says which. Safe from any thread.
bool Open();
std::string Error();
// The table. Opens the libraries when not yet open; callers that can fail
// cleanly ask Open() first, since without the libraries this ends the process.
const CFFmpeg& FF();

}  // namespace zff
