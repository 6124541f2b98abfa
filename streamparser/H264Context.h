/*
 * Holds the state that the H.264 parsing functions share through one H264StreamContext. Each of
 * them reads from the context's bit reader, which must already stand at the start of the fields.
 * Parameter sets are filed in the sps and pps tables by id; a slice header names a PPS and that
 * PPS names an SPS. An SPS must therefore be parsed before a PPS that refers to it, and the PPS
 * before its slices.
 */
#pragma once
// What the H.264 header parser keeps per stream.

#include <cstdint>
#include <string>

#include "streamparser/H264BitReader.h"

struct H264SpsRecord {
    int profile_idc;
    int constraint_flags;  // constraint_set0..3 and the four reserved bits, as coded
    int level_idc;
    int seq_parameter_set_id;
    // 1 when the profile does not code it; coded values above 3 are stored as 4.
    int chroma_format_idc;
    int separate_colour_plane_flag;
    int bit_depth_luma_minus8;
    int bit_depth_chroma_minus8;
    int qpprime_y_zero_transform_bypass_flag;
    int seq_scaling_matrix_present_flag;
    uint8_t scaling4x4[6][16];
    uint8_t scaling8x8[2][64];
    // The coded value plus 4, held within 4 to 16, so it can serve directly as a bit count.
    int log2_max_frame_num;
    int pic_order_cnt_type;
    int log2_max_pic_order_cnt_lsb;
    int delta_pic_order_always_zero_flag;
    int offset_for_non_ref_pic;
    int offset_for_top_to_bottom_field;
    uint32_t num_ref_frames_in_pic_order_cnt_cycle;
    uint32_t max_num_ref_frames;
    int gaps_in_frame_num_value_allowed_flag;
    uint32_t PicWidthInMbs;
    uint32_t PicHeightInMapUnits;
    int frame_mbs_only_flag;
    int mb_adaptive_frame_field_flag;
    int direct_8x8_inference_flag;
    int frame_cropping_flag;
    uint32_t frame_crop_left_offset;
    uint32_t frame_crop_right_offset;
    uint32_t frame_crop_top_offset;
    uint32_t frame_crop_bottom_offset;
    int vui_parameters_present_flag;
    int aspect_ratio_info_present_flag;
    int aspect_ratio_idc;
    int sar_width;
    int sar_height;
    int timing_info_present_flag;
    uint32_t num_units_in_tick;
    uint32_t time_scale;
    int fixed_frame_rate_flag;
    int bitstream_restriction_flag;
    uint32_t max_num_reorder_frames;
    // Set once CheckSps has passed; a rejected SPS zeroes its slot and this flag with it.
    int valid;
};

struct H264PpsRecord {
    uint32_t pic_parameter_set_id;
    uint32_t seq_parameter_set_id;
    int entropy_coding_mode_flag;
    int bottom_field_pic_order_in_frame_present_flag;
    uint32_t num_slice_groups_minus1;
    uint32_t slice_group_map_type;
    uint32_t num_ref_idx_l0_default_active;
    uint32_t num_ref_idx_l1_default_active;
    int weighted_pred_flag;
    int weighted_bipred_idc;
    int pic_init_qp;
    int pic_init_qs;
    int chroma_qp_index_offset;
    int deblocking_filter_control_present_flag;
    int constrained_intra_pred_flag;
    int redundant_pic_cnt_present_flag;
    // -1 when the PPS ends before this field, otherwise the coded bit.
    int transform_8x8_mode_flag;
    int pic_scaling_matrix_present_flag;
    uint8_t scaling4x4[6][16];
    uint8_t scaling8x8[2][64];
    int second_chroma_qp_index_offset;
    int valid;
};

struct H264StreamContext {
    uint8_t* rbsp;
    size_t rbspCapacity;
    H264BitReader bits;
    H264SpsRecord sps[32];
    H264PpsRecord pps[256];
    // A copy, set by an accepted SPS and again by a slice header from the table.
    H264SpsRecord activeSps;
    H264PpsRecord activePps;
    int nal_ref_idc;
    int nal_unit_type;
    uint32_t frame_num;
    int pictureStructure;
    int sliceCount;
    uint16_t widthInMbs;
    uint16_t frameHeightInMbs;
    uint16_t croppedWidth;
    uint16_t croppedHeight;
    uint32_t frameRate;
    int spsInBuffer;
    int spsSinceOpen;
    char lastMessage[160];
};

// Records a message of the parser (the logger gets it too).
void H264Message(H264StreamContext* context, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Both return 0 even when the set fails its check, so look at the slot's valid flag.
int H264ParseSps(H264StreamContext* context);
int H264ParsePps(H264StreamContext* context);
// The slice's type code (1 I, 2 P, 3 B), or a negative code.
int H264ParseSliceHeader(H264StreamContext* context);
