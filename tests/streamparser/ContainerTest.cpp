#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SPFileTestUtil.h"
#include "SPMedia.h"

namespace {

struct Indexed {
    std::vector<SP_IndexEntry> entries;
    std::vector<SP_FrameInfo> records;
};

Indexed IndexFile(const std::string& path, int* handle)
{
    Indexed out;
    IndexWatcher watcher;
    int h = SP_CreateFileParser(path.c_str(), IndexWatcher::Callback, &watcher);
    *handle = h;
    if (h == 0) {
        return out;
    }
    EXPECT_TRUE(watcher.WaitDone());
    int count = 0;
    SP_GetFrameCount(h, -1, &count);
    out.entries.resize(static_cast<size_t>(count));
    out.records.resize(static_cast<size_t>(count));
    int copied = 0;
    if (count > 0) {
        SP_GetIndexList(h, -1, out.entries.data(), out.records.data(), count, &copied);
    }
    return out;
}

// Compares one file's index with ffprobe's packets of each kind: count, key frames, file positions
// and sizes (a key frame's size may grow by its parameter-set prefix, audio by its ADTS header).
void ExpectAgreement(const std::string& file, int audioPrefix, bool positions)
{
    std::string path = SPMediaPath(file);
    auto packets = ProbePackets(path);
    int h = 0;
    Indexed index = IndexFile(path, &h);
    ASSERT_GT(h, 0) << file;
    for (int type : {1, 2}) {
        std::vector<ProbePacket> theirs;
        for (const auto& p : packets) {
            if (p.codecType == (type == 1 ? "video" : "audio")) {
                theirs.push_back(p);
            }
        }
        std::sort(theirs.begin(), theirs.end(),
                  [](const ProbePacket& a, const ProbePacket& b) { return a.pos < b.pos; });
        std::vector<size_t> ours;
        for (size_t k = 0; k < index.records.size(); ++k) {
            if (index.records[k].nType == type) {
                ours.push_back(k);
            }
        }
        ASSERT_EQ(ours.size(), theirs.size()) << file << " type " << type;
        for (size_t k = 0; k < ours.size(); ++k) {
            const SP_FrameInfo& r = index.records[ours[k]];
            const SP_IndexEntry& e = index.entries[ours[k]];
            if (positions) {
                EXPECT_EQ(e.nFrameOffset, theirs[k].pos) << file << " " << k;
            }
            if (type == 1) {
                EXPECT_EQ(r.nSubType == 0, theirs[k].key) << file << " " << k;
                if (r.nSubType == 0) {
                    EXPECT_GE(r.nFrameLength, theirs[k].size) << file << " " << k;
                } else {
                    EXPECT_EQ(r.nFrameLength, theirs[k].size) << file << " " << k;
                }
            } else {
                EXPECT_EQ(r.nFrameLength, theirs[k].size + audioPrefix) << file << " " << k;
            }
            // Every frame reads back with the bytes the index described.
            SP_FrameInfo back = r;
            ASSERT_EQ(SP_ReadFrameData(h, &e, &back), 0) << file << " " << k;
            ASSERT_NE(back.pFrame, nullptr);
            EXPECT_EQ(back.nFrameLength, r.nFrameLength);
            if (type == 1 && (r.nEncodeType == 2 || r.nEncodeType == 4)) {
                EXPECT_EQ(back.pFrame[0], 0);
                EXPECT_EQ(back.pFrame[3], 1) << "start-code form";
            }
            if (type == 2 && audioPrefix == 7) {
                EXPECT_EQ(back.pFrame[0], 0xFF);
            }
        }
    }
    SP_Close(h);
}

}  // namespace

TEST(SPContainerTest, Mp4AgreesWithFfprobe)
{
    for (const char* file : {"h264_aac.mp4", "h264_faststart.mp4", "h264_vfr.mp4"}) {
        ExpectAgreement(file, 7, true);
    }
    int h = 0;
    Indexed index = IndexFile(SPMediaPath("h264_aac.mp4"), &h);
    ASSERT_FALSE(index.records.empty());
    const SP_FrameInfo* video = nullptr;
    for (const auto& r : index.records) {
        if (r.nType == 1) {
            video = &r;
            break;
        }
    }
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->nStreamType, 15);
    EXPECT_EQ(video->nWidth, 320);
    EXPECT_EQ(video->nHeight, 240);
    EXPECT_EQ(video->nFrameRate, 25);
    int percent = 0;
    EXPECT_EQ(SP_GetProcess(h, &percent), 0);
    EXPECT_EQ(percent, 100);
    SP_Close(h);
}

TEST(SPContainerTest, Mp4WithoutMovieIsRefused)
{
    TempFile file("nomoov.mp4");
    std::vector<uint8_t> ftyp = {0, 0, 0, 16, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 2, 0};
    std::vector<uint8_t> mdat = {0, 0, 0, 16, 'm', 'd', 'a', 't', 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<uint8_t> tiny = {0, 0, 0, 4, 'f', 'r', 'e', 'e'};
    file.Write({ftyp, mdat});
    IndexWatcher watcher;
    int h = SP_CreateFileParser(file.Path().c_str(), IndexWatcher::Callback, &watcher);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(watcher.WaitDone());
    EXPECT_EQ(SP_GetLastError(h), 9);
    int count = -1;
    EXPECT_EQ(SP_GetFrameCount(h, -1, &count), 0);
    EXPECT_EQ(count, 0);
    SP_Close(h);
    file.Write({ftyp, tiny, mdat});
    IndexWatcher again;
    h = SP_CreateFileParser(file.Path().c_str(), IndexWatcher::Callback, &again);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(again.WaitDone());
    EXPECT_EQ(SP_GetLastError(h), 9);
    SP_Close(h);
}
