// Function message, log, OSD, area relation and path plan packets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUModifyDevAreaRelation.h"
#include "cfl/client/CFLCUModifyPathPlan.h"
#include "cfl/client/CFLCUOSDAlarm.h"
#include "cfl/client/CFLCUOperateLog.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Encode;
using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

std::string WithId(std::string wire, uint32_t id)
{
    size_t at = wire.find("&id=0\r\n");
    return wire.replace(at, 7, "&id=" + std::to_string(id) + "\r\n");
}

TEST(MessagePackets, RequestsTheClientSends)
{
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        std::string body;
        uint32_t id;
    } cases[] = {
        {"cuFunMessage",
         [] {
             auto* p = new CFLCUMessageRequest();
             p->m_nCode = 56;
             strcpy(p->m_szMsg1, "3");
             return p;
         },
         "code=56&fromtype=0&totype=0&param1=0&param2=0&msg2=&msg1=3", 0},
        {"cuFunMessage",
         [] {
             auto* p = new CFLCUMessageRequest();
             p->m_nCode = 586;
             p->m_nParam1 = 9007199254740993ull;
             p->m_nParam2 = 18446744073709551615ull;
             p->m_nId = 77;
             return p;
         },
         "code=586&fromtype=0&totype=0&param1=9007199254740993&param2=18446744073709551615&msg2=&msg1=", 77},
        {"cuFunMessage",
         [] {
             auto* p = new CFLCUMessageRequest();
             p->m_nCode = 2174;
             p->m_nFromType = 7;
             p->m_nToType = 3;
             p->m_nParam1 = static_cast<uint64_t>(static_cast<int64_t>(-5));
             strcpy(p->m_szMsg1, "DEV01$2");
             strcpy(p->m_szMsg2, "<d a=\"1\"/>");
             return p;
         },
         "code=2174&fromtype=7&totype=3&param1=18446744073709551611&param2=0&msg2=<d a=\"1\"/>&msg1=DEV01$2",
         0},
        {"cuFunMessage",
         [] {
             auto* p = new CFLCUMessageRequest();
             p->m_nCode = 2194;
             p->m_nFromType = 7;
             p->m_nToType = 3;
             p->m_nParam1 = 1;
             p->m_nParam2 = 2;
             strcpy(p->m_szMsg1, "data");
             strcpy(p->m_szMsg2, "123");
             return p;
         },
         "code=2194&fromtype=7&totype=3&param1=1&param2=2&msg2=123&msg1=data", 0},
        {"cuFunMessage",
         [] {
             auto* p = new CFLCUMessageRequest();
             p->m_nCode = -1;
             return p;
         },
         "code=4294967295&fromtype=0&totype=0&param1=0&param2=0&msg2=&msg1=", 0},
        {"cuOsdAlarm",
         [] {
             auto* p = new CFLCUOSDAlarmRequest();
             strcpy(p->m_szId, "CH9");
             strcpy(p->m_szMessage, "Gate 3 open");
             return p;
         },
         "channelno=0&id=CH9&message=Gate 3 open", 0},
        {"cuOperateLog",
         [] {
             auto* p = new CFLCUOperateLogRequest();
             p->m_nUserId = 4;
             p->m_nType = 12;
             p->m_nChannelNo = 1;
             strcpy(p->m_szCameraId, "D$1");
             strcpy(p->m_szMessage, "ptz");
             return p;
         },
         "userId=4&type=12&channelno=1&cameraid=D$1&message=ptz", 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessage> packet(c.make());
        clienttest::Address(*packet);
        clienttest::Encoded encoded = Encode(*packet);
        ASSERT_EQ(encoded.result, 0) << c.body;
        EXPECT_EQ(encoded.bytes, WithId(RequestWire(c.name, c.body), c.id)) << c.body;
    }
}

