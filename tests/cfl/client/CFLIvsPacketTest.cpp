// IVS alarm and picture packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/CFLBase64.h"
#include "cfl/client/CFLCUGetIVSRule.h"
#include "cfl/client/CFLCUGetPicInfo.h"
#include "cfl/client/CFLGetIvsAlarmPic.h"
#include "cfl/client/CFLIvsAlarm.h"
#include "cfl/client/CFLIvsAlarmPic.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Encode;
using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

TEST(IvsPackets, RequestsAndTheirDefaults)
{
    CFLCUGetIVSRuleRequest rule;
    clienttest::Address(rule);
    strcpy(rule.m_szId, "DEV01");
    rule.m_nChannelNo = 2;
    rule.m_nClientId = 1001;
    clienttest::Encoded encoded = Encode(rule);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuGetIVSRule", "id=DEV01&channelno=2&clientid=1001&ruleName="));

    CFLCUGetPicInfoRequest picInfo;
    clienttest::Address(picInfo);
    encoded = Encode(picInfo);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuGetPicInfo", "id=&channelno=4294967295&begintime=0&endtime=0"));

    // The url is the last pair: cut to the 128-byte pair scratch.
    CFLGetIvsAlarmPicRequest alarmPic;
    clienttest::Address(alarmPic);
    strcpy(alarmPic.m_szDeviceId, "D");
    memset(alarmPic.m_szUrl, 'u', 200);
    encoded = Encode(alarmPic);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(clienttest::BodyOf(encoded.bytes), "DeviceID=D&url=" + std::string(123, 'u'));

    // The rule answer is handed on as bytes.
    clienttest::PacketPtr answer =
        Receive(ResponseWire("cuGetIVSRule", "<rules/>", "application/octet-stream"));
    ASSERT_NE(clienttest::As<CFLCUGetIVSRuleResponse>(answer), nullptr);
    EXPECT_EQ(std::string(answer->Http().m_body, static_cast<size_t>(answer->Http().m_nContentLength)),
              "<rules/>");
}

