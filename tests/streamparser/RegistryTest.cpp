/*
 * Checks which parser the signature registry picks for given opening bytes, and which it makes
 * when asked by key. Detection runs on a buffer filled in one go, so each case shows exactly how
 * many bytes a signature needs. Parsers are told apart by their stream type, and whoever receives
 * one has to delete it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "streamparser/CLogicData.h"
#include "streamparser/CSignatureRegistry.h"
#include "streamparser/IFileAnalzyer.h"
#include "streamparser/ISPInterfaces.h"

namespace {

// The stream type of the parser chosen for `bytes`: -1 not recognised, 0 recognised without a parser.
int DetectStreamType(const std::vector<uint8_t>& bytes)
{
    CLogicData data;
    data.Init();
    data.Append(bytes.data(), static_cast<int>(bytes.size()));
    CSignatureRegistry detector(SP_DETECT_STREAM, 1048576);
    IStreamAnalzyer* parser = nullptr;
    if (!detector.DetectStream(&data, &parser)) {
        return -1;
    }
    // Takes ownership, so the parser is freed on return. Detection can succeed and still leave the
    // pointer null, as for MP4 and ASF, which gives 0 rather than -1.
    std::unique_ptr<IStreamAnalzyer> owned(parser);
    return owned ? owned->GetStreamType() : 0;
}

std::vector<uint8_t> Bytes(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

}  // namespace

TEST(SPRegistryTest, StreamSignatures)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int type;
    } cases[] = {
        {"ZRAV at 0", Bytes("ZRAV...."), 8},
        {"ZRII", Bytes("xxZRII"), 8},
        {"tail", Bytes("zrav"), 8},
        {"nothing", Bytes("nothing here at all"), -1},
        {"one VOP", {0, 0, 1, 0xB6, 1, 2, 3, 4}, -1},
        {"two VOPs", {0, 0, 1, 0xB6, 1, 2, 0, 0, 1, 0xB6}, 11},
        {"FLV v1", Bytes("FLV\x01\x05"), 18},
        {"FLV any version", Bytes("FLV\x7f"), 18},
        {"MP4 has no stream parser", {0, 0, 0, 0x20, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm'}, 0},
        {"ASF has no stream parser", {0xA1, 0xDC, 0xAB, 0x8C}, 0},
        {"program stream", {0, 0, 1, 0xBA, 0x44}, 7},
        {"HB", {0, 0, 1, 0xF2, 0}, 5},
        {"RIFF WAVE", {'R', 'I', 'F', 'F', 0x10, 0, 0, 0, 'W', 'A', 'V', 'E'}, 17},
        {"RIFF AVI", {'R', 'I', 'F', 'F', 0x10, 0, 0, 0, 'A', 'V', 'I', ' '}, 14},
        {"empty", {}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectStreamType(c.bytes), c.type) << c.name;
    }
}

TEST(SPRegistryTest, UnknownKeysMakeNothing)
{
    CSignatureRegistry detector(SP_DETECT_STREAM, 1048576);
    // Starts as null so that the check after the failed call proves that an unknown key leaves the
    // pointer alone. The later key gives stream type 8, the same as the ZRAV texts above.
    IStreamAnalzyer* parser = nullptr;
    EXPECT_FALSE(detector.CreateByKey(258, &parser, nullptr));
    EXPECT_EQ(parser, nullptr);
    EXPECT_TRUE(detector.CreateByKey(0x5A524156, &parser, nullptr));
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->GetStreamType(), 8);
    delete parser;
}

TEST(SPRegistryTest, TransportStreamNeedsThreeMoreSyncBytes)
{
    // Sync bytes stand at 0, 188, 376 and 564 in a buffer of 756 bytes. Clearing the one at 564
    // leaves three, which is not enough. A cut to 565 bytes keeps all four, but the fourth is then
    // the final byte and detection fails too.
    std::vector<uint8_t> ts(188 * 4 + 4, 0);
    for (int k = 0; k < 4; ++k) {
        ts[188 * k] = 0x47;
    }
    EXPECT_EQ(DetectStreamType(ts), 12);
    auto three = ts;
    three[564] = 0;
    EXPECT_EQ(DetectStreamType(three), -1);
    // The last one at the final byte of the buffer does not count.
    std::vector<uint8_t> edge(ts.begin(), ts.begin() + 565);
    EXPECT_EQ(DetectStreamType(edge), -1);
}

TEST(SPRegistryTest, KeyOfRawMpeg4)
{
    CSignatureRegistry detector(SP_DETECT_STREAM, 1048576);
    IStreamAnalzyer* parser = nullptr;
    // Key 257 gives the same stream type, 11, that two picture start codes give in detection.
    EXPECT_TRUE(detector.CreateByKey(257, &parser, nullptr));
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->GetStreamType(), 11);
    delete parser;
}
