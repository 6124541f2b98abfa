// Device setting, door camera, file and IP-SAN record queries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUQueryDeviceSetting.h"
#include "cfl/client/CFLCUQueryDoorCamera.h"
#include "cfl/client/CFLCUQueryFile.h"
#include "cfl/client/CFLCUQueryIscsiRecord.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

TEST(SettingQueryPackets, Requests)
{
    clienttest::RequestCase cases[] = {
        {"device setting",
         [] {
             auto* p = new CFLCUQueryDeviceSettingRequest();
             p->m_nClientId = 3;
             strcpy(p->m_szCameraId, "CAM1");
             p->m_nChannelNo = 2;
             strcpy(p->m_szDevId, "DEV1");
             p->m_nExtend = 1;
             return p;
         },
         "cuQueryDevSetting", "clientid=3&channelno=2&extend=1&cameraid=CAM1&devid=DEV1"},
        {"device setting, nothing set", [] { return new CFLCUQueryDeviceSettingRequest(); },
         "cuQueryDevSetting", "clientid=0&channelno=0&extend=0&cameraid=&devid="},
        {"door camera",
         [] {
             auto* p = new CFLCUQueryDoorCameraRequest();
             strcpy(p->m_szCameraId, "DOOR$7");
             return p;
         },
         "cuQueryDoorCamera", "cameraid=DOOR$7"},
        {"file: one pair, no trailing \"&\"",
         [] {
             auto* p = new CFLCUQueryFileRequest();
             p->m_nId = 7;
             return p;
         },
         "cuQueryFile", "id=7"},
        {"IP-SAN records",
         [] {
             auto* p = new CFLCUQueryIscsiRecordRequest();
             strcpy(p->m_szId, "SAN1");
             p->m_nChannelNo = 65535;
             p->m_nStreamType = 1;
             p->m_nBeginTime = 1700000000;
             p->m_nEndTime = 4294967295u;
             return p;
         },
         "cuQueryIscsiRecord",
         "id=SAN1&channelno=65535&begintime=1700000000&endtime=4294967295&streamtype=1"},
    };
    for (const clienttest::RequestCase& c : cases)
        clienttest::ExpectWire(c);
}

TEST(SettingQueryPackets, ReceivedRequestsKeepTheirFieldWidths)
{
    clienttest::PacketPtr packet = Receive(
        RequestWire("cuQueryIscsiRecord", "id=SAN1&channelno=70000&begintime=5&endtime=6&streamtype=65537"));
    auto* san = clienttest::As<CFLCUQueryIscsiRecordRequest>(packet);
    ASSERT_NE(san, nullptr);
    EXPECT_EQ(san->m_nChannelNo, 4464);  // 70000 cut to 16 bits
    EXPECT_EQ(san->m_nStreamType, 1);
    EXPECT_EQ(san->m_nEndTime, 6u);

    clienttest::PacketPtr setting =
        Receive(RequestWire("cuQueryDevSetting", "cameraid=" + std::string(80, 'c')));
    auto* device = clienttest::As<CFLCUQueryDeviceSettingRequest>(setting);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(strlen(device->m_szCameraId), 63u);
}

