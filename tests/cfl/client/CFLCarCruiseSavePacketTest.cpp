// Car, configuration and cruise save packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUSaveCarInfo.h"
#include "cfl/client/CFLCUSaveConfig.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

// Returns a new packet that the caller must delete. It serves as a case's factory and as the
// starting point of the longest-value test. The second to fourth URLs stay empty, so their pairs
// go out with no value.
CFLCUSaveCarInfoRequest* Car()
{
    auto* p = new CFLCUSaveCarInfoRequest();
    strcpy(p->m_szDoorID, "DOOR1");
    strcpy(p->m_szDoorName, "East gate");
    strcpy(p->m_szOrgCode, "0001");
    strcpy(p->m_szOrgName, "Site");
    strcpy(p->m_szCardID, "C42");
    strcpy(p->m_szSwipeName, "Lee");
    // Above 32 bits on purpose: the low half of 2^32 + 1 is 1, which is what the wire must show.
    p->m_nTime = (1ull << 32) + 1;
    strcpy(p->m_szUsername, "guard");
    p->m_nOpen = 1;
    // The high half is all ones and the low half is 2, so "operation=2" proves that the high half
    // is dropped and not rounded or saturated.
    p->m_nOperation = 0xFFFFFFFF00000002ull;
    strcpy(p->m_szUrl, "ftp://10.0.0.2/1.jpg");
    p->m_nType = 2;
    strcpy(p->m_szPbnId, "P1");
    strcpy(p->m_szCarNum, "A12345");
    strcpy(p->m_szCarColor, "blue");
    strcpy(p->m_szState, "in");
    strcpy(p->m_szRemark, "ok");
    return p;
}

TEST(CarCruiseSavePackets, Requests)
{
    // A case gives a label, a factory, the operation name and the expected body. Pairs whose
    // fields were not set are still sent, so the bodies also fix the number and order of the
    // pairs.
    clienttest::RequestCase cases[] = {
        {"car record: the times carry their low 32 bits", Car, "cuSaveCarInfo",
         "doorID=DOOR1&doorName=East gate&orgCode=0001&orgName=Site&cardID=C42&swipeName=Lee&time=1"
         "&username=guard&open=1&operation=2&url=ftp://10.0.0.2/1.jpg&url2=&url3=&url4=&type=2&pbnId=P1"
         "&carNum=A12345&carColor=blue&state=in&remark=ok"},
        {"configuration",
         [] {
             auto* p = new CFLCUSaveConfigRequest();
             strcpy(p->m_szId, "1000001");
             // The quotes, angle brackets and inner "=" go out as they are; the form body is not
             // escaped.
             strcpy(p->m_szConfig, "<cfg bitrate=\"512\"/>");
             return p;
         },
         "cuSaveConfig", "id=1000001&config=<cfg bitrate=\"512\"/>"},
        {"cruise, nothing set", [] { return new CFLCUSaveCruiseRequest(); }, "cuSaveCruise",
         "clientid=0&channelno=0&devid=&xml=&cameraid=&CruiseId=0&isCruiseEmpty=0"},
        {"cruise",
         [] {
             // The fields are set in another order than they are sent: on the wire the channel
             // comes before the device id, and the XML before the camera id.
             auto* p = new CFLCUSaveCruiseRequest();
             p->m_nClientId = 5;
             strcpy(p->m_szDevId, "1000001");
             p->m_nChannelNo = 2;
             strcpy(p->m_szCameraId, "CAM1");
             strcpy(p->m_szXml, "<Cruise><Point id=\"1\" time=\"10\"/></Cruise>");
             p->m_nCruiseId = 3;
             // The flag travels as a number, 1 here and 0 in the case with nothing set.
             p->m_bIsCruiseEmpty = true;
             return p;
         },
         "cuSaveCruise",
         "clientid=5&channelno=2&devid=1000001&xml=<Cruise><Point id=\"1\" "
         "time=\"10\"/></Cruise>&cameraid=CAM1"
         "&CruiseId=3&isCruiseEmpty=1"},
    };
    for (const clienttest::RequestCase& c : cases)
        clienttest::ExpectWire(c);
}

