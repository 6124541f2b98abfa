#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLAddPBNDevice.h"
#include "cfl/further/CFLDeletePbnDevice.h"
#include "cfl/further/CFLFUNPtsWorkNotify.h"
#include "cfl/further/CFLFUNRegDevComplete.h"
#include "cfl/further/CFLSaveDomainFile.h"
#include "cfl/further/CFL_FUN_Way.h"
#include "cfl/further/CPtsRtpToPts.h"

namespace {

using namespace clienttest;

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(CFLTrafficDevicePacket, AddDeviceLists)
{
    CFLAddPBNDeviceRequset add;
    Address(add);
    Encoded encoded = Encode(add);
    ASSERT_EQ(encoded.result, 0);
    std::string body = BodyOf(encoded.bytes);
    EXPECT_EQ(body.rfind("port=0&devtype=0&id=&name=&username=&userpsw=&ip=&chnlname=&chnlname=&", 0), 0u);
    EXPECT_EQ(Count(body, "chnlname="), 64u);
    EXPECT_EQ(Count(body, "&bPause=0"), 64u);
    EXPECT_LT(body.rfind("chnlname="), body.find("channelno="));
    EXPECT_EQ(body.substr(body.size() - 22), "bigmaxSpeed=0&useless=");

    int32_t result = 0;
    auto got = DecodeInto<CFLAddPBNDeviceRequset>(
        RequestWire("funAddPbnDevice", "laneNo=1&id=D&laneNo=2&bPause=7&laneNo=3&channelnum=3"), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(got->m_laneNo[0].value, "1");
    EXPECT_STREQ(got->m_laneNo[2].value, "3");
    EXPECT_EQ(got->m_bPause[0].value, 7u);
    EXPECT_STREQ(got->m_szId, "D");
    std::string many;
    for (int i = 0; i < 66; ++i)
        many += "direct=" + std::to_string(i) + "&";
    auto capped = DecodeInto<CFLAddPBNDeviceRequset>(RequestWire("funAddPbnDevice", many), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(capped->m_direct[63].value, "63");  // the 65th and 66th are dropped

    // Filled lists do not fit the body: refused rather than cut.
    for (auto& name : add.m_chnlname)
        memset(name.value, 'n', 100);
    EXPECT_EQ(add.Encode(), -1);
}

TEST(CFLTrafficDevicePacket, SmallRequestsAndAnswers)
{
    const RequestCase cases[] = {
        {"delete",
         [] {
             auto* p = new CFLDeletePbnDeviceRequest();
             p->m_nId = 8;
             return p;
         },
         "fundelPbnDevice", "id=8"},
        {"work", [] { return new CFLFUNPtsWorkNotifyRequest(); }, "funPtsWorkNotify", "workNotify=0&"},
        {"complete", [] { return new CFLFUNRegDevCompleteRequest(); }, "funRegDevComplete", "complete=0&"},
        {"rtp",
         [] {
             auto* p = new CPtsRtpToPtsReq();
             Copy(p->m_szCameraId, sizeof(p->m_szCameraId), "C1");
             p->m_nPort = 5000;
             return p;
         },
         "funPtsRtpToPts", "cameraid=C1&ip=&port=5000&alias="},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    int32_t result = 0;
    auto way =
        DecodeInto<CFL_FUN_WayRequest>(RequestWire("funConfigWay", "way=" + std::string(5000, 'w')), &result);
    EXPECT_EQ(strlen(way->m_szWay), 4095u);
    auto rtp = DecodeInto<CPtsRtpToPtsRes>(ResponseWire("funPtsRtpToPts", "<body><result>2</result></body>"),
                                           &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(rtp->m_nResult, 2u);

    CFLSaveDomainFileRequest file;
    file.m_nSrcId = 1;
    strcpy(file.m_szAuthString, "tok");
    file.SetData(7, "a&b=c&d");
    ASSERT_EQ(file.BuildBody(), 0);
    EXPECT_EQ(std::string(file.GetBody()),
              "srcId=1&srcType=0&server=0&type=0&name=&authString=tok&count=7&data=a&b=c&d");
    CFLSaveDomainFileRequest read;
    ASSERT_EQ(read.ParseBody(file.GetBody(), file.GetBodyLen()), 0);
    EXPECT_EQ(std::string(read.GetData(), read.GetCount()), "a&b=c&d");
}

}  // namespace
