// Menu rights, platform flow and PTZ configuration.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUGetMenuRightEx.h"
#include "cfl/further/CFLCUGetPtzCfg.h"
#include "cfl/further/CFLCUSetPtzCfg.h"
#include "cfl/further/CFLQueryPlatformFlow.h"

namespace {

using namespace furthertest;

TEST(CFLMenuPtzPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"menu rights",
         [] {
             auto* p = new CFLCUGetMenuRightExRequest();
             Copy(p->m_szUserId, sizeof(p->m_szUserId), "1001");
             return p;
         },
         "getMenuRightEx", "userId=1001"},
        {"platform flow",
         [] {
             auto* p = new CFLQueryPlatformFlowRequest();
             Copy(p->m_szOrgCode, sizeof(p->m_szOrgCode), "330100");
             return p;
         },
         "queryPlatformFlow", "_orgCode=330100"},
        {"PTZ configuration",
         [] {
             auto* p = new CFLCUGetPtzCfgRequset();
             p->m_strDevCode = "DEV3";
             p->m_nChannelNo = -1;
             return p;
         },
         "cuGetPtzCfg", "devCode=DEV3&channelNo=-1"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLMenuPtzPacketTest, MenuRightAnswers)
{
    std::string body =
        "<?xml version=\"1.0\"?><body><type>3</type><type>17</type><other>9</other><type>102</type></body>";
    PacketPtr packet = Receive(ResponseWire("getMenuRightEx", body));
    auto* answer = As<CFLCUGetMenuRightExResponse>(packet);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->m_vecRightTypes, (std::vector<std::string>{"3", "17", "102"}));

    const char* emptyBodies[] = {"<body/>", "not xml at all"};
    for (const char* empty : emptyBodies) {
        int32_t consumed = 0;
        packet = Receive(ResponseWire("getMenuRightEx", empty), &consumed);
        answer = As<CFLCUGetMenuRightExResponse>(packet);
        ASSERT_NE(answer, nullptr) << empty;
        EXPECT_TRUE(answer->m_vecRightTypes.empty());
    }

    CFLCUGetMenuRightExResponse written;
    written.m_vecRightTypes = {"3", "17"};
    written.m_nSequence = kSequence;
    Encoded encoded = Encode(written);
    ASSERT_EQ(encoded.result, 0);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<type>3</type>\n\t<type>17</type>\n</body>\n";
    EXPECT_EQ(encoded.bytes, ResponseWire("getMenuRightEx", xml));

    // Hundreds of rights: the document goes by the large path and reads back whole.
    CFLCUGetMenuRightExResponse large;
    for (int i = 0; i < 900; ++i)
        large.m_vecRightTypes.push_back(std::to_string(i));
    EXPECT_EQ(large.ToXml(), 0);
    EXPECT_GE(large.GetXmlLength(), 8192);
    EXPECT_EQ(large.Http().m_nContentLength, large.GetXmlLength());
    EXPECT_EQ(large.Encode(), 0);
    EXPECT_EQ(large.Http().m_nBodyLength, 0);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(large.GetXmlText()), "");
    }
    CFLCUGetMenuRightExResponse back;
    EXPECT_EQ(back.FromXml(large.GetXmlText()), 0);
    EXPECT_EQ(back.m_vecRightTypes, large.m_vecRightTypes);
    EXPECT_EQ(back.FromXml(nullptr), -1);
}