TEST(MessagePackets, RequestsReadBack)
{
    clienttest::PacketPtr packet =
        Receive(RequestWire("cuFunMessage", "code=4294967295&param1=18446744073709551615&msg1=x"));
    auto* message = clienttest::As<CFLCUMessageRequest>(packet);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->m_nCode, -1);
    EXPECT_EQ(message->m_nParam1, 18446744073709551615ull);
    EXPECT_STREQ(message->m_szMsg1, "x");

    // The alarm server's notice that an alarm was handled.
    const char* dealt = "<DealMessage alarmId=\"88\" dealWith=\"1\" user=\"ann\"/>";
    clienttest::PacketPtr notice =
        Receive(RequestWire("cuFunMessage", std::string("code=529&fromtype=0&totype=0&msg1=") + dealt));
    ASSERT_NE(clienttest::As<CFLCUMessageRequest>(notice), nullptr);
    EXPECT_EQ(clienttest::As<CFLCUMessageRequest>(notice)->m_nCode, 529);
    EXPECT_STREQ(clienttest::As<CFLCUMessageRequest>(notice)->m_szMsg1, dealt);

    clienttest::PacketPtr osd = Receive(RequestWire("cuOsdAlarm", "channelno=300&id=A&message=hi"));
    ASSERT_NE(clienttest::As<CFLCUOSDAlarmRequest>(osd), nullptr);
    EXPECT_EQ(clienttest::As<CFLCUOSDAlarmRequest>(osd)->m_nChannelNo, 44);

    // Texts that would add pairs are refused.
    CFLCUOSDAlarmRequest unsafe;
    clienttest::Address(unsafe);
    strcpy(unsafe.m_szMessage, "a&channelno=9");
    EXPECT_EQ(unsafe.Encode(), -1);
    strcpy(unsafe.m_szMessage, "line\r\nbreak");
    EXPECT_EQ(unsafe.Encode(), -1);
}

TEST(MessagePackets, FunMessageAnswerNeedsMsg2)
{
    CFLCUMessageResponse answer;
    std::string wire = ResponseWire("cuFunMessage", "<body><code>65535</code><msg1>m1</msg1></body>",
                                    "text/xml", 425, "Refused");
    EXPECT_EQ(answer.Decode(wire.c_str(), static_cast<int32_t>(wire.size())), -1);
    EXPECT_EQ(answer.m_nCode, -1);
    EXPECT_STREQ(answer.m_szMsg1, "m1");

    CFLCUMessageResponse sender;
    clienttest::Address(sender);
    sender.m_nCode = -2;
    strcpy(sender.m_szMsg2, "a & b");
    clienttest::Encoded encoded = Encode(sender);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              ResponseWire("cuFunMessage",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <code>4294967294</code>\n"
                           "  <msg1></msg1>\n  <msg2>a &amp; b</msg2>\n</body>\n"));
    clienttest::PacketPtr back = Receive(encoded.bytes);
    auto* decoded = clienttest::As<CFLCUMessageResponse>(back);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->m_nCode, -2);
    EXPECT_STREQ(decoded->m_szMsg2, "a & b");
}

TEST(MessagePackets, EmptyXmlAnswers)
{
    const char* names[] = {"cuOsdAlarm", "cuModifyDevAreaInfos", "cuOperateLog", "cuModifyPathPlan"};
    for (const char* name : names) {
        clienttest::PacketPtr answer = Receive(ResponseWire(name, "<body><useless>abcdef</useless></body>"));
        ASSERT_NE(answer, nullptr) << name;
        EXPECT_STREQ(answer->m_szUseless, "abc") << name;
        EXPECT_EQ(Receive(ResponseWire(name, "<body/>")), nullptr) << name;
    }
}

TEST(MessagePackets, AreaRelationBlockTravelsAsCountData)
{
    CFLCUModifyDevAreaRelationRequest request;
    request.SetData(5, "ab&cd");
    ASSERT_EQ(request.BuildBody(), 0);
    std::string body(request.GetBody(), static_cast<size_t>(request.GetBodyLength()));
    EXPECT_EQ(body, "count=5&data=ab&cd");
    EXPECT_EQ(request.GetCount(), 5u);

    // The session's large send sets the type and length of the prepared body.
    clienttest::Address(request);
    request.SetBody(body.data(), static_cast<int32_t>(body.size()));
    request.m_nContentLength = static_cast<int32_t>(body.size());
    request.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    clienttest::Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuModifyDevAreaInfos", body));

    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* received = clienttest::As<CFLCUModifyDevAreaRelationRequest>(packet);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->ParseBody(received->m_body, received->m_nContentLength), 0);
    EXPECT_EQ(received->GetCount(), 5u);
    EXPECT_STREQ(received->GetData(), "ab&cd");
    EXPECT_EQ(received->ParseBody(nullptr, 4), -1);

    request.SetData(0, nullptr);
    EXPECT_EQ(request.GetCount(), 0u);
    ASSERT_EQ(request.BuildBody(), 0);
    EXPECT_EQ(std::string(request.GetBody(), static_cast<size_t>(request.GetBodyLength())), "count=0&data=");
}

