#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/client/CFLCUAlarm.h"
#include "cfl/client/CFLCUAlarmTypeQuery.h"
#include "cfl/client/CFLCUDatetimeTemplateQuery.h"
#include "cfl/client/CFLCUDelDoorAuth.h"
#include "cfl/client/CFLCUGetDoorAuth.h"
#include "cfl/client/CFLCUSetDoorAuth.h"
#include "cfl/client/ClientPacketTools.h"

using namespace clienttest;

namespace {

// A large body around a Params document as the servers send it.
std::string LargeAnswerBody(const std::string& params)
{
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"\" ?>\n<Params>" + params + "</Params>\n";
    return "paramsLen=" + std::to_string(xml.size()) + "&paramsData=" + xml + "&size=0&data=";
}

std::string Dtt(const char* id, const char* name, const char* remark = "r", const char* flag = "f")
{
    return std::string("<DTT><DTIId>") + id + "</DTIId><DTIName>" + name + "</DTIName><DTIRemark>" + remark +
           "</DTIRemark><DTIFlag>" + flag + "</DTIFlag></DTT>";
}

std::string DaInfo(const char* tgName, const char* hs, const std::string& bt = "08:00")
{
    return std::string("<DAInfo><tgId>-4</tgId><tgName>") + tgName +
           "</tgName><subName>s</subName>"
           "<weekDay>3</weekDay><BT>" +
           bt + "</BT><ET>18:00</ET><HS>" + hs + "</HS></DAInfo>";
}

TEST(CFLClientAlarmPackets, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"alarm reported to a media server",
         [] {
             auto* m = new CFLCUAlarmRequest();
             m->m_nType = 2;
             m->m_nStatus = 1;
             m->m_nChannelNo = 3;
             m->m_nAlarmLevel = 4;
             m->m_nAlarmTime = 1700000000;
             m->m_nDevType = 6;
             Copy(m->m_szDevId, sizeof(m->m_szDevId), "DEV01");
             m->m_nGpsType = 0;
             Copy(m->m_szPicPath, sizeof(m->m_szPicPath), "/pic/1.jpg");
             Copy(m->m_szMessage, sizeof(m->m_szMessage), "door open");
             return m;
         },
         "cuAlarm",
         "type=2&status=1&channelno=3&alarmLevel=4&alarmTime=1700000000&devtype=6&id=DEV01&gpsType=0&"
         "picPath=/pic/1.jpg&lastTime=4294967295&message=door open"},
        {"time templates",
         [] {
             auto* m = new CFLCUDatetimeTemplateQueryRequest();
             m->m_nUserId = 77;
             return m;
         },
         "datetimeTempQuery", "id=77"},
        {"alarm types", [] { return new CFLCUAlarmTypeQueryRequest(); }, "alarmTypeQuery", "useless="},
        {"set a door authorisation",
         [] {
             auto* m = new CFLCUSetDoorAuthRequest();
             Copy(m->m_szDoorID, sizeof(m->m_szDoorID), "D1");
             Copy(m->m_szCardID, sizeof(m->m_szCardID), "C9");
             m->m_nTgID = 5;
             m->m_nStatus = 1;
             return m;
         },
         "cuSetDoorAuth", "doorID=D1&cardID=C9&tgID=5&status=1"},
        {"query door authorisations",
         [] {
             auto* m = new CFLCUGetDoorAuthRequest();
             Copy(m->m_szDoorID, sizeof(m->m_szDoorID), "D1");
             return m;
         },
         "cuGetDoorAuth", "doorID=D1&cardID="},
        {"delete a door authorisation", [] { return new CFLCUDelDoorAuthRequest(); }, "cuDelDoorAuth",
         "doorID=&cardID="},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLClientAlarmPackets, RequestsDecodeAsThePeersWriteThem)
{
    int32_t result = 0;
    auto alarm = DecodeInto<CFLCUAlarmRequest>(
        RequestWire("cuAlarm", "status=300&message=" + std::string(5000, 'm')), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(alarm->m_nStatus, 44);
    EXPECT_EQ(std::string(alarm->m_szMessage), std::string(4095, 'm'));
    EXPECT_EQ(alarm->m_nLastTime, 4294967295u);

    // The value after the first "=" of the body, whichever pair it ends.
    auto templates =
        DecodeInto<CFLCUDatetimeTemplateQueryRequest>(RequestWire("datetimeTempQuery", "x=7&id=9"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(templates->m_nUserId, 7u);
    auto noId =
        DecodeInto<CFLCUDatetimeTemplateQueryRequest>(RequestWire("datetimeTempQuery", "x=7"), &result);
    EXPECT_EQ(noId->m_nUserId, 0u);

    auto types =
        DecodeInto<CFLCUAlarmTypeQueryRequest>(RequestWire("alarmTypeQuery", "useless= abcde "), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(types->m_szUseless, "abc");

    auto door = DecodeInto<CFLCUSetDoorAuthRequest>(
        RequestWire("cuSetDoorAuth", "tgID=5&status=1&doorID=D1&tgId=9"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(door->m_nTgID, 5u);
    EXPECT_EQ(door->m_nStatus, 1u);
    EXPECT_STREQ(door->m_szDoorID, "D1");
    EXPECT_STREQ(door->m_szCardID, "");
}

TEST(CFLClientAlarmPackets, TimeTemplateAnswer)
{
    struct Case {
        const char* what;
        std::string params;
        int32_t result;
        size_t records;
    } cases[] = {
        {"two templates in document order", "<DTTList>" + Dtt("1", "day") + Dtt("-2", "night") + "</DTTList>",
         0, 2},
        {"an empty list is no templates", "<DTTList/>", 0, 0},
        {"no list", "<Other/>", -2, 0},
        {"a missing item ends the reading",
         "<DTTList>" + Dtt("1", "day") + "<DTT><DTIId>2</DTIId></DTT></DTTList>", -2, 1},
        {"a number item without text",
         "<DTTList><DTT><DTIId/><DTIName/><DTIRemark/><DTIFlag/></DTT></DTTList>", -2, 0},
        {"text items without text read empty", "<DTTList>" + Dtt("1", "", "", "") + "</DTTList>", 0, 1},
    };
    for (const Case& c : cases) {
        CFLCUDatetimeTemplateQueryResponse m;
        std::string body = LargeAnswerBody(c.params);
        EXPECT_EQ(m.DecodeBody(body.data(), static_cast<int32_t>(body.size())), c.result) << c.what;
        EXPECT_EQ(m.m_vecItems.size(), c.records) << c.what;
    }

    CFLCUDatetimeTemplateQueryResponse out;
    Address(out);
    DatetimeTemplateItem item{};
    item.DTIId = -2;
    Copy(item.DTIName, sizeof(item.DTIName), "night & <weekend>");
    memset(item.DTIFlag, '1', sizeof(item.DTIFlag) - 1);
    out.m_vecItems = {item, item};
    ASSERT_EQ(out.EncodeBody(), 0);
    Encoded encoded = Encode(out);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_NE(encoded.bytes.find("Content-Type: application/octet-stream\r\n"), std::string::npos);
    int32_t result = 0;
    auto in = DecodeInto<CFLCUDatetimeTemplateQueryResponse>(encoded.bytes, &result);
    ASSERT_GT(result, 0);
    ASSERT_EQ(in->DecodeBody(in->m_body, in->m_nContentLength), 0);
    ASSERT_EQ(in->m_vecItems.size(), 2u);
    EXPECT_EQ(in->m_vecItems[1].DTIId, -2);
    EXPECT_STREQ(in->m_vecItems[1].DTIName, "night & <weekend>");
    EXPECT_EQ(strlen(in->m_vecItems[1].DTIFlag), 511u);
}

TEST(CFLClientAlarmPackets, AlarmTypeAnswer)
{
    std::string type =
        "<AlarmType><ATId>17</ATId><ATName>motion</ATName><DeviceType>ipc</DeviceType>"
        "<ATCategory>2</ATCategory><BaseTypes>" +
        std::string(200, 'b') + "</BaseTypes><RemarkInfo>r</RemarkInfo><ATSys>1</ATSys></AlarmType>";
    CFLCUAlarmTypeQueryResponse m;
    std::string body = LargeAnswerBody("<ATList>" + type + type + "</ATList>");
    ASSERT_EQ(m.DecodeBody(body.data(), static_cast<int32_t>(body.size())), 0);
    ASSERT_EQ(m.m_vecItems.size(), 2u);
    EXPECT_EQ(m.m_vecItems[0].ATId, 17);
    EXPECT_STREQ(m.m_vecItems[0].ATName, "motion");
    EXPECT_EQ(m.m_vecItems[0].ATCategory, 2);
    EXPECT_EQ(std::string(m.m_vecItems[0].BaseTypes), std::string(127, 'b'));
    EXPECT_EQ(m.m_vecItems[0].ATSys, 1);

    CFLCUAlarmTypeQueryResponse out;
    out.m_vecItems = m.m_vecItems;
    ASSERT_EQ(out.EncodeBody(), 0);
    CFLCUAlarmTypeQueryResponse back;
    ASSERT_EQ(back.DecodeBody(out.GetBody(), out.GetBodyLength()), 0);
    ASSERT_EQ(back.m_vecItems.size(), 2u);
    EXPECT_EQ(std::string(back.m_vecItems[1].BaseTypes), std::string(127, 'b'));

    CFLCUAlarmTypeQueryResponse empty;
    std::string none = LargeAnswerBody("<ATList/>");
    EXPECT_EQ(empty.DecodeBody(none.data(), static_cast<int32_t>(none.size())), 0);
    EXPECT_TRUE(empty.m_vecItems.empty());
}

TEST(CFLDoorAuthPackets, AuthorisationAnswer)
{
    struct Case {
        const char* what;
        std::string params;
        int32_t result;
        size_t records;
    } cases[] = {
        {"three records", "<DAList>" + DaInfo("a", "1") + DaInfo("b", "2") + DaInfo("c", "3") + "</DAList>",
         0, 3},
        {"an empty DAList is no records", "<DAList/>", 0, 0},
        {"no DAList", "", -2, 0},
        {"an empty HS fails the reading", "<DAList>" + DaInfo("a", "1") + DaInfo("b", "") + "</DAList>", -2,
         1},
        {"an empty tgName reads empty", "<DAList>" + DaInfo("", "1") + "</DAList>", 0, 1},
    };
    for (const Case& c : cases) {
        CFLCUGetDoorAuthResponse m;
        std::string body = LargeAnswerBody(c.params);
        EXPECT_EQ(m.DecodeBody(body.data(), static_cast<int32_t>(body.size())), c.result) << c.what;
        EXPECT_EQ(m.m_vecAuthInfos.size(), c.records) << c.what;
    }

    CFLCUGetDoorAuthResponse m;
    std::string body = LargeAnswerBody(
        "<DAList>" + DaInfo(std::string(200, 't').c_str(), "7", std::string(100, 'b')) + "</DAList>");
    ASSERT_EQ(m.DecodeBody(body.data(), static_cast<int32_t>(body.size())), 0);
    ASSERT_EQ(m.m_vecAuthInfos.size(), 1u);
    const CFLDoorAuthInfo& info = m.m_vecAuthInfos[0];
    EXPECT_EQ(info.tgId, -4);
    EXPECT_EQ(std::string(info.tgName), std::string(127, 't'));
    EXPECT_EQ(std::string(info.BT), std::string(63, 'b'));
    EXPECT_EQ(info.weekDay, 3);
    EXPECT_EQ(info.HS, 7);

    // An empty list is written as an empty DAList and reads back as no records.
    CFLCUGetDoorAuthResponse out;
    ASSERT_EQ(out.EncodeBody(), 0);
    std::string written(out.GetBody(), out.GetBodyLength());
    EXPECT_NE(written.find("<DAList />"), std::string::npos) << written;
    CFLCUGetDoorAuthResponse back;
    EXPECT_EQ(back.DecodeBody(out.GetBody(), out.GetBodyLength()), 0);
    EXPECT_TRUE(back.m_vecAuthInfos.empty());
}

TEST(CFLDoorAuthPackets, AnswersWithoutTheirOwnOperationId)
{
    EXPECT_EQ(CFLCUSetDoorAuthResponse().m_nOperation, 0u);
    EXPECT_EQ(CFLCUDelDoorAuthResponse().m_nOperation, 0u);
    EXPECT_EQ(CFLCUGetDoorAuthResponse().m_nOperation, 165u);

    PacketPtr request = Receive(RequestWire("cuSetDoorAuth", "doorID=D1"));
    ASSERT_NE(As<CFLCUSetDoorAuthRequest>(request), nullptr);
    std::unique_ptr<CFLMessageResponse, Releaser> reply(
        CFLMessage::CreateResponseFor(request.get(), 200, "OK"));
    ASSERT_NE(dynamic_cast<CFLCUSetDoorAuthResponse*>(reply.get()), nullptr);
    EXPECT_EQ(reply->m_nOperation, 164u);
    ASSERT_EQ(reply->Encode(), 0);
    EXPECT_NE(std::string(reply->m_szOutput).find("CFL_Asynch:operation=cuSetDoorAuth&"), std::string::npos);

    CFLCUDelDoorAuthResponse alone;
    ASSERT_EQ(alone.Encode(), 0);
    EXPECT_NE(std::string(alone.m_szOutput).find("CFL_Asynch:operation=invalidOperation&"),
              std::string::npos);

    int32_t result = 0;
    DecodeInto<CFLCUDelDoorAuthResponse>(ResponseWire("cuDelDoorAuth", "<body/>"), &result);
    EXPECT_EQ(result, -1);
    auto decoded = DecodeInto<CFLCUDelDoorAuthResponse>(
        ResponseWire("cuDelDoorAuth", "<body><useless/></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(decoded->m_nOperation, 166u);  // from the CFL_Asynch line
}

TEST(CFLClientAlarmPackets, ReceiveFactoryMakesTheClasses)
{
    EXPECT_NE(As<CFLCUAlarmResponse>(Receive(ResponseWire("cuAlarm", "<body><useless/></body>"))), nullptr);
    EXPECT_NE(As<CFLCUDatetimeTemplateQueryResponse>(Receive(ResponseWire(
                  "datetimeTempQuery", LargeAnswerBody("<DTTList/>"), "application/octet-stream"))),
              nullptr);
    EXPECT_NE(As<CFLCUAlarmTypeQueryRequest>(Receive(RequestWire("alarmTypeQuery", "useless="))), nullptr);
    EXPECT_NE(As<CFLCUGetDoorAuthResponse>(Receive(
                  ResponseWire("cuGetDoorAuth", LargeAnswerBody("<DAList/>"), "application/octet-stream"))),
              nullptr);
    EXPECT_NE(As<CFLCUDelDoorAuthRequest>(Receive(RequestWire("cuDelDoorAuth", "doorID=1"))), nullptr);
}

}  // namespace
