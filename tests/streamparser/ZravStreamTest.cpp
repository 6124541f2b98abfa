/*
 * Builds ZRAV byte streams with MakeZravFrame, feeds them to the SP_ parser and compares the
 * records it gives back. IFrame and PFrame supply the usual input, so their item bytes and payload
 * sizes are the source of many expected numbers. Tests mostly go through ParseInBlocks, which
 * opens a parser, drains it after each block and closes it; the last two tests hold a handle
 * themselves because they check the results of single calls. Damage comes from flags in the spec
 * or from patched bytes, and shows up as a nonzero nCheckResult.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SPTestUtil.h"
#include "ZravWriter.h"
#include "streamparser/SPUtil.h"

namespace {

std::vector<uint8_t> Join(const std::vector<std::vector<uint8_t>>& parts)
{
    std::vector<uint8_t> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// Each byte is 7 more than the one before, modulo 256, so seed 1 gives 1, 8, 15 and so on. A
// payload returned one byte out of place therefore compares unequal. The pattern also cannot
// contain "ZRAV" or "zrav", whose second letter is 8 below the first, so no marker turns up inside
// a payload by accident.
std::vector<uint8_t> Payload(size_t n, uint8_t seed)
{
    std::vector<uint8_t> p(n);
    for (size_t i = 0; i < n; ++i) {
        p[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return p;
}

// The finished frame has 24 header bytes, 8 item bytes, 100 payload bytes and 8 tail bytes: 140 in
// all. Changing the items or the payload here moves the lengths and block cuts that tests rely on.
ZravFrameSpec IFrame(uint32_t sequence)
{
    ZravFrameSpec s;
    s.type = 0xFD;
    s.sequence = sequence;
    s.packedTime = PackZravTime(2024, 5, 17, 13, 45, 30);
    s.timeStamp = 1234;
    // 704 x 576 in 8-pixel units, H.264 at 25 frames per second.
    s.items = {0x80, 0x00, 88, 72, 0x81, 0x00, 8, 25};
    s.payload = Payload(100, 1);
    return s;
}

// Carries no items, so the frame itself says nothing about picture size, rate or codec. Its length
// is 24 + 60 + 8 = 92 bytes.
ZravFrameSpec PFrame(uint32_t sequence)
{
    ZravFrameSpec s;
    s.type = 0xFC;
    s.sequence = sequence;
    s.payload = Payload(60, 3);
    return s;
}

}  // namespace

TEST(SPZravStreamTest, FieldsOfAnIFrameAndItsPFrame)
{
    auto bytes = Join({MakeZravFrame(IFrame(5)), MakeZravFrame(PFrame(6))});
    auto frames = ParseInBlocks(bytes, 0);
    ASSERT_EQ(frames.size(), 2u);
    const SP_FrameInfo& i = frames[0].info;
    EXPECT_EQ(i.nType, 1);
    EXPECT_EQ(i.nSubType, 0);
    EXPECT_EQ(i.nStreamType, 8);
    EXPECT_EQ(i.nEncodeType, 4);
    EXPECT_EQ(i.nCodecDetail, 1);
    EXPECT_EQ(i.nWidth, 704);
    EXPECT_EQ(i.nHeight, 576);
    EXPECT_EQ(i.nFrameRate, 25);
    EXPECT_EQ(i.nVideoMode, 2);
    EXPECT_EQ(i.nSequence, 5);
    EXPECT_EQ(i.nTimeStamp, 1234);
    EXPECT_EQ(i.nYear, 2024);
    EXPECT_EQ(i.nMonth, 5);
    EXPECT_EQ(i.nDay, 17);
    EXPECT_EQ(i.nHour, 13);
    EXPECT_EQ(i.nMinute, 45);
    EXPECT_EQ(i.nSecond, 30);
    EXPECT_EQ(i.nCheckResult, 0);
    EXPECT_EQ(i.nFrameLength, 24 + 8 + 100 + 8);
    EXPECT_EQ(frames[0].payload, Payload(100, 1));
    const SP_FrameInfo& p = frames[1].info;
    EXPECT_EQ(p.nSubType, 1);
    EXPECT_EQ(p.nWidth, 704);
    EXPECT_EQ(p.nHeight, 576);
    EXPECT_EQ(p.nFrameRate, 25);
    EXPECT_EQ(p.nEncodeType, 4);
    EXPECT_EQ(frames[1].payload, Payload(60, 3));
}

TEST(SPZravStreamTest, SameRecordsHoweverTheStreamIsCut)
{
    ZravFrameSpec audio;
    audio.type = 0xF0;
    audio.items = {0x83, 1, 14, 0};
    audio.payload = Payload(33, 9);
    // The five leading bytes belong to no frame and must be skipped without a record of their own.
    auto bytes = Join({{0x11, 0x22, 0x33, 0x44, 0x55},
                       MakeZravFrame(IFrame(1)),
                       MakeZravFrame(audio),
                       MakeZravFrame(PFrame(2)),
                       MakeZravFrame(PFrame(3))});
    auto whole = ParseInBlocks(bytes, 0);
    // Four frames give four records. The audio frame keeps the default sequence 0 between video
    // frames 1 and 2, and this count shows that it causes no gap notice.
    ASSERT_EQ(whole.size(), 4u);
    EXPECT_EQ(whole[1].info.nType, 2);
    EXPECT_EQ(whole[1].info.nSampleRate, 8000);
    EXPECT_EQ(whole[1].info.nChannels, 1);
    EXPECT_EQ(whole[1].info.nEncodeType, 14);
    for (size_t block : {1u, 2u, 3u, 4u, 7u, 48u, 100u, 141u}) {
        auto cut = ParseInBlocks(bytes, block);
        ASSERT_EQ(cut.size(), whole.size()) << block;
        for (size_t k = 0; k < cut.size(); ++k) {
            // Comparing whole records bytewise works because DrainFrames has set both pointers in
            // info to null; the addresses could differ from run to run. The data they pointed to
            // is compared separately below.
            EXPECT_EQ(std::memcmp(&cut[k].info, &whole[k].info, sizeof(SP_FrameInfo)), 0)
                << block << " " << k;
            EXPECT_EQ(cut[k].payload, whole[k].payload) << block << " " << k;
            EXPECT_EQ(cut[k].frame, whole[k].frame) << block << " " << k;
        }
    }
}

TEST(SPZravStreamTest, SequenceGapGivesANoticeFirst)
{
    auto bytes = Join({MakeZravFrame(IFrame(5)), MakeZravFrame(PFrame(6)), MakeZravFrame(PFrame(9)),
                       MakeZravFrame(PFrame(9))});
    auto frames = ParseInBlocks(bytes, 0);
    // Sequences 5, 6, 9, 9 give five records: the two missing numbers share one notice, placed
    // before the frame that revealed the gap and numbered 9 - 1 = 8. The repeated 9 adds no
    // notice.
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[2].info.nCheckResult, 7);
    EXPECT_EQ(frames[2].info.nSequence, 8);
    EXPECT_EQ(frames[2].info.nType, 1);
    EXPECT_EQ(frames[3].info.nSequence, 9);
    EXPECT_EQ(frames[3].info.nCheckResult, 0);
    EXPECT_EQ(frames[4].info.nCheckResult, 0);
}

TEST(SPZravStreamTest, DamagedFramesCarryTheirCheckResult)
{
    struct Case {
        const char* name;
        void (*damage)(ZravFrameSpec&, std::vector<uint8_t>&);
        int check;
    } cases[] = {
        {"header sum", [](ZravFrameSpec& s, std::vector<uint8_t>&) { s.breakHeaderSum = true; }, 3},
        {"tail marker", [](ZravFrameSpec& s, std::vector<uint8_t>&) { s.breakTail = true; }, 2},
        {"tail length", [](ZravFrameSpec& s, std::vector<uint8_t>&) { s.tailLengthDelta = 1; }, 11},
        {"crc", [](ZravFrameSpec& s, std::vector<uint8_t>&) { s.items = {0x88, 1, 2, 3, 4, 0, 0, 2}; }, 4},
    };
    for (const Case& c : cases) {
        ZravFrameSpec s = IFrame(1);
        std::vector<uint8_t> unused;
        c.damage(s, unused);
        auto bytes = Join({MakeZravFrame(s), MakeZravFrame(PFrame(2))});
        auto frames = ParseInBlocks(bytes, 0);
        // A damaged frame may leave more than one record behind, so only the first and the last
        // are checked.
        ASSERT_GE(frames.size(), 2u) << c.name;
        EXPECT_EQ(frames[0].info.nCheckResult, c.check) << c.name;
        // The next frame is found again.
        EXPECT_EQ(frames.back().info.nCheckResult, 0) << c.name;
        EXPECT_EQ(frames.back().info.nSequence, 2) << c.name;
    }
}

TEST(SPZravStreamTest, PayloadChecksums)
{
    auto payload = Payload(10, 5);
    uint32_t sum = 0;
    // Algorithm 0 adds the payload as little-endian 32-bit words, wrapping on overflow. Ten bytes
    // give two full words, and the two left over are added as one smaller number: 61 + 68 * 256 =
    // 17469.
    for (int k = 0; k < 8; k += 4) {
        sum += SPReadLE32(payload.data() + k);
    }
    sum += payload[8] | (payload[9] << 8);
    uint8_t x = 0;
    for (uint8_t b : payload) {
        x ^= b;
    }
    uint32_t crc = SPCrc32(payload.data(), payload.size());
    // Each algorithm gets a matching and a wrong stored value. The XOR of these bytes is 105, and
    // 105 + 256 = 361 must fail, which shows that the full stored number is compared and not just
    // its low byte. For algorithm 7, a stored 0 passes and a 1 does not.
    struct Case {
        uint8_t algorithm;
        uint32_t stored;
        int check;
    } cases[] = {{0, sum, 0}, {0, sum + 1, 4}, {1, x, 0}, {1, x + 256u, 4},
                 {2, crc, 0}, {2, crc ^ 1, 4}, {7, 0, 0}, {7, 1, 4}};
    for (const Case& c : cases) {
        ZravFrameSpec s = IFrame(1);
        s.payload = payload;
        s.items = {0x88, 0, 0, 0, 0, 0, 0, c.algorithm};
        for (int k = 0; k < 4; ++k) {
            s.items[1 + k] = static_cast<uint8_t>(c.stored >> (8 * k));
        }
        auto frames = ParseInBlocks(MakeZravFrame(s), 0);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].info.nCheckResult, c.check) << int(c.algorithm) << " " << c.stored;
    }
    // "The common CRC-32": the check value of "123456789".
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(SPCrc32(digits, 9), 0xCBF43926u);
}

TEST(SPZravStreamTest, EmbeddedPicture)
{
    auto picture = Payload(40, 2);
    // The object starts with 12 bytes: the letters, the picture's CRC-32 at offset 4 and its
    // length at offset 8, both little-endian. The CRC covers the picture alone, and the payload
    // handed back must be the picture without these 12 bytes.
    std::vector<uint8_t> object = {'J', 'P', 'E', 'G', 0, 0, 0, 0, 40, 0, 0, 0};
    uint32_t crc = SPCrc32(picture.data(), picture.size());
    for (int k = 0; k < 4; ++k) {
        object[4 + k] = static_cast<uint8_t>(crc >> (8 * k));
    }
    object.insert(object.end(), picture.begin(), picture.end());
    ZravFrameSpec s;
    s.type = 0xF1;
    s.subType = 6;
    s.payload = object;
    auto frames = ParseInBlocks(MakeZravFrame(s), 0);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].info.nType, 3);
    EXPECT_EQ(frames[0].info.nSubType, 5);
    EXPECT_EQ(frames[0].info.nCheckResult, 0);
    EXPECT_EQ(frames[0].payload, picture);

    // An object length larger than the payload never reads past it.
    s.payload[8] = 200;
    // The object now claims 200 bytes where 40 follow its header. The record still arrives, with
    // its own check result and a length held to what is there.
    frames = ParseInBlocks(MakeZravFrame(s), 0);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].info.nCheckResult, 8);
    EXPECT_LE(frames[0].info.nPayloadLength, 40);
}

TEST(SPZravStreamTest, ExtensionItems)
{
    ZravFrameSpec s = IFrame(1);
    // 0x99 with a 2 x 3 table of 16-byte entries: the next item follows 96 bytes after the item.
    s.items = {0x99, 0, 2, 3, 0x10, 0x00, 0x20, 0x00};
    // The table is filled with 0x80, which is also the first byte of the size item in IFrame. A
    // parser that failed to skip the 2 * 3 * 16 = 96 bytes would take them for items.
    s.items.resize(8 + 96, 0x80);
    std::vector<uint8_t> more = {0x82, 1,  0, 0, 0x80, 0x07, 0x38, 0x04, 0x92, 0,   3,
                                 0,    40, 0, 0, 0,    0x94, 7,    8,    0,    0x77};
    s.items.insert(s.items.end(), more.begin(), more.end());
    auto frames = ParseInBlocks(MakeZravFrame(s), 0);
    ASSERT_EQ(frames.size(), 1u);
    const SP_FrameInfo& r = frames[0].info;
    EXPECT_EQ(r.nExt99Count[0], 2);
    EXPECT_EQ(r.nExt99Count[1], 3);
    EXPECT_EQ(r.nExt99Value[0], 0x10);
    EXPECT_EQ(r.nExt99TableOffset, 32);
    EXPECT_EQ(r.nExt99TableLength, 96);
    EXPECT_EQ(r.nWidth, 1920);
    EXPECT_EQ(r.nHeight, 1080);
    EXPECT_EQ(r.nVideoMode, 1);
    EXPECT_EQ(r.nCarriedKind, 3);
    EXPECT_EQ(r.nCarriedHeaderLength, 40);
    EXPECT_EQ(r.nExt94[0], 7);
    EXPECT_EQ(r.nStreamType, 13);

    // Items that run past the area are not read.
    s.items = {0x81, 0, 8, 25, 0x82, 1, 0, 0, 0x80};
    // The 0x81 item is complete, so the rate 25 is read. The 0x82 item takes 8 bytes, as in the
    // list above, but only 5 are left, so the width stays 0.
    frames = ParseInBlocks(MakeZravFrame(s), 0);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].info.nFrameRate, 25);
    EXPECT_EQ(frames[0].info.nWidth, 0);
}

TEST(SPZravStreamTest, StrayTailAndUnusableHeaders)
{
    std::vector<uint8_t> bytes = {'z', 'r', 'a', 'v'};
    auto good = MakeZravFrame(IFrame(1));
    bytes.insert(bytes.end(), good.begin(), good.end());
    auto frames = ParseInBlocks(bytes, 0, 8);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].info.nCheckResult, 5);
    EXPECT_EQ(frames[1].info.nCheckResult, 0);

    // A stated length above the cap is not waited for.
    auto huge = MakeZravFrame(IFrame(1));
    PutLE32(huge, 12, 0x7FFFFFF0u);
    // The header sum covers bytes 0 to 22, including the length just changed. It is worked out
    // again so that the length is the only thing wrong; otherwise the frame would also have a bad
    // header sum.
    uint8_t sum = 0;
    for (int k = 0; k < 23; ++k) {
        sum = static_cast<uint8_t>(sum + huge[k]);
    }
    huge[23] = sum;
    huge.insert(huge.end(), good.begin(), good.end());
    frames = ParseInBlocks(huge, 0);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].info.nCheckResult, 2);
    EXPECT_EQ(frames.back().info.nCheckResult, 0);
}

TEST(SPZravStreamTest, ChosenByTypeLosesAFirstBlockOfThreeBytes)
{
    auto frame = MakeZravFrame(IFrame(1));
    int h = SP_CreateStreamParserEx(8, 1048576);
    // The three bytes are refused with 6 and not kept, so the next call starts at the 'V' and no
    // complete frame marker is ever seen.
    EXPECT_EQ(SP_ParseData(h, frame.data(), 3), 6);
    EXPECT_EQ(SP_ParseData(h, frame.data() + 3, static_cast<int>(frame.size() - 3)), 0);
    // Only the tail is found: the frame itself is lost.
    SP_FrameInfo info;
    ASSERT_EQ(SP_GetOneFrame(h, &info), 0);
    EXPECT_EQ(info.nCheckResult, 5);
    EXPECT_EQ(SP_GetOneFrame(h, &info), 14);
    SP_Close(h);
}

TEST(SPZravStreamTest, ABlockEndingWithAFrameKeepsItsLastFourBytes)
{
    auto frame = MakeZravFrame(IFrame(1));
    int h = SP_CreateStreamParser(1048576);
    EXPECT_EQ(SP_ParseData(h, frame.data(), static_cast<int>(frame.size())), 0);
    SP_FrameInfo info;
    EXPECT_EQ(SP_GetOneFrame(h, &info), 0);
    uint8_t* kept = nullptr;
    int length = 0;
    EXPECT_EQ(SP_GetRemainData(h, &kept, &length), 0);
    // Four bytes stay in the parser although the frame has already been handed out. The second
    // feed shows that they do no harm: the same frame again yields exactly one record, then 14 for
    // nothing more.
    EXPECT_EQ(length, 4);
    EXPECT_EQ(SP_ParseData(h, frame.data(), static_cast<int>(frame.size())), 0);
    EXPECT_EQ(SP_GetOneFrame(h, &info), 0);
    EXPECT_EQ(SP_GetOneFrame(h, &info), 14);
    SP_Close(h);
}
