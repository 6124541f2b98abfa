// The talk capture's AMR-NB encoder: its refusals by code, frames across
// blocks, and the homing frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "client/media/AmrEncoder.h"

namespace {

std::vector<int16_t> Tone(size_t samples, size_t from = 0)
{
    std::vector<int16_t> pcm;
    for (size_t i = from; i < from + samples; ++i)
        pcm.push_back(int16_t(6000 * std::sin(2 * M_PI * 440 * double(i) / 8000.0)));
    return pcm;
}

struct Encoder {
    Encoder()
    {
        EXPECT_EQ(0, amr_Enc_Init(&context));
        const AmrEncFormat format = {7, 1};
        EXPECT_EQ(0, amr_Enc_SetFormat(context, &format));
    }
    ~Encoder() { EXPECT_EQ(0, amr_Enc_DeInit(&context)); }
    // The result and the bytes written for the samples as one block.
    int Encode(const std::vector<int16_t>& pcm, int* written, int rate = 8000)
    {
        const AmrPcmBlock block = {pcm.data(), rate, int(pcm.size() * 2), 16, 2, 1};
        out.assign(4096, 0);
        return amr_Enc_Encode(context, &block, out.data(), int(out.size()), written);
    }
    AmrEncContext* context = nullptr;
    std::vector<uint8_t> out;
};

TEST(AmrEncoder, RefusalsHaveTheirCodes)
{
    EXPECT_EQ(-2, amr_Enc_Init(nullptr));
    AmrEncContext* context = nullptr;
    ASSERT_EQ(0, amr_Enc_Init(&context));
    const AmrEncFormat badMode = {8, 1};
    const AmrEncFormat badDtx = {7, 2};
    EXPECT_EQ(-2, amr_Enc_SetFormat(context, nullptr));
    EXPECT_EQ(-14, amr_Enc_SetFormat(context, &badMode));
    EXPECT_EQ(-6, amr_Enc_SetFormat(context, &badDtx));
    const AmrEncFormat good = {7, 1};
    ASSERT_EQ(0, amr_Enc_SetFormat(context, &good));
    std::vector<int16_t> pcm = Tone(160);
    uint8_t out[64];
    int written = -1;
    const struct {
        AmrPcmBlock block;
        int result;
    } cases[] = {
        {{nullptr, 8000, 320, 16, 2, 1}, -2},      {{pcm.data(), 8000, 0, 16, 2, 1}, -3},
        {{pcm.data(), 8000, 319, 16, 2, 1}, -3},   {{pcm.data(), 8000, 320, 16, 2, 2}, -9},
        {{pcm.data(), 16000, 320, 16, 2, 1}, -10}, {{pcm.data(), 8000, 320, 8, 2, 1}, -12},
        {{pcm.data(), 8000, 320, 16, 1, 1}, -11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, amr_Enc_Encode(context, &c.block, out, int(sizeof out), &written));
        EXPECT_EQ(0, written);
    }
    EXPECT_EQ(-2, amr_Enc_Encode(context, &cases[1].block, nullptr, 0, &written));
    EXPECT_EQ(0, amr_Enc_DeInit(&context));
    EXPECT_EQ(nullptr, context);
    EXPECT_EQ(-2, amr_Enc_DeInit(&context));
    EXPECT_EQ(-2, amr_Enc_DeInit(nullptr));
}

// 640 samples make four 32-byte frames in mode 7; 100 samples wait for the
// next block, which completes one frame with 60 more.
TEST(AmrEncoder, FramesSpanBlocks)
{
    Encoder e;
    int written = -1;
    EXPECT_EQ(0, e.Encode(Tone(640), &written));
    EXPECT_EQ(128, written);
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(0x3C, e.out[size_t(32 * f)]) << "mode 7 speech frame header";
    EXPECT_EQ(0, e.Encode(Tone(160, 640), &written));
    EXPECT_EQ(32, written);
    EXPECT_EQ(0, e.Encode(Tone(100, 800), &written));
    EXPECT_EQ(0, written);
    EXPECT_EQ(0, e.Encode(Tone(60, 900), &written));
    EXPECT_EQ(32, written);
}

// The homing frame is encoded and ends the block: what follows it is not.
TEST(AmrEncoder, TheHomingFrameEndsItsBlock)
{
    Encoder e;
    std::vector<int16_t> pcm = Tone(640);
    for (size_t i = 160; i < 320; ++i)
        pcm[i] = 0x0008;
    int written = -1;
    EXPECT_EQ(-13, e.Encode(pcm, &written));
    EXPECT_EQ(64, written);
    // Nothing of the block is left over: the next 160 samples are one frame.
    EXPECT_EQ(0, e.Encode(Tone(160), &written));
    EXPECT_EQ(32, written);
}

}  // namespace
