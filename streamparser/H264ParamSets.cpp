// Sequence and picture parameter sets, VUI and HRD parameters, scaling lists.
#include <cstring>

#include "streamparser/H264Context.h"

namespace {

// The standard's default matrices, in the same coded order that ReadScalingList writes, so a plain
// memcpy can take the place of a list that was not sent.
const uint8_t kDefault4x4Intra[16] = {6, 13, 13, 20, 20, 20, 28, 28, 28, 28, 32, 32, 32, 37, 37, 42};
const uint8_t kDefault4x4Inter[16] = {10, 14, 14, 20, 20, 20, 24, 24, 24, 24, 27, 27, 27, 30, 30, 34};
const uint8_t kDefault8x8Intra[64] = {6,  10, 10, 13, 11, 13, 16, 16, 16, 16, 18, 18, 18, 18, 18, 23,
                                      23, 23, 23, 23, 23, 25, 25, 25, 25, 25, 25, 25, 27, 27, 27, 27,
                                      27, 27, 27, 27, 29, 29, 29, 29, 29, 29, 29, 31, 31, 31, 31, 31,
                                      31, 33, 33, 33, 33, 33, 36, 36, 36, 36, 38, 38, 38, 40, 40, 42};
const uint8_t kDefault8x8Inter[64] = {9,  13, 13, 15, 13, 15, 17, 17, 17, 17, 19, 19, 19, 19, 19, 21,
                                      21, 21, 21, 21, 21, 22, 22, 22, 22, 22, 22, 22, 24, 24, 24, 24,
                                      24, 24, 24, 24, 25, 25, 25, 25, 25, 25, 25, 27, 27, 27, 27, 27,
                                      27, 28, 28, 28, 28, 28, 30, 30, 30, 30, 32, 32, 32, 33, 33, 35};

// scaling_list(): false when the list uses its default matrix.
bool ReadScalingList(H264BitReader& r, uint8_t* list, int size)
{
    // Entries are coded as differences from the one before, starting from 8: a first delta of -2
    // stores 6, and a following 7 stores 13.
    int last = 8;
    int next = 8;
    for (int j = 0; j < size; ++j) {
        // Once next is 0 no more deltas are coded and the last value fills the rest. With last 20,
        // a delta of -20 makes this and all later entries 20.
        if (next != 0) {
            int delta = r.Se();
            if (delta < -128 || delta > 127) {
                delta = 0;
            }
            // last is at least 1 and delta at least -128, so adding 256 keeps the left side of %
            // positive.
            next = (last + delta + 256) % 256;
            // A zero at the first entry is the signal for the default matrix; nothing has been
            // written to the list yet, and the caller copies the default in.
            if (j == 0 && next == 0) {
                return false;
            }
        }
        list[j] = static_cast<uint8_t>(next == 0 ? last : next);
        last = list[j];
    }
    return true;
}

// The scaling matrices of an SPS (fall-back rule A) or a PPS (rule B, to the SPS lists when given).
void ReadScalingMatrices(H264BitReader& r, int lists, uint8_t (*s4)[16], uint8_t (*s8)[64],
                         const uint8_t (*fallback4)[16], const uint8_t (*fallback8)[64])
{
    // When the data runs out, the lists not reached keep the zeros the caller's memset gave them.
    for (int i = 0; i < lists && !r.Exhausted(); ++i) {
        bool present = r.Bit() != 0;
        if (i < 6) {
            const uint8_t* def = i < 3 ? kDefault4x4Intra : kDefault4x4Inter;
            // Lists 0 and 3 open the intra and inter groups and fall back to the SPS list or the
            // default. The others repeat their predecessor: a missing list 4 copies s4[3], which
            // is already settled because the lists are handled in order.
            const uint8_t* fall = (i == 0 || i == 3) ? (fallback4 ? fallback4[i] : def) : s4[i - 1];
            if (!present) {
                std::memcpy(s4[i], fall, 16);
            } else if (!ReadScalingList(r, s4[i], 16)) {
                std::memcpy(s4[i], def, 16);
            }
        } else {
            // List 6 becomes k = 0 (intra) and list 7 becomes k = 1 (inter). From k = 2 on the
            // bits are still consumed, since the fields behind them would be misread otherwise.
            int k = i - 6;
            uint8_t scratch[64];
            uint8_t* target = k < 2 ? s8[k] : scratch;  // 4:4:4 chroma lists are read and not kept
            const uint8_t* def = (k % 2 == 0) ? kDefault8x8Intra : kDefault8x8Inter;
            const uint8_t* fall = k < 2 ? (fallback8 ? fallback8[k] : def) : s8[k % 2];
            if (!present) {
                std::memcpy(target, fall, 64);
            } else if (!ReadScalingList(r, target, 64)) {
                std::memcpy(target, def, 64);
            }
        }
    }
}

// None of the HRD values is kept, but their codes vary in length, so they have to be read through
// to reach the VUI fields behind them.
void SkipHrd(H264BitReader& r)
{
    uint32_t count = r.Ue();
    r.U(4);
    r.U(4);
    // The count is coded minus one, so 0 means one entry. The cap of 32 also ends the loop when Ue
    // gives 0xFFFFFFFF, for which i <= count alone would hold for every i.
    for (uint32_t i = 0; i <= count && i < 32 && !r.Exhausted(); ++i) {
        r.Ue();
        r.Ue();
        r.Bit();
    }
    r.U(5);
    r.U(5);
    r.U(5);
    r.U(5);
}

// Reads the VUI fields in their coded order, keeping a few and passing over the rest. The one
// failure is a zero num_units_in_tick, which makes H264ParseSps give up before it touches the
// table.
int ParseVui(H264StreamContext* c, H264SpsRecord* sps)
{
    H264BitReader& r = c->bits;
    sps->aspect_ratio_info_present_flag = r.Bit();
    if (sps->aspect_ratio_info_present_flag) {
        sps->aspect_ratio_idc = r.U(8);
        // 255 announces an explicit width and height; for the other codes sar_width and sar_height
        // stay 0.
        if (sps->aspect_ratio_idc == 255) {
            sps->sar_width = r.U(16);
            sps->sar_height = r.U(16);
        }
    }
    // Overscan, video signal type and chroma sample location follow, read merely to advance. Each
    // has its own presence flag, and the 24 colour description bits have a second one inside the
    // signal type.
    if (r.Bit()) {
        r.Bit();
    }
    if (r.Bit()) {
        r.U(3);
        r.Bit();
        if (r.Bit()) {
            r.U(24);
        }
    }
    if (r.Bit()) {
        r.Ue();
        r.Ue();
    }
    sps->timing_info_present_flag = r.Bit();
    if (sps->timing_info_present_flag) {
        sps->num_units_in_tick = r.U(32);
        if (sps->num_units_in_tick == 0) {
            H264Message(c, "sps->num_units_in_tick: %d\n", 0);
            return -11;
        }
        sps->time_scale = r.U(32);
        sps->fixed_frame_rate_flag = r.Bit();
        // The clock ticks twice per frame, hence the factor 2, and the division drops the
        // fraction: 60000 over 2 * 1001 gives 29, and 50 over 2 * 1 gives 25. The product can wrap
        // to 0 in 32 bits, at 0x80000000 units, so it is tested before dividing.
        uint32_t divisor = 2u * sps->num_units_in_tick;
        c->frameRate = divisor == 0 ? 0 : sps->time_scale / divisor;
    }
    int nal = r.Bit();
    if (nal) {
        SkipHrd(r);
    }
    int vcl = r.Bit();
    if (vcl) {
        SkipHrd(r);
    }
    // The low-delay flag is coded once, behind both HRD blocks, when at least one of them was
    // present.
    if (nal || vcl) {
        r.Bit();
    }
    r.Bit();
    sps->bitstream_restriction_flag = r.Bit();
    // The reorder count comes after one flag and four Exp-Golomb values, so these must be read
    // first.
    if (sps->bitstream_restriction_flag) {
        r.Bit();
        r.Ue();
        r.Ue();
        r.Ue();
        r.Ue();
        sps->max_num_reorder_frames = r.Ue();
        r.Ue();
    }
    return 0;
}

// Decides whether an SPS may enter the table. It relies on the clamps in H264ParseSps, which turn
// values out of range into ones that fail here.
bool CheckSps(H264StreamContext* c, const H264SpsRecord& s)
{
    switch (s.profile_idc) {
        case 44:
        case 66:
        case 77:
        case 88:
            break;
        case 100:
        case 110:
        case 122:
        case 244:
            // Formats 0 and 1 both pass. The profiles listed above need no such test, because
            // H264ParseSps gives them format 1 and leaves the other three fields 0.
            if (s.chroma_format_idc > 1 || s.bit_depth_luma_minus8 != 0 || s.bit_depth_chroma_minus8 != 0 ||
                s.qpprime_y_zero_transform_bypass_flag != 0) {
                H264Message(c, "Only support 8-bit 4:2:0 format\n");
                return false;
            }
            break;
        default:
            H264Message(c, "Invalid profile: %d\n", s.profile_idc);
            return false;
    }
    // H264ParseSps stores any coded type above 3 as 3, so this one comparison covers them all.
    if (s.pic_order_cnt_type >= 3) {
        H264Message(c, "Invalid poc type(%d)\n", s.pic_order_cnt_type);
        return false;
    }
    // With 511 as the limit, the frame is at most 511 macroblocks wide and, with the height
    // doubled for field coding, 1022 high, which fits the 16-bit fields of the context.
    if (s.PicWidthInMbs < 1 || s.PicWidthInMbs > 511 || s.PicHeightInMapUnits < 1 ||
        s.PicHeightInMapUnits > 511) {
        H264Message(c, "Invalid Dimension(%dx%d)\n", static_cast<int>(s.PicWidthInMbs),
                    static_cast<int>(s.PicHeightInMapUnits));
        return false;
    }
    if (s.profile_idc == 66 && s.frame_mbs_only_flag == 0) {
        H264Message(c, "Interlace is not support for BASELINE\n");
        return false;
    }
    return true;
}

// Judges a PPS by the profile of the SPS it names. Profiles other than 66, 77 and 100 get just the
// reference count test.
bool CheckPps(H264StreamContext* c, const H264PpsRecord& p, const H264SpsRecord& s)
{
    // The counts are stored as coded plus one, so a coded 31 gives 32 and passes, while 32 gives
    // 33 and fails.
    if (p.num_ref_idx_l0_default_active >= 33 || p.num_ref_idx_l1_default_active >= 33) {
        H264Message(c, "Invalid reference count(%d, %d)\n", static_cast<int>(p.num_ref_idx_l0_default_active),
                    static_cast<int>(p.num_ref_idx_l1_default_active));
        return false;
    }
    // The flag is -1 when the PPS did not carry it, so it is compared with 1 instead of being
    // tested for non-zero.
    bool highTools = p.transform_8x8_mode_flag == 1 || p.second_chroma_qp_index_offset != 0 ||
                     p.pic_scaling_matrix_present_flag == 1;
    if (s.profile_idc == 66) {
        if (p.entropy_coding_mode_flag) {
            H264Message(c, "CABAC is not valid for BASELINE\n");
            return false;
        }
        if (p.weighted_pred_flag || p.weighted_bipred_idc) {
            H264Message(c, "Weighted predition is invalid for BASELINE\n");
            return false;
        }
        if (highTools) {
            H264Message(c, "Invalid syntax for BASELINE\n");
            return false;
        }
    } else if (s.profile_idc == 77 || s.profile_idc == 100) {
        const char* name = s.profile_idc == 77 ? "MAIN" : "HP";
        if (p.num_slice_groups_minus1 != 0) {
            H264Message(c, "Invalid num_slice_groups_minus1(%d) for %s\n",
                        static_cast<int>(p.num_slice_groups_minus1), name);
            return false;
        }
        if (p.redundant_pic_cnt_present_flag) {
            H264Message(c, "Invalid redundant_pic_cnt_present(%d) for %s\n", p.redundant_pic_cnt_present_flag,
                        name);
            return false;
        }
        if (s.profile_idc == 77 && highTools) {
            H264Message(c, "Invalid syntax for MAIN\n");
            return false;
        }
    }
    return true;
}

}  // namespace

