// System and speeding alarms, alarm-host and power-grid commands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUSetAlarmHost.h"
#include "cfl/client/CFLCUSetElectricNet.h"
#include "cfl/client/CFLCUSystemAlarm.h"
#include "cfl/client/CFLPeccancyAlarm.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

std::string LargeBody(const std::string& params)
{
    return "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params + "&size=0&data=";
}

const std::string kParamsHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Params>\n";

TEST(AlarmHostPackets, UrlFormRequests)
{
    clienttest::RequestCase cases[] = {
        {"system alarm",
         [] {
             auto* p = new CFLCUSystemAlarmRequest();
             p->m_nId = 9;
             p->m_nType = 3;
             p->m_nStatus = 1;
             p->m_nSubType = 4;
             p->m_nAlarmLevel = 2;
             p->m_nAlarmTime = 1700000000;
             strcpy(p->m_szMessage, "disk full");
             return p;
         },
         "cuSystemAlarm",
         "id=9&type=3&status=1&subType=4&alarmLevel=2&alarmTime=1700000000&message=disk full"},
        {"speeding alarm",
         [] {
             auto* p = new CFLPeccancyAlarmRequest();
             p->m_nType = 1;
             p->m_nAlarmTime = 1700000000;
             strcpy(p->m_szId, "BUS7");
             p->m_nAreaId = 12;
             p->m_nAreaType = 2;
             strcpy(p->m_szDriverId, "DRV1");
             p->m_nCurrentSpeed = 72;
             strcpy(p->m_szMessage, "over the limit");
             p->m_nDiffSpeed = 12;
             p->m_nDiffAlarmTime = 30;
             p->m_nLimitSpeed = 60;
             strcpy(p->m_szCode, "X1");
             strcpy(p->m_szLongitude, "116.397");
             strcpy(p->m_szLatitude, "39.909");
             p->m_nState = 1;
             p->m_nChnId = 3;
             strcpy(p->m_szDevName, "Bus 7");
             strcpy(p->m_szAlarmID, "AL-5");
             return p;
         },
         "peccancyAlarm",
         "type=1&alarmTime=1700000000&id=BUS7&areaId=12&areaType=2&driverId=DRV1&currentSpeed=72"
         "&message=over the limit&diffSpeed=12&diffAlarmTime=30&limitSpeed=60&code=X1&longitude=116.397"
         "&latidude=39.909&State=1&chnId=3&devName=Bus 7&AlarmID=AL-5"},
    };
    for (const clienttest::RequestCase& c : cases)
        clienttest::ExpectWire(c);
}

TEST(AlarmHostPackets, AlarmTextsOfTheirFullLength)
{
    std::string text(4095, 'm');
    CFLCUSystemAlarmRequest alarm;
    clienttest::Address(alarm);
    strcpy(alarm.m_szMessage, text.c_str());
    ASSERT_EQ(alarm.Encode(), 0);
    clienttest::PacketPtr packet = Receive(clienttest::detail::OutputOf(alarm));
    auto* back = clienttest::As<CFLCUSystemAlarmRequest>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->m_szMessage), text);

    CFLPeccancyAlarmRequest peccancy;
    clienttest::Address(peccancy);
    strcpy(peccancy.m_szMessage, text.c_str());
    ASSERT_EQ(peccancy.Encode(), 0);
    packet = Receive(clienttest::detail::OutputOf(peccancy));
    ASSERT_NE(clienttest::As<CFLPeccancyAlarmRequest>(packet), nullptr);
    EXPECT_EQ(std::string(clienttest::As<CFLPeccancyAlarmRequest>(packet)->m_szMessage), text);

    // A message holding "&" could add pairs: refused.
    strcpy(alarm.m_szMessage, "a&type=9");
    EXPECT_EQ(alarm.Encode(), -1);
}

TEST(AlarmHostPackets, PushedSpeedingAlarm)
{
    std::string body = "type=1&latitude=39.9&longitude=" + std::string(40, '1') +
                       "&AlarmID=A&State=2&code=" + std::string(70, 'c') + "&chnId=4294967296";
    clienttest::PacketPtr packet = Receive(RequestWire("peccancyAlarm", body));
    auto* alarm = clienttest::As<CFLPeccancyAlarmRequest>(packet);
    ASSERT_NE(alarm, nullptr);
    EXPECT_STREQ(alarm->m_szLatitude, "");  // the key is "latidude"
    EXPECT_EQ(std::string(alarm->m_szLongitude), std::string(31, '1'));
    EXPECT_EQ(strlen(alarm->m_szCode), 63u);
    EXPECT_STREQ(alarm->m_szAlarmID, "A");
    EXPECT_EQ(alarm->m_nState, 2u);
    EXPECT_EQ(alarm->m_nChnId, 4294967295u);
}

