#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Mp4Writer.h"
#include "SPFileTestUtil.h"
#include "ZravWriter.h"

namespace {

constexpr int64_t kFar = 5LL * 1024 * 1024 * 1024;  // beyond 32-bit offsets

// A movie of one H.264 track with two samples that lie 5 GiB into the file (a 64-bit chunk offset).
std::vector<uint8_t> MakeMovie(uint32_t sampleSize)
{
    std::vector<uint8_t> mvhd(100, 0);
    mvhd[99] = 2;  // next track ID
    std::vector<uint8_t> mdhd(24, 0);
    mdhd[12 + 3] = 25;  // timescale 25
    std::vector<uint8_t> hdlr(24, 0);
    hdlr[8] = 'v';
    hdlr[9] = 'i';
    hdlr[10] = 'd';
    hdlr[11] = 'e';
    std::vector<uint8_t> entry(78, 0);
    entry[24] = 320 >> 8;
    entry[25] = 320 & 0xFF;
    entry[26] = 0;
    entry[27] = 240;
    std::vector<uint8_t> avcc = {1,    0x42, 0,    0x1E, 0xFF, 0xE1, 0,    4,   0x67,
                                 0x42, 0,    0x1E, 1,    0,    2,    0x68, 0xCE};
    auto avc1 = Box("avc1", Joined({entry, Box("avcC", avcc)}));
    std::vector<uint8_t> stsdBody = {0, 0, 0, 0, 0, 0, 0, 1};
    auto stsd = Box("stsd", Joined({stsdBody, avc1}));
    std::vector<uint8_t> stts = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1};
    std::vector<uint8_t> stss = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<uint8_t> stsc = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1};
    std::vector<uint8_t> stsz = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    PutBE32(stsz, sampleSize);
    PutBE32(stsz, sampleSize);
    std::vector<uint8_t> co64 = {0, 0, 0, 0, 0, 0, 0, 1};
    PutBE32(co64, static_cast<uint32_t>(kFar >> 32));
    PutBE32(co64, static_cast<uint32_t>(kFar));
    auto stbl = Box("stbl", Joined({stsd, Box("stts", stts), Box("stss", stss), Box("stsc", stsc),
                                    Box("stsz", stsz), Box("co64", co64)}));
    auto minf = Box("minf", stbl);
    auto mdia = Box("mdia", Joined({Box("mdhd", mdhd), Box("hdlr", hdlr), minf}));
    auto moov = Box("moov", Joined({Box("mvhd", mvhd), Box("trak", mdia)}));
    std::vector<uint8_t> ftyp = {'i', 's', 'o', 'm', 0, 0, 2, 0};
    return Joined({Box("ftyp", ftyp), moov});
}

// Writes `head` at 0 and `far` at `at`, leaving a hole between.
bool WriteSparse(const std::string& path, const std::vector<uint8_t>& head, int64_t at,
                 const std::vector<uint8_t>& far)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size() && fseeko(f, at, SEEK_SET) == 0 &&
              std::fwrite(far.data(), 1, far.size(), f) == far.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

TEST(SPLargeOffsetTest, Mp4SamplesBeyondFourGiB)
{
    TempFile file("far.mp4");
    std::vector<uint8_t> sample = {0, 0, 0, 4, 0x65, 0x88, 0x84, 0x00};
    std::vector<uint8_t> second = {0, 0, 0, 4, 0x41, 0x9A, 0x02, 0x00};
    if (!WriteSparse(file.Path(), MakeMovie(8), kFar, Joined({sample, second}))) {
        GTEST_SKIP() << "no room for a sparse file here";
    }
    IndexWatcher watcher;
    int h = SP_CreateFileParser(file.Path().c_str(), IndexWatcher::Callback, &watcher);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(watcher.WaitDone());
    auto entries = watcher.Entries();
    auto records = watcher.Records();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].nFrameOffset, kFar);
    EXPECT_EQ(entries[1].nFrameOffset, kFar + 8);
    EXPECT_EQ(records[0].nSubType, 0);
    EXPECT_EQ(records[1].nSubType, 1);
    SP_FrameInfo back = records[0];
    ASSERT_EQ(SP_ReadFrameData(h, &entries[0], &back), 0);
    // The parameter sets in front of the key frame, then the sample in start-code form.
    const std::vector<uint8_t> expected = {0, 0,    0,    1, 0x67, 0x42, 0, 0x1E, 0,    0,    0,
                                           1, 0x68, 0xCE, 0, 0,    0,    1, 0x65, 0x88, 0x84, 0x00};
    ASSERT_EQ(back.nFrameLength, static_cast<int>(expected.size()));
    EXPECT_EQ(std::vector<uint8_t>(back.pFrame, back.pFrame + back.nFrameLength), expected);
    SP_Close(h);
}

TEST(SPLargeOffsetTest, ZravRangeBeyondFourGiB)
{
    TempFile file("far.zav");
    std::vector<uint8_t> frames;
    std::vector<int64_t> offsets;
    for (uint32_t k = 0; k < 3; ++k) {
        ZravFrameSpec s;
        s.sequence = k + 1;
        s.payload.assign(200, static_cast<uint8_t>(k));
        auto f = MakeZravFrame(s);
        offsets.push_back(kFar + static_cast<int64_t>(frames.size()));
        frames.insert(frames.end(), f.begin(), f.end());
    }
    auto head = MakeZravFrame(ZravFrameSpec());
    if (!WriteSparse(file.Path(), head, kFar, frames)) {
        GTEST_SKIP() << "no room for a sparse file here";
    }
    IndexWatcher watcher;
    int h = SP_CreateFileParserEx(file.Path().c_str(), IndexWatcher::Callback, &watcher, kFar,
                                  static_cast<int64_t>(frames.size()));
    ASSERT_GT(h, 0);
    ASSERT_TRUE(watcher.WaitDone());
    auto entries = watcher.Entries();
    ASSERT_EQ(entries.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(entries[k].nFrameOffset, offsets[k]);
    }
    SP_FrameInfo record;
    SP_IndexEntry entry;
    ASSERT_EQ(SP_GetIndexInfo(h, 2, &entry, &record), 0);
    ASSERT_EQ(SP_ReadFrameData(h, &entry, &record), 0);
    EXPECT_EQ(record.pPayload[0], 2);
    SP_Close(h);
}
