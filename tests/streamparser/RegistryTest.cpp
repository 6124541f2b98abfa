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
        {"empty", {}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectStreamType(c.bytes), c.type) << c.name;
    }
}

TEST(SPRegistryTest, UnknownKeysMakeNothing)
{
    CSignatureRegistry detector(SP_DETECT_STREAM, 1048576);
    IStreamAnalzyer* parser = nullptr;
    EXPECT_FALSE(detector.CreateByKey(258, &parser, nullptr));
    EXPECT_EQ(parser, nullptr);
    EXPECT_TRUE(detector.CreateByKey(0x5A524156, &parser, nullptr));
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->GetStreamType(), 8);
    delete parser;
}
