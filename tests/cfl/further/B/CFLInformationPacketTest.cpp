// Information query and notification, and log points.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUNotifyInformation.h"
#include "cfl/further/CFLCUQueryInformation.h"
#include "cfl/further/CFLCuQueryLotPoints.h"

namespace {

using namespace furthertest;

TEST(CFLInformationPacketTest, QueryAndRecords)
{
    const RequestCase cases[] = {
        {"information",
         [] {
             auto* p = new CFLCUQueryInformationRequest();
             p->m_nId = 7;
             p->m_nType = 5;
             Copy(p->m_szOrgCode, sizeof(p->m_szOrgCode), std::string(255, 'o').c_str());
             return p;
         },
         "KVATCUQueryInformation", "id=7&type=5&subType=0&orgCode=" + std::string(247, 'o')},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    struct Records {
        uint32_t type;
        uint32_t length;
        uint32_t count;
    } rows[] = {{5, 2700, 2}, {0, 1880, 1}, {4, 1879, 0}, {7, 512, 2}, {6, 5000, 0}};
    for (const Records& r : rows)
        EXPECT_EQ(CFLInformationRecordCount(r.type, r.length), r.count) << r.type;

    CFLCUQueryInformationResponse answer;
    std::string body = "count=2&length=3&data=a&b=c";
    ASSERT_EQ(answer.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(answer.m_nCount, 2u);
    EXPECT_EQ(answer.GetDataLen(), 3u);
    EXPECT_STREQ(answer.GetData(), "a&b=c");
}

TEST(CFLInformationPacketTest, NotificationBodies)
{
    CFLCUNotifyInformationRequest notice;
    notice.m_nType = -1;
    notice.m_nCount = 1;
    const unsigned char record[] = {1, 2, 3, 4, 5};
    notice.SetData(sizeof(record), record);
    EXPECT_EQ(notice.GetDataLength(), 8u);
    ASSERT_EQ(notice.BuildBody(), 0);
    std::string body(notice.GetBody(), static_cast<size_t>(notice.GetBodyLength()));
    EXPECT_EQ(body, "type=4294967295&count=1&length=8&data=AQIDBAU=");

    CFLCUNotifyInformationRequest back;
    ASSERT_EQ(back.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(back.m_nType, -1);
    ASSERT_EQ(back.GetDataLength(), 5u);
    EXPECT_EQ(std::string(back.GetData(), 5), std::string(reinterpret_cast<const char*>(record), 5));

    struct Case {
        const char* what;
        std::string body;
        uint32_t length;
    } cases[] = {
        {"length 0 leaves the data undecoded", "type=156&count=1&length=0&data=AQIDBAU=", 0},
        {"text not a multiple of four", "type=156&count=1&length=7&data=AQIDBAU", 0},
        {"blanks around a value stay", "type=156&count=1&length=8& data =AQIDBAU=", 5},
    };
    for (const Case& c : cases) {
        CFLCUNotifyInformationRequest parsed;
        ASSERT_EQ(parsed.ParseBody(c.body.data(), static_cast<int32_t>(c.body.size())), 0) << c.what;
        EXPECT_EQ(parsed.GetDataLength(), c.length) << c.what;
    }
    EXPECT_EQ(back.ParseBody(nullptr, 1), -1);

    Address(notice);
    notice.Http().SetBody(body.data(), static_cast<int32_t>(body.size()));
    Encoded encoded = Encode(notice);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("CUNotifyInformation", body));
}

TEST(CFLInformationPacketTest, LogPointsGoWithoutUrl)
{
    CFLCuQueryLotPointsRequest small;
    small.m_nSequence = kSequence;
    small.Http().SetBody("query text", 10);
    small.Http().m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    Encoded encoded = Encode(small);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, BareRequestWire("cuQueryLogPoints", "query text", "application/octet-stream"));

    CFLCuQueryLotPointsRequest large;
    large.m_nSequence = kSequence;
    std::string text(9000, 'q');
    large.Http().m_nContentLength = 9000;
    large.Http().m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    ASSERT_EQ(large.Encode(), 0);
    EXPECT_EQ(detail::OutputOf(large.Http()) + text,
              BareRequestWire("cuQueryLogPoints", text, "application/octet-stream"));
    int32_t consumed = 0;
    PacketPtr packet = Receive(detail::OutputOf(large.Http()) + text.substr(0, 100), &consumed);
    EXPECT_NE(As<CFLCuQueryLotPointsRequest>(packet), nullptr);
}

}  // namespace