TEST(AlarmHostPackets, AlarmHostCommand)
{
    CFLCUSetAlarmHostRequest host;
    clienttest::Address(host);
    strcpy(host.m_szDeviceId, "AH01$3");
    host.m_nType = 2;
    host.m_nStartTime = 1700000000;
    host.m_nEndTime = 1700003600;
    ASSERT_EQ(host.EncodeBody(), 0);
    std::string params = kParamsHead +
                         "  <SetAlarmHost>\n    <UserId>0</UserId>\n    <DeviceId>AH01$3</DeviceId>\n"
                         "    <Type>2</Type>\n    <StartTime>1700000000</StartTime>\n"
                         "    <EndTime>1700003600</EndTime>\n  </SetAlarmHost>\n</Params>\n";
    std::string body = LargeBody(params);
    EXPECT_EQ(std::string(host.GetBody(), static_cast<size_t>(host.GetBodyLength())), body);
    clienttest::Encoded encoded = clienttest::Encode(host);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuSetAlarmHost", body));

    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* received = clienttest::As<CFLCUSetAlarmHostRequest>(packet);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->DecodeBody(received->m_body, received->m_nContentLength), 0);
    EXPECT_STREQ(received->m_szDeviceId, "AH01$3");
    EXPECT_EQ(received->m_nUserId, 0u);
    EXPECT_EQ(received->m_nEndTime, 1700003600u);
    EXPECT_EQ(received->GetDataLength(), 0u);

    // Every element is required.
    for (const char* missing : {"<UserId>0</UserId>", "<Type>2</Type>", "<EndTime>1700003600</EndTime>"}) {
        std::string text = params;
        text.erase(text.find(missing), strlen(missing));
        std::string large = LargeBody(text);
        CFLCUSetAlarmHostRequest reader;
        EXPECT_LT(reader.DecodeBody(large.data(), static_cast<int32_t>(large.size())), 0) << missing;
    }
    // A device id keeps 63 characters.
    std::string text = params;
    text.replace(text.find("AH01$3"), 6, std::string(80, 'h'));
    std::string large = LargeBody(text);
    CFLCUSetAlarmHostRequest reader;
    ASSERT_EQ(reader.DecodeBody(large.data(), static_cast<int32_t>(large.size())), 0);
    EXPECT_EQ(strlen(reader.m_szDeviceId), 63u);
}

TEST(AlarmHostPackets, PowerGridCommand)
{
    CFLCUSetElectricNetRequest grid;
    clienttest::Address(grid);
    grid.m_nUserId = 15;
    strcpy(grid.m_szDeviceId, "PG<1>&2");
    grid.m_nType = 1;
    ASSERT_EQ(grid.EncodeBody(), 0);
    std::string params =
        kParamsHead +
        "  <SetElectricNet>\n    <UserId>15</UserId>\n    <DeviceId>PG&lt;1&gt;&amp;2</DeviceId>\n"
        "    <Type>1</Type>\n    <StartTime>0</StartTime>\n    <EndTime>0</EndTime>\n"
        "    <ChnlId>0</ChnlId>\n  </SetElectricNet>\n</Params>\n";
    EXPECT_EQ(std::string(grid.GetBody(), static_cast<size_t>(grid.GetBodyLength())), LargeBody(params));
    clienttest::Encoded encoded = clienttest::Encode(grid);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuSetElectricNet", LargeBody(params)));

    struct Case {
        const char* what;
        const char* cut;  // removed from the document
        int32_t result;
        uint32_t channel;
    } cases[] = {
        {"whole", "", 0, 0},
        {"without ChnlId", "    <ChnlId>0</ChnlId>\n", 0, 6},
        {"without EndTime", "    <EndTime>0</EndTime>\n", -2, 6},
    };
    for (const Case& c : cases) {
        std::string text = params;
        if (*c.cut)
            text.erase(text.find(c.cut), strlen(c.cut));
        std::string large = LargeBody(text);
        CFLCUSetElectricNetRequest reader;
        reader.m_nChnlId = 6;
        EXPECT_EQ(reader.DecodeBody(large.data(), static_cast<int32_t>(large.size())), c.result) << c.what;
        EXPECT_EQ(reader.m_nChnlId, c.channel) << c.what;
        if (c.result == 0) {
            EXPECT_STREQ(reader.m_szDeviceId, "PG<1>&2") << c.what;
        }
    }
}

TEST(AlarmHostPackets, AnswersAreEmpty)
{
    for (const char* name : {"cuSystemAlarm", "peccancyAlarm", "cuSetAlarmHost", "cuSetElectricNet"}) {
        clienttest::PacketPtr packet = Receive(ResponseWire(name, "<body><useless>ok</useless></body>"));
        ASSERT_NE(packet, nullptr) << name;
        EXPECT_STREQ(packet->m_szUseless, "ok") << name;
    }
    EXPECT_NE(clienttest::As<CFLCUSystemAlarmResponse>(
                  Receive(ResponseWire("cuSystemAlarm", "<body><useless/></body>"))),
              nullptr);
    EXPECT_NE(clienttest::As<CFLPeccancyAlarmResponse>(
                  Receive(ResponseWire("peccancyAlarm", "<body><useless/></body>"))),
              nullptr);
    EXPECT_NE(clienttest::As<CFLCUSetAlarmHostResponse>(
                  Receive(ResponseWire("cuSetAlarmHost", "<body><useless/></body>"))),
              nullptr);
    EXPECT_NE(clienttest::As<CFLCUSetElectricNetResponse>(
                  Receive(ResponseWire("cuSetElectricNet", "<body><useless/></body>"))),
              nullptr);
}

}  // namespace
