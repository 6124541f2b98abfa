// The scaler that makes each cell's BGRA picture: colours, crops and colour
// settings survive a picture scaled down, as well as one scaled up.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "player/ZepPicture.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace {

// Left half red, right half blue, in planar 4:2:0 of that format and range.
AVFrame* HalfRedHalfBlue(AVPixelFormat format, int width, int height)
{
    // The caller owns the returned frame and releases it with av_frame_free. Format, width and
    // height have to be set before av_frame_get_buffer, which works out the planes from them.
    AVFrame* f = av_frame_alloc();
    f->format = format;
    f->width = width;
    f->height = height;
    EXPECT_EQ(0, av_frame_get_buffer(f, 0));
    const bool full = format == AV_PIX_FMT_YUVJ420P;
    // BT.601 red and blue, limited or full range.
    const uint8_t red[3] = {uint8_t(full ? 76 : 81), uint8_t(full ? 85 : 90), uint8_t(full ? 255 : 240)};
    const uint8_t blue[3] = {uint8_t(full ? 29 : 41), uint8_t(full ? 255 : 240), uint8_t(full ? 107 : 110)};
    for (int plane = 0; plane < 3; ++plane) {
        // In 4:2:0 the two chroma planes have half the width and height: a 960x544 frame has
        // 480x272 chroma, whose colour edge at 240 lies under the luma edge at 480.
        const int w = plane ? width / 2 : width;
        const int h = plane ? height / 2 : height;
        for (int y = 0; y < h; ++y) {
            // Rows are linesize bytes apart, which may be more than the plane's width because of
            // alignment.
            uint8_t* row = f->data[plane] + size_t(y) * size_t(f->linesize[plane]);
            memset(row, red[plane], size_t(w / 2));
            memset(row + w / 2, blue[plane], size_t(w - w / 2));
        }
    }
    return f;
}

struct Bgra {
    int b, g, r;
};

// Reads one pixel of the scaler's own picture. It steps by Stride(), so it does not fit a buffer
// lent to ScaleInto. The fourth byte is left out.
Bgra At(const zep::CScaler& s, const uint8_t* pixels, int x, int y)
{
    const uint8_t* p = pixels + size_t(y) * size_t(s.Stride()) + size_t(x) * 4;
    return Bgra{p[0], p[1], p[2]};
}

TEST(ZepScaler, ColoursCropsAndSettingsSurviveScaling)
{
    struct Row {
        const char* szName;
        AVPixelFormat eFormat;
        int nWidth, nHeight;
        bool bFast;
        bool bCropRight;
        int nBrightness;
    };
    // The rows after the first each change one thing about it: the smooth path, full range, an odd
    // size, the crop, the brightness or the direction of scaling. A single failing row so points
    // at its cause.
    const Row rows[] = {
        {"down, fast", AV_PIX_FMT_YUV420P, 240, 136, true, false, 64},
        {"down, smooth", AV_PIX_FMT_YUV420P, 240, 136, false, false, 64},
        {"down, full range", AV_PIX_FMT_YUVJ420P, 240, 136, true, false, 64},
        {"down, odd size", AV_PIX_FMT_YUV420P, 301, 167, true, false, 64},
        {"down, right half", AV_PIX_FMT_YUV420P, 240, 136, true, true, 64},
        {"down, brighter", AV_PIX_FMT_YUV420P, 240, 136, true, false, 100},
        {"up", AV_PIX_FMT_YUV420P, 1280, 720, true, false, 64},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.szName);
        AVFrame* frame = HalfRedHalfBlue(row.eFormat, 960, 544);
        zep::CScaler scaler;
        zep::ColorSettings color;
        color.nBrightness = row.nBrightness;
        // Left, top, right, bottom: x from 480 to 960 is just the blue half of the frame.
        const int32_t rightHalf[4] = {480, 0, 960, 544};
        ASSERT_EQ(0, scaler.Scale(frame, row.bCropRight ? rightHalf : nullptr, row.nWidth, row.nHeight, color,
                                  row.bFast));
        ASSERT_EQ(row.nWidth, scaler.Width());
        ASSERT_EQ(row.nHeight, scaler.Height());
        const int y = row.nHeight / 2;
        // Both samples lie an eighth of the width in from the sides, away from the middle, where
        // scaling blends red into blue. A width of 240 gives x 30 and 210; 301 gives 37 and 264.
        const Bgra left = At(scaler, scaler.Pixels(), row.nWidth / 8, y);
        const Bgra right = At(scaler, scaler.Pixels(), row.nWidth - row.nWidth / 8, y);
        // Brighter lifts every channel; neutral keeps them near their ends.
        const bool brighter = row.nBrightness > 64;
        // At 64 the channels that should be dark must stay within 40; at 100 they must lie between
        // 60 and 110, so a setting that is ignored fails too.
        const int low = brighter ? 60 : 0;
        const int lowMax = brighter ? 110 : 40;
        EXPECT_GE(right.b, 215);
        EXPECT_LE(right.r, lowMax);
        EXPECT_LE(right.g, lowMax);
        EXPECT_GE(right.r, low);
        // With the crop the whole picture is blue, so red at the left would mean the rectangle was
        // not applied.
        if (row.bCropRight) {
            EXPECT_GE(left.b, 215);
            EXPECT_LE(left.r, lowMax);
        } else {
            EXPECT_GE(left.r, 215);
            EXPECT_LE(left.b, lowMax);
            EXPECT_LE(left.g, lowMax);
        }
        // The same scaler again, into a caller's buffer with a wider stride.
        std::vector<uint8_t> lent(size_t(row.nWidth + 16) * 4 * size_t(row.nHeight));
        ASSERT_EQ(0, scaler.ScaleInto(frame, row.bCropRight ? rightHalf : nullptr, row.nWidth, row.nHeight,
                                      color, row.bFast, lent.data(), (row.nWidth + 16) * 4));
        // Steps by the lent stride. For 240x136 that is 1024 bytes a row, so the sample is at 68 *
        // 1024 + 30 * 4 = 69752; rows packed at 960 bytes would put other pixels there.
        const uint8_t* p = lent.data() + size_t(y) * size_t(row.nWidth + 16) * 4 + size_t(row.nWidth / 8) * 4;
        EXPECT_EQ(left.b, p[0]);
        EXPECT_EQ(left.r, p[2]);
        av_frame_free(&frame);
    }
}

}  // namespace
