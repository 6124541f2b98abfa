#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "cfl/CFLBase64.h"
#include "cfl/client/CFLGetAlarmScheme.h"
#include "cfl/client/CFLGetResource.h"
#include "cfl/client/CFLGetServerInfo.h"
#include "cfl/client/CFLLogin.h"
#include "cfl/client/CFLNotifyAlarmSchemeChange.h"
#include "cfl/client/CFLNotifyAlarmSchemeInfo.h"
#include "cfl/client/CFLNotifyReportAlarmClose.h"
#include "cfl/client/CFLNotifyServerInfoChange.h"
#include "cfl/client/CFLQueryAlarm.h"
#include "cfl/client/CFLReportAlarm.h"
#include "cfl/client/CFLSendResource.h"
#include "cfl/client/CFLSetAlarmEnable.h"
#include "cfl/client/ClientPacketTools.h"

using namespace clienttest;

namespace {

// What the alarm-server session does with a built size-xml body.
void PutBody(CFLSetAlarmEnableRequest& m)
{
    m.SetBody(m.GetEncodedBody(), m.GetEncodedLength());
    m.m_nContentLength = m.GetEncodedLength();
}

TEST(CFLAlarmServerPackets, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"log-in with its defaults", [] { return new CFLLoginRequest(); }, "Login",
         "Expires=0&Param=0&userId=&mac="},
        {"scheme no longer valid",
         [] {
             auto* m = new CFLNotifyAlarmSchemeChangeRequest();
             m->m_nSchemeID = 5000000000LL;
             m->m_nNotifyType = 3;
             m->m_nState = 2;
             return m;
         },
         "NotifyAlarmSchemeChange", "SchemeID=5000000000&NotifyType=3&State=2"},
        {"empty alarm scheme after the log-in",
         [] {
             auto* m = new CFLSetAlarmEnableRequest();
             const char* doc = "<?xml version=\"1.0\"?><AlarmScheme/>";
             m->SetData(static_cast<uint32_t>(strlen(doc)), doc);
             PutBody(*m);
             return m;
         },
         "SetAlarmEnable", "size=35&xml=<?xml version=\"1.0\"?><AlarmScheme/>"},
        {"scheme query defaults", [] { return new CFLGetAlarmSchemeRequest(); }, "GetAlarmScheme",
         "Time=0&SchemeID=0&Type=0"},
        {"scheme notice keeps NotifyType as text",
         [] {
             auto* m = new CFLNotifyAlarmSchemeInfoRequest();
             m->m_nSchemeID = 4294967295u;
             m->m_strNotifyType = "add";
             m->m_nState = 1;
             return m;
         },
         "NotifyAlarmSchemeInfo", "SchemeID=4294967295&NotifyType=add&State=1"},
        {"server information",
         [] {
             auto* m = new CFLGetServerInfoRequest();
             m->m_nType = 16;
             return m;
         },
         "GetServerInfo", "Type=16"},
        {"server information changed", [] { return new CFLNotifyServerInfoChangeRequest(); },
         "NotifyServerInfoChange", "Type=0"},
        {"resource URL cut with its pair to 383 characters",
         [] {
             auto* m = new CFLGetResourceRequest();
             m->m_strResURL.assign(500, 'r');
             return m;
         },
         "GetResource", "ResURL=" + std::string(383 - 7, 'r')},
        {"alarm query defaults", [] { return new CFLQueryAlarmRequest(); }, "QueryAlarm",
         "Action=0&DeviceID=&Channel=0&Type=0&StartTime=0&EndTime=0&MaxCount=100"},
        {"alarm closed: no pairs", [] { return new CFLNotifyReportAlarmCloseRequest(); },
         "NotifyReportAlarmClose", ""},
        {"resource text up to its first zero",
         [] {
             auto* m = new CFLSendResourceRequest();
             m->SetBody("res=1\0tail", 10);
             return m;
         },
         "SendResource", "res=1"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLAlarmServerPackets, RequestDecodeAndRefusals)
{
    int32_t result = 0;
    auto login = DecodeInto<CFLLoginRequest>(
        RequestWire("Login", "userId=" + std::string(100, 'u') + "&mac=" + std::string(40, 'm') + "&Param=9"),
        &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(std::string(login->m_szUserId), std::string(63, 'u'));
    EXPECT_EQ(std::string(login->m_szMac), std::string(31, 'm'));
    EXPECT_EQ(login->m_nParam, 9u);

    auto change = DecodeInto<CFLNotifyAlarmSchemeChangeRequest>(
        RequestWire("NotifyAlarmSchemeChange", "SchemeID=9000000000"), &result);
    EXPECT_EQ(change->m_nSchemeID, 9000000000LL);
    auto info = DecodeInto<CFLNotifyAlarmSchemeInfoRequest>(
        RequestWire("NotifyAlarmSchemeInfo", "SchemeID=9000000000&NotifyType= del "), &result);
    EXPECT_EQ(info->m_nSchemeID, 4294967295u);  // a uint32 cannot hold it
    EXPECT_EQ(info->m_strNotifyType, "del");

    // A NotifyType too long for the pair scratch would lose the "&" before
    // State, so the request is not sent at all.
    CFLNotifyAlarmSchemeInfoRequest longType;
    Address(longType);
    longType.m_strNotifyType.assign(5000, 't');
    EXPECT_EQ(longType.Encode(), -1);

    auto close =
        DecodeInto<CFLNotifyReportAlarmCloseRequest>(RequestWire("NotifyReportAlarmClose", ""), &result);
    EXPECT_GT(result, 0);
}

TEST(CFLAlarmServerPackets, SetAlarmEnableBody)
{
    std::string doc = "<Scheme name=\"a&amp;b\">" + std::string(68, 'x') + "</Scheme>";
    ASSERT_EQ(doc.size(), 100u);
    CFLSetAlarmEnableRequest m;
    Address(m);
    ASSERT_EQ(m.SetData(100, doc.data()), 0);
    PutBody(m);
    Encoded encoded = Encode(m);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(m.m_nContentLength, static_cast<int32_t>(strlen("size=100&xml=")) + 100);
    EXPECT_EQ(BodyOf(encoded.bytes), "size=100&xml=" + doc);

    int32_t result = 0;
    auto in = DecodeInto<CFLSetAlarmEnableRequest>(encoded.bytes, &result);
    ASSERT_GT(result, 0);
    ASSERT_EQ(in->ParseBody(in->m_body, in->m_nContentLength), 0);
    EXPECT_EQ(in->GetSize(), 100u);
    EXPECT_EQ(std::string(in->GetXml(), in->GetSize()), doc);  // "&" inside the data kept

    EXPECT_EQ(m.SetData(5, nullptr), -1);
    EXPECT_EQ(m.SetData(0, nullptr), 0);
    EXPECT_EQ(std::string(m.GetEncodedBody(), m.GetEncodedLength()), "size=0&xml=");

    std::string cut = encoded.bytes.substr(0, encoded.bytes.size() - 1);
    DecodeInto<CFLSetAlarmEnableRequest>(cut, &result);
    EXPECT_EQ(result, -2);
}

TEST(CFLAlarmServerPackets, ServerInformationAnswer)
{
    struct Case {
        const char* what;
        const char* units;
        int32_t result;  // 1: the whole message
        std::map<int32_t, CFLGetServerInfoResponse::AddressMap> expected;
    } cases[] = {
        {"repeated unit keeps its second list",
         "<ServerInfo unitID=\"16\"><Address>10.0.0.1:80</Address></ServerInfo>"
         "<ServerInfo unitID=\"16\"><Address>10.0.0.2:81</Address></ServerInfo>",
         1,
         {{16, {{"10.0.0.2", 81}}}}},
        {"odd addresses",
         "<ServerInfo unitID=\"4\"><Address>h1:</Address><Address>:90</Address><Address>h2:12:34x</Address>"
         "<Address>nocolon</Address><Address/><Address>h1:7</Address></ServerInfo>",
         1,
         {{4, {{"h1", 7}, {"", 90}, {"h2", 12}}}}},
        {"unit without addresses is not stored", "<ServerInfo unitID=\"4\"/>", 1, {}},
        {"unit without unitID",
         "<ServerInfo unitID=\"1\"><Address>a:1</Address></ServerInfo><ServerInfo/>",
         -202,
         {{1, {{"a", 1}}}}},
    };
    for (const Case& c : cases) {
        CFLGetServerInfoResponse m;
        std::string wire = ResponseWire(
            "GetServerInfo", std::string("<body><ServerType>16</ServerType>") + c.units + "</body>");
        int32_t result = m.Decode(wire.c_str(), static_cast<int32_t>(wire.size()));
        EXPECT_EQ(result, c.result > 0 ? static_cast<int32_t>(wire.size()) : c.result) << c.what;
        EXPECT_EQ(m.m_mapUnits, c.expected) << c.what;
        if (c.result > 0) {
            EXPECT_EQ(m.m_nServerType, 16u) << c.what;
        }
    }

    CFLGetServerInfoResponse out;
    Address(out);
    out.m_nServerType = 16;
    Encoded none = Encode(out);
    ASSERT_EQ(none.result, 0);
    EXPECT_EQ(
        BodyOf(none.bytes),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <ServerType>16</ServerType>\n</body>\n");
    out.m_mapUnits[16] = {{"b", 2}, {"a", 1}};
    out.m_mapUnits[4] = {{"c", 3}};
    Encoded two = Encode(out);
    ASSERT_EQ(two.result, 0);
    EXPECT_EQ(BodyOf(two.bytes),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <ServerType>16</ServerType>\n"
              "  <ServerInfo unitID=\"4\">\n    <Address>c:3</Address>\n  </ServerInfo>\n"
              "  <ServerInfo unitID=\"16\">\n    <Address>a:1</Address>\n    <Address>b:2</Address>\n"
              "  </ServerInfo>\n</body>\n");
    int32_t result = 0;
    auto back = DecodeInto<CFLGetServerInfoResponse>(two.bytes, &result);
    EXPECT_EQ(back->m_mapUnits, out.m_mapUnits);
    DecodeInto<CFLGetServerInfoResponse>(ResponseWire("GetServerInfo", "<x/>"), &result);
    EXPECT_EQ(result, -1);
}

TEST(CFLAlarmServerPackets, EmptyAndNoBodyAnswers)
{
    int32_t result = 0;
    // The log-in answer waits for a short body; the scheme notice answers refuse it.
    std::string login = ResponseWire("Login", "<body><useless/></body>");
    DecodeInto<CFLLoginResponse>(login.substr(0, login.size() - 2), &result);
    EXPECT_EQ(result, -2);
    DecodeInto<CFLLoginResponse>(login, &result);
    EXPECT_EQ(result, static_cast<int32_t>(login.size()));
    std::string info = ResponseWire("NotifyAlarmSchemeInfo", "<body><useless/></body>");
    DecodeInto<CFLNotifyAlarmSchemeInfoResponse>(info.substr(0, info.size() - 2), &result);
    EXPECT_EQ(result, -1);

    // A no-body answer keeps what came with it and writes no Content-Type.
    auto resource = DecodeInto<CFLGetResourceResponse>(ResponseWire("GetResource", "abc", nullptr), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(std::string(resource->m_body, 3), "abc");
    CFLGetAlarmSchemeResponse scheme;
    Address(scheme);
    Encoded encoded = Encode(scheme);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("GetAlarmScheme", "", nullptr));

    CFLSetAlarmEnableResponse enable;
    Address(enable);
    Encoded enableWire = Encode(enable);
    ASSERT_EQ(enableWire.result, 0);
    auto back = DecodeInto<CFLSetAlarmEnableResponse>(enableWire.bytes, &result);
    EXPECT_EQ(result, static_cast<int32_t>(enableWire.bytes.size()));
}

TEST(CFLAlarmServerPackets, ReportBodyReading)
{
    struct Case {
        const char* what;
        std::string body;
        std::function<void(const CFLReportAlarmRequest&)> check;
    } cases[] = {
        {"two link groups after their count",
         "AlarmID=A1&linkVideoCount=2&cameraid_0=c0&alarmTime_0=5000000000&lastTime_0=30&cameraid_1=c1&"
         "alarmTime_1=6&lastTime_1=-1&",
         [](const CFLReportAlarmRequest& m) {
             ASSERT_EQ(m.m_vecLinkVideos.size(), 2u);
             EXPECT_EQ(m.m_vecLinkVideos[0].cameraid, "c0");
             EXPECT_EQ(m.m_vecLinkVideos[0].alarmTime, 5000000000LL);
             EXPECT_EQ(m.m_vecLinkVideos[0].lastTime, 30u);
             EXPECT_EQ(m.m_vecLinkVideos[1].lastTime, 4294967295u);
         }},
        {"link keys with blanks around them",
         "linkVideoCount=1& cameraid_0=c0&alarmTime_0 =7&\tlastTime_0\t=9&",
         [](const CFLReportAlarmRequest& m) {
             ASSERT_EQ(m.m_vecLinkVideos.size(), 1u);
             EXPECT_EQ(m.m_vecLinkVideos[0].cameraid, "c0");
             EXPECT_EQ(m.m_vecLinkVideos[0].alarmTime, 7);
             EXPECT_EQ(m.m_vecLinkVideos[0].lastTime, 9u);
         }},
        {"groups before the count are ignored", "cameraid_0=c0&alarmTime_0=1&lastTime_0=2&linkVideoCount=1&",
         [](const CFLReportAlarmRequest& m) { EXPECT_TRUE(m.m_vecLinkVideos.empty()); }},
        {"a lastTime before its cameraid closes an empty record",
         "linkVideoCount=2&cameraid_0=c0&alarmTime_0=1&lastTime_0=2&lastTime_1=3&cameraid_1=c1&",
         [](const CFLReportAlarmRequest& m) {
             ASSERT_EQ(m.m_vecLinkVideos.size(), 2u);
             EXPECT_EQ(m.m_vecLinkVideos[1].cameraid, "");
             EXPECT_EQ(m.m_vecLinkVideos[1].alarmTime, 0);
         }},
        {"indexes at or past the count, or not as %d writes them",
         "linkVideoCount=2&lastTime_2=1&lastTime_01=1&lastTime_=1&lastTime_-1=1&lastTime_1x=1&",
         [](const CFLReportAlarmRequest& m) { EXPECT_TRUE(m.m_vecLinkVideos.empty()); }},
        {"count 0 drops the data", "count=0&data=AAAA&",
         [](const CFLReportAlarmRequest& m) { EXPECT_EQ(m.GetDataLength(), 0); }},
        {"count only flags the data: 8 characters give 6 bytes",
         "count=5&data=YWJjZGVm&picDataLen=1&picData=YQ==&",
         [](const CFLReportAlarmRequest& m) {
             ASSERT_EQ(m.GetDataLength(), 6);
             EXPECT_EQ(std::string(m.GetData(), 6), "abcdef");
             ASSERT_EQ(m.GetPicDataLength(), 1);
             EXPECT_EQ(m.GetPicData()[0], 'a');
         }},
        {"Base64 of a length that is not a multiple of four gives nothing", "count=1&data=YWJ&",
         [](const CFLReportAlarmRequest& m) { EXPECT_EQ(m.GetDataLength(), 0); }},
        {"text values keep their blanks, numbers skip them", " DeviceName =  cam 1 &Channel=  7&Time= -5&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strDeviceName, "  cam 1 ");
             EXPECT_EQ(m.m_nChannel, 7u);
             EXPECT_EQ(m.m_nTime, -5);
         }},
        {"a blank at one end of a key is trimmed, other low or high bytes keep the key unknown",
         "\tType=3&Channel =4&\vStatus=5&AlarmLevel\x01=6&\xc3"
         "Coding=x&Coding\x80=y&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_nType, 3u);
             EXPECT_EQ(m.m_nChannel, 4u);
             EXPECT_EQ(m.m_nStatus, 0u);
             EXPECT_EQ(m.m_nAlarmLevel, 0u);
             EXPECT_EQ(m.m_strCoding, "");
         }},
        {"an empty piece ends the reading", "Channel=3&&Type=9&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_nChannel, 3u);
             EXPECT_EQ(m.m_nType, 0u);
         }},
        {"a body of one pair without its \"&\" loses its last character", "AlarmID=abc",
         [](const CFLReportAlarmRequest& m) { EXPECT_EQ(m.m_strAlarmID, "ab"); }},
        {"numbers: an overflow keeps the largest value, long texts are read whole, a sign wraps",
         "Channel=99999999999&Type=" + std::string(40, '0') +
             "42&Status=-1&Time=99999999999999999999&"
             "AlarmLevel=12x&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_nChannel, 4294967295u);
             EXPECT_EQ(m.m_nType, 42u);
             EXPECT_EQ(m.m_nStatus, 4294967295u);
             EXPECT_EQ(m.m_nTime, INT64_MAX);
             EXPECT_EQ(m.m_nAlarmLevel, 12u);
         }},
        {"a zero byte ends the body",
         std::string("Type=3&Channel=4\0"
                     "5&Status=6&",
                     28),
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_nType, 3u);
             EXPECT_EQ(m.m_nChannel, 4u);
             EXPECT_EQ(m.m_nStatus, 0u);
             EXPECT_EQ(m.GetBodyLength(), 16);
         }},
        {"a key without \"=\" is skipped, the next pair is read", "Channel&Type=8&data=YWJj&count=1&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_nChannel, 0u);
             EXPECT_EQ(m.m_nType, 8u);
             ASSERT_EQ(m.GetDataLength(), 3);
             EXPECT_EQ(std::string(m.GetData(), 3), "abc");
         }},
        {"a body that starts with \"&\" reads nothing but is held whole", "&Type=1&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_nType, 0u);
             EXPECT_EQ(std::string(m.GetBody(), m.GetBodyLength()), "&Type=1&");
         }},
        {"an empty piece stops the reading, a later zero byte still ends the held body",
         std::string("Type=1&&Channel=2\0"
                     "xx&",
                     21),
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_nType, 1u);
             EXPECT_EQ(m.m_nChannel, 0u);
             EXPECT_EQ(m.GetBodyLength(), 17);
         }},
        {"an empty key and a key of blanks are skipped", "=5& \t=6&Type=2&",
         [](const CFLReportAlarmRequest& m) { EXPECT_EQ(m.m_nType, 2u); }},
        {"a value keeps the \"=\" it holds", "Message=a=b&DeviceName=c==&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strMessage, "a=b");
             EXPECT_EQ(m.m_strDeviceName, "c==");
         }},
        {"a key whose blanks run past the first 64 bytes", std::string(70, ' ') + "Channel=5&Type=6&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_nChannel, 5u);
             EXPECT_EQ(m.m_nType, 6u);
         }},
        {"an \"&\" as the 64th byte, the next piece on the next 64",
         "AlarmID=" + std::string(55, 'a') + "&Message=" + std::string(56, 'm'),
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strAlarmID, std::string(55, 'a'));
             EXPECT_EQ(m.m_strMessage, std::string(56, 'm'));
             EXPECT_EQ(m.GetBodyLength(), 128);
         }},
        {"the last bytes past a multiple of 64, their marks apart from those before",
         "AlarmID=" + std::string(50, 'a') + "&Type=2&Status=3&Channel=4&" + std::string(1, '\0') +
             "&Type=7&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strAlarmID, std::string(50, 'a'));
             EXPECT_EQ(m.m_nType, 2u);
             EXPECT_EQ(m.m_nStatus, 3u);
             EXPECT_EQ(m.m_nChannel, 4u);
             EXPECT_EQ(m.GetBodyLength(), 85);
         }},
        {"a body of one piece of 64 bytes loses its last byte", "Message=" + std::string(56, 'm'),
         [](const CFLReportAlarmRequest& m) { EXPECT_EQ(m.m_strMessage, std::string(55, 'm')); }},
        {"long stretches without marks: a zero byte in one ends the body",
         "Message=" + std::string(300, 'm') + "&" + std::string(200, 'k') +
             "=v&Type=5&Coding=" + std::string(300, 'c') + std::string(1, '\0') + "&Type=1&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strMessage, std::string(300, 'm'));
             EXPECT_EQ(m.m_nType, 5u);
             EXPECT_EQ(m.m_strCoding, std::string(300, 'c'));
             EXPECT_EQ(m.GetBodyLength(), 826);
         }},
        {"a key whose \"=\" lies past a block without marks", std::string(130, ' ') + "Status=3&",
         [](const CFLReportAlarmRequest& m) { EXPECT_EQ(m.m_nStatus, 3u); }},
        {"an over-long piece is read whole",
         "AlarmID=" + std::string(3000, 'a') + "&Type=1&msgExtra=" + std::string(5000, 'x') + "&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strAlarmID, std::string(3000, 'a'));
             EXPECT_EQ(m.m_nType, 1u);
             EXPECT_EQ(m.m_strMsgExtra.size(), 5000u);
         }},
        {"names out of the form's order, and back in it",
         "Type=4&AlarmID=a&DeviceID=d&Channel=2&DeviceName=n&Status=5&Time=6&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_nType, 4u);
             EXPECT_EQ(m.m_strAlarmID, "a");
             EXPECT_EQ(m.m_strDeviceID, "d");
             EXPECT_EQ(m.m_nChannel, 2u);
             EXPECT_EQ(m.m_strDeviceName, "n");
             EXPECT_EQ(m.m_nStatus, 5u);
             EXPECT_EQ(m.m_nTime, 6);
         }},
        {"the name expected next as the start of a longer key",
         "DeviceName=n&ChannelName=cn&Channel=3&Intervention=1&picDataLen=1&picData=YQ==&Time=1&TimeX=9&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strChannelName, "cn");
             EXPECT_EQ(m.m_nChannel, 3u);
             ASSERT_EQ(m.GetPicDataLength(), 1);
             EXPECT_EQ(m.GetPicData()[0], 'a');
             EXPECT_EQ(m.m_nTime, 1);
         }},
        {"the name expected next followed by other than \"=\"",
         std::string("AlarmID&DeviceID =d&DeviceName\t=n&Channel_=7&Channel\0=8&ChannelName=c&", 70),
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strAlarmID, "");
             EXPECT_EQ(m.m_strDeviceID, "d");
             EXPECT_EQ(m.m_strDeviceName, "n");
             EXPECT_EQ(m.m_nChannel, 0u);
             EXPECT_EQ(m.m_strChannelName, "");
             EXPECT_EQ(m.GetBodyLength(), 52);
         }},
        {"blanks before the name expected next", "AlarmID=a& DeviceID=d&\tDeviceName=n&Channel=1&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strDeviceID, "d");
             EXPECT_EQ(m.m_strDeviceName, "n");
             EXPECT_EQ(m.m_nChannel, 1u);
         }},
        {"the name expected next in the last piece, without its \"&\"", "AlarmID=a&DeviceID=dev",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strAlarmID, "a");
             EXPECT_EQ(m.m_strDeviceID, "dev");
         }},
        {"values of 15, 16 and 17 bytes, a zero byte among the next 16",
         "AlarmID=" + std::string(15, 'a') + "&DeviceID=" + std::string(16, 'd') +
             "&DeviceName=" + std::string(17, 'n') + "&Channel=12" + std::string(1, '\0') + "&ChannelName=x&",
         [](const CFLReportAlarmRequest& m) {
             EXPECT_EQ(m.m_strAlarmID, std::string(15, 'a'));
             EXPECT_EQ(m.m_strDeviceID, std::string(16, 'd'));
             EXPECT_EQ(m.m_strDeviceName, std::string(17, 'n'));
             EXPECT_EQ(m.m_nChannel, 12u);
             EXPECT_EQ(m.m_strChannelName, "");
         }},
    };
    for (const Case& c : cases) {
        CFLReportAlarmRequest m;
        ASSERT_EQ(m.ParseBody(c.body.data(), static_cast<int32_t>(c.body.size())), 0) << c.what;
        SCOPED_TRACE(c.what);
        c.check(m);
    }
    // A length short of the text: the body ends where the length does.
    struct Cut {
        int32_t length;
        uint32_t channel;
        uint32_t status;
    } cuts[] = {
        {18, 1, 4}, {17, 0, 4}, {8, 0, 0}, {9, 0, 4}, {0, 0, 0}, {-1, 0, 0},
    };
    const char* cutBody = "Status=4&Channel=12&";
    for (const Cut& c : cuts) {
        CFLReportAlarmRequest cut;
        ASSERT_EQ(cut.ParseBody(cutBody, c.length), 0) << c.length;
        EXPECT_EQ(cut.m_nChannel, c.channel) << c.length;
        EXPECT_EQ(cut.m_nStatus, c.status) << c.length;
        EXPECT_EQ(cut.GetBodyLength(), c.length > 0 ? c.length : 0) << c.length;
    }
    // The same cuts past 64 bytes of blanks before the first key.
    const std::string longCut = std::string(64, ' ') + cutBody;
    for (const Cut& c : cuts) {
        CFLReportAlarmRequest cut;
        const int32_t length = c.length > 0 ? c.length + 64 : c.length;
        ASSERT_EQ(cut.ParseBody(longCut.data(), length), 0) << length;
        EXPECT_EQ(cut.m_nChannel, c.channel) << length;
        EXPECT_EQ(cut.m_nStatus, c.status) << length;
    }
    CFLReportAlarmRequest m;
    EXPECT_EQ(m.ParseBody(nullptr, 5), -1);
}