TEST(IvsPackets, AlarmCarriesItsPictureInBase64)
{
    const unsigned char picture[] = {0xff, 0xd8, 0x00, 0xfc, 0x26, 0x3d, 0x10};
    CFLIvsAlarmRequest alarm;
    alarm.m_nType = 3;
    alarm.m_nStatus = 1;
    alarm.m_nChannelNo = 2;
    alarm.m_nAlarmTime = 1700000000;
    strcpy(alarm.m_szId, "DEV01");
    alarm.m_nAlarmSeq = 9;
    strcpy(alarm.m_szUrl, "ftp://10.0.0.2/a.jpg");
    alarm.SetData(picture, 3);
    EXPECT_EQ(alarm.GetDataLen(), 4);
    alarm.SetData(picture, sizeof(picture));
    std::string base64 = CFLBase64Encode(picture, sizeof(picture));
    ASSERT_EQ(alarm.BuildBody(), 0);
    std::string body(alarm.GetBody(), static_cast<size_t>(alarm.GetBodyLen()));
    EXPECT_EQ(body,
              "type=3&status=1&channelno=2&alarmLevel=0&alarmTime=1700000000&devtype=0&id=DEV01&alarmSeq=9&"
              "url=ftp://10.0.0.2/a.jpg&count=" +
                  std::to_string(base64.size()) + "&data=" + base64);

    // A long url never cuts the picture.
    CFLIvsAlarmRequest longUrl;
    memset(longUrl.m_szUrl, 'u', 1023);
    longUrl.SetData(picture, sizeof(picture));
    ASSERT_EQ(longUrl.BuildBody(), 0);
    std::string longBody(longUrl.GetBody(), static_cast<size_t>(longUrl.GetBodyLen()));
    EXPECT_EQ(longBody.substr(longBody.size() - base64.size()), base64);

    CFLIvsAlarmRequest read;
    ASSERT_EQ(read.ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(read.m_nType, 3u);
    EXPECT_EQ(read.m_nAlarmSeq, 9u);
    EXPECT_STREQ(read.m_szUrl, "ftp://10.0.0.2/a.jpg");
    ASSERT_EQ(read.GetDataLen(), static_cast<int32_t>(sizeof(picture)));
    EXPECT_EQ(memcmp(read.GetData(), picture, sizeof(picture)), 0);

    struct Case {
        const char* body;
        int32_t length;
    } cases[] = {
        {"count=0&data=YWJj", 0},  // count 0: no data
        {"count=5&data=YWJ", 0},   // not a multiple of 4
        {"count=4&data=YWJj", 3},
        {"data=YWJj&count=1", 3},
    };
    for (const Case& c : cases) {
        CFLIvsAlarmRequest parsed;
        ASSERT_EQ(parsed.ParseBody(c.body, static_cast<int32_t>(strlen(c.body))), 0) << c.body;
        EXPECT_EQ(parsed.GetDataLen(), c.length) << c.body;
    }
    EXPECT_EQ(read.ParseBody(nullptr, 1), -1);

    strcpy(alarm.m_szId, "a&type=9");
    EXPECT_EQ(alarm.BuildBody(), -1);

    // The answer has no body.
    CFLIvsAlarmResponse answer;
    clienttest::Address(answer);
    clienttest::Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("cuIVSAlarm", "", nullptr));
    EXPECT_NE(clienttest::As<CFLIvsAlarmResponse>(Receive(encoded.bytes)), nullptr);
    std::string cut = ResponseWire("cuIVSAlarm", "xy", nullptr);
    cut.pop_back();
    int32_t consumed = 0;
    EXPECT_EQ(Receive(cut, &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
}

TEST(IvsPackets, AlarmPictureTrailerNamesTheFirstBlock)
{
    struct Case {
        std::string body;
        int32_t result;
        std::string first;
        std::string second;
    } cases[] = {
        {"abcXYZ00000003", 0, "abc", "XYZ"},
        {"abc00000003", 0, "abc", ""},
        {"abcdef3", -2, "", ""},  // no room for a trailer
        {"abcXYZ00000000", -2, "", ""},
        {"abcXYZ0000000x", -2, "", ""},
        {"abc00000099", -2, "", ""},  // longer than what is there
        {"abcdefgh3xxxxxxx", 0, "abc", "defgh"},
    };
    for (const Case& c : cases) {
        CFLGetIvsAlarmPicResponse answer;
        EXPECT_EQ(answer.ParseBody(c.body.data(), static_cast<int32_t>(c.body.size())), c.result) << c.body;
        EXPECT_EQ(std::string(answer.GetFirst(), static_cast<size_t>(answer.GetFirstLength())), c.first)
            << c.body;
        EXPECT_EQ(std::string(answer.GetSecond(), static_cast<size_t>(answer.GetSecondLength())), c.second)
            << c.body;
    }
    CFLGetIvsAlarmPicResponse answer;
    EXPECT_EQ(answer.ParseBody(nullptr, 9), -1);
}

TEST(IvsPackets, AlarmPictureHeadBeforeTheHash)
{
    std::string picture("\xff\xd8#\0z", 5);
    struct Case {
        std::string body;
        const char* id;
        int32_t first;
        int32_t second;
        size_t pictureLength;
    } cases[] = {
        {"x:CH1:12:-3#" + picture, "CH1", 12, -3, 5},
        {"x:CH2:7#" + picture, "CH2", 0, 0, 5},  // two ":": the id only
        {"x:CH3#" + picture, "", 0, 0, 5},
        {"#" + picture, "", 0, 0, 5},
        {"no hash at all", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        CFLIvsAlarmPicRequest request;
        ASSERT_EQ(request.ParseBody(c.body.data(), static_cast<int32_t>(c.body.size())), 0) << c.body;
        EXPECT_STREQ(request.m_szId, c.id) << c.body;
        EXPECT_EQ(request.m_nHeadNumber1, c.first) << c.body;
        EXPECT_EQ(request.m_nHeadNumber2, c.second) << c.body;
        ASSERT_EQ(static_cast<size_t>(request.GetPictureLength()), c.pictureLength) << c.body;
        if (c.pictureLength) {
            EXPECT_EQ(std::string(request.GetPicture(), c.pictureLength), picture) << c.body;
        }
    }
    CFLIvsAlarmPicRequest request;
    EXPECT_EQ(request.ParseBody(nullptr, 1), -1);
    EXPECT_EQ(request.ParseBody("a#b", -1), -1);

    clienttest::PacketPtr packet =
        Receive(RequestWire("cuIVSAlarmPic", "x:CH1:1:2#pic", "application/octet-stream"));
    auto* received = clienttest::As<CFLIvsAlarmPicRequest>(packet);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->ParseBody(received->m_body, received->m_nContentLength), 0);
    EXPECT_EQ(std::string(received->GetPicture(), 3), "pic");
}

TEST(IvsPackets, PictureInfoAnswerIsCountData)
{
    CFLCUGetPicInfoResponse answer;
    ASSERT_EQ(answer.ParseBody("count=10&data=a&bc", 18), 0);
    EXPECT_STREQ(answer.GetData(), "a&bc");
    EXPECT_EQ(answer.GetDataLen(), 4u);
    EXPECT_EQ(answer.GetStatedLen(), 10u);

    answer.SetData("xyz", 3);
    ASSERT_EQ(answer.BuildBody(), 0);
    EXPECT_EQ(std::string(answer.GetBody(), static_cast<size_t>(answer.GetBodyLen())), "count=3&data=xyz");
}

}  // namespace
