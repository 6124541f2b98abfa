// Traffic configuration, state and message packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLBatchSetDevProp.h"
#include "cfl/further/CFLCUTrafficMessage.h"
#include "cfl/further/CFLFUNBatchSurveyBinary.h"
#include "cfl/further/CFLFlowState.h"
#include "cfl/further/CFLTrafficMsg.h"

namespace {

using namespace furthertest;

TEST(CFLTrafficMessagePacketTest, TrafficMsg)
{
    CFLTrafficMsgRequest request;
    request.m_nType = 200;
    request.SetData(5, "gps,1");
    ASSERT_EQ(request.BuildBody(), 0);
    std::string body(request.GetBody(), static_cast<size_t>(request.GetBodyLength()));
    EXPECT_EQ(body, "type=200&count=5&data=gps,1");
    request.m_nSequence = kSequence;
    request.Http().SetBody(body.data(), static_cast<int32_t>(body.size()));
    request.Http().m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, BareRequestWire("TrafficMsg", body, "application/octet-stream"));

    PacketPtr packet = Receive(encoded.bytes);
    auto* back = As<CFLTrafficMsgRequest>(packet);
    ASSERT_NE(back, nullptr);
    std::string cut = "type=2&count=9&data=a&b";
    ASSERT_EQ(back->ParseBody(cut.data(), static_cast<int32_t>(cut.size())), 0);
    EXPECT_EQ(back->m_nType, 2u);
    EXPECT_STREQ(back->GetData(), "a");
    EXPECT_EQ(back->GetDataLength(), 1u);

    // Data the reader would cut is refused.
    request.SetData(3, "a&b");
    EXPECT_EQ(request.BuildBody(), -1);

    // An incomplete head waits, a bad complete head fails.
    CFLTrafficMsgRequest fresh;
    EXPECT_EQ(fresh.Decode("POST  HTTP/1.1\r\nContent-", 25), -2);
    EXPECT_EQ(fresh.Decode("garbage\r\n\r\n", 11), -1);
    EXPECT_EQ(fresh.Decode(nullptr, 0), -1);
}

TEST(CFLTrafficMessagePacketTest, SurveyAndDeviceProperties)
{
    CFLFUNBatchSurveyBinaryRequest survey;
    Copy(survey.m_szOptSurvet, sizeof(survey.m_szOptSurvet), "S1");
    survey.m_nSurNum = 4;
    const char data[] = {'a', '\0', 'b'};
    survey.SetData(3, data);
    ASSERT_EQ(survey.BuildBody(), 0);
    std::string text = "optSurvet=S1&surComplete=0&surNum=4&count=3&data=";
    EXPECT_EQ(survey.GetBodyLength(), static_cast<int32_t>(text.size() + 3));
    EXPECT_EQ(std::string(survey.GetBody(), static_cast<size_t>(survey.GetBodyLength())),
              text + std::string(data, 3));
    CFLFUNBatchSurveyBinaryRequest back;
    ASSERT_EQ(back.ParseBody(survey.GetBody(), survey.GetBodyLength()), 0);
    EXPECT_EQ(back.GetDataLength(), 3u);
    EXPECT_EQ(std::string(back.GetData(), 3), std::string(data, 3));
    EXPECT_EQ(back.m_nSurNum, 4u);
    std::string lying = "count=500&data=ab";
    ASSERT_EQ(back.ParseBody(lying.data(), static_cast<int32_t>(lying.size())), 0);
    EXPECT_EQ(back.GetDataLength(), 2u);

    Address(survey);
    Encoded encoded = Encode(survey);
    ASSERT_EQ(encoded.result, 0);
    std::string wire = RequestWire("BatchSurveyBinary", "");
    wire.insert(wire.find(" HTTP/1.1"), "?");
    EXPECT_EQ(encoded.bytes, wire);

    CFLBatchSetDevPropRequest props;
    props.SetData(14, "<a>x&amp;y</a>");
    ASSERT_EQ(props.BuildBody(), 0);
    EXPECT_EQ(std::string(props.GetBody()), "xmlInfo=<a>x&amp;y</a>");

    CFLFlowStateRequest flow;
    Address(flow);
    EXPECT_EQ(Encode(flow).bytes, RequestWire("FlowState", "", "text/xml"));
}

TEST(CFLTrafficMessagePacketTest, DeviceMessage)
{
    CFLCUTrafficMessageRequest message;
    message.m_nCode = -1;
    message.m_nFromType = 1;
    message.m_nParam1 = UINT64_MAX;
    message.m_nParam3 = 3;
    Copy(message.m_szMsg2, sizeof(message.m_szMsg2), "12");
    Copy(message.m_szMsg1, sizeof(message.m_szMsg1), "uploaded");
    Address(message);
    Encoded encoded = Encode(message);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(BodyOf(encoded.bytes),
              "code=4294967295&fromtype=1&totype=0&param1=18446744073709551615&param2=0&"
              "param3=3&msg2=12&msg1=uploaded");
    PacketPtr packet =
        Receive(RequestWire("CFL_CU_TRAFFICMSG", "code=4294967295&fromtype=256&param1=18446744073709551615"));
    auto* back = As<CFLCUTrafficMessageRequest>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nCode, -1);
    EXPECT_EQ(back->m_nFromType, 0);
    EXPECT_EQ(back->m_nParam1, UINT64_MAX);

    CFLCUTrafficMessageResponse answer;
    answer.m_nCode = -1;
    answer.m_nSequence = kSequence;
    encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_NE(encoded.bytes.find("<code>4294967295</code>"), std::string::npos);
    packet = Receive(encoded.bytes);
    ASSERT_NE(As<CFLCUTrafficMessageResponse>(packet), nullptr);
    EXPECT_EQ(As<CFLCUTrafficMessageResponse>(packet)->m_nCode, -1);
}

}  // namespace
