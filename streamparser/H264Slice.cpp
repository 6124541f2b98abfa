// Slice headers: everything up to the deblocking filter fields.
#include "streamparser/H264Context.h"

namespace {

// I, P and B are the codes H264ParseSliceHeader returns on success; the last two are refused
// there.
enum SliceCode { kI = 1, kP = 2, kB = 3, kSI = 5, kSP = 6 };

// Each idc other than 3 is followed by one value. At the end of the data Ue gives 0xFFFFFFFF, so
// the exhaustion test is what stops the loop then.
void SkipRefPicListModification(H264BitReader& r)
{
    if (!r.Bit()) {
        return;
    }
    // An idc above 3 does not end the loop; the end of the RBSP does.
    for (;;) {
        uint32_t idc = r.Ue();
        if (idc == 3 || r.Exhausted()) {
            return;
        }
        r.Ue();
    }
}

// Per reference there is an optional luma weight and offset, then an optional pair for both chroma
// planes. The flag for chroma is coded only when chroma is present.
void SkipWeights(H264BitReader& r, uint32_t count, int chroma)
{
    for (uint32_t i = 0; i < count && i < 32 && !r.Exhausted(); ++i) {
        if (r.Bit()) {
            r.Se();
            r.Se();
        }
        if (chroma && r.Bit()) {
            r.Se();
            r.Se();
            r.Se();
            r.Se();
        }
    }
}

// An IDR picture has two plain flags here. Otherwise a flag opens a list of operations ended by 0,
// with one value for 1, 2, 4 and 6, two for 3 and none for 5.
void SkipDecRefPicMarking(H264BitReader& r, bool idr)
{
    if (idr) {
        r.Bit();
        r.Bit();
        return;
    }
    if (!r.Bit()) {
        return;
    }
    for (;;) {
        uint32_t op = r.Ue();
        if (op == 0 || r.Exhausted()) {
            return;
        }
        if (op == 1 || op == 3) {
            r.Ue();
        }
        if (op == 2) {
            r.Ue();
        }
        if (op == 3 || op == 6) {
            r.Ue();
        }
        if (op == 4) {
            r.Ue();
        }
    }
}

}  // namespace

