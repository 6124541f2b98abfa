// Power-and-environment devices and data.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUGetDynRelChn.h"
#include "cfl/further/CFLCUGetPeData.h"
#include "cfl/further/CFLCUGetPeDataCount.h"
#include "cfl/further/CFLMCDDevControl.h"
#include "cfl/further/CFLMCDReportDevData.h"
#include "cfl/further/CFLMCDReportDevList.h"

namespace {

using namespace furthertest;

TEST(CFLPowerEnvironmentPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"device control",
         [] {
             auto* p = new CFLMCDDevControlRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "M1");
             Copy(p->m_szCtrID, sizeof(p->m_szCtrID), "C2");
             p->m_nLabel = -1;
             p->m_nOp = 1;
             return p;
         },
         "mcdDevControl", "id=M1&_ctrID=C2&label=-1&op=1&param="},
        {"stored data, defaults", [] { return new CFLCUGetPeDataRequest(); }, "cuGetPeData",
         "_type=-1&_devCode=&_unitSeq=0&_channelSeq=-1&_beginDate=0&_endDate=0&_startIndex=0&_count=0"},
        {"stored data",
         [] {
             auto* p = new CFLCUGetPeDataRequest();
             Copy(p->m_szDevCode, sizeof(p->m_szDevCode), "PE1");
             p->m_nBeginDate = 5000000000LL;
             p->m_nEndDate = -2;
             p->m_nCount = 4000000000u;
             return p;
         },
         "cuGetPeData",
         "_type=-1&_devCode=PE1&_unitSeq=0&_channelSeq=-1&_beginDate=5000000000&_endDate=-2&_startIndex=0&"
         "_count=4000000000"},
        {"stored data count", [] { return new CFLCUGetPeDataCountRequest(); }, "cuGetPeDataCount",
         "_type=-1&_devCode=&_unitSeq=0&_channelSeq=-1&_beginDate=0&_endDate=0"},
        {"related channels",
         [] {
             auto* p = new CFLCUGetDynRelChnRequest();
             p->m_strCameraId = "cam$1";
             return p;
         },
         "cuGetDynRelChn", "_cameraId=cam$1"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLPowerEnvironmentPacketTest, AnswersReadBack)
{
    PacketPtr packet = Receive(ResponseWire("mcdDevControl", "desc=busy&res=3", "application/octet-stream"));
    auto* control = As<CFLMCDDevControlResponse>(packet);
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->m_szDesc, "busy");
    EXPECT_EQ(control->m_nRes, 3);

    packet = Receive(ResponseWire("cuGetPeDataCount", "_count=-7", "application/octet-stream"));
    auto* count = As<CFLCUGetPeDataCountResponse>(packet);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->m_nCount, -7);

    // Every class takes a large body with the part that arrived.
    const char* names[] = {"mcdReportDevList", "mcdReportDevData", "mcdDevControl",
                           "cuGetPeData",      "cuGetPeDataCount", "cuGetDynRelChn"};
    for (const char* name : names) {
        int32_t consumed = 0;
        std::string head = ResponseWire(name, "", nullptr, 200, "OK", 9000);
        EXPECT_NE(Receive(head + "x", &consumed), nullptr) << name;
        std::string small = ResponseWire(name, "", nullptr, 200, "OK", 100);
        EXPECT_EQ(Receive(small + "x", &consumed), nullptr) << name;
        EXPECT_EQ(consumed, -1) << name;
    }
}

TEST(CFLPowerEnvironmentPacketTest, DeviceDataDocument)
{
    CFLMCDReportDevDataRequest report;
    report.m_strDevId = "PE<1>";
    report.m_nDevType = 2;
    report.m_nNum = 1;
    MCDDevDataRecord record;
    Copy(record.szId, sizeof(record.szId), "t1");
    Copy(record.szTime, sizeof(record.szTime), "2026-12-17 08:00:00");
    record.nIsAlarm = 1;
    record.nLevel = 3;
    record.dVal = 21.5;
    Copy(record.szUnit, sizeof(record.szUnit), "C");
    Copy(record.szDesc, sizeof(record.szDesc), "room & rack");
    report.m_vecData.push_back(record);
    ASSERT_EQ(report.ToXml(), 0);
    EXPECT_EQ(report.m_strXml,
              "<?xml version=\"1.0\" "
              "encoding=\"UTF-8\"?>\n<root>\n\t<devId>PE&lt;1&gt;</devId>\n\t<devType>2</devType>\n"
              "\t<num>1</num>\n\t<Data id=\"t1\" time=\"2026-12-17 08:00:00\" isAlarm=\"1\" aType=\"0\" "
              "level=\"3\" "
              "val=\"21.5\" unit=\"C\" desc=\"room &amp; rack\" />\n</root>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(report.m_strXml), "");
    }

    CFLMCDReportDevDataRequest back;
    std::string text = "<root><devId>d</devId><Data id='a' val='1.25' desc='" + std::string(2000, 'x') +
                       "'/><Other id='b' level='4'/></root>";
    ASSERT_EQ(back.FromXml(text.c_str()), 0);
    ASSERT_EQ(back.m_vecData.size(), 2u);
    EXPECT_EQ(back.m_vecData[0].dVal, 1.25);
    EXPECT_EQ(std::string(back.m_vecData[0].szDesc), std::string(1023, 'x'));
    EXPECT_STREQ(back.m_vecData[1].szId, "b");
    EXPECT_EQ(back.m_vecData[1].nLevel, 4);
    EXPECT_EQ(back.FromXml("<root><devId>"), -1);
    EXPECT_EQ(back.m_vecData.size(), 2u);
    EXPECT_EQ(back.m_strDevId, "d");

    // The report decodes through the operation table and is read from its body.
    Address(report);
    report.Http().SetBody(report.m_strXml.data(), static_cast<int32_t>(report.m_strXml.size()));
    Encoded encoded = Encode(report);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("mcdReportDevData", report.m_strXml));
    PacketPtr packet = Receive(encoded.bytes);
    auto* received = As<CFLMCDReportDevDataRequest>(packet);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->FromXml(std::string(received->Http().m_body, received->Http().m_nBodyLength).c_str()),
              0);
    ASSERT_EQ(received->m_vecData.size(), 1u);
    EXPECT_STREQ(received->m_vecData[0].szDesc, "room & rack");
}

