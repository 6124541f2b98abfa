#include <gtest/gtest.h>

#include <vector>

#include "PsWriter.h"
#include "SPMedia.h"
#include "SPTestUtil.h"
#include "SPUnits.h"

namespace {

std::vector<ProbePacket> OfType(const std::vector<ProbePacket>& packets, const std::string& type)
{
    std::vector<ProbePacket> out;
    for (const auto& p : packets) {
        if (p.codecType == type) {
            out.push_back(p);
        }
    }
    return out;
}

std::vector<CollectedFrame> OfKind(const std::vector<CollectedFrame>& frames, int type)
{
    std::vector<CollectedFrame> out;
    for (const auto& f : frames) {
        if (f.info.nType == type) {
            out.push_back(f);
        }
    }
    return out;
}

}  // namespace

TEST(SPMpegStreamTest, TransportStreamsAgreeWithFfprobe)
{
    struct Case {
        const char* file;
        int videoEncoding;
        int audioEncoding;
        int frameRate;  // 0: not checked (audio disturbs the estimate)
        // ffmpeg's H.265 parser gives the first zero of a picture's four-byte start code to the
        // picture before it; a PES packet holds its picture whole.
        int sizeSlack;
    } cases[] = {{"h264_aac.ts", 4, 26, 0, 0},
                 {"h264_only.ts", 4, 0, 25, 0},
                 {"h265.ts", 12, 0, 25, 1},
                 {"mpeg4_mp2.ts", 1, 31, 0, 0}};
    for (const Case& c : cases) {
        std::string path = SPMediaPath(c.file);
        auto bytes = ReadWholeFile(path);
        auto video = OfType(ProbePackets(path), "video");
        ASSERT_GT(video.size(), 10u) << c.file;
        // 564: three packets a block, as a live stream's first RTP payload
        // brings its SDT, PAT and PMT, too few to tell a transport stream by.
        for (size_t block : {0u, 1316u, 1000u, 564u}) {
            auto frames = SoundFrames(ParseInBlocks(bytes, block, block == 1000u ? 12 : 0));
            auto pictures = OfKind(frames, 1);
            // The last picture waits for the next PES of its kind, and the last packet for the bytes
            // of a next one: one or two pictures stay behind.
            ASSERT_LE(pictures.size(), video.size() - 1) << c.file << " " << block;
            ASSERT_GE(pictures.size(), video.size() - 2) << c.file << " " << block;
            for (size_t k = 0; k < pictures.size(); ++k) {
                const SP_FrameInfo& f = pictures[k].info;
                EXPECT_EQ(f.nStreamType, 12);
                EXPECT_EQ(f.nEncodeType, c.videoEncoding) << c.file;
                EXPECT_EQ(f.nWidth, 320) << c.file << " " << k;
                EXPECT_EQ(f.nHeight, 240) << c.file << " " << k;
                EXPECT_EQ(f.nSubType == 0, video[k].key) << c.file << " " << k;
                EXPECT_NEAR(f.nFrameLength, video[k].size, c.sizeSlack) << c.file << " " << k;
                EXPECT_EQ(f.nSequence, static_cast<int>(k + 1));
                if (c.frameRate != 0) {
                    EXPECT_EQ(f.nFrameRate, c.frameRate) << c.file << " " << k;
                }
            }
            auto sounds = OfKind(frames, 2);
            if (c.audioEncoding != 0) {
                ASSERT_FALSE(sounds.empty()) << c.file;
                EXPECT_EQ(sounds[0].info.nEncodeType, c.audioEncoding);
                EXPECT_EQ(sounds[0].info.nSampleRate, 16000);
            } else {
                EXPECT_TRUE(sounds.empty());
            }
        }
        // At the end of the stream the flush gives the pictures that stayed behind.
        auto flushed = OfKind(SoundFrames(ParseInBlocks(bytes, 1316, 0, true)), 1);
        ASSERT_EQ(flushed.size(), video.size()) << c.file;
        EXPECT_NEAR(flushed.back().info.nFrameLength, video.back().size, c.sizeSlack) << c.file;
        EXPECT_EQ(flushed.back().info.nWidth, 320) << c.file;
    }
}