// Reads the fields strictly in coded order, since one that is skipped or misjudged would shift all
// those behind it. An error may come after the active sets and frame_num have been replaced, but
// sliceCount counts just the headers that pass.
int H264ParseSliceHeader(H264StreamContext* c)
{
    H264BitReader& r = c->bits;
    r.Ue();  // first_mb_in_slice
    uint32_t sliceType = r.Ue();
    if (sliceType > 9) {
        H264Message(c, "slice type too large\n");
        return -6;
    }
    static const int kCodes[5] = {kP, kB, kI, kSP, kSI};
    // Types 5 to 9 repeat 0 to 4: 7 % 5 = 2 selects kI.
    int code = kCodes[sliceType % 5];
    bool idr = c->nal_unit_type == 5;
    if (idr && code != kI) {
        H264Message(c, "IDR Nal containing Non-IDR slice\n");
        return -5;
    }
    if (code == kSP || code == kSI) {
        H264Message(c, "slice_type(%d) not supported\n", code);
        return -4;
    }
    uint32_t ppsId = r.Ue();
    if (ppsId > 255) {
        H264Message(c, "pps_id out of range");
        return -9;
    }
    if (!c->pps[ppsId].valid) {
        H264Message(c, "PPS referenced in slice header is invalid\n");
        return -3;
    }
    {
        const H264SpsRecord& s = c->activeSps;
        uint32_t widthMbs = s.PicWidthInMbs;
        // When fields are allowed a map unit covers two macroblock rows: 34 units give 68 rows, or
        // 1088 lines.
        uint32_t heightMbs = (2 - s.frame_mbs_only_flag) * s.PicHeightInMapUnits;
        int64_t cropW = 16 * static_cast<int64_t>(widthMbs) -
                        2 * (static_cast<int64_t>(s.frame_crop_left_offset) + s.frame_crop_right_offset);
        int64_t cropH = 16 * static_cast<int64_t>(heightMbs) -
                        (s.frame_mbs_only_flag ? 2 : 4) *
                            (static_cast<int64_t>(s.frame_crop_top_offset) + s.frame_crop_bottom_offset);
        c->widthInMbs = static_cast<uint16_t>(widthMbs);
        c->frameHeightInMbs = static_cast<uint16_t>(heightMbs);
        c->croppedWidth = static_cast<uint16_t>(cropW);
        c->croppedHeight = static_cast<uint16_t>(cropH);
    }
    c->activePps = c->pps[ppsId];
    if (c->activePps.seq_parameter_set_id > 31) {
        return -12;
    }
    c->activeSps = c->sps[c->activePps.seq_parameter_set_id];
    if (!c->activeSps.valid) {
        H264Message(c, "non existing SPS referenced\n\n");
        return -8;
    }
    const H264SpsRecord& sps = c->activeSps;
    const H264PpsRecord& pps = c->activePps;
    uint32_t frameNum = r.U(sps.log2_max_frame_num);
    int fieldPic = 0;
    int structure = 3;
    if (!sps.frame_mbs_only_flag) {
        fieldPic = r.Bit();
        if (fieldPic) {
            // The bottom field flag makes 1 for top and 2 for bottom.
            structure = static_cast<int>(r.Bit()) + 1;
        }
    }
    c->pictureStructure = structure;
    // Without allowed gaps, frame_num may repeat, go up by one or restart at 0. With 4 bits max is
    // 15: after 5 come 5, 6 or 0, and after 15 come 15 or 0. A previous value above max cannot be
    // compared and lets any number pass.
    if (structure == 3 && !sps.gaps_in_frame_num_value_allowed_flag) {
        uint32_t prev = c->frame_num;
        uint32_t max = static_cast<uint32_t>((1ull << sps.log2_max_frame_num) - 1);
        bool ok = prev == max ? (frameNum == 0 || frameNum == max)
                              : (prev > max || (frameNum <= prev + 1 && (frameNum >= prev || frameNum == 0)));
        if (!ok) {
            H264Message(c, "ERROR: frame_num start from %d, prev_frame_num(%d)\n", static_cast<int>(frameNum),
                        static_cast<int>(prev));
            // Stored on failure too, so the next slice is compared with this number.
            c->frame_num = frameNum;
            return -1;
        }
    }
    c->frame_num = frameNum;
    if (idr) {
        r.Ue();
    }
    if (sps.pic_order_cnt_type == 0) {
        r.U(sps.log2_max_pic_order_cnt_lsb);
        // The bottom field's offset is coded for frames alone, as a field picture has no second
        // field.
        if (pps.bottom_field_pic_order_in_frame_present_flag && !fieldPic) {
            r.Se();
        }
    } else if (sps.pic_order_cnt_type == 1 && !sps.delta_pic_order_always_zero_flag) {
        r.Se();
        if (pps.bottom_field_pic_order_in_frame_present_flag && !fieldPic) {
            r.Se();
        }
    }
    if (pps.redundant_pic_cnt_present_flag) {
        r.Ue();
    }
    if (code == kB) {
        r.Bit();
    }
    uint32_t l0 = pps.num_ref_idx_l0_default_active;
    uint32_t l1 = pps.num_ref_idx_l1_default_active;
    if (code == kP || code == kB) {
        // The slice may override the PPS counts, which size the weight tables below.
        if (r.Bit()) {
            l0 = r.Ue() + 1;
            if (code == kB) {
                l1 = r.Ue() + 1;
            }
        }
    }
    // P slices have one reference list and B slices two, hence the second call below.
    if (code != kI) {
        SkipRefPicListModification(r);
    }
    if (code == kB) {
        SkipRefPicListModification(r);
    }
    // For B slices just mode 1 sends explicit weights; mode 2 derives them and codes no table.
    if ((pps.weighted_pred_flag && code == kP) || (pps.weighted_bipred_idc == 1 && code == kB)) {
        int chroma = sps.separate_colour_plane_flag ? 0 : sps.chroma_format_idc;
        r.Ue();
        if (chroma != 0) {
            r.Ue();
        }
        SkipWeights(r, l0, chroma);
        if (code == kB) {
            SkipWeights(r, l1, chroma);
        }
    }
    if (c->nal_ref_idc != 0) {
        SkipDecRefPicMarking(r, idr);
    }
    if (pps.entropy_coding_mode_flag && code != kI) {
        r.Ue();
    }
    // The slice's delta is added to the PPS start value: 28 with a delta of -30 gives -2 and is
    // refused.
    int qp = pps.pic_init_qp + r.Se();
    if (qp < 0 || qp > 51) {
        H264Message(c, "QP out of range\n");
        return -2;
    }
    if (pps.deblocking_filter_control_present_flag) {
        uint32_t mode = r.Ue();
        // Mode 1 turns the filter off and codes no offsets. Otherwise they are coded halved, so 6
        // becomes 12 and passes, while 7 becomes 14 and fails.
        if (mode != 1) {
            int alpha = r.Se() * 2;
            int beta = r.Se() * 2;
            if (alpha < -12 || alpha > 12 || beta < -12 || beta > 12) {
                H264Message(c, "Invalid slice_alpha_c0_offset(%d), slice_beta_offset(%d)\n", alpha, beta);
                return -1;
            }
        }
    }
    ++c->sliceCount;
    return code;
}