// Builds the record on the stack and copies it to the table at the end. An error return leaves the
// stored SPS as it was, whereas an SPS rejected by CheckSps clears its slot and still returns 0.
int H264ParseSps(H264StreamContext* c)
{
    H264BitReader& r = c->bits;
    H264SpsRecord s;
    std::memset(&s, 0, sizeof(s));
    s.profile_idc = static_cast<int>(r.U(8));
    s.constraint_flags = static_cast<int>(r.U(8));
    s.level_idc = static_cast<int>(r.U(8));
    uint32_t id = r.Ue();
    // Tested before it is used as an index; the 0xFFFFFFFF that Ue gives for exhausted data fails
    // here too.
    if (id >= 32) {
        H264Message(c, "Invalid sps id: %d\n", static_cast<int>(id));
        return -12;
    }
    s.seq_parameter_set_id = static_cast<int>(id);
    // Profiles that do not code the format are 4:2:0, which is 1.
    s.chroma_format_idc = 1;
    if (s.profile_idc >= 100) {
        uint32_t chroma = r.Ue();
        // Clamped before the cast: 0xFFFFFFFF would become -1 and slip under the "> 1" test of
        // CheckSps, while 4 is caught. The bit depths below are held at 15 for a like reason.
        s.chroma_format_idc = chroma > 3 ? 4 : static_cast<int>(chroma);
        if (s.chroma_format_idc == 3) {
            s.separate_colour_plane_flag = r.Bit();
        }
        uint32_t luma = r.Ue();
        uint32_t chromaDepth = r.Ue();
        s.bit_depth_luma_minus8 = luma > 14 ? 15 : static_cast<int>(luma);
        s.bit_depth_chroma_minus8 = chromaDepth > 14 ? 15 : static_cast<int>(chromaDepth);
        s.qpprime_y_zero_transform_bypass_flag = r.Bit();
        s.seq_scaling_matrix_present_flag = r.Bit();
        if (s.seq_scaling_matrix_present_flag) {
            ReadScalingMatrices(r, s.chroma_format_idc != 3 ? 8 : 12, s.scaling4x4, s.scaling8x8, nullptr,
                                nullptr);
        }
    }
    // Values beyond the standard's ranges are kept within what the reader can use.
    uint32_t log2FrameNum = r.Ue();
    // A coded 4 means frame_num takes 8 bits; anything above 12 is read as 16 bits.
    s.log2_max_frame_num = log2FrameNum > 12 ? 16 : static_cast<int>(log2FrameNum) + 4;
    uint32_t pocType = r.Ue();
    s.pic_order_cnt_type = pocType > 3 ? 3 : static_cast<int>(pocType);
    if (s.pic_order_cnt_type == 0) {
        uint32_t log2Poc = r.Ue();
        s.log2_max_pic_order_cnt_lsb = log2Poc > 12 ? 16 : static_cast<int>(log2Poc) + 4;
    } else if (s.pic_order_cnt_type == 1) {
        s.delta_pic_order_always_zero_flag = r.Bit();
        s.offset_for_non_ref_pic = r.Se();
        s.offset_for_top_to_bottom_field = r.Se();
        s.num_ref_frames_in_pic_order_cnt_cycle = r.Ue();
        // The offsets are not kept. The cycle count can be as large as 32 bits allow, so the end
        // of the data bounds the loop.
        for (uint32_t i = 0; i < s.num_ref_frames_in_pic_order_cnt_cycle && !r.Exhausted(); ++i) {
            r.Se();
        }
    }
    s.max_num_ref_frames = r.Ue();
    s.gaps_in_frame_num_value_allowed_flag = r.Bit();
    uint32_t w = r.Ue();
    uint32_t h = r.Ue();
    // Sizes are coded minus one: 119 gives 120 macroblocks, or 1920 samples. The cap stops
    // 0xFFFFFFFF + 1 from wrapping to 0, and CheckSps refuses 0xFFFF.
    s.PicWidthInMbs = w >= 0xFFFF ? 0xFFFF : w + 1;
    s.PicHeightInMapUnits = h >= 0xFFFF ? 0xFFFF : h + 1;
    s.frame_mbs_only_flag = r.Bit();
    if (!s.frame_mbs_only_flag) {
        s.mb_adaptive_frame_field_flag = r.Bit();
    }
    s.direct_8x8_inference_flag = r.Bit();
    s.frame_cropping_flag = r.Bit();
    if (s.frame_cropping_flag) {
        s.frame_crop_left_offset = r.Ue();
        s.frame_crop_right_offset = r.Ue();
        s.frame_crop_top_offset = r.Ue();
        s.frame_crop_bottom_offset = r.Ue();
    }
    s.vui_parameters_present_flag = r.Bit();
    if (s.vui_parameters_present_flag) {
        int rc = ParseVui(c, &s);
        if (rc < 0) {
            H264Message(c, "decode_vui_parameters fail\n");
            return rc;
        }
    }
    H264SpsRecord* slot = &c->sps[id];
    // An accepted SPS also becomes the active one at once, without waiting for a slice that refers
    // to it.
    if (CheckSps(c, s)) {
        s.valid = 1;
        *slot = s;
        c->activeSps = s;
    } else {
        // This drops an earlier SPS with the same id as well, so a PPS that names it afterwards
        // gets -8.
        std::memset(slot, 0, sizeof(*slot));
    }
    return 0;
}

