// Picture-in-picture, power controller and PES channel packets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLGetPowerControlerInfo.h"
#include "cfl/further/CFLPESGetChnlId.h"
#include "cfl/further/CFLZevIdidPicInPic.h"

namespace {

using namespace furthertest;

TEST(CFLPicInPicPowerPacketTest, PicInPicRequest)
{
    CFLZevIdidPicInPicRequest request;
    request.m_nClientId = 7;
    Copy(request.m_szMatrixId, sizeof(request.m_szMatrixId), "MX1");
    std::string xml;
    CFLZevIdidPicInPicRequest::ToXml(request.m_screens, xml);
    EXPECT_EQ(xml.substr(0, 72),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PicInPic>\n\t<Screen screenID=\"0\" ");
    size_t screens = 0;
    for (size_t at = xml.find("<Screen"); at != std::string::npos; at = xml.find("<Screen", at + 1))
        ++screens;
    EXPECT_EQ(screens, 4u);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(xml), "");
    }
    request.SetData(static_cast<uint32_t>(xml.size()), xml.data());
    ASSERT_EQ(request.BuildBody(), 0);
    std::string body(request.GetBody(), static_cast<size_t>(request.GetBodyLength()));
    EXPECT_EQ(body, "clientid=7&matrixId=MX1&data=" + xml);

    CFLZevIdidPicInPicRequest unsafe;
    unsafe.SetData(5, "<a&b>");
    EXPECT_EQ(unsafe.BuildBody(), -1);

    CFLZevIdidPicInPicRequest back;
    ASSERT_EQ(back.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(back.GetDataLength(), xml.size());
    std::string six = "<PicInPic>";
    for (int i = 1; i <= 6; ++i)
        six += "<Screen screenID='" + std::to_string(i) + "' pip='" + std::to_string(i * 10) + "'/>";
    six += "</PicInPic>";
    CFLZevIdidPicInPicRequest::FromXml(six.c_str(), back.m_screens);
    EXPECT_EQ(back.m_screens[3].nScreenID, 4u);
    EXPECT_EQ(back.m_screens[3].nPip, 40u);

    PacketPtr packet = Receive(ResponseWire("ZevIdidPicInPic", "", "application/octet-stream"));
    ASSERT_NE(As<CFLZevIdidPicInPicResponse>(packet), nullptr);
    EXPECT_EQ(As<CFLZevIdidPicInPicResponse>(packet)->m_nState, 0);
    CFLZevIdidPicInPicResponse answer;
    answer.m_nSequence = kSequence;
    EXPECT_EQ(Encode(answer).bytes, ResponseWire("ZevIdidPicInPic", "state=-1", "application/octet-stream"));
}

TEST(CFLPicInPicPowerPacketTest, PowerControllersAndChannels)
{
    std::vector<PowerControlerRecord> records(1);
    records[0].nChnNo = -1;
    Copy(records[0].szDevId, sizeof(records[0].szDevId), "P1");
    std::string xml;
    CFLGetPowerControlerInfoResponse::ToXml(records, xml);
    EXPECT_NE(xml.find("<Unit pDevId=\"P1\" pElecIP=\"\" nChnNo=\"-1\" nElecPort=\"0\" nElecNo=\"0\" />"),
              std::string::npos);
    std::vector<PowerControlerRecord> back(3);
    CFLGetPowerControlerInfoResponse::FromXml(xml.c_str(), back);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].nChnNo, -1);

    CFLGetPowerControlerInfoResponse answer;
    std::string body = " data = <x/>";
    ASSERT_EQ(answer.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    ASSERT_NE(answer.GetData(), nullptr);
    std::string other = "list=<x/>";
    ASSERT_EQ(answer.ParseBody(other.data(), static_cast<int32_t>(other.size())), 0);
    EXPECT_EQ(answer.GetData(), nullptr);

    CFLPESGetChnlIdResponse channels;
    channels.m_strDevId = "D";
    channels.m_mapChannels = {{"s2", "p2"}, {"s1", "p1"}};
    ASSERT_EQ(channels.ToXml(), 0);
    EXPECT_EQ(channels.m_strXml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n\t<_devId>D</_devId>\n"
              "\t<Data scsChnID=\"s1\" platformChnId=\"p1\" />\n"
              "\t<Data scsChnID=\"s2\" platformChnId=\"p2\" />\n</root>\n");
    CFLPESGetChnlIdResponse read;
    ASSERT_EQ(read.FromXml("<root><Data scsChnID='a' platformChnId='1'/><_devId>D</_devId></root>"), 0);
    EXPECT_EQ(read.m_strDevId, "D");
    EXPECT_EQ(read.m_mapChannels.size(), 2u);
    EXPECT_EQ(read.m_mapChannels[""], "");
    EXPECT_EQ(read.FromXml("<root"), -1);
    EXPECT_EQ(read.m_strDevId, "D");
}

}  // namespace
