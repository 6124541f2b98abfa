#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "streamparser/CMKVEbml.h"

TEST(SPEbmlTest, SignedDifferences)
{
    struct Case {
        std::vector<uint8_t> bytes;
        int length;
        int64_t value;
    } cases[] = {{{0x80}, 1, -63}, {{0xFF}, 1, 64}, {{0x40, 0x00}, 2, -8191}, {{0x00}, 0, 0}};
    for (const Case& c : cases) {
        int64_t v = 0;
        EXPECT_EQ(MKVReadSignedVint(c.bytes.data(), c.bytes.size(), &v), c.length);
        if (c.length > 0) {
            EXPECT_EQ(v, c.value);
        }
    }
    // A number whose length runs past the bytes there is not read.
    const uint8_t cut[] = {0x20, 0x01};
    uint64_t u = 0;
    EXPECT_EQ(MKVReadVint(cut, 2, &u), 0);
}

TEST(SPEbmlTest, CodecTable)
{
    struct Case {
        const char* id;
        int code;
    } cases[] = {{"V_MPEG4/ISO/AVC", 4}, {"V_MPEG4/ISO/AVC1", 0}, {"V_MPEG4", 4},    {"A_AAC/MPEG2/LC", 26},
                 {"A_MS/ACM", 14},       {"A_PCM/INT/BIG", 0},    {"A_MPEG/L3", 33}, {"V_VP9", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(MKVCodecCode(reinterpret_cast<const uint8_t*>(c.id), std::strlen(c.id)), c.code) << c.id;
    }
}

TEST(SPEbmlTest, CodecHeaders)
{
    std::vector<uint8_t> avcc = {1, 0x64, 0, 0x0D, 0xFF, 0xE1, 0, 25};
    for (int k = 0; k < 25; ++k) {
        avcc.push_back(static_cast<uint8_t>(0x67 + k));
    }
    avcc.insert(avcc.end(), {1, 0, 4, 0x68, 1, 2, 3});
    auto header = MKVAvcHeader(avcc.data(), avcc.size());
    ASSERT_EQ(header.size(), 37u);
    EXPECT_EQ(header[3], 1);
    EXPECT_EQ(header[4], 0x67);
    EXPECT_EQ(header[32], 1);
    EXPECT_EQ(header[33], 0x68);
    // A record shorter than it says gives only what is there.
    EXPECT_EQ(MKVAvcHeader(avcc.data(), 20).size(), 0u);
    EXPECT_EQ(MKVAvcHeader(avcc.data(), 35).size(), 29u);

    const uint8_t asc[] = {0x12, 0x10};
    SPAacConfigBits aac = MKVAacConfig(asc, 2);
    EXPECT_EQ(aac.objectType, 2);
    EXPECT_EQ(aac.frequencyIndex, 4);
    EXPECT_EQ(aac.channels, 2);
    uint8_t adts[7];
    MKVWriteAdts(aac, 100, adts);
    const uint8_t expected[4] = {0xFF, 0xF1, 0x50, 0x80};
    EXPECT_EQ(std::memcmp(adts, expected, 4), 0);
}

TEST(SPEbmlTest, TracksWithDamagedSizes)
{
    // Tracks whose entry claims more than the buffer holds: nothing is read past it.
    std::vector<uint8_t> tracks = {0x16, 0x54, 0xAE, 0x6B, 0x88, 0xAE, 0x86,
                                   0xD7, 0x81, 0x01, 0x83, 0x81, 0x01};
    std::vector<MKVTrackInfo> list;
    EXPECT_EQ(MKVReadTrackEntries(tracks.data(), tracks.size(), &list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].number, 1);
    EXPECT_EQ(list[0].kind, 1);
    tracks[6] = 0xFF;
    list.clear();
    EXPECT_EQ(MKVReadTrackEntries(tracks.data(), tracks.size(), &list), 0);
    EXPECT_TRUE(list.empty());
    const uint8_t notTracks[] = {0x1A, 0x45, 0xDF, 0xA3, 0x80};
    EXPECT_EQ(MKVReadTrackEntries(notTracks, sizeof(notTracks), &list), 3);
}

TEST(SPEbmlTest, HeaderAndTrackObjects)
{
    // DocType "webm" among the header's children; one too long for the field is cut.
    const uint8_t header[] = {0x42, 0x86, 0x81, 0x01, 0x42, 0x82, 0x84, 'w', 'e', 'b', 'm'};
    CMKVEbmlHeader ebml;
    ebml.ReadHeaderChildren(header, sizeof(header));
    EXPECT_STREQ(ebml.DocType(), "webm");
    const uint8_t longer[] = {0x42, 0x82, 0x8C, 'm', 'a', 't', 'r', 'o', 's', 'k', 'a', 'x', 'y', 'z', 'w'};
    ebml.ReadHeaderChildren(longer, sizeof(longer));
    EXPECT_STREQ(ebml.DocType(), "matroskax");
    ebml.ReadHeaderChildren(nullptr, 0);
    EXPECT_STREQ(ebml.DocType(), "");

    const std::vector<uint8_t> tracks = {0x16, 0x54, 0xAE, 0x6B, 0x88, 0xAE, 0x86,
                                         0xD7, 0x81, 0x02, 0x83, 0x81, 0x02};
    CMKVTrackObject object;
    ASSERT_EQ(object.ReadTrackEntries(tracks.data(), tracks.size()), 0);
    ASSERT_EQ(object.Tracks().size(), 1u);
    EXPECT_EQ(object.Tracks()[0].number, 2);
    EXPECT_EQ(object.Tracks()[0].kind, 2);
    // Not Tracks: nothing read, the list kept.
    EXPECT_EQ(object.ReadTrackEntries(header, sizeof(header)), 3);
    EXPECT_EQ(object.Tracks().size(), 1u);
}
