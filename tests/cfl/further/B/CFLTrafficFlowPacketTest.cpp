// Traffic flow and traffic violation packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLDevTrafficFlow.h"
#include "cfl/further/CFLQueryTrafficViolation.h"
#include "cfl/further/CFLSubscribeTrafficFlow.h"
#include "cfl/further/CFLTrafficFlow.h"
#include "cfl/further/CFLWriteTrafficViolation.h"

namespace {

using namespace furthertest;

TEST(CFLTrafficFlowPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"subscription",
         [] {
             auto* p = new CFLSubscribeTrafficFlowRequest();
             p->m_nFlag1 = 5;
             return p;
         },
         "KVATSubscribeTrafficFlow", "flag1=5&type=0"},
        {"channel flow",
         [] {
             auto* p = new CFLTrafficFlowRequest();
             Copy(p->m_szChannelId, sizeof(p->m_szChannelId), "C1");
             Copy(p->m_szDirect, sizeof(p->m_szDirect), "N");
             p->m_nInterval = 60;
             p->m_nTime = -5;
             p->m_nType = 2;
             return p;
         },
         "KVATTrafficFlow", "channelid=C1&direct=N&interval=60&time=-5&type=2"},
        {"query violation",
         [] {
             auto* p = new CFLQueryTrafficViolationRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "V9");
             return p;
         },
         "KVATQueryTrafficViolation", "id=V9&"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    CFLWriteTrafficViolationRequest write;
    Copy(write.m_szId, sizeof(write.m_szId), "V1");
    Copy(write.m_szCarNum, sizeof(write.m_szCarNum), "A123");
    write.m_nDataType = 4;
    Address(write);
    Encoded encoded = Encode(write);
    ASSERT_EQ(encoded.result, 0);
    std::string body = BodyOf(encoded.bytes);
    EXPECT_EQ(body.substr(0, 70), "id=V1&channelid=&devName=&chnlname=&carNum=A123&captureDate=&optNote=&");
    EXPECT_NE(body.find("&picName6=&channelno=0&type=0&"), std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 11), "&dataType=4");

    PacketPtr packet = Receive(RequestWire("KVATTrafficFlow", "interval=65537&type=70000&time=-9000000000"));
    auto* flow = As<CFLTrafficFlowRequest>(packet);
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->m_nInterval, 1);
    EXPECT_EQ(flow->m_nType, 70000 - 65536);
    EXPECT_EQ(flow->m_nTime, -9000000000LL);
}

