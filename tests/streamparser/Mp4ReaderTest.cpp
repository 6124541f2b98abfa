// The MP4 reader on small movies built box by box: how the movie box is found,
// the prefixes handed out in front of samples, and what the sample tables give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mp4Writer.h"
#include "SPFileTestUtil.h"

namespace {

// What one indexing run delivered. The three vectors run in parallel: index k means the same
// record in each. The result stays -1 if no parser could be created.
struct Indexed {
    int result = -1;
    std::vector<SP_IndexEntry> entries;
    std::vector<SP_FrameInfo> records;
    std::vector<std::vector<uint8_t>> data;  // the bytes handed with each record
};

// A callback that keeps what it is handed and answers `answer`.
struct Keeper {
    int answer = 0;
    IndexWatcher done;
    Indexed seen;
    static int Callback(void* analyzer, const SP_FrameInfo* record, const SP_IndexEntry* entry, int percent,
                        void* user)
    {
        // The user pointer must be the Keeper itself. Calls with both a record and an entry are
        // stored here; the others go on to the IndexWatcher with its own address as user pointer,
        // which is what lets WaitDone return.
        auto* self = static_cast<Keeper*>(user);
        if (record != nullptr && entry != nullptr) {
            self->seen.records.push_back(*record);
            self->seen.entries.push_back(*entry);
            // Added even when no bytes come, so that data keeps the same indexes as records.
            self->seen.data.emplace_back();
            if (record->pFrame != nullptr)
                self->seen.data.back().assign(record->pFrame, record->pFrame + record->nFrameLength);
            return self->answer;
        }
        return IndexWatcher::Callback(analyzer, record, entry, percent, &self->done);
    }
};

// Indexes the bytes as a file; the handle stays open in *handle when given.
Indexed IndexBytes(const std::vector<uint8_t>& bytes, int answer = 0, int* handle = nullptr)
{
    // Gives each call its own file name within the process.
    static int n = 0;
    TempFile file("movie" + std::to_string(++n) + ".mp4");
    file.Write({bytes});
    Keeper keeper;
    keeper.answer = answer;
    const int h = SP_CreateFileParser(file.Path().c_str(), Keeper::Callback, &keeper);
    EXPECT_GT(h, 0);
    if (h <= 0)
        return keeper.seen;
    // The callback fills the Keeper on this stack frame, so the end of indexing must be awaited
    // before its contents are copied and the function returns.
    EXPECT_TRUE(keeper.done.WaitDone());
    Indexed out = keeper.seen;
    out.result = SP_GetLastError(h);
    // A caller that takes the handle must close it with SP_Close.
    if (handle != nullptr)
        *handle = h;
    else
        SP_Close(h);
    return out;
}

// A sample of NAL units, each behind its 4-byte length.
std::vector<uint8_t> Sample(std::initializer_list<std::vector<uint8_t>> nals)
{
    // For example, the NAL unit 65 88 84 becomes 00 00 00 03 65 88 84. The 4-byte length matches
    // what the avcC box of Mp4SampleEntry declares.
    std::vector<uint8_t> out;
    for (const auto& nal : nals) {
        PutBE32(out, static_cast<uint32_t>(nal.size()));
        out.insert(out.end(), nal.begin(), nal.end());
    }
    return out;
}

// The form in which the reader is expected to hand out the same NAL units: a 4-byte start code
// replaces each 4-byte length, so the total size stays the same.
std::vector<uint8_t> AnnexB(std::initializer_list<std::vector<uint8_t>> nals)
{
    std::vector<uint8_t> out;
    for (const auto& nal : nals) {
        out.insert(out.end(), {0, 0, 0, 1});
        out.insert(out.end(), nal.begin(), nal.end());
    }
    return out;
}

// The smallest movie that gives one record: a single key frame (0x65 is an IDR slice).
Mp4TrackSpec OneVideoFrame()
{
    Mp4TrackSpec t;
    t.samples = {Sample({{0x65, 0x88, 0x84}})};
    t.sync = {1};
    return t;
}

TEST(SPMp4ReaderTest, TheMovieBoxIsFoundOrTheFileRefused)
{
    // A size of 1 means that a 64-bit size follows the type, here 16, the whole box. A size of 0
    // means that the box runs to the end of the file. Both are expected to end with result 9 and
    // no records.
    std::vector<uint8_t> size1 = {0, 0, 0, 1, 'f', 'r', 'e', 'e', 0, 0, 0, 0, 0, 0, 0, 16};
    std::vector<uint8_t> size0 = {0, 0, 0, 0, 'f', 'r', 'e', 'e', 1, 2, 3, 4};
    std::vector<uint8_t> unknown = Box("junk", {1, 2, 3, 4, 5, 6, 7});
    std::vector<uint8_t> uuid = Box("uuid", std::vector<uint8_t>(24, 'm'));
    struct Case {
        const char* what;
        std::vector<uint8_t> before;
        int result;
    } cases[] = {
        {"nothing", {}, 0},
        {"a box of size 1 (64-bit) before moov", size1, 9},
        {"a box of size 0 before moov", size0, 9},
        {"a box of an unlisted type", unknown, 0},
        {"a uuid box, stepped over", uuid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The extra box goes between ftyp and mdat. Mp4File counts it in the chunk offsets, so the
        // sample is still where the table says.
        Indexed got = IndexBytes(Mp4File({OneVideoFrame()}, 0, c.before));
        EXPECT_EQ(c.result, got.result);
        EXPECT_EQ(c.result == 0 ? 1u : 0u, got.records.size());
    }
}

TEST(SPMp4ReaderTest, KeyFramesGetTheParameterSetsTheyLack)
{
    Mp4TrackSpec t;
    const std::vector<uint8_t> slice = {0x65, 0x88, 0x84};
    const std::vector<uint8_t> p = {0x41, 0x9A, 0x02};
    // The first three samples are key frames that carry both parameter sets, the PPS alone, and
    // neither. The fourth is not in the sync list.
    t.samples = {Sample({Mp4Sps(), Mp4Pps(), slice}), Sample({Mp4Pps(), slice}), Sample({slice}),
                 Sample({p, p})};
    t.sync = {1, 2, 3};
    int h = 0;
    Indexed got = IndexBytes(Mp4File({t}), 0, &h);
    ASSERT_EQ(0, got.result);
    ASSERT_EQ(4u, got.records.size());
    const std::vector<uint8_t> expected[] = {
        AnnexB({Mp4Sps(), Mp4Pps(), slice}),  // begins with its SPS: nothing added
        AnnexB({Mp4Sps(), Mp4Pps(), slice}),  // begins with a PPS: the SPS before it
        AnnexB({Mp4Sps(), Mp4Pps(), slice}),  // a slice: SPS and PPS
        AnnexB({p, p}),                       // no key frame: no prefix
    };
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(expected[k], got.data[k]);
        // The length covers what was added: the third sample is 7 bytes in the file, but 8 + 6 + 7
        // = 21 bytes when delivered.
        EXPECT_EQ(static_cast<int>(expected[k].size()), got.records[k].nFrameLength);
        EXPECT_EQ(k < 3 ? 0 : 1, got.records[k].nSubType);
        SP_FrameInfo back = got.records[k];
        // Reading a frame later through its entry must give the same bytes as the callback did,
        // added parameter sets included.
        ASSERT_EQ(0, SP_ReadFrameData(h, &got.entries[k], &back));
        EXPECT_EQ(expected[k], std::vector<uint8_t>(back.pFrame, back.pFrame + back.nFrameLength));
    }
    SP_Close(h);
}

TEST(SPMp4ReaderTest, AacSamplesComeBehindAnAdtsHeader)
{
    Mp4TrackSpec audio;
    audio.video = false;
    audio.samples = {std::vector<uint8_t>(10, 0xAA), std::vector<uint8_t>(20, 0xBB)};
    Indexed got = IndexBytes(Mp4File({OneVideoFrame(), audio}));
    ASSERT_EQ(0, got.result);
    ASSERT_EQ(3u, got.records.size());
    // Records come track by track here: the video frame is record 0 and the two audio samples
    // follow.
    const SP_FrameInfo& first = got.records[1];
    EXPECT_EQ(2, first.nType);
    EXPECT_EQ(26, first.nEncodeType);
    // This rate comes from the sample entry. The config bytes 0x12 0x10 hold sampling index 4,
    // which stands for 44100 Hz, and the ADTS header checked below follows them instead.
    EXPECT_EQ(48000, first.nSampleRate);
    EXPECT_EQ(2, first.nChannels);
    EXPECT_EQ(1, first.nSequence);
    EXPECT_EQ(2, got.records[2].nSequence) << "counted per media type";
    ASSERT_EQ(17u, got.data[1].size());
    const std::vector<uint8_t>& a = got.data[1];
    EXPECT_EQ(0xFF, a[0]);
    // The lowest bit set means no checksum, so the header is 7 bytes and the frame 7 + 10 = 17.
    EXPECT_EQ(0xF1, a[1]);
    EXPECT_EQ(1, a[2] >> 6) << "AAC LC";
    EXPECT_EQ(4, (a[2] >> 2) & 0xF) << "sampling index of 0x12 0x10";
    EXPECT_EQ(2, ((a[2] & 1) << 2) | (a[3] >> 6)) << "two channels";
    // The 13-bit length is spread over three bytes: 17 is 0 in the low bits of a[3], 2 in a[4] and
    // 1 in the top three bits of a[5].
    EXPECT_EQ(17, ((a[3] & 3) << 11) | (a[4] << 3) | (a[5] >> 5)) << "frame length n + 7";
    EXPECT_EQ(std::vector<uint8_t>(10, 0xAA), std::vector<uint8_t>(a.begin() + 7, a.end()));
}

TEST(SPMp4ReaderTest, TablesGiveRatesTracksAndRecords)
{
    struct Case {
        const char* what;
        uint32_t timescale;
        uint32_t delta;
        int rate;
    } rates[] = {{"delta 0", 25, 0, 25}, {"90000 / 3003, rounded up", 90000, 3003, 30}};
    for (const Case& c : rates) {
        SCOPED_TRACE(c.what);
        Mp4TrackSpec t = OneVideoFrame();
        t.timescale = c.timescale;
        t.delta = c.delta;
        Indexed got = IndexBytes(Mp4File({t}));
        ASSERT_EQ(1u, got.records.size());
        EXPECT_EQ(c.rate, got.records[0].nFrameRate);
    }
    // Result 0 with no records: a movie without tracks is not an error.
    Indexed none = IndexBytes(Mp4File({OneVideoFrame()}, 1));
    EXPECT_EQ(0, none.result);
    EXPECT_TRUE(none.records.empty()) << "next track ID 1: no tracks";
    Mp4TrackSpec constant;
    constant.video = false;
    // The stsz box then holds the common size 8 and the count 2, with no list of sizes.
    constant.constantSize = true;
    constant.samples = {std::vector<uint8_t>(8, 1), std::vector<uint8_t>(8, 2)};
    Indexed got = IndexBytes(Mp4File({OneVideoFrame(), constant}));
    ASSERT_EQ(1u, got.records.size()) << "an audio track of one size for all gives no records";
    EXPECT_EQ(1, got.records[0].nType);
}

TEST(SPMp4ReaderTest, ACallbackThatRefusesStopsTheData)
{
    Mp4TrackSpec t;
    t.samples = {Sample({{0x65, 1}}), Sample({{0x41, 2}}), Sample({{0x41, 3}})};
    t.sync = {1};
    // The refusal of the first record ends the delivery of bytes, not of records: all three still
    // arrive. Without data the length is that of the stored sample, 4 + 2 = 6, with no parameter
    // sets added.
    Indexed got = IndexBytes(Mp4File({t}), -1);
    ASSERT_EQ(3u, got.records.size());
    EXPECT_EQ(AnnexB({Mp4Sps(), Mp4Pps(), {0x65, 1}}), got.data[0]);
    for (size_t k = 1; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(nullptr, got.records[k].pFrame);
        EXPECT_EQ(6, got.records[k].nFrameLength) << "the bare sample";
    }
}

}  // namespace