TEST(SPMpegStreamTest, ProgramStreamAgreesWithFfprobe)
{
    // A stream laid out as devices send it, made from ffmpeg's pictures, then read by ffprobe too.
    auto es = ReadWholeFile(SPMediaPath("main_b.h264"));
    auto units = SplitAccessUnits(es);
    std::vector<std::vector<uint8_t>> pictures;
    for (const auto& u : units) {
        pictures.emplace_back(es.begin() + static_cast<long>(u.begin), es.begin() + static_cast<long>(u.end));
    }
    auto bytes = MakeProgramStream(pictures, 3600);
    std::string path = std::string(KVA_SP_MEDIA_DIR) + "/made_ps_test.mpg";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    auto video = OfType(ProbePackets(path), "video");
    ASSERT_EQ(video.size(), pictures.size());
    for (size_t block : {0u, 2048u, 1500u}) {
        auto frames = SoundFrames(ParseInBlocks(bytes, block, block == 1500u ? 7 : 0, true));
        auto shown = OfKind(frames, 1);
        // The flush releases the last picture.
        ASSERT_EQ(shown.size(), video.size()) << block;
        for (size_t k = 0; k < shown.size(); ++k) {
            const SP_FrameInfo& f = shown[k].info;
            EXPECT_EQ(f.nStreamType, 7);
            EXPECT_EQ(f.nEncodeType, 4);
            EXPECT_EQ(f.nWidth, 320) << k;
            EXPECT_EQ(f.nHeight, 240) << k;
            EXPECT_EQ(f.nFrameRate, 25) << k;
            EXPECT_EQ(f.nSubType == 0, video[k].key) << k;
            EXPECT_EQ(f.nFrameLength, video[k].size) << k;
            EXPECT_EQ(shown[k].frame, pictures[k]) << k;
        }
        auto sounds = OfKind(frames, 2);
        ASSERT_EQ(sounds.size(), pictures.size()) << block;
        // The stream map names G.711 A-law.
        EXPECT_EQ(sounds[0].info.nEncodeType, 14);
        EXPECT_EQ(sounds[0].info.nSampleRate, 8000);
        EXPECT_EQ(sounds[0].info.nTimeStamp, 1000);
        EXPECT_EQ(sounds[0].info.nPayloadLength, 320);
    }
    // A second flush emits one more, empty, picture.
    int h = SP_CreateStreamParser(1048576);
    SP_ParseData(h, bytes.data(), static_cast<int>(bytes.size()));
    std::vector<CollectedFrame> frames;
    DrainFrames(h, &frames);
    SP_Flush(h);
    DrainFrames(h, &frames);
    size_t before = frames.size();
    SP_Flush(h);
    DrainFrames(h, &frames);
    ASSERT_EQ(frames.size(), before + 1);
    EXPECT_EQ(frames.back().info.nType, 1);
    EXPECT_EQ(frames.back().info.nFrameLength, 0);
    SP_Close(h);
}

// Time stamps are the PTS in milliseconds, past 2^30 ticks too.
TEST(SPMpegStreamTest, ProgramStreamTimeStampsOfLargePts)
{
    auto es = ReadWholeFile(SPMediaPath("main_b.h264"));
    auto units = SplitAccessUnits(es);
    ASSERT_GE(units.size(), 2u);
    std::vector<std::vector<uint8_t>> pictures;
    for (size_t k = 0; k < 2; ++k)
        pictures.emplace_back(es.begin() + static_cast<long>(units[k].begin),
                              es.begin() + static_cast<long>(units[k].end));
    auto sounds =
        OfKind(SoundFrames(ParseInBlocks(MakeProgramStream(pictures, 3600, 1u << 30), 1316, 0, true)), 2);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].info.nTimeStamp, 11930464) << "2^30 / 90";
    EXPECT_EQ(sounds[1].info.nTimeStamp, 11930504);
}

TEST(SPMpegStreamTest, FfmpegProgramStreamWithoutMap)
{
    // ffmpeg puts several pictures into one PES and gives H.264 the id 0xE2, which without a stream
    // map is not video: only its audio comes out, with the encoding unknown.
    auto bytes = ReadWholeFile(SPMediaPath("h264_mp2.ps"));
    auto frames = SoundFrames(ParseInBlocks(bytes, 2048, 0, true));
    auto sounds = OfKind(frames, 2);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0].info.nEncodeType, -1);
    EXPECT_EQ(sounds[0].info.nSampleRate, 16000);
    EXPECT_EQ(OfKind(frames, 1).size(), 1u);
}

TEST(SPMpegStreamTest, TransportPacketsThatCarryNothing)
{
    // PAT naming PMT PID 0x100; PMT naming H.264 on PID 0x101.
    auto packet = [](uint16_t pid, bool pusi, int control, const std::vector<uint8_t>& payload) {
        std::vector<uint8_t> p(188, 0xFF);
        p[0] = 0x47;
        p[1] = static_cast<uint8_t>((pusi ? 0x40 : 0) | (pid >> 8));
        p[2] = static_cast<uint8_t>(pid);
        p[3] = static_cast<uint8_t>(control << 4);
        std::copy(payload.begin(), payload.end(), p.begin() + 4);
        return p;
    };
    std::vector<uint8_t> pat = {0, 0x00, 0xB0, 13, 0, 1, 0xC1, 0, 0, 0, 1, 0xE1, 0x00, 0, 0, 0, 0};
    std::vector<uint8_t> pmt = {0,    0x02, 0xB0, 18,   0,    1,    0xC1, 0, 0, 0xE1, 0x01,
                                0xF0, 0,    0x1B, 0xE1, 0x01, 0xF0, 0,    0, 0, 0,    0};
    std::vector<uint8_t> pes = {0, 0, 1, 0xE0, 0, 0, 0x80, 0x00, 0, 0, 0, 0, 1, 0x67, 0x42};
    std::vector<uint8_t> stream;
    for (const auto& p :
         {packet(0, true, 1, pat), packet(0x100, true, 1, pmt), packet(0x101, true, 1, pes),
          packet(0x101, false, 2, {}), packet(0x102, true, 1, pes), packet(0x101, true, 1, pes),
          packet(0x101, true, 1, pes), packet(0x1FFF, false, 1, {})}) {
        stream.insert(stream.end(), p.begin(), p.end());
    }
    auto frames = SoundFrames(ParseInBlocks(stream, 0, 12));
    // Three PES of the video PID, the last waiting: two pictures. The packet without payload and the
    // PID the PMT does not name add nothing.
    ASSERT_EQ(frames.size(), 2u);
    for (const auto& f : frames) {
        EXPECT_EQ(f.info.nType, 1);
        EXPECT_EQ(f.info.nEncodeType, 4);
        EXPECT_EQ(f.info.nFrameLength, 188 - 4 - 9);
    }
}