TEST(CFLTrafficFlowPacketTest, LaneDocument)
{
    CFLDevTrafficFlowRequest report;
    Copy(report.m_szChannelId, sizeof(report.m_szChannelId), "C1");
    Copy(report.m_szDirect, sizeof(report.m_szDirect), "E");
    report.m_nTrafficLaneNum = 12;
    for (int i = 0; i < 8; ++i) {
        report.m_lanes[i].nDateTime = 5000000000LL + i;
        report.m_lanes[i].fAverageSpeed = 40.5f;
        report.m_lanes[i].nVolume = i;
    }
    Address(report);
    Encoded encoded = Encode(report);
    ASSERT_EQ(encoded.result, 0);
    std::string body = BodyOf(encoded.bytes);
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DevTrafficFlow>\n\t<channelId>C1</channelId>\n"
        "\t<direct>E</direct>\n\t<trafficLaneNum>12</trafficLaneNum>\n";
    EXPECT_EQ(body.substr(0, head.size()), head);
    EXPECT_NE(body.find("<flowState DateTime=\"5000000000\" DetectorID=\"0\" Volume=\"0\" FlowRate=\"0\" "
                        "AverageSpeed=\"40.5\""),
              std::string::npos);
    size_t lanes = 0;
    for (size_t at = body.find("<flowState"); at != std::string::npos; at = body.find("<flowState", at + 1))
        ++lanes;
    EXPECT_EQ(lanes, 8u);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(body), "");
    }
    EXPECT_EQ(encoded.bytes, RequestWire("devTrafficFlow", body, "text/xml"));

    PacketPtr packet = Receive(encoded.bytes);
    auto* back = As<CFLDevTrafficFlowRequest>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nTrafficLaneNum, 12);
    EXPECT_EQ(back->UsedLanes(), 8);
    EXPECT_EQ(back->m_lanes[7].nDateTime, 5000000007LL);
    EXPECT_EQ(back->m_lanes[7].fAverageSpeed, 40.5f);

    struct Case {
        const char* what;
        const char* body;
        bool decodes;
        int32_t lanes;
    } cases[] = {
        {"no lanes",
         "<DevTrafficFlow><channelId>c</channelId><direct>d</direct><trafficLaneNum>3</trafficLaneNum>"
         "</DevTrafficFlow>",
         true, 3},
        {"negative count",
         "<DevTrafficFlow><channelId/><direct/><trafficLaneNum>-4</trafficLaneNum></DevTrafficFlow>", true,
         0},
        {"no direct", "<DevTrafficFlow><channelId/><trafficLaneNum>1</trafficLaneNum></DevTrafficFlow>",
         false, 0},
        {"not XML", "<DevTrafficFlow>", false, 0},
    };
    for (const Case& c : cases) {
        int32_t consumed = 0;
        PacketPtr decoded = Receive(RequestWire("devTrafficFlow", c.body, "text/xml"), &consumed);
        EXPECT_EQ(decoded != nullptr, c.decodes) << c.what;
        if (decoded) {
            EXPECT_EQ(As<CFLDevTrafficFlowRequest>(decoded)->UsedLanes(), c.lanes) << c.what;
        }
    }
}

TEST(CFLTrafficFlowPacketTest, Answers)
{
    PacketPtr packet = Receive(ResponseWire("KVATSubscribeTrafficFlow", "<body><result>1</result></body>"));
    ASSERT_NE(As<CFLSubscribeTrafficFlowResponse>(packet), nullptr);
    EXPECT_EQ(As<CFLSubscribeTrafficFlowResponse>(packet)->m_nResult, 1u);

    CFLWriteTrafficViolationResponse written;
    Copy(written.m_szId, sizeof(written.m_szId), "V1");
    written.m_nPicNum = 2;
    written.m_nSequence = kSequence;
    Encoded encoded = Encode(written);
    ASSERT_EQ(encoded.result, 0);
    packet = Receive(encoded.bytes);
    ASSERT_NE(As<CFLWriteTrafficViolationResponse>(packet), nullptr);
    EXPECT_EQ(As<CFLWriteTrafficViolationResponse>(packet)->m_nPicNum, 2u);
    std::string noPicNum = BodyOf(encoded.bytes);
    noPicNum.erase(noPicNum.find("  <picNum>"), std::string("  <picNum>2</picNum>\n").size());
    int32_t consumed = 0;
    EXPECT_EQ(Receive(ResponseWire("KVATWriteTrafficViolation", noPicNum), &consumed), nullptr);
    EXPECT_EQ(consumed, -1);

    CFLQueryTrafficViolationResponse record;
    Copy(record.m_szOptNote, sizeof(record.m_szOptNote), std::string(300, 'o').c_str());
    record.m_nDataType = 3;
    record.m_nSequence = kSequence;
    encoded = Encode(record);
    ASSERT_EQ(encoded.result, 0);
    packet = Receive(encoded.bytes);
    auto* back = As<CFLQueryTrafficViolationResponse>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->m_szOptNote), std::string(254, 'o'));
    EXPECT_EQ(back->m_nDataType, 3u);
    std::string noDataType = BodyOf(encoded.bytes);
    noDataType.erase(noDataType.find("  <dataType>"), std::string("  <dataType>3</dataType>\n").size());
    EXPECT_EQ(Receive(ResponseWire("KVATQueryTrafficViolation", noDataType), &consumed), nullptr);
}

}  // namespace
