// Our client packets judged by software nobody here wrote: tshark dissects
// one message of each body kind as HTTP, xmllint reads the XML bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cfl/client/CFLCUDoorProgramRequest.h"
#include "cfl/client/CFLCUGetAreaInfoRequest.h"
#include "cfl/client/CFLCUGetRecordStatusRequest.h"
#include "cfl/client/CFLCUMatrixControlRequest.h"
#include "cfl/client/CFLCUMessageRequest.h"
#include "cfl/client/CFLCUPtzRequest.h"
#include "cfl/client/CFLCUQueryAlarmRequest.h"
#include "cfl/client/CFLCUQueryCarInfoRequest.h"
#include "cfl/client/CFLIvsAlarmRequest.h"
#include "cfl/client/RWSdkAlarmInfo.h"
#include "cfl/clientcommon/ClientPacketTools.h"

namespace {

TEST(WirePeers, EveryBodyKindDissectsAsHttp)
{
    if (!clienttest::HaveTshark())
        GTEST_SKIP() << "tshark is not installed";

    // URL-form request and XML answer.
    CFLCUPtzRequest ptz;
    strcpy(ptz.m_szId, "DEV01");
    ptz.m_nDirect = 1;
    CFLCUPtzResponse ptzAnswer;
    strcpy(ptzAnswer.m_szClientName, "a & b");
    // Empty XML answer.
    CFLCUPtzNotifyResponse notifyAnswer;
    // Large body request, under 8192 bytes, and a large answer sent after its head.
    CFLCUDoorProgramRequest door;
    strcpy(door.m_szDeviceId, "DOOR$1");
    CFLCUEnvQueryResponse env;
    env.m_records.resize(150);
    for (CFLEnvRecord& record : env.m_records)
        strcpy(record.m_szData, "12.5^ok");
    // Custom bodies: size-xml, count-data and binary records.
    CFLCUGetAreaInfoResponse area;
    CFLCUModifyDevAreaRelationRequest relation;
    CFLCUQueryAlarmResponse alarms;
    // No body.
    CFLIvsAlarmResponse ivs;

    std::vector<CFLMessage*> all = {&ptz,  &ptzAnswer, &notifyAnswer, &door, &env,
                                    &area, &relation,  &alarms,       &ivs};
    for (CFLMessage* packet : all)
        clienttest::Address(*packet);
    ASSERT_EQ(door.EncodeBody(), 0);
    ASSERT_EQ(env.EncodeBody(), 0);
    std::string envBody(env.GetBody(), static_cast<size_t>(env.GetBodyLength()));
    ASSERT_GE(envBody.size(), 8192u);

    const char* xml = "<Areas><Area id=\"1\"/></Areas>";
    area.SetData(static_cast<uint32_t>(strlen(xml)), xml);
    ASSERT_EQ(area.BuildBody(), 0);
    area.SetBody(area.GetEncodedBody(), area.GetEncodedLength());
    area.m_nContentLength = area.GetEncodedLength();
    area.m_nContentType = HTTP_CONTENT_OCTET_STREAM;

    relation.SetData(9, "a=1&b=2;c");
    ASSERT_EQ(relation.BuildBody(), 0);
    relation.SetBody(relation.GetBody(), relation.GetBodyLength());
    relation.m_nContentLength = relation.GetBodyLength();
    relation.m_nContentType = HTTP_CONTENT_OCTET_STREAM;

    std::vector<uint8_t> records = RWSdk::WriteAlarmInfoList(std::vector<RWSdk::AlarmInfo>(1));
    alarms.SetBody(records.data(), static_cast<int32_t>(records.size()));
    alarms.m_nContentLength = static_cast<int32_t>(records.size());
    alarms.m_nContentType = HTTP_CONTENT_OCTET_STREAM;

    std::vector<clienttest::Exchange> messages;
    std::vector<std::string> expected;
    for (CFLMessage* packet : all) {
        ASSERT_EQ(packet->Encode(), 0) << typeid(*packet).name();
        messages.push_back({packet, packet == &env ? envBody : std::string()});
        expected.push_back(std::to_string(packet->Http().m_nContentLength));
    }
    std::vector<std::string> lengths;
    std::vector<std::string> problems = clienttest::DissectAsHttp(messages, &lengths);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_EQ(lengths, expected);
}

TEST(WirePeers, XmlBodiesAreWellFormed)
{
    if (!clienttest::HaveXmllint())
        GTEST_SKIP() << "xmllint is not installed";
    const char* awkward = "<a & \"b\"> 'c'";

    CFLCUPtzResponse ptz;
    strcpy(ptz.m_szClientName, awkward);
    CFLCUPtzArrangeResponse arrange;
    strcpy(arrange.m_szClientName, awkward);
    CFLCUPointResponse point;
    strcpy(point.m_szUseless, "<&>");
    CFLCUMessageResponse message;
    strcpy(message.m_szMsg1, awkward);
    strcpy(message.m_szMsg2, "<DealMessage alarmId=\"1\"/>");
    CFLCUQueryCarInfoResponse car;
    strcpy(car.m_szName, awkward);
    strcpy(car.m_szRemark, "]]> & <![CDATA[");
    CFLCUMatrixStartResponse start;
    CFLCUGetRecordStatusResponse days;
    strcpy(days.m_szDay, awkward);
    CFLCUQueryAlarmCountResponse count;
    count.m_nCount = 2;
    count.m_plans = {awkward, "7"};
    CFLCUMatrixStopResponse empty;

    std::vector<CFLMessage*> answers = {&ptz,   &arrange, &point, &message, &car,
                                        &start, &days,    &count, &empty};
    for (CFLMessage* answer : answers) {
        ASSERT_EQ(answer->Encode(), 0) << typeid(*answer).name();
        const HTTPCommon& http = answer->Http();
        std::string body(http.m_body, static_cast<size_t>(http.m_nContentLength));
        EXPECT_EQ(clienttest::XmllintComplaint(body), "") << typeid(*answer).name() << ": " << body;
    }

    // And the Params document of a large body.
    CFLCUEnvQueryResponse env;
    env.m_records.resize(1);
    strcpy(env.m_records[0].m_szData, awkward);
    ASSERT_EQ(env.EncodeBody(), 0);
    std::string body(env.GetBody(), static_cast<size_t>(env.GetBodyLength()));
    size_t from = body.find("&paramsData=") + strlen("&paramsData=");
    size_t end = body.rfind("&size=");
    EXPECT_EQ(clienttest::XmllintComplaint(body.substr(from, end - from)), "");
}

}  // namespace