TEST(CFLPowerEnvironmentPacketTest, DeviceListDocument)
{
    CFLMCDReportDevListRequest list;
    list.m_strScsID = "scs";
    list.m_nEnd = 1;
    list.m_nDevNum = 1;
    MCDDevInfoRecord device;
    Copy(device.szId, sizeof(device.szId), "d1");
    Copy(device.szName, sizeof(device.szName), "UPS");
    device.nType = 3;
    device.nResNum = 1;
    MCDResTagRecord tag;
    Copy(tag.szId, sizeof(tag.szId), "r1");
    tag.nResType = 2;
    Copy(tag.szResName, sizeof(tag.szResName), "battery");
    device.resTags.push_back(tag);
    list.m_vecDevices.push_back(device);
    ASSERT_EQ(list.ToXml(), 0);
    EXPECT_EQ(list.m_strXml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<devList>\n\t<scsID>scs</scsID>\n\t<end>1</end>\n"
              "\t<devNum>1</devNum>\n\t<devInfo id=\"d1\" name=\"UPS\" type=\"3\" desc=\"\" resnum=\"1\">\n"
              "\t\t<resTag id=\"r1\" resType=\"2\" resName=\"battery\" />\n\t</devInfo>\n</devList>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(list.m_strXml), "");
    }
    CFLMCDReportDevListRequest back;
    ASSERT_EQ(back.FromXml(list.m_strXml.c_str()), 0);
    ASSERT_EQ(back.m_vecDevices.size(), 1u);
    ASSERT_EQ(back.m_vecDevices[0].resTags.size(), 1u);
    EXPECT_STREQ(back.m_vecDevices[0].resTags[0].szResName, "battery");
    EXPECT_EQ(back.m_strScsID, "scs");
    EXPECT_EQ(back.FromXml("not xml"), -1);
    EXPECT_TRUE(back.m_vecDevices.empty());
}

TEST(CFLPowerEnvironmentPacketTest, StoredDataAndRelatedChannelDocuments)
{
    CFLCUGetPeDataResponse data;
    data.m_vecData.resize(1);
    data.m_vecData[0].dValue = 2.5;
    data.m_vecData[0].nDate = 5000000000LL;
    ASSERT_EQ(data.ToXml(), 0);
    EXPECT_EQ(data.m_strXml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n\t<Data devCode=\"\" unitSeq=\"0\" "
              "channelSeq=\"0\" type=\"0\" value=\"2.5\" picUrl=\"\" date=\"5000000000\" "
              "dataStatus=\"0\" />\n</root>\n");
    EXPECT_EQ(data.GetXmlLength(), static_cast<int32_t>(data.m_strXml.size()));
    EXPECT_EQ(data.FromXml(""), 0);
    EXPECT_EQ(data.FromXml(nullptr), 0);
    EXPECT_EQ(data.FromXml("<root"), -1);
    EXPECT_EQ(data.m_vecData.size(), 1u);
    EXPECT_EQ(data.FromXml("<root><Data value='1.5' date='-3' picUrl='http://x/p.jpg'/><Data/></root>"), 0);
    ASSERT_EQ(data.m_vecData.size(), 2u);
    EXPECT_EQ(data.m_vecData[0].dValue, 1.5);
    EXPECT_EQ(data.m_vecData[0].nDate, -3);
    EXPECT_STREQ(data.m_vecData[0].szPicUrl, "http://x/p.jpg");

    CFLCUGetDynRelChnResponse related;
    const char* doc = "<root><_cameraId>a</_cameraId><x/><_cameraId></_cameraId></root>";
    EXPECT_EQ(related.FromXml(doc), 0);
    EXPECT_EQ(related.FromXml(doc), 0);
    EXPECT_EQ(related.m_vecCameraIds, (std::vector<std::string>{"a", "", "a", ""}));
    EXPECT_EQ(related.FromXml("<"), -1);
    related.m_vecCameraIds = {"c1"};
    ASSERT_EQ(related.ToXml(), 0);
    EXPECT_EQ(related.m_strXml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n\t<_cameraId>c1</_cameraId>\n</root>\n");
}

}  // namespace
