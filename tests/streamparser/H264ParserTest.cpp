#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SPMedia.h"
#include "SPUnits.h"
#include "streamparser/CESParser.h"
#include "streamparser/CH264ESParser.h"
#include "streamparser/CH265ESParser.h"
#include "streamparser/CMPEG4ESParser.h"
#include "streamparser/H264Parser.h"

TEST(SPH264ParserTest, FfmpegStreamsAgreeWithFfprobe)
{
    struct Case {
        const char* file;
        int structure;
        int frameRate;
    } cases[] = {{"base.h264", 3, 25},
                 {"main_b.h264", 3, 25},
                 {"high_b.h264", 3, 25},
                 {"hd_ntsc.h264", 3, 29},
                 {"mbaff.h264", 3, 25}};
    for (const Case& c : cases) {
        std::string path = SPMediaPath(c.file);
        auto bytes = ReadWholeFile(path);
        ASSERT_FALSE(bytes.empty()) << path;
        auto packets = ProbePackets(path);
        ProbeVideo video = ProbeVideoStream(path);
        auto units = SplitAccessUnits(bytes);
        ASSERT_EQ(units.size(), packets.size()) << c.file;
        CH264ESParser parser;
        for (size_t k = 0; k < units.size(); ++k) {
            SP_FrameInfo info;
            std::memset(&info, 0, sizeof(info));
            const uint8_t* p = bytes.data() + units[k].begin;
            int n = static_cast<int>(units[k].end - units[k].begin);
            ASSERT_EQ(parser.ParseFrameInfo(p, n, &info), 0) << c.file << " unit " << k;
            EXPECT_EQ(info.nWidth, video.width) << c.file;
            EXPECT_EQ(info.nHeight, video.height) << c.file;
            EXPECT_EQ(info.nFrameRate, c.frameRate) << c.file;
            EXPECT_EQ(info.nPictureStructure, c.structure) << c.file;
            EXPECT_EQ(parser.GetFrameType(p, n) == 0, packets[k].key) << c.file << " unit " << k;
        }
    }
}

TEST(SPH264ParserTest, FourTwoTwoIsRefused)
{
    auto bytes = ReadWholeFile(SPMediaPath("yuv422.h264"));
    ASSERT_FALSE(bytes.empty());
    H264StreamContext* c = H264_Stream_Open();
    ASSERT_NE(c, nullptr);
    H264InputRecord input{bytes.data(), static_cast<int32_t>(bytes.size()), 0};
    H264FrameResult result{};
    EXPECT_EQ(H264_Stream_Parse(c, &input, &result), 0);
    EXPECT_STREQ(H264_Stream_LastMessage(c), "Parse sps fail\n");
    EXPECT_EQ(result.width, 0);
    EXPECT_EQ(result.noSps, 1);
    EXPECT_EQ(H264_Stream_Close(c), 0);
}

TEST(SPH264ParserTest, AccessUnitRules)
{
    auto bytes = ReadWholeFile(SPMediaPath("base.h264"));
    auto units = SplitAccessUnits(bytes);
    ASSERT_GT(units.size(), 3u);
    auto unit = [&](size_t k) {
        return std::vector<uint8_t>(bytes.begin() + static_cast<long>(units[k].begin),
                                    bytes.begin() + static_cast<long>(units[k].end));
    };
    auto parse = [](H264StreamContext* c, const std::vector<uint8_t>& d) {
        H264InputRecord input{d.data(), static_cast<int32_t>(d.size()), 0};
        H264FrameResult result{};
        return H264_Stream_Parse(c, &input, &result);
    };
    H264StreamContext* c = H264_Stream_Open();
    // A P slice before any SPS.
    EXPECT_EQ(parse(c, unit(1)), -7);
    EXPECT_STREQ(H264_Stream_LastMessage(c), "");
    EXPECT_EQ(parse(c, unit(0)), 0);
    EXPECT_EQ(parse(c, unit(1)), 0);
    // Two frame pictures in one buffer.
    auto two = unit(2);
    auto third = unit(3);
    two.insert(two.end(), third.begin(), third.end());
    EXPECT_EQ(parse(c, two), -15);
    // Parameter sets after a slice.
    auto late = unit(3);
    auto key = unit(0);
    late.insert(late.end(), key.begin(), key.end());
    EXPECT_EQ(parse(c, late), -16);
    EXPECT_STREQ(H264_Stream_LastMessage(c), "nal_unit_type (7) should precede the VCL NAL\n");
    EXPECT_EQ(H264_Stream_Parse(nullptr, nullptr, nullptr), -7);
    EXPECT_EQ(H264_Stream_Close(c), 0);
    EXPECT_NE(H264_Stream_Close(nullptr), 0);
}

