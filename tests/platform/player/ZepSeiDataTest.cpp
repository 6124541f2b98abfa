// The intelligent-video data a device's H.264 pictures carry in SEI messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/ZepSeiData.h"

namespace {

// The length is given because the UUID is raw bytes, where a zero must not end the string.
std::string Uuid()
{
    return std::string(reinterpret_cast<const char*>(zep::kIvsSeiUuid), 16);
}

// An SEI NAL unit (with its start code) of one unregistered-user-data message,
// emulation prevention put in as an encoder does.
std::string SeiNal(const std::string& payload, int type = 5, bool hevc = false)
{
    // Laid out as payload type, size, payload and the closing 0x80 of the trailing bits. Escaping
    // comes after that, since it covers the size bytes as well as the payload.
    std::string message(1, char(type));
    // The size is written as one 0xFF for each full 255 and a last byte below 255. A payload of
    // 323 bytes gives FF 44, and one of exactly 255 gives FF 00.
    for (size_t n = payload.size();; n -= 255) {
        if (n < 255) {
            message += char(n);
            break;
        }
        message += char(0xFF);
    }
    message += payload;
    message += char(0x80);
    std::string escaped;
    int zeros = 0;
    for (char c : message) {
        const auto b = static_cast<unsigned char>(c);
        // Two zeros followed by a byte of 0 to 3 could be taken for a start code, so a 3 goes
        // between: 00 00 01 becomes 00 00 03 01. The count starts again after the 3, so 00 00 00
        // 02 becomes 00 00 03 00 02.
        if (zeros >= 2 && b <= 3) {
            escaped += char(3);
            zeros = 0;
        }
        escaped += c;
        zeros = b == 0 ? zeros + 1 : 0;
    }
    // The start code and the NAL header are added unescaped. 06 is the one-byte H.264 header of an
    // SEI; 4E 01 is the two-byte H.265 header of type 39, a prefix SEI.
    return (hevc ? std::string("\x00\x00\x00\x01\x4E\x01", 6) : std::string("\x00\x00\x00\x01\x06", 5)) +
           escaped;
}

const std::string kSlice("\x00\x00\x01\x65\x88\x84\x00\x00\x00\x10", 10);

}  // namespace

TEST(ZepSeiData, MessagesOfTheUuidBesideThePicture)
{
    // Zeros in the data are escaped on the way and come back as they were; a
    // long message takes a size of several bytes.
    const std::string data = Uuid() + std::string("\x00\x00\x01\x00\x00\x00\x02", 7) + std::string(300, 'x');
    // Has the same payload type as the wanted messages and differs only in its UUID, so the type
    // alone must not select it.
    const std::string other = std::string(16, 'o') + "x264 options";
    // The last SEI stands behind the slice, so the search has to go on past picture data.
    const std::string au = SeiNal(other) + SeiNal(data) + kSlice + SeiNal(Uuid() + "2");
    const std::vector<std::string> found =
        zep::IvsSeiData(reinterpret_cast<const uint8_t*>(au.data()), au.size());
    ASSERT_EQ(2u, found.size());
    // What comes back still begins with the UUID, and the messages keep their order in the stream.
    EXPECT_EQ(data, found[0]);
    EXPECT_EQ(Uuid() + "2", found[1]);
}

TEST(ZepSeiData, H265PrefixSeiUnits)
{
    const std::string data = Uuid() + "h265";
    const std::string au = SeiNal(data, 5, true) + std::string("\x00\x00\x01\x26\x01\xAF", 6);
    const auto* bytes = reinterpret_cast<const uint8_t*>(au.data());
    const std::vector<std::string> found = zep::IvsSeiData(bytes, au.size(), true);
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(data, found[0]);
    // The same header byte reads differently in each codec: 4E is type 14 in H.264, and 06 is type
    // 3 in H.265.
    EXPECT_TRUE(zep::IvsSeiData(bytes, au.size(), false).empty()) << "read as H.264 it is no SEI";
    const std::string h264 = SeiNal(data);
    EXPECT_TRUE(zep::IvsSeiData(reinterpret_cast<const uint8_t*>(h264.data()), h264.size(), true).empty())
        << "an H.264 SEI is no H.265 one";
}

TEST(ZepSeiData, WhatIsNotOneIsPassedOver)
{
    // The size byte still promises 56 bytes, but the cut takes the trailing byte and nine of the
    // payload, leaving 47. Reading on by the stated size would run past the end.
    std::string cut = SeiNal(Uuid() + std::string(40, 'y'));
    cut.resize(cut.size() - 10);
    const struct {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"another payload type", SeiNal(Uuid() + "a", 4)},
        {"shorter than the UUID", SeiNal(Uuid().substr(0, 10))},
        {"a message cut short", cut},
        {"a slice only", kSlice},
        {"no start code", Uuid() + "abc"},
        {"a start code at the very end", std::string("\x00\x00\x01", 3)},
        {"an SEI header and nothing else", std::string("\x00\x00\x01\x06", 4)},
        {"sizes of 255 without end", std::string("\x00\x00\x01\x06\x05\xFF\xFF\xFF", 8)},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(
            zep::IvsSeiData(reinterpret_cast<const uint8_t*>(row.bytes.data()), row.bytes.size()).empty())
            << row.what;
    EXPECT_TRUE(zep::IvsSeiData(nullptr, 10).empty());
}
