// People counting packets: the paged query the DMS module runs and the
// persons query.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUQueryPersons.h"
#include "cfl/client/CFLCUStartQueryPersonCount.h"
#include "cfl/client/CFLCUStopQueryPersonCount.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Receive;
using clienttest::ResponseWire;

TEST(PersonCountPackets, Requests)
{
    clienttest::RequestCase cases[] = {
        {"start",
         [] {
             auto* p = new CFLCUStartQueryPersonCountRequest();
             strcpy(p->m_szId, "1000001");
             p->m_nChannelNo = 2;
             p->m_nStartTime = 1700000000;
             p->m_nEndTime = 1700086400;
             p->m_nGranularity = 3600;
             return p;
         },
         "cuStartQPersonCount",
         "id=1000001&channelno=2&startTime=1700000000&endtime=1700086400&granularity=3600"},
        {"a page",
         [] {
             auto* p = new CFLCUQueryPersonCountRequest();
             strcpy(p->m_szId, "1000001");
             p->m_nQuerySession = 77;
             p->m_nBeginNum = 100;
             p->m_nCount = 50;
             return p;
         },
         "cuQPersonCount", "id=1000001&querySession=77&beginNum=100&count=50"},
        {"stop",
         [] {
             auto* p = new CFLCUStopQueryPersonCountRequest();
             strcpy(p->m_szId, "1000001");
             p->m_nQuerySession = 77;
             return p;
         },
         "cuStopQPersonCount", "id=1000001&querySession=77"},
        {"persons: channelno before devid",
         [] {
             auto* p = new CFLCUQueryPersonsRequest();
             strcpy(p->m_szDevId, "1000001");
             p->m_nChannelNo = 2;
             return p;
         },
         "cuQueryRersons", "channelno=2&devid=1000001"},
    };
    for (const clienttest::RequestCase& c : cases)
        clienttest::ExpectWire(c);
}

