// Web PCS organisation and device packets, and tyre alarms.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLTyreAlarm.h"
#include "cfl/further/CFLWebPcsAddDevice.h"
#include "cfl/further/CFLWebPcsAddOrganization.h"
#include "cfl/further/CFLWebPcsDeleteDevice.h"
#include "cfl/further/CFLWebPcsDeleteOrganization.h"

namespace {

using namespace furthertest;

std::string WebWire(const char* name, const char* path, const std::string& body)
{
    std::string text =
        std::string("POST http://") + kHost + path +
        " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nContent-Type: application/x-www-form-urlencoded;charset=UTF-8\r\nCFL_Asynch:operation=" + name +
        "&session=0&sequence=" + std::to_string(kSequence) + "&unit=UnKnown&id=0\r\n\r\n";
    return text + body;
}

TEST(CFLWebPcsTyrePacketTest, WebForms)
{
    CFLWebPcsDeleteOrganizationRequest deleteOrg;
    deleteOrg.m_nSessionId = 5;
    deleteOrg.m_nDomainId = 1;
    Copy(deleteOrg.m_szOrgCode, sizeof(deleteOrg.m_szOrgCode), "3301");
    Address(deleteOrg);
    Encoded encoded = Encode(deleteOrg);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, WebWire("pcsDeleteOrganization", "/admin/access_deleteOrg.action",
                                     "sessionId=5&domainId=1&orgCode=3301"));

    CFLWebPcsDeleteDeviceRequest deleteDev;
    deleteDev.m_nSessionId = 5;
    Copy(deleteDev.m_szDeviceCode, sizeof(deleteDev.m_szDeviceCode), "D1");
    Address(deleteDev);
    EXPECT_EQ(Encode(deleteDev).bytes, WebWire("pcsDeleteDevice", "/admin/access_deleteDev.action",
                                               "domainId=0&sessionId=5&deviceCode=D1"));

    CFLWebPcsAddOrganizationRequest addOrg;
    addOrg.m_nDomainId = 2;
    ASSERT_EQ(addOrg.BuildFormBody(), 0);
    EXPECT_EQ(std::string(addOrg.GetBody()), "domainId=2&sessionId=0&xmlInfo=");

    CFLWebPcsAddDeviceRequest addDev;
    Copy(addDev.m_szOrgCode, sizeof(addDev.m_szOrgCode), "33");
    std::string xml = "<Dev a=\"1&amp;2\"/>";
    addDev.SetXmlInfo(static_cast<uint32_t>(xml.size()), xml.data());
    ASSERT_EQ(addDev.BuildFormBody(), 0);
    std::string body(addDev.GetBody(), static_cast<size_t>(addDev.GetBodyLength()));
    EXPECT_EQ(body, "domainId=0&sessionId=0&orgCode=33&xmlInfo=" + xml);
    Address(addDev);
    addDev.Http().SetBody(body.data(), static_cast<int32_t>(body.size()));
    encoded = Encode(addDev);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, WebWire("pcsAddDevice", "/admin/access_addDev.action", body));
    if (HaveTshark()) {
        std::vector<std::string> lengths;
        EXPECT_EQ(DissectAsHttp({{&addDev, ""}}, &lengths), std::vector<std::string>{});
    }
    Copy(addDev.m_szOrgCode, sizeof(addDev.m_szOrgCode), "a&b");
    EXPECT_EQ(addDev.BuildFormBody(), -1);

    PacketPtr packet = Receive(ResponseWire("pcsAddDevice", std::string(20, 'r'), "text/html"));
    ASSERT_NE(As<CFLWebPcsAddDeviceResponse>(packet), nullptr);
    EXPECT_EQ(std::string(As<CFLWebPcsAddDeviceResponse>(packet)->m_szResult), std::string(15, 'r'));
}

TEST(CFLWebPcsTyrePacketTest, TyreAlarm)
{
    CFLTyreAlarmRequest alarm;
    Copy(alarm.m_szDeviceId, sizeof(alarm.m_szDeviceId), "T1");
    alarm.m_nStatus = 2;
    const unsigned char data[] = {0xff, 0xfb, 0x01};
    alarm.SetData(3, data);
    EXPECT_EQ(alarm.GetDataLength(), 4u);
    ASSERT_EQ(alarm.BuildBody(), 0);
    std::string body(alarm.GetBody(), static_cast<size_t>(alarm.GetBodyLength()));
    EXPECT_EQ(body, "_deviceId=T1&_status=2&_alarmTime=0&count=4&data=--sB");
    CFLTyreAlarmRequest back;
    std::string text = "_deviceId=T1&count=5&_status=2&_alarmTime=9&data=ab&cd";
    ASSERT_EQ(back.ParseBody(text.data(), static_cast<int32_t>(text.size())), 0);
    EXPECT_STREQ(back.GetData(), "ab&cd");
    EXPECT_EQ(back.m_nAlarmTime, 9u);
    // The built body is the text's copy with the cuts in it; the caller's
    // text is left as it was.
    ASSERT_EQ(back.GetBodyLength(), static_cast<int32_t>(text.size()) + 1);
    EXPECT_EQ(std::string(back.GetBody(), text.size() + 1),
              std::string("_deviceId\0T1\0count\0005\0_status\0002\0_alarmTime\0009\0data\0ab&cd\0",
                          text.size() + 1));
    EXPECT_EQ(text, "_deviceId=T1&count=5&_status=2&_alarmTime=9&data=ab&cd");
    // After fewer pairs the data ends at its next "&".
    CFLTyreAlarmRequest shorter;
    text = "_deviceId=T1&data=ab&cd";
    ASSERT_EQ(shorter.ParseBody(text.data(), static_cast<int32_t>(text.size())), 0);
    EXPECT_STREQ(shorter.GetData(), "ab");
    EXPECT_EQ(shorter.GetBodyLength(), static_cast<int32_t>(text.size()) + 1);
    EXPECT_EQ(back.ParseBody(nullptr, 4), -1);
    CFLTyreAlarmRequest none;
    none.SetData(0, nullptr);
    ASSERT_EQ(none.BuildBody(), 0);
    EXPECT_EQ(std::string(none.GetBody()), "_deviceId=&_status=0&_alarmTime=0&count=0&data=");

    int32_t consumed = 0;
    std::string head = ResponseWire("TyreAlarm", "", nullptr, 200, "OK", 9000);
    EXPECT_NE(Receive(head + "x", &consumed), nullptr);
}

}  // namespace