TEST(CarCruiseSavePackets, LongestValuesTravelWhole)
{
    std::unique_ptr<CFLCUSaveCarInfoRequest> car(Car());
    clienttest::Address(*car);
    // 2047 characters and the terminator need 2048 bytes in the field that strcpy fills.
    std::string org(2047, 'o');
    strcpy(car->m_szOrgCode, org.c_str());
    // This overwrites the shorter texts that Car set. No terminator is written, so the byte at
    // index 255 must still be zero.
    for (char* url : {car->m_szUrl, car->m_szUrl2, car->m_szUrl3, car->m_szUrl4, car->m_szRemark})
        memset(url, 'u', 255);
    ASSERT_EQ(car->Encode(), 0);
    clienttest::PacketPtr packet = Receive(clienttest::detail::OutputOf(*car));
    auto* back = clienttest::As<CFLCUSaveCarInfoRequest>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->m_szOrgCode), org);
    EXPECT_EQ(strlen(back->m_szRemark), 255u);
    // The time was 2^32 + 1 before sending. The packet read back differs from the one sent, since
    // the upper half never reaches the wire.
    EXPECT_EQ(back->m_nTime, 1u);
    EXPECT_EQ(back->m_nOperation, 2u);  // the high half cleared

    CFLCUSaveCruiseRequest cruise;
    clienttest::Address(cruise);
    // The two tags take 8 + 9 = 17 characters, leaving 7150 for the filler; the ASSERT guards this
    // sum.
    std::string xml = "<Cruise>" + std::string(7167 - 17, 'x') + "</Cruise>";
    ASSERT_EQ(xml.size(), 7167u);
    strcpy(cruise.m_szXml, xml.c_str());
    memset(cruise.m_szDevId, 'd', 63);
    memset(cruise.m_szCameraId, 'c', 63);
    ASSERT_EQ(cruise.Encode(), 0);
    // This replaces the packet that back points into, so the checks of the car record have to come
    // first.
    packet = Receive(clienttest::detail::OutputOf(cruise));
    auto* cruiseBack = clienttest::As<CFLCUSaveCruiseRequest>(packet);
    ASSERT_NE(cruiseBack, nullptr);
    EXPECT_EQ(std::string(cruiseBack->m_szXml), xml);
    EXPECT_EQ(strlen(cruiseBack->m_szCameraId), 63u);

    // A configuration text set longer than its field keeps 1023 characters.
    CFLCUSaveConfigRequest config;
    clienttest::Address(config);
    // Copy is given the field's size and cuts the 1100 characters to 1023 and a terminator.
    clienttest::Copy(config.m_szConfig, sizeof(config.m_szConfig), std::string(1100, 'c').c_str());
    ASSERT_EQ(config.Encode(), 0);
    EXPECT_EQ(clienttest::BodyOf(clienttest::detail::OutputOf(config)),
              "id=&config=" + std::string(1023, 'c'));
    clienttest::PacketPtr received =
        Receive(RequestWire("cuSaveConfig", "id=1&config=" + std::string(1100, 'c')));
    ASSERT_NE(clienttest::As<CFLCUSaveConfigRequest>(received), nullptr);
    // The receiving side has the same limit and also cuts the text instead of refusing the packet.
    EXPECT_EQ(strlen(clienttest::As<CFLCUSaveConfigRequest>(received)->m_szConfig), 1023u);
}

// The three texts hold an "&", a line feed and a carriage return. Encode refuses each of them,
// since a text cut short at the peer would be worse than a failed call.
TEST(CarCruiseSavePackets, CruiseXmlCannotSplitItsPair)
{
    // More pairs follow the XML text, and the peers read it to the next "&".
    for (const char* xml : {"<a t=\"&amp;\"/>", "<a>\n</a>", "<a/>\r"}) {
        CFLCUSaveCruiseRequest cruise;
        clienttest::Address(cruise);
        strcpy(cruise.m_szXml, xml);
        EXPECT_EQ(cruise.Encode(), -1) << xml;
    }
    // What a peer that did split it leaves.
    clienttest::PacketPtr packet =
        Receive(RequestWire("cuSaveCruise", "xml=<a t=\"&amp;\"/>&CruiseId=4&isCruiseEmpty=7"));
    auto* cruise = clienttest::As<CFLCUSaveCruiseRequest>(packet);
    ASSERT_NE(cruise, nullptr);
    // The value ends at the "&" of "&amp;". What follows, up to the next "&", has no "=" and sets
    // nothing, so CruiseId and the flag behind it are still read.
    EXPECT_STREQ(cruise->m_szXml, "<a t=\"");
    EXPECT_EQ(cruise->m_nCruiseId, 4u);
    EXPECT_TRUE(cruise->m_bIsCruiseEmpty);  // any value but 0
}

TEST(CarCruiseSavePackets, ReceivedCarRecord)
{
    clienttest::PacketPtr packet = Receive(
        RequestWire("cuSaveCarInfo", "time=4294967297&operation=7&open=1&carNum=" + std::string(40, 'n')));
    auto* car = clienttest::As<CFLCUSaveCarInfoRequest>(packet);
    ASSERT_NE(car, nullptr);
    // Sender and reader treat a large time differently: Encode turns 4294967297 into 1, while the
    // reader stops at the largest 32-bit value.
    EXPECT_EQ(car->m_nTime, 4294967295u);  // the 32-bit reader saturates
    EXPECT_EQ(car->m_nOperation, 7u);
    // Of the 40 characters received 31 are kept.
    EXPECT_EQ(strlen(car->m_szCarNum), 31u);
}

TEST(CarCruiseSavePackets, AnswersAreEmpty)
{
    // The three answers carry nothing but the useless element. Its text may be empty, as in the
    // class checks below, but the element itself must be there: "<body/>" gives no packet.
    for (const char* name : {"cuSaveCarInfo", "cuSaveConfig", "cuSaveCruise"}) {
        clienttest::PacketPtr packet = Receive(ResponseWire(name, "<body><useless>1</useless></body>"));
        ASSERT_NE(packet, nullptr) << name;
        EXPECT_STREQ(packet->m_szUseless, "1") << name;
        EXPECT_EQ(Receive(ResponseWire(name, "<body/>")), nullptr) << name;
    }
    // The loop checks only that some packet arrives; these three check that each name leads to its
    // own response class.
    EXPECT_NE(clienttest::As<CFLCUSaveCarInfoResponse>(
                  Receive(ResponseWire("cuSaveCarInfo", "<body><useless/></body>"))),
              nullptr);
    EXPECT_NE(clienttest::As<CFLCUSaveConfigResponse>(
                  Receive(ResponseWire("cuSaveConfig", "<body><useless/></body>"))),
              nullptr);
    EXPECT_NE(clienttest::As<CFLCUSaveCruiseResponse>(
                  Receive(ResponseWire("cuSaveCruise", "<body><useless/></body>"))),
              nullptr);
}

}  // namespace