TEST(SPH264ParserTest, FrameTypesAndCodecs)
{
    const std::vector<uint8_t> sps = {0, 0, 0,    1, 0x67, 0x42, 0, 0, 0,    0,
                                      0, 1, 0x68, 0, 0,    0,    0, 1, 0x65, 0x88};
    const std::vector<uint8_t> p = {0, 0, 0, 1, 0x41, 0x9A, 0, 0};
    const std::vector<uint8_t> idr = {0, 0, 0, 1, 0x65, 0x88, 0, 0};
    CH264ESParser h264;
    EXPECT_EQ(h264.GetFrameType(sps.data(), static_cast<int>(sps.size())), 0);
    EXPECT_EQ(h264.GetFrameType(p.data(), static_cast<int>(p.size())), 1);
    EXPECT_EQ(h264.GetFrameType(idr.data(), static_cast<int>(idr.size())), -1);
    EXPECT_EQ(h264.GetFrameType(idr.data(), 4), -1);
    SP_FrameInfo info;
    std::memset(&info, 0, sizeof(info));
    EXPECT_LT(h264.ParseFrameInfo(idr.data(), static_cast<int>(idr.size()), &info), 0);
    EXPECT_EQ(info.nFrameRate, 25);
    EXPECT_EQ(info.nWidth, 0);

    struct Case {
        std::vector<uint8_t> bytes;
        int codec;
    } cases[] = {{{0, 0, 1, 0xB0}, 0},
                 {{0, 0, 0, 1, 0x67}, 1},
                 {{0, 0, 0, 1, 0x40, 1}, 2},
                 {{0, 0, 1}, -1},
                 {{1, 2, 3, 4, 5}, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(DetectESCodec(c.bytes.data(), static_cast<unsigned>(c.bytes.size())), c.codec);
    }
    EXPECT_EQ(DetectESCodec(nullptr, 10), -1);
}

TEST(SPH264ParserTest, Mpeg4HeadersOfAnFfmpegStream)
{
    auto bytes = ReadWholeFile(SPMediaPath("mpeg4.m4v"));
    ASSERT_GT(bytes.size(), 200u);
    CMPEG4ESParser parser;
    SP_FrameInfo info;
    std::memset(&info, 0, sizeof(info));
    EXPECT_EQ(parser.ParseFrameInfo(bytes.data(), 200, &info), 0);
    EXPECT_EQ(info.nWidth, 320);
    EXPECT_EQ(info.nHeight, 240);
    EXPECT_EQ(info.nFrameRate, 25);
    EXPECT_EQ(parser.GetFrameType(bytes.data(), 200), 0);
    const uint8_t vop[] = {0, 0, 1, 0xB6, 0x40, 0, 0, 0};
    EXPECT_EQ(parser.ParseFrameInfo(vop, sizeof(vop), &info), -1);
    EXPECT_EQ(parser.GetFrameType(vop, sizeof(vop)), 1);
}

TEST(SPH264ParserTest, H265FramesOfAnFfmpegStream)
{
    std::string path = SPMediaPath("h265.h265");
    auto bytes = ReadWholeFile(path);
    auto packets = ProbePackets(path);
    ASSERT_FALSE(packets.empty());
    // ffprobe's packets lie back to back from the file's start.
    CH265ESParser parser;
    size_t at = 0;
    for (size_t k = 0; k < packets.size(); ++k) {
        ASSERT_LE(at + static_cast<size_t>(packets[k].size), bytes.size());
        SP_FrameInfo info;
        std::memset(&info, 0, sizeof(info));
        EXPECT_EQ(parser.ParseFrameInfo(bytes.data() + at, static_cast<int>(packets[k].size), &info), 0) << k;
        EXPECT_EQ(info.nWidth, 320);
        EXPECT_EQ(info.nHeight, 240);
        EXPECT_EQ(parser.GetFrameType(nullptr, 0) == 0, packets[k].key) << k;
        at += static_cast<size_t>(packets[k].size);
    }
}
