#include <gtest/gtest.h>

#include <string>

#include "cfl/CFLBase64.h"
#include "cfl/CFLJsonBody.h"
#include "net/HTTPCommon.h"

namespace {

TEST(CFLBase64, Vectors)
{
    unsigned char fc = 0xFC;
    EXPECT_EQ(CFLBase64Encode(&fc, 1), "-A==");
    EXPECT_EQ(CFLBase64EncodeString("abc"), "YWJj");
    EXPECT_EQ(CFLBase64EncodeString("ab"), "YWI=");
    EXPECT_EQ(CFLBase64EncodeString(""), "");
    unsigned char out[16] = {};
    EXPECT_EQ(CFLBase64Decode(std::string("YWJj"), out), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 3), "abc");
    EXPECT_EQ(CFLBase64Decode(std::string("YQ=="), out), 1);
    EXPECT_EQ(out[0], 'a');
    EXPECT_EQ(CFLBase64Decode(std::string("-A=="), out), 1);
    EXPECT_EQ(out[0], 0xFC);
    // Not a multiple of 4: nothing written.
    out[0] = 0x55;
    EXPECT_EQ(CFLBase64Decode(std::string("YWJ"), out), 0);
    EXPECT_EQ(out[0], 0x55);
    EXPECT_EQ(CFLBase64Decode(std::string(""), out), 0);
    // A bounded decode never writes past its capacity.
    EXPECT_EQ(CFLBase64Decode("YWJjYWJj", 8, out, 5), -1);
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(CFLBase64DecodeString(CFLBase64EncodeString(all)), all);
}

std::string LongJson(size_t length)
{
    std::string text = "{\"a\":\"";
    while (text.size() < length - 2)
        text += static_cast<char>('a' + text.size() % 26);
    text += "\"}";
    return text;
}

TEST(CFLJsonBody, PacksOnlyAboveThreshold)
{
    std::string exact = LongJson(0x8000);
    ASSERT_EQ(exact.size(), 0x8000u);
    int32_t type = 0, before = 0, before64 = 0;
    std::string copy = exact;
    EXPECT_EQ(CFLCompressJsonBody(copy, type, before, before64), 0);
    EXPECT_EQ(copy, exact);
    EXPECT_EQ(type, 0);

    std::string longer = LongJson(0x8001);
    std::string packed = longer;
    EXPECT_EQ(CFLCompressJsonBody(packed, type, before, before64), 0);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(before, 0x8001);
    EXPECT_EQ(static_cast<size_t>(before64), CFLBase64DecodeString(packed).size());
    wbl::Json::Value value;
    EXPECT_EQ(CFLDecodeJsonBody(value, packed, type, before, before64), 0);
    EXPECT_EQ(value["a"].asString(), longer.substr(6, longer.size() - 8));
}

TEST(CFLJsonBody, DecodeErrors)
{
    wbl::Json::Value value;
    EXPECT_EQ(CFLDecodeJsonBody(value, std::string("{\"a\":1 /* note */}"), 0, 0, 0), 0);
    EXPECT_EQ(value["a"].asInt(), 1);
    EXPECT_EQ(CFLDecodeJsonBody(value, std::string("{\"a\":"), 0, 0, 0), -1);
    EXPECT_EQ(CFLDecodeJsonBody(value, std::string("whatever"), 2, 0, 0), 0);  // other types: not read

    std::string json = LongJson(0x9000);
    std::string packed = json;
    int32_t type = 0, before = 0, before64 = 0;
    ASSERT_EQ(CFLCompressJsonBody(packed, type, before, before64), 0);
    EXPECT_EQ(CFLDecodeJsonBody(value, packed, 1, before - 2, before64), -4);  // inflates to more
    EXPECT_EQ(CFLDecodeJsonBody(value, std::string("QUJDREVGR0g="), 1, 100, 8), -5);
    // Announced sizes above the cap are refused before anything is allocated.
    EXPECT_EQ(CFLDecodeJsonBody(value, packed, 1, HTTPCommon::MaxContentLength() + 1, before64), -3);
    EXPECT_EQ(CFLDecodeJsonBody(value, packed, 1, -1, before64), -3);
    // A before-Base64 figure larger than the decoded text cannot overrun anything.
    EXPECT_EQ(CFLDecodeJsonBody(value, packed, 1, before, 0x7FFFFFFF), 0);
    // A smaller one only shortens the input, which then ends too early.
    EXPECT_EQ(CFLDecodeJsonBody(value, packed, 1, before, before64 / 2), -5);
}

}  // namespace