TEST(PersonCountPackets, StartAnswer)
{
    int32_t result = 0;
    auto answer = clienttest::DecodeInto<CFLCUStartQueryPersonCountResponse>(
        ResponseWire("cuStartQPersonCount", "<body><count>120</count><querySession>9</querySession></body>"),
        &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(answer->m_nCount, 120u);
    EXPECT_EQ(answer->m_nQuerySession, 9u);

    auto missing = clienttest::DecodeInto<CFLCUStartQueryPersonCountResponse>(
        ResponseWire("cuStartQPersonCount", "<body><count>120</count></body>"), &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(missing->m_nCount, 120u);
}

TEST(PersonCountPackets, ShortBodiesDifferByAnswer)
{
    struct Case {
        const char* name;
        const char* body;
        int32_t consumed;
    } cases[] = {
        // The whole-body check refuses, the short-body check waits.
        {"cuStartQPersonCount", "<body><count>1</count><querySession>2</querySession></body>", -1},
        {"cuQueryRersons", "<body><devid>1</devid></body>", -2},
        {"cuQPersonCount", "<PersonInfo count=\"0\"/>", -2},
        {"cuStopQPersonCount", "<body><useless/></body>", -1},
    };
    for (const Case& c : cases) {
        std::string wire = ResponseWire(c.name, c.body);
        wire.resize(wire.size() - 3);
        int32_t consumed = 0;
        EXPECT_EQ(Receive(wire, &consumed), nullptr) << c.name;
        EXPECT_EQ(consumed, c.consumed) << c.name;
    }
}

TEST(PersonCountPackets, PersonsAnswer)
{
    int32_t result = 0;
    auto answer = clienttest::DecodeInto<CFLCUQueryPersonsResponse>(
        ResponseWire("cuQueryRersons",
                     "<body><devid>1000001</devid><channelno>2</channelno><duenum>40</duenum>"
                     "<currentnum>38</currentnum></body>"),
        &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(answer->m_szDevId, "1000001");
    EXPECT_EQ(answer->m_nChannelNo, 2u);
    EXPECT_EQ(answer->m_nDueNum, 40u);
    EXPECT_EQ(answer->m_nCurrentNum, 38u);

    auto missing = clienttest::DecodeInto<CFLCUQueryPersonsResponse>(
        ResponseWire("cuQueryRersons",
                     "<body><devid>1</devid><channelno>2</channelno><duenum>3</duenum></body>"),
        &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(missing->m_nDueNum, 3u);
}

const char kPerson[] =
    "<Person channel=\"-1\" ruleName=\"gate\" startTime=\"1700000000\" endTime=\"1700003600\" "
    "enteredSubTotal=\"12\" exitedSubtotal=\"-4\" avgInside=\"3\" maxInside=\"9\"/>";

TEST(PersonCountPackets, PageOfRows)
{
    CFLCUQueryPersonCountResponse answer;
    std::string body = std::string("<PersonInfo count=\"2\">") + kPerson + kPerson + "</PersonInfo>";
    ASSERT_EQ(answer.ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    ASSERT_EQ(answer.m_records.size(), 2u);
    const CFLPersonRecord& row = answer.m_records[1];
    EXPECT_EQ(row.m_nChannel, -1);
    EXPECT_STREQ(row.m_szRuleName, "gate");
    EXPECT_EQ(row.m_nStartTime, 1700000000u);
    EXPECT_EQ(row.m_nEndTime, 1700003600u);
    EXPECT_EQ(row.m_nEnteredSubTotal, 12);
    EXPECT_EQ(row.m_nExitedSubtotal, -4);
    EXPECT_EQ(row.m_nAvgInside, 3);
    EXPECT_EQ(row.m_nMaxInside, 9);

    // The attribute names are spelt exactly: exitedSubTotal is not exitedSubtotal.
    std::string wrong = body;
    wrong.replace(wrong.rfind("exitedSubtotal"), 14, "exitedSubTotal");
    EXPECT_EQ(answer.ParseBody(wrong.c_str(), static_cast<int32_t>(wrong.size())), -2);
    EXPECT_EQ(answer.m_records.size(), 1u);

    // A rule name keeps at most 63 characters.
    std::string named = body;
    named.replace(named.find("gate"), 4, std::string(70, 'r'));
    ASSERT_EQ(answer.ParseBody(named.c_str(), static_cast<int32_t>(named.size())), 0);
    EXPECT_EQ(strlen(answer.m_records[0].m_szRuleName), 63u);
}

TEST(PersonCountPackets, PageAnswerArrivesFramedAndReadsItsBody)
{
    CFLCUQueryPersonCountResponse sender;
    sender.m_records.resize(3);
    strcpy(sender.m_records[2].m_szRuleName, "door <2> & \"back\"");
    sender.m_records[2].m_nMaxInside = -5;
    ASSERT_EQ(sender.BuildBody(), 0);
    std::string body(sender.GetBody(), static_cast<size_t>(sender.GetBodyLen()));
    clienttest::PacketPtr packet = Receive(ResponseWire("cuQPersonCount", body, "application/octet-stream"));
    auto* answer = clienttest::As<CFLCUQueryPersonCountResponse>(packet);
    ASSERT_NE(answer, nullptr);
    // As the DMS module hands it over: the message's body and the bytes received.
    ASSERT_EQ(answer->ParseBody(answer->m_body, answer->m_nBodyLength), 0);
    ASSERT_EQ(answer->m_records.size(), 3u);
    EXPECT_STREQ(answer->m_records[2].m_szRuleName, "door <2> & \"back\"");
    EXPECT_EQ(answer->m_records[2].m_nMaxInside, -5);

    // A large page comes beside the packet and is read from there.
    CFLCUQueryPersonCountResponse large;
    large.m_records.resize(200);
    ASSERT_EQ(large.BuildBody(), 0);
    ASSERT_GT(large.GetBodyLen(), 8192);
    CFLCUQueryPersonCountResponse reader;
    ASSERT_EQ(reader.ParseBody(large.GetBody(), large.GetBodyLen()), 0);
    EXPECT_EQ(reader.m_records.size(), 200u);
}

TEST(PersonCountPackets, StopAnswerIsEmpty)
{
    clienttest::PacketPtr packet =
        Receive(ResponseWire("cuStopQPersonCount", "<body><useless>ok</useless></body>"));
    ASSERT_NE(clienttest::As<CFLCUStopQueryPersonCountResponse>(packet), nullptr);
    EXPECT_STREQ(packet->m_szUseless, "ok");
}

}  // namespace
