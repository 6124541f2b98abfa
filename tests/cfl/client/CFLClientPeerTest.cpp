// Our client packets judged by software nobody here wrote: tshark dissects
// one message of each body kind as HTTP, xmllint reads the XML bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cfl/client/CFLCUDatetimeTemplateQuery.h"
#include "cfl/client/CFLCUDoorProgram.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUGetAreaInfo.h"
#include "cfl/client/CFLCUGetRecordStatus.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCUMatrixStart.h"
#include "cfl/client/CFLCUMatrixStop.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUModifyDevAreaRelation.h"
#include "cfl/client/CFLCUPointResponse.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/client/CFLCUPtzNotify.h"
#include "cfl/client/CFLCUQueryAlarm.h"
#include "cfl/client/CFLCUQueryAlarmCount.h"
#include "cfl/client/CFLCUQueryCarInfo.h"
#include "cfl/client/CFLIvsAlarm.h"
#include "cfl/client/ClientPacketTools.h"
#include "cfl/client/RWSdkAlarmInfo.h"
#include "wbl/str/DStr.h"

using namespace clienttest;

namespace {

// One message of each body kind, as the packets write them.
struct Messages {
    CFLCULoginRequest login;                       // URL-form
    CFLCULoginResponse loginAnswer;                // XmlHelper
    CFLCUHeartBeatResponse heartbeat;              // XML
    CFLCUGetServerListResponse list;               // custom
    CFLCUDatetimeTemplateQueryResponse templates;  // large, sent after its head

    Messages()
    {
        Address(login);
        wbl::DStr::strcpy_x(login.m_szUsername, sizeof(login.m_szUsername), "admin");
        login.m_strMacAddr = "00-1A-2B-3C-4D-5E";
        Address(loginAnswer);
        wbl::DStr::strcpy_x(loginAnswer.m_szUserRealName, sizeof(loginAnswer.m_szUserRealName),
                            "R&D <lab> \"north\"");
        loginAnswer.m_nExpires = 120;
        Address(heartbeat);
        heartbeat.m_nExpires = 30;
        Address(list);
        const char* body = "<DMSList><DMS Id=\"d&amp;1\" TcpListenInfo=\"10.0.0.1:9000\"/></DMSList>";
        list.SetBody(body, static_cast<int32_t>(strlen(body)));
        list.m_nContentLength = static_cast<int32_t>(strlen(body));
        list.m_nContentType = HTTP_CONTENT_TEXT_XML;
        Address(templates);
        for (int i = 0; i < 100; ++i) {
            DatetimeTemplateItem item{};
            item.DTIId = i;
            wbl::DStr::sprintf_x(item.DTIName, sizeof(item.DTIName), "template %d & <more>", i);
            templates.m_vecItems.push_back(item);
        }
    }

    bool EncodeAll()
    {
        return login.Encode() == 0 && loginAnswer.Encode() == 0 && heartbeat.Encode() == 0 &&
               list.Encode() == 0 && templates.EncodeBody() == 0 && templates.Encode() == 0;
    }
};

TEST(CFLClientPeer, EveryBodyKindIsWellFormedHttp)
{
    if (!HaveTshark())
        GTEST_SKIP() << "tshark is not installed";
    Messages m;
    ASSERT_TRUE(m.EncodeAll());
    std::vector<std::string> lengths;
    std::vector<std::string> problems =
        DissectAsHttp({{&m.login, ""},
                       {&m.loginAnswer, ""},
                       {&m.heartbeat, ""},
                       {&m.list, ""},
                       {&m.templates, std::string(m.templates.GetBody(), m.templates.GetBodyLength())}},
                      &lengths);
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(lengths.size(), 5u);
    EXPECT_GE(m.templates.m_nContentLength, 8192);
    EXPECT_EQ(lengths[0], std::to_string(m.login.m_nContentLength));
    EXPECT_EQ(lengths[1], std::to_string(m.loginAnswer.m_nContentLength));
    EXPECT_EQ(lengths[2], std::to_string(m.heartbeat.m_nContentLength));
    EXPECT_EQ(lengths[3], std::to_string(m.list.m_nContentLength));
    EXPECT_EQ(lengths[4], std::to_string(m.templates.m_nContentLength));
}

TEST(CFLClientPeer, XmlBodiesPassXmllint)
{
    if (!HaveXmllint())
        GTEST_SKIP() << "xmllint is not installed";
    Messages m;
    ASSERT_TRUE(m.EncodeAll());
    for (const CFLMessage* message : std::vector<const CFLMessage*>{&m.loginAnswer, &m.heartbeat}) {
        const HTTPCommon& http = message->Http();
        std::string body(http.m_body, static_cast<size_t>(http.m_nBodyLength));
        EXPECT_EQ(XmllintComplaint(body), "") << body;
    }
    std::string large(m.templates.GetBody(), m.templates.GetBodyLength());
    size_t from = large.find("&paramsData=") + 12;
    std::string params = large.substr(from, large.find("&size=") - from);
    EXPECT_EQ(XmllintComplaint(params), "") << params.substr(0, 200);

    // The escaped name reads back whole.
    int32_t result = 0;
    auto back = DecodeInto<CFLCULoginResponse>(std::string(m.loginAnswer.m_szOutput), &result);
    EXPECT_STREQ(back->m_szUserRealName, "R&D <lab> \"north\"");
}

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