// Needs the referenced SPS in the table already: its chroma format sets the number of scaling
// lists, its matrices are the fall-back, and its profile decides what CheckPps allows.
int H264ParsePps(H264StreamContext* c)
{
    H264BitReader& r = c->bits;
    H264PpsRecord p;
    std::memset(&p, 0, sizeof(p));
    uint32_t id = r.Ue();
    if (id > 255) {
        H264Message(c, "INvalid pps_id\n");
        return -9;
    }
    p.pic_parameter_set_id = id;
    p.seq_parameter_set_id = r.Ue();
    if (p.seq_parameter_set_id > 31) {
        H264Message(c, "Invalid sps_id(%d) referenced in pps\n", static_cast<int>(p.seq_parameter_set_id));
        return -12;
    }
    const H264SpsRecord& sps = c->sps[p.seq_parameter_set_id];
    if (!sps.valid) {
        H264Message(c, "Sps referenced in pps is invalid\n");
        return -8;
    }
    p.entropy_coding_mode_flag = r.Bit();
    p.bottom_field_pic_order_in_frame_present_flag = r.Bit();
    p.num_slice_groups_minus1 = r.Ue();
    if (p.num_slice_groups_minus1 > 0) {
        p.slice_group_map_type = r.Ue();
        // Widened to 64 bits because 0xFFFFFFFF + 1 would wrap to 0 groups.
        uint64_t groups = static_cast<uint64_t>(p.num_slice_groups_minus1) + 1;
        switch (p.slice_group_map_type) {
            case 0:
                for (uint64_t g = 0; g < groups && !r.Exhausted(); ++g) {
                    r.Ue();
                }
                break;
            case 2:
                // Two corners are coded for each group but the last, which takes what is left
                // over: three groups mean two pairs.
                for (uint64_t g = 0; g + 1 < groups && !r.Exhausted(); ++g) {
                    r.Ue();
                    r.Ue();
                }
                break;
            case 3:
            case 4:
            case 5:
                r.Bit();
                r.Ue();
                break;
            case 6: {
                uint64_t count = static_cast<uint64_t>(r.Ue()) + 1;
                for (uint64_t k = 0; k < count && !r.Exhausted(); ++k) {
                    r.Ue();
                }
                break;
            }
            // Type 1 carries no further fields, so there is nothing to read.
            default:
                break;
        }
    }
    uint32_t l0 = r.Ue();
    uint32_t l1 = r.Ue();
    p.num_ref_idx_l0_default_active = l0 >= 0xFFFF ? 0xFFFF : l0 + 1;
    p.num_ref_idx_l1_default_active = l1 >= 0xFFFF ? 0xFFFF : l1 + 1;
    p.weighted_pred_flag = r.Bit();
    p.weighted_bipred_idc = static_cast<int>(r.U(2));
    // Coded relative to 26. Se limits its result to 2^29 either way, so the sum cannot overflow,
    // nor can the one the slice header makes from it.
    p.pic_init_qp = 26 + r.Se();
    p.pic_init_qs = 26 + r.Se();
    p.chroma_qp_index_offset = r.Se();
    p.deblocking_filter_control_present_flag = r.Bit();
    p.constrained_intra_pred_flag = r.Bit();
    p.redundant_pic_cnt_present_flag = r.Bit();
    // These two values stand when the optional tail is absent: -1 marks the flag as not coded, and
    // the second chroma offset equals the first.
    p.transform_8x8_mode_flag = -1;
    p.second_chroma_qp_index_offset = p.chroma_qp_index_offset;
    // The tail is recognised purely by bits being left, so the reader's length must not include
    // the RBSP trailing bits.
    if (r.Position() < r.Length()) {
        p.transform_8x8_mode_flag = r.Bit();
        p.pic_scaling_matrix_present_flag = r.Bit();
        if (p.pic_scaling_matrix_present_flag) {
            // With 4:2:0 a flag of 1 gives 6 + 2 * 1 = 8 lists and 0 gives 6; with 4:4:4 a flag of
            // 1 gives 12.
            int lists = 6 + ((sps.chroma_format_idc != 3) ? 2 : 6) * p.transform_8x8_mode_flag;
            // An SPS without matrices holds only zeros there, so the defaults are used in that
            // case.
            bool own = sps.seq_scaling_matrix_present_flag != 0;
            ReadScalingMatrices(r, lists, p.scaling4x4, p.scaling8x8, own ? sps.scaling4x4 : nullptr,
                                own ? sps.scaling8x8 : nullptr);
        }
        p.second_chroma_qp_index_offset = r.Se();
    }
    H264PpsRecord* slot = &c->pps[id];
    if (CheckPps(c, p, sps)) {
        p.valid = 1;
        *slot = p;
    } else {
        // As with an SPS, a rejected PPS wipes what was stored under its id, and slices that name
        // it then fail with -3.
        std::memset(slot, 0, sizeof(*slot));
    }
    return 0;
}
