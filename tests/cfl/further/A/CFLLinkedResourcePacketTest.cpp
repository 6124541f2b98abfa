/*
 * Each request packet is filled field by field and compared with the exact bytes it must put on
 * the wire, then hand-written wires are decoded and the fields read back. ExpectWire covers the
 * plain key=value requests, while Encode, Receive and DecodeInto serve the XML answers and odd
 * inputs. The calibration packets skip the wire and call BuildBody and ParseBody directly, so a
 * failure there points at the body code alone. Address is called on the local packets before they
 * go to Encode.
 */
#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLAllCardInfo.h"
#include "cfl/further/CFLAllUserExtInfo.h"
#include "cfl/further/CFLCUGetMenuRight.h"
#include "cfl/further/CFLCUResetDevice.h"
#include "cfl/further/CFLDoorOvertimeRule.h"
#include "cfl/further/CFLGetLinkedResource.h"
#include "cfl/further/CFLLoadMCaliInfo.h"
#include "cfl/further/CFLMCaliInfoNotify.h"
#include "cfl/further/CFLSafeLogin.h"
#include "cfl/further/CFLSaveMCaliInfo.h"

namespace {

using namespace clienttest;

TEST(CFLLinkedResourcePacket, RequestGoldenBytes)
{
    const RequestCase cases[] = {
        {"door rule",
         [] {
             auto* p = new CFLDoorOvertimeRuleRequest();
             // The arrays count from 0 but the wire keys count from 1, so m_nLevel[0] must come
             // out as level1.
             p->m_nLevel[0] = -1;
             // This is above 4294967295, so it proves the time stays 64 bits wide; cut to 32 bits
             // it would read 705032704.
             p->m_nTime[0] = 5000000000ll;
             return p;
         },
         "doorOvertimeRule",
         "level1=-1&level2=0&level3=0&level4=0&level5=0&time1=5000000000&time2=0&time3=0&time4=0&time5=0"},
        {"menu right",
         [] {
             auto* p = new CFLCUGetMenuRightRequest();
             Copy(p->m_szUserId, sizeof(p->m_szUserId), "u7");
             return p;
         },
         "getMenuRight", "userId=u7"},
        {"reset",
         [] {
             auto* p = new CFLCUResetDeviceRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "D1");
             p->m_nChannelNo = 2;
             p->m_nCommand = 1;
             return p;
         },
         "cuResetDevice", "id=D1&channelno=2&command=1"},
        {"safe login",
         [] {
             auto* p = new CFLSafeLoginRequest();
             Copy(p->m_szUsername, sizeof(p->m_szUsername), "admin");
             Copy(p->m_szDigest, sizeof(p->m_szDigest), "0123abcd");
             return p;
         },
         "SafeLogin", "username=admin&digest=0123abcd"},
        {"load calibration",
         [] {
             auto* p = new CFLLoadMCaliInfoRequest();
             Copy(p->m_szFilename, sizeof(p->m_szFilename), "cam1.xml");
             return p;
         },
         "LoadMCaliInfo", "filename=cam1.xml"},
        {"calibration notice",
         [] {
             // The notice fills the same field as the load request, yet its key has a leading
             // underscore.
             auto* p = new CFLMCaliInfoNotifyRequest();
             Copy(p->m_szFilename, sizeof(p->m_szFilename), "cam1.xml");
             return p;
         },
         "MCaliInfoNotify", "_filename=cam1.xml"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    int32_t result = 0;
    // Most keys are absent and time1 comes before level5, so decoding must go by key and not by
    // position.
    auto rule = DecodeInto<CFLDoorOvertimeRuleRequest>(
        RequestWire("doorOvertimeRule", "time1=5000000000&level5=-3"), &result);
    EXPECT_EQ(rule->m_nTime[0], 5000000000ll);
    EXPECT_EQ(rule->m_nLevel[4], -3);

    CFLAllCardInfoRequest cards;
    Address(cards);
    // Text already lying in the body buffer must not be sent: this request has no fields, and its
    // encoded body has to be empty.
    strcpy(cards.m_body, "leftover");
    cards.m_nBodyLength = 8;
    EXPECT_EQ(Encode(cards).bytes, RequestWire("allCardInfo", ""));
}

TEST(CFLLinkedResourcePacket, XmlHelperAnswers)
{
    CFLCUGetMenuRightResponse rights;
    Address(rights);
    rights.m_rights = {146, -1};
    Encoded encoded = Encode(rights);
    EXPECT_EQ(BodyOf(encoded.bytes),
              "<?xml version=\"1.0\" "
              "encoding=\"UTF-8\"?>\n<body>\n\t<type>146</type>\n\t<type>-1</type>\n</body>\n");
    int32_t result = 0;
    // Elements with another name are skipped, but a type that is not a number still takes a place
    // as 0, giving {3, 0}.
    auto got = DecodeInto<CFLCUGetMenuRightResponse>(
        ResponseWire("getMenuRight", "<body><type>3</type><x/><type>abc</type></body>"), &result);
    EXPECT_EQ(got->m_rights, (std::vector<int32_t>{3, 0}));
    got = DecodeInto<CFLCUGetMenuRightResponse>(ResponseWire("getMenuRight", "<body/>"), &result);
    EXPECT_TRUE(got->m_rights.empty());

    // The username element must not land in m_szRandom, and leaving that field empty does not fail
    // the decode.
    auto login = DecodeInto<CFLSafeLoginResponse>(
        ResponseWire("SafeLogin", "<body><username>a</username><version>2</version><id>-4</id></body>"),
        &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(login->m_szRandom, "");
    EXPECT_STREQ(login->m_szVersion, "2");
    EXPECT_EQ(login->m_nId, -4);

    EXPECT_TRUE(As<CFLCUResetDeviceResponse>(Receive(ResponseWire("cuResetDevice", "<body/>"), &result)));
}

TEST(CFLLinkedResourcePacket, LargeLinkedResourceAnswer)
{
    std::string body(20000, 'r');
    std::string wire = ResponseWire("linkedResource", body, nullptr);
    int32_t consumed = 0;
    // The cut keeps the whole head and 100 of the 20000 body bytes. That must already be enough to
    // get a packet of the right class.
    PacketPtr packet = Receive(wire.substr(0, wire.size() - 20000 + 100), &consumed);
    EXPECT_TRUE(As<CFLGetLinkedResourceResponse>(packet));
}

TEST(CFLCalibrationPacket, Bodies)
{
    CFLSaveMCaliInfoRequest save;
    strcpy(save.m_szFilename, "c.xml");
    // The data holds "&" and "=", the separators of the body itself, and goes in unescaped. It can
    // be read back because count gives its length, here 22, and it stands last.
    std::string data = "<c a=\"1&amp;2\">x=y</c>";
    save.SetData(static_cast<uint32_t>(data.size()), data.c_str());
    ASSERT_EQ(save.BuildBody(), 0);
    std::string body(save.GetBody(), save.GetBodyLen());
    EXPECT_EQ(body, "filename=c.xml&count=" + std::to_string(data.size()) + "&data=" + data);
    CFLSaveMCaliInfoRequest got;
    ASSERT_EQ(got.ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(std::string(got.GetData(), got.GetCount()), data);
    EXPECT_STREQ(got.m_szFilename, "c.xml");

    CFLSaveMCaliInfoRequest none;
    // A length of 0 wins over the pointer, so the "x" is not written. The check below also needs
    // the body to end in a null character.
    none.SetData(0, "x");
    ASSERT_EQ(none.BuildBody(), 0);
    EXPECT_EQ(std::string(none.GetBody()), "filename=&count=0&data=");

    CFLLoadMCaliInfoResponse load;
    load.SetData(static_cast<uint32_t>(data.size()), data.c_str());
    ASSERT_EQ(load.BuildBody(), 0);
    std::string loaded(load.GetBody(), load.GetBodyLen());
    EXPECT_EQ(loaded, "size=" + std::to_string(data.size()) + "&xml=" + data);
    CFLLoadMCaliInfoResponse read;
    ASSERT_EQ(read.ParseBody(loaded.c_str(), static_cast<int32_t>(loaded.size())), 0);
    EXPECT_EQ(std::string(read.GetData(), read.GetSize()), data);  // read by its size, "&" kept
    // A null text is refused even when the length claims there is a byte to read.
    EXPECT_EQ(read.ParseBody(nullptr, 1), -1);
}

}  // namespace