TEST(SettingQueryPackets, DeviceSettingAnswer)
{
    struct Case {
        const char* what;
        std::string body;
        int32_t result;
        uint8_t rate, quality, size, stream;
    } cases[] = {
        {"all four", "<body><rate>25</rate><quality>2</quality><size>3</size><stream>1</stream></body>", 0,
         25, 2, 3, 1},
        {"any order, cut to 8 bits",
         "<body><stream>257</stream><size>4</size><quality>9</quality><rate>300</rate></body>", 0, 44, 9, 4,
         1},
        {"stream missing: the first three are kept",
         "<body><rate>7</rate><quality>8</quality><size>9</size></body>", -1, 7, 8, 9, 0},
        {"not XML", "<body><rate>", -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t result = 0;
        auto answer = clienttest::DecodeInto<CFLCUQueryDeviceSettingResponse>(
            ResponseWire("cuQueryDevSetting", c.body), &result);
        EXPECT_EQ(result < 0 ? result : 0, c.result) << c.what;
        EXPECT_EQ(answer->m_nRate, c.rate) << c.what;
        EXPECT_EQ(answer->m_nQuality, c.quality) << c.what;
        EXPECT_EQ(answer->m_nSize, c.size) << c.what;
        EXPECT_EQ(answer->m_nStream, c.stream) << c.what;
    }
}

TEST(SettingQueryPackets, AnswersWaitForAShortBody)
{
    const char* names[] = {"cuQueryDevSetting", "cuQueryDoorCamera", "cuQueryFile"};
    for (const char* name : names) {
        std::string wire = ResponseWire(name, "<body><cameraid>x</cameraid></body>");
        wire.resize(wire.size() - 4);
        int32_t consumed = 0;
        EXPECT_EQ(Receive(wire, &consumed), nullptr) << name;
        EXPECT_EQ(consumed, -2) << name;
    }
}

TEST(SettingQueryPackets, FileAnswer)
{
    std::string lan(1100, 'l');
    int32_t result = 0;
    auto answer = clienttest::DecodeInto<CFLCUQueryFileResponse>(
        ResponseWire("cuQueryFile", "<body><lanUrl>" + lan + "</lanUrl><wanUrl></wanUrl></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(std::string(answer->m_szLanUrl), lan.substr(0, 1023));
    EXPECT_STREQ(answer->m_szWanUrl, "");

    auto missing = clienttest::DecodeInto<CFLCUQueryFileResponse>(
        ResponseWire("cuQueryFile", "<body><lanUrl>a</lanUrl></body>"), &result);
    EXPECT_EQ(result, -1);
    EXPECT_STREQ(missing->m_szLanUrl, "a");
}

TEST(SettingQueryPackets, AnswersRoundTrip)
{
    CFLCUQueryDeviceSettingResponse setting;
    setting.m_nRate = 255;
    setting.m_nStream = 2;
    CFLCUQueryDoorCameraResponse door;
    strcpy(door.m_szCameraId, "CAM<&>");
    CFLCUQueryFileResponse file;
    strcpy(file.m_szLanUrl, "http://10.0.0.1/f?a=1&b=2");
    strcpy(file.m_szWanUrl, "http://example.invalid/f");
    CFLCUQueryIscsiRecordResponse san;
    san.SetBody("opaque", 6);
    san.m_nContentLength = 6;
    for (CFLMessage* answer : std::initializer_list<CFLMessage*>{&setting, &door, &file, &san})
        clienttest::Address(*answer);

    ASSERT_EQ(setting.Encode(), 0);
    clienttest::PacketPtr back = Receive(clienttest::detail::OutputOf(setting));
    auto* settingBack = clienttest::As<CFLCUQueryDeviceSettingResponse>(back);
    ASSERT_NE(settingBack, nullptr);
    EXPECT_EQ(settingBack->m_nRate, 255);
    EXPECT_EQ(settingBack->m_nStream, 2);

    ASSERT_EQ(door.Encode(), 0);
    back = Receive(clienttest::detail::OutputOf(door));
    ASSERT_NE(clienttest::As<CFLCUQueryDoorCameraResponse>(back), nullptr);
    EXPECT_STREQ(clienttest::As<CFLCUQueryDoorCameraResponse>(back)->m_szCameraId, "CAM<&>");

    ASSERT_EQ(file.Encode(), 0);
    back = Receive(clienttest::detail::OutputOf(file));
    ASSERT_NE(clienttest::As<CFLCUQueryFileResponse>(back), nullptr);
    EXPECT_STREQ(clienttest::As<CFLCUQueryFileResponse>(back)->m_szLanUrl, "http://10.0.0.1/f?a=1&b=2");

    // Framed only: the head and whatever body the sender set.
    clienttest::Encoded encoded = clienttest::Encode(san);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("cuQueryIscsiRecord", "opaque", nullptr));
    back = Receive(encoded.bytes);
    ASSERT_NE(clienttest::As<CFLCUQueryIscsiRecordResponse>(back), nullptr);
    EXPECT_EQ(std::string(back->Http().m_body, 6), "opaque");
}

}  // namespace
