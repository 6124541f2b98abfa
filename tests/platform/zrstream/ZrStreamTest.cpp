// The packer's frames, byte for byte, and what it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "zrstream/ZrStream.h"

namespace {

// Puts the value together byte by byte, so neither the alignment of p nor the byte order of the
// host matters. The bytes 0x40 0x01 0x00 0x00 read as 320.
uint32_t LE32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

TEST(ZrStream, FramesAreLaidOutAsTheFormatSays)
{
    ZRS_HANDLE h = nullptr;
    ASSERT_EQ(0, ZRS_Create(0, 8, &h));
    const uint8_t picture[5] = {0, 0, 0, 1, 0x65};
    // The items are the bytes expected between the header and the picture. In the key picture's
    // row 0x40 0x01 is the width 320 and 0xF0 0x00 the height 240, low byte first.
    struct Row {
        const char* what;
        int32_t kind, key, encode, rate;
        uint8_t type;
        std::vector<uint8_t> items;
    } rows[] = {
        {"key picture",
         ZRS_KIND_PICTURE,
         1,
         4,
         0,
         0xFD,
         {0x81, 0, 8, 25, 0x82, 0, 0, 0, 0x40, 0x01, 0xF0, 0x00}},
        {"picture", ZRS_KIND_PICTURE, 0, 4, 0, 0xFC, {}},
        {"sound at 16 kHz", ZRS_KIND_AUDIO, 0, 16, 16000, 0xF0, {0x83, 1, 16, 4}},
        {"sound at 8 kHz", ZRS_KIND_AUDIO, 0, 7, 0, 0xF0, {0x83, 1, 7, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ZRS_PACK_REQUEST r;
        std::memset(&r, 0, sizeof r);
        r.nKind = row.kind;
        r.nKey = row.key;
        r.nEncodeType = row.encode;
        r.pIn = picture;
        r.nInLength = 5;
        r.nFrameNumber = 7;
        r.nFrameRate = 25;
        r.nWidth = 320;
        r.nHeight = 240;
        r.nChannels = 1;
        r.nSampleRate = row.rate;
        const uint16_t when[6] = {2024, 5, 17, 13, 45, 30};
        std::memcpy(r.time, when, sizeof when);
        ASSERT_EQ(0, ZRS_Pack(h, &r));
        ASSERT_NE(nullptr, r.pOut);
        const uint8_t* f = r.pOut;
        // Header, items, the five input bytes and the tail: 24 + 12 + 5 + 8 = 49 for the key
        // picture, 37 for the plain one and 41 for sound.
        const uint32_t length = uint32_t(24 + row.items.size() + 5 + 8);
        ASSERT_EQ(int32_t(length), r.nOutLength);
        EXPECT_EQ(0, std::memcmp(f, "ZRAV", 4));
        EXPECT_EQ(row.type, f[4]);
        EXPECT_EQ(7u, LE32(f + 8));
        EXPECT_EQ(length, LE32(f + 12));
        // Byte 23 holds the sum of the 23 bytes before it, modulo 256, so a change to an earlier
        // header field changes it too.
        uint8_t sum = 0;
        for (int k = 0; k < 23; ++k)
            sum = uint8_t(sum + f[k]);
        EXPECT_EQ(sum, f[23]);
        EXPECT_EQ(row.items.size(), f[22]);
        EXPECT_EQ(row.items, std::vector<uint8_t>(f + 24, f + 24 + row.items.size()));
        EXPECT_EQ(0, std::memcmp(f + 24 + row.items.size(), picture, 5));
        EXPECT_EQ(0, std::memcmp(f + length - 8, "zrav", 4));
        EXPECT_EQ(length, LE32(f + length - 4));
        if (row.kind == ZRS_KIND_PICTURE) {
            // The time fills 32 bits: 6 for the year counted from 2000, 4 for the month, 5 for the
            // day, 5 for the hour, 6 for the minute and 6 for the second.
            EXPECT_EQ((24u << 26) | (5u << 22) | (17u << 17) | (13u << 12) | (45u << 6) | 30u, LE32(f + 16));
        }
    }
    EXPECT_EQ(0, ZRS_Release(h));
}

TEST(ZrStream, RefusesWhatItCannotPack)
{
    ZRS_HANDLE h = nullptr;
    EXPECT_EQ(-1, ZRS_Create(0, 8, nullptr));
    ASSERT_EQ(0, ZRS_Create(0, 8, &h));
    const uint8_t byte = 1;
    ZRS_PACK_REQUEST ok;
    std::memset(&ok, 0, sizeof ok);
    ok.nKind = ZRS_KIND_PICTURE;
    ok.pIn = &byte;
    ok.nInLength = 1;
    struct Row {
        const char* what;
        ZRS_PACK_REQUEST r;
    } rows[] = {{"no input", ok}, {"empty input", ok}, {"unknown kind", ok}, {"a rate without a code", ok}};
    // Each row spoils a copy of a request that is itself accepted further down, so a refusal can
    // only come from what is changed here.
    rows[0].r.pIn = nullptr;
    rows[1].r.nInLength = 0;
    rows[2].r.nKind = 3;
    rows[3].r.nKind = ZRS_KIND_AUDIO;
    rows[3].r.nSampleRate = 12345;
    for (Row& row : rows)
        EXPECT_EQ(-1, ZRS_Pack(h, &row.r)) << row.what;
    EXPECT_EQ(-1, ZRS_Pack(h, nullptr));
    EXPECT_EQ(-1, ZRS_Pack(nullptr, &ok));
    // The unspoilt request still packs, which also shows that the refusals left the handle usable.
    EXPECT_EQ(0, ZRS_Pack(h, &ok));
    EXPECT_EQ(0, ZRS_Release(h));
    EXPECT_EQ(-1, ZRS_Release(h));
    EXPECT_EQ(-1, ZRS_Pack(h, &ok)) << "a released packer is unknown";
}

}  // namespace
