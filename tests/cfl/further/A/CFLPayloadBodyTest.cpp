#include <gtest/gtest.h>

#include <string>

#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUGetTVWallConfig.h"
#include "cfl/further/CFLCUGetTVWallTaskInfo.h"
#include "cfl/further/CFLFunGetTVWallTaskInfo.h"

namespace {

std::string BodyText(const CFLPayloadBody& body)
{
    return body.GetBody() ? std::string(body.GetBody(), body.GetBodyLen()) : std::string();
}

TEST(CFLPayloadBody, Building)
{
    CFLCUBatchGetStatusRequest packet;
    packet.SetData(5, "abcde");
    ASSERT_EQ(packet.BuildBody(), 0);
    EXPECT_EQ(BodyText(packet), "count=5&data=abcde");
    EXPECT_EQ(packet.GetBodyLen(), 18);
    ASSERT_EQ(packet.BuildBody(), 0);  // rebuilt, not appended
    EXPECT_EQ(BodyText(packet), "count=5&data=abcde");

    // A text stated with its zero byte goes out as the text.
    packet.SetData(4, "xyz");
    ASSERT_EQ(packet.BuildBody(), 0);
    EXPECT_EQ(BodyText(packet), "count=4&data=xyz");

    CFLCUBatchGetStatusRequest none;
    none.SetData(0, "abc");
    EXPECT_EQ(none.GetData(), nullptr);
    ASSERT_EQ(none.BuildBody(), 0);
    EXPECT_EQ(BodyText(none), "count=0&data=");
    none.SetData(3, nullptr);
    ASSERT_EQ(none.BuildBody(), 0);
    EXPECT_EQ(BodyText(none), "count=0&data=");
}

TEST(CFLPayloadBody, TwoPairAndAllPairsReading)
{
    struct Case {
        const char* body;
        uint32_t twoCount;
        const char* twoData;
        uint32_t allCount;
        const char* allData;
    } cases[] = {
        {"count=3&data=a&b", 3, "a&b", 1, "a"},     {"count=5", 0, "", 0, ""},
        {" count =2&data= x", 2, " x", 2, " x"},  // keys trimmed, values not
        {"&count=3&data=abc", 0, "", 0, ""},      // one pair whose key matches nothing
        {"count=100&data=abc", 3, "abc", 3, "abc"}, {"count=2&data=abcd", 2, "ab", 4, "abcd"},
    };
    for (const Case& c : cases) {
        CFLCUGetTVWallTaskInfoResponse two;
        ASSERT_EQ(two.ParseBody(static_cast<int32_t>(strlen(c.body)), c.body), 0);
        EXPECT_EQ(two.GetCount(), c.twoCount) << c.body;
        EXPECT_STREQ(two.GetData(), c.twoData) << c.body;
        CFLFunGetTVWallTaskInfoResponse all;
        ASSERT_EQ(all.ParseBody(c.body, static_cast<int32_t>(strlen(c.body))), 0);
        EXPECT_EQ(all.GetCount(), c.allCount) << c.body;
        EXPECT_STREQ(all.GetData(), c.allData) << c.body;
    }
    CFLCUGetTVWallTaskInfoResponse two;
    EXPECT_EQ(two.ParseBody(3, nullptr), -1);
    CFLFunGetTVWallTaskInfoResponse all;
    EXPECT_EQ(all.ParseBody(nullptr, 3), -1);
    // The stated figure stays available beside the bytes held.
    const char* body = "count=100&data=abc";
    two.ParseBody(static_cast<int32_t>(strlen(body)), body);
    EXPECT_EQ(two.GetStatedCount(), 100u);
}

TEST(CFLPayloadBody, FourPairReading)
{
    CFLCUGetTVWallConfigRequest sent;
    sent.m_nParm1 = 7;
    strcpy(sent.m_szStrMsg1, "12,");
    sent.SetData(3, "a=b");
    ASSERT_EQ(sent.BuildBody(), 0);
    EXPECT_EQ(BodyText(sent), "parm1=7&strmsg1=12,&count=3&data=a=b");

    CFLCUGetTVWallConfigRequest got;
    ASSERT_EQ(got.ParseBody(sent.GetBodyLen(), sent.GetBody()), 0);
    EXPECT_EQ(got.m_nParm1, 7u);
    EXPECT_STREQ(got.m_szStrMsg1, "12,");
    EXPECT_EQ(got.GetCount(), 3u);
    EXPECT_STREQ(got.GetData(), "a=b");

    // A message that fits the pair's scratch buffer is written whole; a
    // longer one is refused, never sent cut into the next pair. Received
    // ones are read back to their field's width.
    CFLCUGetTVWallConfigRequest big;
    std::string text(1014, 'm');
    strcpy(big.m_szStrMsg1, text.c_str());
    ASSERT_EQ(big.BuildBody(), 0);
    EXPECT_NE(BodyText(big).find("&strmsg1=" + text + "&count=0&data="), std::string::npos);
    CFLCUGetTVWallConfigRequest tooBig;
    strcpy(tooBig.m_szStrMsg1, std::string(1015, 'm').c_str());
    EXPECT_EQ(tooBig.BuildBody(), -1);
    strcpy(tooBig.m_szStrMsg1, std::string(1020, 'm').c_str());
    EXPECT_EQ(tooBig.BuildBody(), -1);
    std::string huge = "strmsg1=" + std::string(4000, 'h') + "&count=1&data=z";
    CFLCUGetTVWallConfigRequest cut;
    ASSERT_EQ(cut.ParseBody(static_cast<int32_t>(huge.size()), huge.c_str()), 0);
    EXPECT_EQ(strlen(cut.m_szStrMsg1), 3071u);
    EXPECT_STREQ(cut.GetData(), "z");

    // A message holding "&" would be read as further pairs: refused.
    CFLCUGetTVWallConfigRequest unsafe;
    strcpy(unsafe.m_szStrMsg1, "a&count=9");
    EXPECT_EQ(unsafe.BuildBody(), -1);
}

}  // namespace
