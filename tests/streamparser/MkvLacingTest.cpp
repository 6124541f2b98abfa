#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SPFileTestUtil.h"

namespace {

// An element with a one- to four-byte ID and an eight-byte size field.
std::vector<uint8_t> Element(uint32_t id, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out;
    for (int shift = 24; shift >= 0; shift -= 8) {
        uint8_t b = static_cast<uint8_t>(id >> shift);
        if (!out.empty() || b != 0) {
            out.push_back(b);
        }
    }
    out.push_back(0x01);
    for (int shift = 48; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(body.size() >> shift));
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

std::vector<uint8_t> Text(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// A PCM track and one Cluster whose SimpleBlocks carry three frames of 100, 120 and 90 bytes in each
// of the three lacings, and one unlaced frame of a track that Tracks does not list.
std::vector<uint8_t> MakeFile()
{
    auto header = Element(0x1A45DFA3, Element(0x4282, Text("webm")));
    auto audio = Element(0xE1, Cat({Element(0x9F, {2}), Element(0x6264, {16})}));
    auto entry = Element(
        0xAE, Cat({Element(0xD7, {1}), Element(0x83, {2}), Element(0x86, Text("A_PCM/INT/LIT")), audio}));
    auto tracks = Element(0x1654AE6B, entry);
    std::vector<uint8_t> frames;
    for (int k = 0; k < 100; ++k)
        frames.push_back(1);
    for (int k = 0; k < 120; ++k)
        frames.push_back(2);
    for (int k = 0; k < 90; ++k)
        frames.push_back(3);
    // EBML lacing: 100, then +20 as a one-byte signed difference (20 + 63 = 83, marker 0x80).
    auto ebml = Cat({{0x81, 0, 0, 0x86, 2, 0x40 | 0x00, 100, 0x80 | 83}, frames});
    // Xiph lacing: 100 and 120 as single lace bytes.
    auto xiph = Cat({{0x81, 0, 0, 0x82, 2, 100, 120}, frames});
    // Fixed lacing: three frames of 103 bytes.
    std::vector<uint8_t> fixed = {0x81, 0, 0, 0x84, 2};
    fixed.resize(5 + 309, 4);
    std::vector<uint8_t> stray = {0x85, 0, 0, 0x80, 9, 9, 9};
    auto cluster = Element(0x1F43B675, Cat({Element(0xE7, {0}), Element(0xA3, ebml), Element(0xA3, xiph),
                                            Element(0xA3, fixed), Element(0xA3, stray)}));
    auto segment = Element(0x18538067, Cat({tracks, cluster}));
    return Cat({{0x00, 0x11, 0x22}, header, segment});
}

}  // namespace

TEST(SPMkvLacingTest, AllThreeLacings)
{
    auto bytes = MakeFile();
    TempFile file("laced.mkv");
    file.Write({bytes});
    IndexWatcher watcher;
    int h = SP_CreateFileParser(file.Path().c_str(), IndexWatcher::Callback, &watcher);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(watcher.WaitDone());
    auto records = watcher.Records();
    auto entries = watcher.Entries();
    ASSERT_EQ(records.size(), 10u);
    const int sizes[9] = {100, 120, 90, 100, 120, 90, 103, 103, 103};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(records[k].nType, 2) << k;
        EXPECT_EQ(records[k].nEncodeType, 7) << k;
        EXPECT_EQ(records[k].nChannels, 2);
        EXPECT_EQ(records[k].nBitsPerSample, 16);
        EXPECT_EQ(records[k].nSampleRate, 8000);
        EXPECT_EQ(records[k].nSequence, k + 1);
        if (k % 3 != 0) {
            // Frames of one block lie one after another.
            EXPECT_EQ(entries[k].nFrameOffset, entries[k - 1].nFrameOffset + sizes[k - 1]) << k;
        }
    }
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(bytes[static_cast<size_t>(entries[k].nFrameOffset)], k % 3 + 1) << k;
    }
    // A block of a track the list does not name.
    EXPECT_EQ(records[9].nType, 0);
    // The Segment ends at the end of the file.
    EXPECT_EQ(SP_GetLastError(h), 0);
    SP_Close(h);

    // One byte more after the Segment: indexed all the same, reported as not ending the file.
    bytes.push_back(0);
    file.Write({bytes});
    IndexWatcher again;
    h = SP_CreateFileParser(file.Path().c_str(), IndexWatcher::Callback, &again);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(again.WaitDone());
    EXPECT_EQ(again.Records().size(), 10u);
    EXPECT_EQ(SP_GetLastError(h), -1);
    SP_Close(h);
}
