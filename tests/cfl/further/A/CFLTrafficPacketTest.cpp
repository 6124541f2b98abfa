#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCUMfAlarm.h"
#include "cfl/further/CFLCURwAlarm.h"
#include "cfl/further/CFLCUStopCarInfo.h"
#include "cfl/further/CFLCUWantedAlarm.h"

namespace {

using namespace clienttest;

CFLMessage* CarInfo(const char* msg1)
{
    auto* p = new CFLCUCarInfoRequest();
    Copy(p->m_szCameraId, sizeof(p->m_szCameraId), "1000001$1$0$0");
    p->m_nType = 2;
    Copy(p->m_szMsg1, sizeof(p->m_szMsg1), msg1);
    return p;
}

TEST(CFLCarInfoPacket, Requests)
{
    std::string msg300(300, 'm');
    const RequestCase cases[] = {
        {"start", [] { return CarInfo(""); }, "cuStartCarInfo", "cameraid=1000001$1$0$0&type=2&streamtype=0"},
        {"start with msg1", [] { return CarInfo("x"); }, "cuStartCarInfo",
         "cameraid=1000001$1$0$0&type=2&streamtype=0&msg1=x"},
        {"msg1 cut to its scratch", [msg300] { return CarInfo(msg300.c_str()); }, "cuStartCarInfo",
         "cameraid=1000001$1$0$0&type=2&streamtype=0&msg1=" + std::string(186, 'm')},
        {"stop",
         [] {
             auto* p = new CFLCUStopCarInfoRequest();
             p->m_nSession = 77;
             return p;
         },
         "cuStopCarInfo", "session=77&useless="},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLCarInfoPacket, AnswerReadInItsOwnOrder)
{
    CFLCUCarInfoResponse answer;
    Address(answer);
    strcpy(answer.m_szIp, "10.1.1.1");
    answer.m_nPort = 7000;
    answer.m_nRate = -1;
    answer.m_nStum = -1;
    answer.m_nSession = 9;
    strcpy(answer.m_szPassword, "pw");
    Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    std::string body = BodyOf(encoded.bytes);
    EXPECT_NE(body.find("<body>\n  <ip>10.1.1.1</ip>\n  <port>7000</port>\n  <rate>4294967295</rate>\n"),
              std::string::npos);
    EXPECT_NE(body.find("<stum>4294967295</stum>"), std::string::npos);
    int32_t result = 0;
    PacketPtr packet = Receive(encoded.bytes, &result);
    auto* got = As<CFLCUCarInfoResponse>(packet);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->m_nRate, -1);
    EXPECT_EQ(got->m_nStum, -1);
    EXPECT_EQ(got->m_nSession, 9u);

    // Without "password", the last in the reading order: -1, the rest read.
    std::string noPassword = body;
    noPassword.erase(noPassword.find("  <password>"), std::string("  <password>pw</password>\n").size());
    auto partial = DecodeInto<CFLCUCarInfoResponse>(ResponseWire("cuStartCarInfo", noPassword), &result);
    EXPECT_EQ(result, -1);
    EXPECT_STREQ(partial->m_szIp, "10.1.1.1");
    EXPECT_EQ(partial->m_nPort, 7000u);

    // An empty "url" keeps what the field held.
    std::unique_ptr<CFLCUCarInfoResponse> kept(new CFLCUCarInfoResponse());
    strcpy(kept->m_szUrl, "old");
    std::string wire = ResponseWire("cuStartCarInfo", body);
    EXPECT_GT(kept->Decode(wire.c_str(), static_cast<int32_t>(wire.size())), 0);
    EXPECT_STREQ(kept->m_szUrl, "old");
}

TEST(CFLTrafficAlarmPacket, DefaultsAndLastPairs)
{
    struct Case {
        CFLMessage* packet;
        const char* start;
        const char* end;
    } cases[] = {
        {new CFLCURwAlarmRequest(), "type=0&status=0&channelno=0&", "isNeedStore=1&isStored=0&img0Path=&"},
        {new CFLCURwAlarmRequest(), "_nMinSpeed=0&_nRtPlate0=0&", "_nRtPlate2=0&_nRtPlate3=0"},
        {new CFLCUWantedAlarmRequest(), "ptsIpy=&surveyId=&optOrg=&", "picPorty=0&message="},
        {new CFLCUWantedAlarmRequest(), "beginDate=0&endDate=0&", "isNeedStore=1&isStored=0&logo=0&"},
        {new CFLCUMfAlarmRequest(), "type=0&status=0&channelno=0&alarmLevel=0&", "omtype=0&message="},
    };
    for (const Case& c : cases) {
        PacketPtr packet(c.packet);
        Address(*packet);
        Encoded encoded = Encode(*packet);
        ASSERT_EQ(encoded.result, 0);
        std::string body = BodyOf(encoded.bytes);
        EXPECT_NE(body.find(c.start), std::string::npos) << body;
        EXPECT_NE(body.find(c.end), std::string::npos) << body;
        EXPECT_NE(body.back(), '&');
    }
}

TEST(CFLTrafficAlarmPacket, Reading)
{
    std::string rw = "status=300&img2Path=" + std::string(400, 'p') + "&_szCarNum=ABC123&message=hello";
    int32_t result = 0;
    PacketPtr packet = Receive(RequestWire("cuRwAlarm", rw), &result);
    auto* alarm = As<CFLCURwAlarmRequest>(packet);
    ASSERT_TRUE(alarm);
    EXPECT_EQ(alarm->m_nStatus, 44);
    EXPECT_EQ(strlen(alarm->m_szImg2Path), 255u);
    EXPECT_STREQ(alarm->m_szCarNum, "ABC123");
    EXPECT_EQ(alarm->m_nIsNeedStore, 1u);

    PacketPtr wanted =
        Receive(RequestWire("cuWantedAlarm", "beginDate=20231231235959&oriUrl=http://x/y"), &result);
    auto* w = As<CFLCUWantedAlarmRequest>(wanted);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_nBeginDate, 20231231235959ull);
    EXPECT_STREQ(w->m_szOriUrl, "http://x/y");
    Address(*w);
    Encoded again = Encode(*w);
    EXPECT_NE(BodyOf(again.bytes).find("beginDate=20231231235959&"), std::string::npos);

    std::unique_ptr<CFLCUMfAlarmRequest> mf(new CFLCUMfAlarmRequest());
    mf->m_nOmtype = 5;
    std::string wire = RequestWire("cuMfAlarm", "type=300&channelno=257&mfAlarmMsg2=9");
    EXPECT_GT(mf->Decode(wire.c_str(), static_cast<int32_t>(wire.size())), 0);
    EXPECT_EQ(mf->m_nType, 44);
    EXPECT_EQ(mf->m_nChannelno, 1);
    EXPECT_EQ(mf->m_nOmtype, 5);  // absent: kept
    EXPECT_EQ(mf->m_nMfAlarmMsg2, 9u);

    // Long texts that do not fit the body are refused, never sent cut.
    CFLCURwAlarmRequest full;
    for (char* path : {full.m_szImg0Path, full.m_szImg1Path, full.m_szImg2Path, full.m_szImg3Path,
                       full.m_szImg4Path, full.m_szImg5Path})
        memset(path, 'i', 1023);
    memset(full.m_szMessage, 'm', 4095);
    EXPECT_EQ(full.Encode(), -1);

    EXPECT_TRUE(
        As<CFLCUMfAlarmResponse>(Receive(ResponseWire("cuMfAlarm", "<body><useless/></body>"), &result)));
}

}  // namespace