TEST(MessagePackets, PathPlanCarriesFiveGroupsOfEachKind)
{
    CFLCUModifyPathPlanRequest plan;
    clienttest::Address(plan);
    strcpy(plan.m_szId, "P1");
    strcpy(plan.m_szPhoneNum, "13800000000");
    plan.m_nMsgTime = 1700000000;
    plan.m_start.m_nLogi = static_cast<int8_t>(200);
    plan.m_start.m_dLongitude = 113.5;
    for (int i = 0; i < CFLCUModifyPathPlanRequest::kPoints; ++i) {
        plan.m_pass[i].m_dLatitude = 22 + i;
        plan.m_noPass[i].m_nLati = static_cast<int8_t>(-i);
    }
    clienttest::Encoded encoded = Encode(plan);
    ASSERT_EQ(encoded.result, 0);
    std::string expected =
        "id=P1&phoneNum=13800000000&msgTime=1700000000&msgType=&smsContext=&stLogi=4294967240&"
        "stLati=0&stLongitude=113.500000&stLatitude=0.000000&flag=0&navigationType=&address=&"
        "navigationMode=";
    for (int i = 0; i < CFLCUModifyPathPlanRequest::kPoints; ++i)
        expected += "&passLogi=0&passLati=0&passLongitude=0.000000&passLatitude=" + std::to_string(22 + i) +
                    ".000000";
    for (int i = 0; i < CFLCUModifyPathPlanRequest::kPoints; ++i)
        expected += "&nopassLogi=0&nopassLati=" + std::to_string(static_cast<uint32_t>(-i)) +
                    "&nopassLongitude=0.000000&nopassLatitude=0.000000";
    EXPECT_EQ(encoded.bytes, RequestWire("cuModifyPathPlan", expected));

    clienttest::PacketPtr back = Receive(encoded.bytes);
    auto* decoded = clienttest::As<CFLCUModifyPathPlanRequest>(back);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->m_start.m_nLogi, -56);
    EXPECT_DOUBLE_EQ(decoded->m_start.m_dLongitude, 113.5);
    for (int i = 0; i < CFLCUModifyPathPlanRequest::kPoints; ++i) {
        EXPECT_DOUBLE_EQ(decoded->m_pass[i].m_dLatitude, 22 + i);
        EXPECT_EQ(decoded->m_noPass[i].m_nLati, -i);
    }

    // A sixth group of pass keys is ignored; the nopass cursor is its own.
    std::string six;
    for (int i = 1; i <= 6; ++i)
        six += "passLogi=" + std::to_string(i) + "&passLatitude=" + std::to_string(i) + ".5&";
    six += "nopassLongitude=7.25&nopassLatitude=1";
    clienttest::PacketPtr sixGroups = Receive(RequestWire("cuModifyPathPlan", six));
    auto* read = clienttest::As<CFLCUModifyPathPlanRequest>(sixGroups);
    ASSERT_NE(read, nullptr);
    for (int i = 0; i < CFLCUModifyPathPlanRequest::kPoints; ++i) {
        EXPECT_EQ(read->m_pass[i].m_nLogi, i + 1);
        EXPECT_DOUBLE_EQ(read->m_pass[i].m_dLatitude, i + 1.5);
    }
    EXPECT_DOUBLE_EQ(read->m_noPass[0].m_dLongitude, 7.25);
    EXPECT_DOUBLE_EQ(read->m_noPass[0].m_dLatitude, 1);
    EXPECT_DOUBLE_EQ(read->m_noPass[1].m_dLongitude, 0);
}

}  // namespace
