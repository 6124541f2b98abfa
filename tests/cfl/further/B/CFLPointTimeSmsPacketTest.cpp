// User notification, point time and SMS packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUNotifyMessage.h"
#include "cfl/further/CFLCUQueryPointTime.h"
#include "cfl/further/CFLCUSaveSMS.h"

namespace {

using namespace furthertest;

TEST(CFLPointTimeSmsPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"point time",
         [] {
             auto* p = new CFLCUQueryPointTimeRequest();
             p->m_nChannelNo = 3;
             Copy(p->m_szDevId, sizeof(p->m_szDevId), "D1");
             return p;
         },
         "queryPointTime", "clientid=0&channelno=3&cameraid=&devid=D1"},
        {"save SMS",
         [] {
             auto* p = new CFLCUSaveSMSRequest();
             p->m_nUserId = 7;
             p->m_nMsgType = 2;
             p->m_strContent = "alarm at gate";
             p->m_strPhone = "138";
             p->m_nTime = (1LL << 32) + 9;
             return p;
         },
         "CU_SaveSMS",
         "id=0&userId=7&msgtype=2&content=alarm at gate&deviceCode=&devName=&phone=138&time=9&IsSucceed=0&"
         "IsDelivery=0"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    // A content too long for its pair would lose its "&": refused, never cut.
    CFLCUSaveSMSRequest longContent;
    longContent.m_strContent = std::string(2000, 'c');
    EXPECT_EQ(longContent.Encode(), -1);
}

TEST(CFLPointTimeSmsPacketTest, PointRecords)
{
    struct Case {
        size_t bytes;
        uint8_t count;
    } cases[] = {{250, 2}, {0, 0}, {8100, 81}};
    for (const Case& c : cases) {
        std::string body(c.bytes, 'p');
        PacketPtr packet = Receive(ResponseWire("queryPointTime", body, "application/octet-stream"));
        auto* answer = As<CFLCUQueryPointTimeResponse>(packet);
        ASSERT_NE(answer, nullptr) << c.bytes;
        EXPECT_EQ(answer->m_nCount, c.count) << c.bytes;
    }
    // A large answer read from beside the packet counts no more than the area holds.
    CFLCUQueryPointTimeResponse large;
    std::string many(200 * 100, 'r');
    large.ReadRecords(many.data(), many.size());
    EXPECT_EQ(large.m_nCount, 128);

    CFLCUQueryPointTimeResponse sent;
    sent.m_nCount = 2;
    memset(sent.m_records, 'a', 100);
    memset(sent.m_records + 100, 'b', 100);
    sent.m_nSequence = kSequence;
    Encoded encoded = Encode(sent);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("queryPointTime", std::string(100, 'a') + std::string(100, 'b'),
                                          "application/octet-stream"));
    sent.m_nCount = 82;
    EXPECT_EQ(sent.Encode(), -1);
}

TEST(CFLPointTimeSmsPacketTest, NotifyMessage)
{
    CFLCUNotifyMessageRequest notice;
    notice.SetData(5, "<a/>&");
    ASSERT_EQ(notice.BuildBody(), 0);
    EXPECT_EQ(std::string(notice.GetBody(), static_cast<size_t>(notice.GetBodyLength())),
              "type=4294967295&size=5&xml=<a/>&");
    notice.m_nSequence = kSequence;
    Encoded encoded = Encode(notice);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, BareRequestWire("UserNotifyMsg", "", nullptr));
}

}  // namespace