TEST(CFLMenuPtzPacketTest, LengthRules)
{
    int32_t consumed = 0;
    std::string menu =
        "POST http://h:1/getMenuRightEx HTTP/1.1\r\nContent-Length: 100\r\n"
        "CFL_Asynch:operation=getMenuRightEx&session=0&sequence=1&unit=UnKnown&id=0\r\n\r\n" +
        std::string(50, 'u');
    EXPECT_EQ(Receive(menu, &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
    const char* large[] = {"cuGetPtzCfg", "cuSetPtzCfg"};
    for (const char* name : large) {
        std::string head = ResponseWire(name, "", nullptr, 200, "OK", 9000);
        PacketPtr packet = Receive(head + std::string(8192, 'c') + std::string(808, 'c'), &consumed);
        EXPECT_NE(packet, nullptr) << name;
        EXPECT_EQ(consumed, static_cast<int32_t>(head.size() + 8192)) << name;
    }
}

TEST(CFLMenuPtzPacketTest, PlatformFlowAnswer)
{
    std::string body = "_platformName=" + std::string(300, 'p') + "&_totalWB=100&_totalWay=8&_resultFlag=1";
    PacketPtr packet = Receive(ResponseWire("queryPlatformFlow", body, "application/octet-stream"));
    auto* flow = As<CFLQueryPlatformFlowResponse>(packet);
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(std::string(flow->m_szPlatformName), std::string(255, 'p'));
    EXPECT_STREQ(flow->m_szTotalWB, "100");
    EXPECT_STREQ(flow->m_szUsedWB, "");
    EXPECT_STREQ(flow->m_szTotalWay, "8");
    EXPECT_STREQ(flow->m_szResultFlag, "1");

    CFLQueryPlatformFlowResponse written;
    written.m_nSequence = kSequence;
    Copy(written.m_szPlatformName, sizeof(written.m_szPlatformName), "P");
    Copy(written.m_szTotalWB, sizeof(written.m_szTotalWB), "1");
    Copy(written.m_szUsedWB, sizeof(written.m_szUsedWB), "2");
    Copy(written.m_szTotalWay, sizeof(written.m_szTotalWay), "3");
    Copy(written.m_szResultFlag, sizeof(written.m_szResultFlag), "4");
    EXPECT_EQ(
        Encode(written).bytes,
        ResponseWire("queryPlatformFlow", "_platformName=P&_totalWB=1&_totalWay=3&_usedWB=2&_resultFlag=4",
                     "application/octet-stream"));

    std::string longUser = RequestWire("getMenuRightEx", "userId=" + std::string(200, 'u'));
    packet = Receive(longUser);
    auto* menu = As<CFLCUGetMenuRightExRequest>(packet);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(std::string(menu->m_szUserId), std::string(127, 'u'));
}

TEST(CFLMenuPtzPacketTest, PtzConfigurationDocument)
{
    CFLCUSetPtzCfgRequest request;
    request.m_strDevCode = "DEV<1>";
    request.m_nChannelNo = 2;
    request.m_strCfg = "a < b && c > \"d\"";
    ASSERT_EQ(request.ToXml(), 0);
    EXPECT_EQ(request.m_strXml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PtzCfgInfo>\n\t<devCode>DEV&lt;1&gt;</devCode>\n"
              "\t<channelNo>2</channelNo>\n\t<cfg>a &lt; b &amp;&amp; c &gt; \"d\"</cfg>\n</PtzCfgInfo>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(request.m_strXml), "");
    }

    CFLCUSetPtzCfgRequest back;
    EXPECT_EQ(back.FromXml(request.m_strXml.c_str()), 0);
    EXPECT_EQ(back.m_strDevCode, request.m_strDevCode);
    EXPECT_EQ(back.m_nChannelNo, 2);
    EXPECT_EQ(back.m_strCfg, request.m_strCfg);

    back.m_strCfg = "kept";
    EXPECT_EQ(back.FromXml("<Other><cfg>x</cfg></Other>"), 0);
    EXPECT_EQ(back.m_strCfg, "kept");
    EXPECT_EQ(back.FromXml("<PtzCfgInfo><cfg>x</cfg>"), -1);
    EXPECT_EQ(back.m_strCfg, "kept");

    // The sender places the document as the body.
    Address(request);
    request.Http().SetBody(request.m_strXml.data(), static_cast<int32_t>(request.m_strXml.size()));
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuSetPtzCfg", request.m_strXml, "text/xml"));

    CFLCUGetPtzCfgResponse answer;
    answer.SetCfg("cfg");
    answer.CopyCfgToSecond();
    EXPECT_EQ(answer.m_strSecondCfg, "cfg");
    answer.m_nSequence = kSequence;
    EXPECT_EQ(Encode(answer).bytes, ResponseWire("cuGetPtzCfg", "", "application/octet-stream"));
}

}  // namespace
