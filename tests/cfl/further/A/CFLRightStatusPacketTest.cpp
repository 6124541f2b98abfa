#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUGetEmapInfo.h"
#include "cfl/further/CFLCUQueryRecordByAlarmInfo.h"
#include "cfl/further/CFLGetChnRight.h"

namespace {

using namespace clienttest;

const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

TEST(CFLRightStatusPacket, RequestGoldenBytes)
{
    const RequestCase cases[] = {
        {"channel right",
         [] {
             auto* p = new CFLGetChnRightRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "C1");
             p->m_nType = 1;
             p->m_nUnitId = 2;
             p->m_nChannelNo = 3;
             p->m_nUserId = 4;
             return p;
         },
         "getChnRight", "type=1&unitId=2&channelno=3&id=C1&userId=4"},
        {"e-map address", [] { return new CFLCUGetEmapInfoRequest(); }, "getEmapInfo", ""},
        {"records of an alarm",
         [] {
             auto* p = new CFLCUQueryRecordByAlarmInfoRequest();
             Copy(p->m_szAlarmId, sizeof(p->m_szAlarmId), "A77");
             return p;
         },
         "queryRecordByAlarmInfo", "AlarmID=A77&DeviceID="},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLRightStatusPacket, ChannelRightAnswer)
{
    CFLGetChnRightResponse answer;
    Address(answer);
    answer.m_nStatusRight = 18446744073709551615ull;
    answer.m_nTime = 5;
    answer.m_nLevel = 6;
    Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(
        encoded.bytes,
        ResponseWire("getChnRight", std::string(kDecl) + "<body>\n  <time>5</time>\n  <level>6</level>\n"
                                                         "  <statusRight>18446744073709551615</statusRight>\n"
                                                         "  <useless></useless>\n</body>\n"));
    int32_t result = 0;
    PacketPtr packet = Receive(encoded.bytes, &result);
    auto* got = As<CFLGetChnRightResponse>(packet);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->m_nStatusRight, 18446744073709551615ull);
    EXPECT_EQ(got->m_nLevel, 6u);

    auto only = DecodeInto<CFLGetChnRightResponse>(
        ResponseWire("getChnRight", "<body><statusRight>9</statusRight></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(only->m_nStatusRight, 9u);
    auto missing = DecodeInto<CFLGetChnRightResponse>(
        ResponseWire("getChnRight", "<body><time>1</time><level>2</level></body>"), &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(missing->m_nTime, 0u);  // nothing else is read
}

TEST(CFLRightStatusPacket, EmapAnswer)
{
    CFLCUGetEmapInfoResponse answer;
    Address(answer);
    strcpy(answer.m_szIp, "10.0.0.1");
    answer.m_nPort = 8080;
    answer.m_strAddr = "10.0.0.1:80|10.0.0.2:81";
    Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(BodyOf(encoded.bytes),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<ip>10.0.0.1</ip>\n\t<port>8080</port>\n"
              "\t<addr>10.0.0.1:80|10.0.0.2:81</addr>\n</body>\n");
    int32_t result = 0;
    PacketPtr packet = Receive(encoded.bytes, &result);
    auto* got = As<CFLCUGetEmapInfoResponse>(packet);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->m_strAddr, "10.0.0.1:80|10.0.0.2:81");
    EXPECT_EQ(got->m_nPort, 8080);

    auto junk = DecodeInto<CFLCUGetEmapInfoResponse>(ResponseWire("getEmapInfo", "not xml"), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(junk->m_szIp, "");
    EXPECT_EQ(junk->m_nPort, 0);
    EXPECT_EQ(junk->m_strAddr, "");
}

TEST(CFLRightStatusPacket, BatchStatusAndRecords)
{
    std::string doc =
        "<?xml Version=\"1.0\" Encoding=\"UTF-8\"?>\n<DevStatus>\n\t<DevStatus devId=\"D1\" status=\"2\" "
        "/>\n</DevStatus>\n";
    CFLCUBatchGetStatusRequest request;
    Address(request);
    request.SetData(static_cast<uint32_t>(doc.size() + 1), doc.c_str());
    ASSERT_EQ(request.BuildBody(), 0);
    std::string body(request.GetBody(), request.GetBodyLen());
    EXPECT_EQ(body, "count=" + std::to_string(doc.size() + 1) + "&data=" + doc);
    memcpy(request.m_body, body.c_str(), body.size() + 1);
    request.m_nBodyLength = request.m_nContentLength = static_cast<int32_t>(body.size());
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("batchGetStatus", body));

    int32_t result = 0;
    PacketPtr packet = Receive(ResponseWire("batchGetStatus", body, nullptr), &result);
    auto* answer = As<CFLCUBatchGetStatusResponse>(packet);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->ParseBody(answer->m_nContentLength, answer->m_body), 0);
    EXPECT_STREQ(answer->GetData(), doc.c_str());

    EXPECT_EQ(CFLCUQueryRecordByAlarmInfoResponse::RecordCount(500), 2);
    EXPECT_EQ(CFLCUQueryRecordByAlarmInfoResponse::RecordCount(-1), 0);
    std::string records = ResponseWire("queryRecordByAlarmInfo", std::string(100, '\x01'), nullptr);
    records.resize(records.size() - 10);
    EXPECT_FALSE(Receive(records, &result));
    EXPECT_EQ(result, -2);
}

}  // namespace