TEST(CFLAlarmServerPackets, ReportBodyRoundTrip)
{
    CFLReportAlarmRequest out;
    out.m_strAlarmID = "A-7";
    out.m_strDeviceID = "D1";
    out.m_strDeviceName = "Gate";
    out.m_nChannel = 2;
    out.m_nType = 17;
    out.m_nTime = 1700000000123LL;
    out.m_strMessage = std::string(3000, 'm');
    out.m_vecLinkVideos = {{"cam0", 1, 10}, {"cam1", 2, 20}};
    std::string data("\0\xff&=\r\n", 6);
    std::string picture(20000, '\x5a');
    out.SetData(data.data(), static_cast<int32_t>(data.size()));
    out.SetPicData(picture.data(), static_cast<int32_t>(picture.size()));
    out.SetIntervention(1);
    EXPECT_EQ(out.GetDataLength(), 8);  // the Base64 text
    ASSERT_EQ(out.BuildBody(), 0);
    std::string body(out.GetBody(), out.GetBodyLength());
    EXPECT_EQ(
        body.rfind("AlarmID=A-7&DeviceID=D1&DeviceName=Gate&Channel=2&ChannelName=&Coding=&Type=17&", 0), 0u);
    EXPECT_NE(body.find("&count=8&data=AP8mPQ0K&picDataLen="), std::string::npos);
    EXPECT_NE(body.find("&linkVideoCount=2&cameraid_0=cam0&alarmTime_0=1&lastTime_0=10&cameraid_1=cam1&"
                        "alarmTime_1=2&lastTime_1=20&"),
              std::string::npos);
    EXPECT_EQ(body.back(), '&');

    CFLReportAlarmRequest in;
    ASSERT_EQ(in.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(in.m_strAlarmID, "A-7");
    EXPECT_EQ(in.m_nTime, 1700000000123LL);
    EXPECT_EQ(in.m_strMessage, out.m_strMessage);
    EXPECT_EQ(in.GetIntervention(), 1u);
    ASSERT_EQ(in.GetDataLength(), 6);
    EXPECT_EQ(std::string(in.GetData(), 6), data);
    ASSERT_EQ(in.GetPicDataLength(), 20000);
    EXPECT_EQ(std::string(in.GetPicData(), 20000), picture);
    ASSERT_EQ(in.m_vecLinkVideos.size(), 2u);
    EXPECT_EQ(in.m_vecLinkVideos[1].cameraid, "cam1");

    CFLReportAlarmRequest empty;
    ASSERT_EQ(empty.BuildBody(), 0);
    std::string emptyBody(empty.GetBody(), empty.GetBodyLength());
    EXPECT_NE(emptyBody.find("&count=0&data=&picDataLen=0&Intervention=0&picData=&linkVideoCount=0&"),
              std::string::npos);
}

TEST(CFLAlarmServerPackets, ReportBodyRefusesWhatWouldAddPairs)
{
    struct Case {
        const char* what;
        std::function<void(CFLReportAlarmRequest&)> fill;
    } cases[] = {
        {"device name with &", [](CFLReportAlarmRequest& m) { m.m_strDeviceName = "a&Type=1"; }},
        {"message with a line break", [](CFLReportAlarmRequest& m) { m.m_strMessage = "a\nb"; }},
        {"camera id with &",
         [](CFLReportAlarmRequest& m) {
             m.m_vecLinkVideos = {{"c&d", 0, 0}};
         }},
        {"alarm id too long for the scratch",
         [](CFLReportAlarmRequest& m) { m.m_strAlarmID.assign(1015, 'a'); }},
    };
    for (const Case& c : cases) {
        CFLReportAlarmRequest m;
        c.fill(m);
        EXPECT_EQ(m.BuildBody(), -1) << c.what;
    }
    CFLReportAlarmRequest fits;
    fits.m_strAlarmID.assign(1014, 'a');  // "AlarmID=" + 1014 + "&": the scratch's 1023 characters
    EXPECT_EQ(fits.BuildBody(), 0);
}

TEST(CFLAlarmServerPackets, ReportBodyWithAHugeLinkCountStaysQuick)
{
    std::string body = "linkVideoCount=4000000000&";
    for (int i = 0; i < 2000; ++i)
        body += "unknown" + std::to_string(i) + "=1&";
    body += "cameraid_2000000000=last&lastTime_2000000000=1&";
    // A parse that went by the declared count would run far longer: this one ends while the
    // case waits (a wait that load only slows, not a measured time).
    struct Parse {
        std::string body;
        CFLReportAlarmRequest m;
        std::promise<int32_t> done;
    };
    auto job = std::make_shared<Parse>();
    job->body = body;
    std::future<int32_t> parsed = job->done.get_future();
    std::thread([job] {
        job->done.set_value(job->m.ParseBody(job->body.data(), static_cast<int32_t>(job->body.size())));
    }).detach();
    ASSERT_EQ(std::future_status::ready, parsed.wait_for(std::chrono::seconds(120)))
        << "the parse never ended";
    ASSERT_EQ(parsed.get(), 0);
    ASSERT_EQ(job->m.m_vecLinkVideos.size(), 1u);
    EXPECT_EQ(job->m.m_vecLinkVideos[0].cameraid, "last");
}

TEST(CFLAlarmServerPackets, ReportFromTheWire)
{
    CFLReportAlarmRequest out;
    out.m_strAlarmID = "A1";
    out.m_nType = 2;
    ASSERT_EQ(out.BuildBody(), 0);
    std::string wire = RequestWire("ReportAlarm", std::string(out.GetBody(), out.GetBodyLength()), nullptr);
    int32_t consumed = 0;
    PacketPtr packet = Receive(wire, &consumed);
    CFLReportAlarmRequest* in = As<CFLReportAlarmRequest>(packet);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(consumed, static_cast<int32_t>(wire.size()));
    ASSERT_EQ(in->ParseBody(in->m_body, in->m_nContentLength), 0);
    EXPECT_EQ(in->m_strAlarmID, "A1");
    EXPECT_EQ(in->m_nType, 2u);
    // The body read reads back, zero-ended, whether or not it ends the packet's.
    const std::string sent(out.GetBody(), out.GetBodyLength());
    ASSERT_EQ(in->GetBodyLength(), static_cast<int32_t>(sent.size()));
    EXPECT_EQ(std::string(in->GetBody(), in->GetBodyLength() + 1), sent + '\0');
    ASSERT_EQ(in->ParseBody(in->m_body, in->m_nContentLength - 3), 0);
    EXPECT_EQ(std::string(in->GetBody(), in->GetBodyLength() + 1), sent.substr(0, sent.size() - 3) + '\0');
    EXPECT_EQ(in->m_strAlarmID, "A1");
    Receive(wire.substr(0, wire.size() - 1), &consumed);
    EXPECT_EQ(consumed, -2);

    // The answer is made by the reply maker.
    std::unique_ptr<CFLMessageResponse, Releaser> reply(CFLMessage::CreateResponseFor(in, 200, "OK"));
    ASSERT_NE(dynamic_cast<CFLReportAlarmResponse*>(reply.get()), nullptr);
    EXPECT_EQ(reply->m_nSequence, kSequence);
}

TEST(CFLAlarmServerPackets, QueryAnswerBody)
{
    struct Case {
        const char* what;
        std::string body;
        uint32_t count;
        uint32_t size;
        std::string data;  // "-" for none
    } cases[] = {
        {"count 3, size 4", std::string("Count=3&size=4&xml=") + std::string("\x01\0&\x02", 4), 3, 4,
         std::string("\x01\0&\x02", 4)},
        {"data holding & read by its size", "Count=1&size=8&xml=<a>&amp;", 1, 8, "<a>&amp;"},
        {"no size: to the end", "Count=2&xml=abc", 2, 3, "abc"},
        {"stated size past the end: to the end", "size=50&xml=abc", 0, 3, "abc"},
        {"no size and & in the data: no data", "Count=2&xml=a&b", 2, 0, "-"},
        {"no xml: the last piece is read only as xml", "Count=2&size=5", 2, 0, "-"},
        {"blanks around keys", " Count = 4 & size = 2 &xml=zz", 4, 2, "zz"},
    };
    for (const Case& c : cases) {
        CFLQueryAlarmResponse m;
        ASSERT_EQ(m.ParseBody(c.body.data(), static_cast<int32_t>(c.body.size())), 0) << c.what;
        EXPECT_EQ(m.m_nCount, c.count) << c.what;
        EXPECT_EQ(m.GetSize(), c.size) << c.what;
        if (c.data == "-") {
            EXPECT_EQ(m.GetData(), nullptr) << c.what;
        } else {
            ASSERT_NE(m.GetData(), nullptr) << c.what;
            EXPECT_EQ(std::string(m.GetData(), m.GetSize()), c.data) << c.what;
        }
    }
    CFLQueryAlarmResponse m;
    EXPECT_EQ(m.ParseBody(nullptr, 3), -1);
    m.m_nCount = 7;
    EXPECT_EQ(m.SetData(nullptr, 4), -1);
    ASSERT_EQ(m.SetData("wxyz", 4), 0);
    EXPECT_EQ(std::string(m.GetHead(), m.GetHeadLength()), "Count=7&size=4&xml=");
}

TEST(CFLAlarmServerPackets, ReceiveFactoryMakesTheClasses)
{
    EXPECT_NE(As<CFLLoginRequest>(Receive(RequestWire("Login", "Expires=1"))), nullptr);
    EXPECT_NE(As<CFLLoginResponse>(Receive(ResponseWire("Login", "<body><useless/></body>"))), nullptr);
    EXPECT_NE(As<CFLGetServerInfoResponse>(Receive(ResponseWire("GetServerInfo", "<body/>"))), nullptr);
    EXPECT_NE(As<CFLSendResourceRequest>(Receive(RequestWire("SendResource", "x"))), nullptr);
    EXPECT_NE(As<CFLGetResourceResponse>(Receive(ResponseWire("GetResource", "", nullptr))), nullptr);
    EXPECT_NE(As<CFLSetAlarmEnableRequest>(Receive(RequestWire("SetAlarmEnable", "size=0&xml="))), nullptr);
    EXPECT_NE(As<CFLQueryAlarmResponse>(Receive(ResponseWire("QueryAlarm", "Count=0", nullptr))), nullptr);
    EXPECT_NE(As<CFLNotifyReportAlarmCloseResponse>(
                  Receive(ResponseWire("NotifyReportAlarmClose", "<body><useless/></body>"))),
              nullptr);
    EXPECT_NE(As<CFLGetAlarmSchemeResponse>(Receive(ResponseWire("GetAlarmScheme", "", nullptr))), nullptr);
}

}  // namespace
