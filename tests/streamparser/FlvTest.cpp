#include <gtest/gtest.h>

#include <vector>

#include "SPFileTestUtil.h"
#include "SPMedia.h"
#include "SPTestUtil.h"

namespace {

std::vector<ProbePacket> FlvOfType(const std::vector<ProbePacket>& packets, const std::string& type)
{
    std::vector<ProbePacket> out;
    for (const auto& p : packets) {
        if (p.codecType == type) {
            out.push_back(p);
        }
    }
    return out;
}

}  // namespace

TEST(SPFlvTest, StreamAgreesWithFfprobe)
{
    std::string path = SPMediaPath("h264_aac.flv");
    auto bytes = ReadWholeFile(path);
    const auto original = bytes;
    auto packets = ProbePackets(path);
    auto video = FlvOfType(packets, "video");
    auto audio = FlvOfType(packets, "audio");
    for (size_t block : {0u, 1000u, 4096u}) {
        auto frames = SoundFrames(ParseInBlocks(bytes, block, block == 1000u ? 18 : 0));
        std::vector<CollectedFrame> pictures;
        std::vector<CollectedFrame> sounds;
        for (const auto& f : frames) {
            (f.info.nType == 1 ? pictures : sounds).push_back(f);
        }
        // The last tag waits for the bytes of a next one.
        ASSERT_GE(pictures.size() + 1, video.size()) << block;
        ASSERT_LE(pictures.size(), video.size()) << block;
        for (size_t k = 0; k < pictures.size(); ++k) {
            const SP_FrameInfo& f = pictures[k].info;
            EXPECT_EQ(f.nStreamType, 18);
            EXPECT_EQ(f.nEncodeType, 4);
            EXPECT_EQ(f.nWidth, 320) << k;
            EXPECT_EQ(f.nHeight, 240) << k;
            EXPECT_EQ(f.nSubType == 0, video[k].key) << k;
            ASSERT_GE(pictures[k].frame.size(), 5u);
            EXPECT_EQ(pictures[k].frame[3], 1);
            if (f.nSubType == 0) {
                EXPECT_EQ(pictures[k].frame[4] & 0x1F, 7) << "parameter sets lead a key frame";
            } else {
                // Length prefixes became start codes of the same size.
                EXPECT_EQ(f.nFrameLength, video[k].size) << k;
            }
        }
        // The AAC configuration tag comes out too.
        ASSERT_GE(sounds.size(), audio.size()) << block;
        EXPECT_EQ(sounds[0].info.nEncodeType, 26);
        EXPECT_EQ(sounds[0].info.nSampleRate, 48000);
        for (size_t k = 1; k < sounds.size(); ++k) {
            ASSERT_GE(sounds[k].frame.size(), 7u);
            EXPECT_EQ(sounds[k].frame[0], 0xFF);
            EXPECT_EQ(sounds[k].frame[1] & 0xF0, 0xF0);
            EXPECT_EQ(static_cast<int64_t>(sounds[k].frame.size()), audio[k - 1].size + 7) << k;
        }
    }
    EXPECT_EQ(bytes, original) << "the caller's bytes stay as they were";
}

TEST(SPFlvTest, FileIsIndexedAndReadBack)
{
    std::string path = SPMediaPath("h264_aac.flv");
    auto packets = ProbePackets(path);
    auto video = FlvOfType(packets, "video");
    IndexWatcher watcher;
    int h = SP_CreateFileParser(path.c_str(), IndexWatcher::Callback, &watcher);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(watcher.WaitDone());
    int count = 0;
    ASSERT_EQ(SP_GetFrameCount(h, 1 | 2 | 4, &count), 0);
    EXPECT_GE(count + 1, static_cast<int>(video.size()));
    int keys = 0;
    SP_GetFrameCount(h, 1, &keys);
    int expectedKeys = 0;
    for (const auto& p : video) {
        expectedKeys += p.key ? 1 : 0;
    }
    EXPECT_EQ(keys, expectedKeys);
    std::vector<SP_IndexEntry> entries(static_cast<size_t>(count));
    std::vector<SP_FrameInfo> records(static_cast<size_t>(count));
    int copied = 0;
    ASSERT_EQ(SP_GetIndexList(h, 1 | 2 | 4, entries.data(), records.data(), count, &copied), 0);
    for (int k = 0; k < copied; ++k) {
        EXPECT_EQ(entries[k].nFrameOffset, video[k].pos) << k;
        SP_FrameInfo r = records[k];
        ASSERT_EQ(SP_ReadFrameData(h, &entries[k], &r), 0);
        ASSERT_GT(r.nFrameLength, 4);
        EXPECT_EQ(r.pFrame[3], 1);
        if (!video[k].key) {
            EXPECT_EQ(r.nFrameLength, video[k].size) << k;
        }
    }
    SP_Close(h);
}
