/*
 * Builds streams in three maker formats, parses them in blocks of several sizes, and compares the
 * frames found with what went in. For ZRPT and HB the payload is a real MPEG-4 file:
 * SplitMpeg4Frames gives the expected pictures and ProbePackets the expected key flags. A frame is
 * reported once the next start is seen, so each stream here ends with a frame that is itself not
 * reported.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MakerFormatWriter.h"
#include "SPMedia.h"
#include "SPTestUtil.h"

namespace {

// Finds the frame rate expected from the user data (00 00 01 B2) near the start of the stream. The
// byte ten places after the start of that code is the rate: up to 100 it counts as it is, 255
// means 1, and other values above 100 give 25. Without user data the result is 25 as well. The
// bound i + 11 keeps the read at i + 10 inside the stream.
int UserDataRate(const std::vector<uint8_t>& es)
{
    for (size_t i = 0; i + 11 < es.size() && i < 200; ++i) {
        if (es[i] == 0 && es[i + 1] == 0 && es[i + 2] == 1 && es[i + 3] == 0xB2) {
            int b = es[i + 10];
            return b > 100 ? (b == 255 ? 1 : 25) : b;
        }
    }
    return 25;
}

}  // namespace

TEST(SPMakerFormatTest, NewFormatFrames)
{
    std::vector<uint8_t> s;
    Append(s, NewPFrame(std::vector<uint8_t>(50, 1)));
    Append(s, NewIFrame(true, PackNewParams(1, 25, 0, 704, 576), PackZravTime(2057, 3, 1, 8, 0, 0),
                        std::vector<uint8_t>(300, 2)));
    Append(s, NewPFrame(std::vector<uint8_t>(60, 3)));
    Append(s, AudioFrame(8, 14, 0, std::vector<uint8_t>(160, 4)));
    Append(s, NewIFrame(false, PackNewParams(0, 30, 0, 640, 480), PackZravTime(2031, 1, 1, 0, 0, 0),
                        std::vector<uint8_t>(100, 5)));
    Append(s, NewIFrame(true, PackNewParams(2, 25, 0, 1280, 720), PackZravTime(2019, 1, 1, 0, 0, 0),
                        std::vector<uint8_t>(100, 6)));
    // Four bytes of start code, one byte of 5 and filler up to 40 bytes. The expected payload of
    // 24 leaves 16 bytes of header.
    std::vector<uint8_t> privateFrame = StartCode(0xF1);
    privateFrame.push_back(5);
    privateFrame.resize(40, 7);
    Append(s, privateFrame);
    Append(s, NewPFrame(std::vector<uint8_t>(10, 8)));
    // The block size must not change the result. With 7 even the 8-byte P frame header is split
    // between blocks.
    for (size_t block : {0u, 7u, 100u}) {
        auto frames = ParseInBlocks(s, block, 0, false);
        ASSERT_EQ(frames.size(), 7u) << block;  // the last frame waits for a start code
        const SP_FrameInfo& p0 = frames[0].info;
        EXPECT_EQ(p0.nSubType, 1);
        EXPECT_EQ(p0.nWidth, 0);
        EXPECT_EQ(p0.nYear, 0);
        const SP_FrameInfo& i1 = frames[1].info;
        EXPECT_EQ(i1.nStreamType, 4);
        EXPECT_EQ(i1.nEncodeType, 4);
        EXPECT_EQ(i1.nYear, 2015);
        EXPECT_EQ(i1.nWidth, 704);
        EXPECT_EQ(i1.nHeight, 576);
        EXPECT_EQ(i1.nVideoMode, 0);
        EXPECT_EQ(i1.nFrameRate, 25);
        EXPECT_EQ(frames[1].payload, std::vector<uint8_t>(300, 2));
        EXPECT_EQ(frames[2].info.nWidth, 704);
        EXPECT_EQ(frames[2].info.nYear, 2015);
        EXPECT_EQ(frames[3].info.nType, 2);
        EXPECT_EQ(frames[3].info.nSampleRate, 8000);
        EXPECT_EQ(frames[4].info.nYear, 2015);
        EXPECT_EQ(frames[4].info.nVideoMode, 2);
        EXPECT_EQ(frames[4].info.nEncodeType, 1);
        EXPECT_EQ(frames[5].info.nYear, 2019);
        EXPECT_EQ(frames[5].info.nVideoMode, 1);
        EXPECT_EQ(frames[6].info.nType, 3);
        EXPECT_EQ(frames[6].info.nFrameLength, 40);
        EXPECT_EQ(frames[6].info.nPayloadLength, 24);
        for (const auto& f : frames) {
            EXPECT_EQ(f.info.nCheckResult, 0);
        }
    }
    // A length the buffers cannot hold runs the frame to the next start code.
    std::vector<uint8_t> bad = NewPFrame(std::vector<uint8_t>(20, 1));
    // Overwrites the length of 20 in place. The frame is then expected to end at the next start
    // code, 8 + 20 = 28 bytes, with check result 2, and the frame after it parses normally.
    PutLE32(bad, 4, 0x7FFFF0);
    std::vector<uint8_t> t = bad;
    Append(t, NewPFrame(std::vector<uint8_t>(20, 2)));
    Append(t, NewPFrame(std::vector<uint8_t>(20, 3)));
    auto frames = ParseInBlocks(t, 0);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].info.nCheckResult, 2);
    EXPECT_EQ(frames[0].info.nFrameLength, 28);
    EXPECT_EQ(frames[1].info.nCheckResult, 0);
}

TEST(SPMakerFormatTest, ZrptAroundFfmpegMpeg4)
{
    std::string path = SPMediaPath("mpeg4.m4v");
    auto es = ReadWholeFile(path);
    auto packets = ProbePackets(path);
    auto pictures = SplitMpeg4Frames(es);
    ASSERT_EQ(pictures.size(), packets.size());
    std::vector<uint8_t> s;
    for (size_t k = 0; k < pictures.size(); ++k) {
        Append(s, ZrptFrame(pictures[k]));
        // Audio after every fifth picture shows that nSequence counts video by itself: picture k
        // keeps number k + 1 whatever lies between.
        if (k % 5 == 0) {
            Append(s, AudioFrame(8, 14, 4, std::vector<uint8_t>(320, static_cast<uint8_t>(k))));
        }
    }
    // An empty frame supplies the start that completes the last picture.
    Append(s, ZrptFrame({}));
    auto frames = SoundFrames(ParseInBlocks(s, 4000, 3));
    size_t video = 0;
    int rate = UserDataRate(es);
    for (const auto& f : frames) {
        if (f.info.nType == 2) {
            EXPECT_EQ(f.info.nStreamType, 6);
            EXPECT_EQ(f.info.nSampleRate, 16000);
            continue;
        }
        ASSERT_LT(video, packets.size());
        EXPECT_EQ(f.info.nStreamType, 3);
        EXPECT_EQ(f.info.nSubType == 0, packets[video].key) << video;
        EXPECT_EQ(f.info.nWidth, 320);
        EXPECT_EQ(f.info.nHeight, 240);
        EXPECT_EQ(f.info.nFrameRate, rate);
        EXPECT_EQ(f.info.nSequence, static_cast<int>(video + 1));
        EXPECT_EQ(f.payload, pictures[video]);
        ++video;
    }
    EXPECT_EQ(video, packets.size());
    // An I frame whose headers do not parse is taken as 352 x 288.
    std::vector<uint8_t> odd = {0, 0, 1, 0xB0, 1};
    odd.resize(150, 0x11);
    std::vector<uint8_t> t = ZrptFrame(odd);
    Append(t, ZrptFrame({}));
    auto one = ParseInBlocks(t, 0);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(one[0].info.nWidth, 352);
    EXPECT_EQ(one[0].info.nHeight, 288);
}

TEST(SPMakerFormatTest, HbPacketsJoinIntoFrames)
{
    std::string path = SPMediaPath("mpeg4.m4v");
    auto es = ReadWholeFile(path);
    auto packets = ProbePackets(path);
    auto pictures = SplitMpeg4Frames(es);
    // Packets of 1040 bytes cut the stream without regard to pictures, and blocks of 1400 bytes do
    // not line up with the packets either, so pictures must be joined across both borders.
    auto s = HbPackets(es, 320, 240, 25, 1, 1700000000);
    Append(s, AudioFrame(16, 14, 0, std::vector<uint8_t>(100, 1)));
    Append(s, AudioFrame(16, 14, 0, std::vector<uint8_t>(100, 2)));
    auto frames = SoundFrames(ParseInBlocks(s, 1400));
    size_t video = 0;
    int audio = 0;
    for (const auto& f : frames) {
        EXPECT_EQ(f.info.nStreamType, 5);
        if (f.info.nType == 2) {
            ++audio;
            continue;
        }
        ASSERT_LT(video, pictures.size());
        EXPECT_EQ(f.frame, pictures[video]) << video;
        EXPECT_EQ(f.info.nSubType == 0, packets[video].key) << video;
        EXPECT_EQ(f.info.nFrameRate, 25);
        ++video;
    }
    EXPECT_EQ(audio, 1);
    // The last picture waits in the joiner for the next start code.
    EXPECT_EQ(video, pictures.size() - 1);

    // A lost packet drops what was being joined; output resumes at the next key frame.
    auto gap = HbPackets(es, 320, 240, 25, 1, 1700000000, {12});
    Append(gap, AudioFrame(16, 14, 0, std::vector<uint8_t>(100, 1)));
    auto resumed = SoundFrames(ParseInBlocks(gap, 0));
    ASSERT_FALSE(resumed.empty());
    size_t firstAfterGap = 0;
    // Counts the leading frames that equal the pictures in order. The first one that differs is
    // where output resumed, and it must be a key frame.
    while (firstAfterGap < resumed.size() && resumed[firstAfterGap].frame == pictures[firstAfterGap]) {
        ++firstAfterGap;
    }
    ASSERT_LT(firstAfterGap, resumed.size());
    EXPECT_EQ(resumed[firstAfterGap].info.nSubType, 0);
    EXPECT_LT(resumed.size(), frames.size());
}
