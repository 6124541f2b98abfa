// Picture capture, fibre network, device addition and self-check packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLAddPBNDeviceEx.h"
#include "cfl/further/CFLCUSetFiberNet.h"
#include "cfl/further/CFLDMSDevSelfCheckNotify.h"
#include "cfl/further/CFLDMSStartCatchPic.h"

namespace {

using namespace furthertest;

TEST(CFLCatchPicDevicePacketTest, LargeParams)
{
    CFLDMSStartCatchPicRequest catchPic;
    CatchPicDeviceRecord device;
    Copy(device.szDeviceId, sizeof(device.szDeviceId), "D1");
    device.nChannel = 4294967295u;
    catchPic.m_vecDevices.push_back(device);
    catchPic.m_nExtendInt = 3;
    ASSERT_EQ(catchPic.EncodeBody(), 0);
    std::string body(catchPic.GetBody(), static_cast<size_t>(catchPic.GetBodyLength()));
    EXPECT_NE(body.find("<Channel>-1</Channel>"), std::string::npos);
    CFLDMSStartCatchPicRequest back;
    ASSERT_EQ(back.DecodeBody(body.data(), static_cast<int32_t>(body.size())), 0);
    ASSERT_EQ(back.m_vecDevices.size(), 1u);
    EXPECT_EQ(back.m_vecDevices[0].nChannel, 4294967295u);
    EXPECT_EQ(back.m_nExtendInt, 3u);

    CFLDMSStartCatchPicRequest empty;
    ASSERT_EQ(empty.EncodeBody(), 0);
    std::string emptyBody(empty.GetBody(), static_cast<size_t>(empty.GetBodyLength()));
    CFLDMSStartCatchPicRequest emptyBack;
    EXPECT_LT(emptyBack.DecodeBody(emptyBody.data(), static_cast<int32_t>(emptyBody.size())), 0);

    CFLCUSetFiberNetRequest fiber;
    fiber.m_nUserId = 7;
    Copy(fiber.m_szDeviceId, sizeof(fiber.m_szDeviceId), "F1");
    fiber.m_nEndTime = 9;
    ASSERT_EQ(fiber.EncodeBody(), 0);
    CFLCUSetFiberNetRequest fiberBack;
    ASSERT_EQ(fiberBack.DecodeBody(fiber.GetBody(), fiber.GetBodyLength()), 0);
    EXPECT_STREQ(fiberBack.m_szDeviceId, "F1");
    EXPECT_EQ(fiberBack.m_nEndTime, 9u);
}

TEST(CFLCatchPicDevicePacketTest, DeviceAddition)
{
    CFLAddPBNDeviceExRequset device;
    device.m_nPort = 8000;
    Copy(device.m_szId, sizeof(device.m_szId), "P1");
    Copy(device.m_szUserPsw, sizeof(device.m_szUserPsw), "pw");
    device.m_nChannelNum = 2;
    Copy(device.m_szChnlName[0], sizeof(device.m_szChnlName[0]), "gate");
    Copy(device.m_szChnlName[1], sizeof(device.m_szChnlName[1]), "hall");
    device.m_fChnHeight[1] = 2.5f;
    Copy(device.m_szSn, sizeof(device.m_szSn), "SN");
    ASSERT_EQ(device.BuildBody(), 0);
    std::string body(device.GetBody(), static_cast<size_t>(device.GetBodyLength()));
    EXPECT_EQ(body.substr(0, 64), "port=8000&devtype=0&id=P1&name=&username=&userpsw=pw&ip=&chnlnam");
    EXPECT_NE(
        body.find(
            "chnlname_0=gate&chnlname_1=hall&channelno_0=&channelno_1=&bPause_0=0&bPause_1=0&direct_0="),
        std::string::npos);
    EXPECT_NE(body.find("chnHeight_1=2.500000&model=0"), std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 7), "&sn=SN&");
    CFLAddPBNDeviceExRequset back;
    ASSERT_EQ(back.ParseBody(body.c_str()), 0);
    EXPECT_STREQ(back.m_szChnlName[1], "hall");
    EXPECT_EQ(back.m_fChnHeight[1], 2.5f);
    EXPECT_EQ(back.m_nChannelNum, 2);
    EXPECT_EQ(back.ParseBody(""), -1);

    CFLAddPBNDeviceExRequset many;
    many.m_nChannelNum = 100;
    ASSERT_EQ(many.BuildBody(), 0);
    std::string manyBody(many.GetBody());
    EXPECT_NE(manyBody.find("chnlname_63="), std::string::npos);
    EXPECT_EQ(manyBody.find("chnlname_64="), std::string::npos);
    EXPECT_NE(manyBody.find("channelnum=100&"), std::string::npos);
    Copy(many.m_szChnlName[3], sizeof(many.m_szChnlName[3]), "a&b");
    EXPECT_EQ(many.BuildBody(), -1);
}

TEST(CFLCatchPicDevicePacketTest, SelfCheckNotice)
{
    CFLDMSDevSelfCheckNotifyRequest notice;
    Copy(notice.m_szDeviceId, sizeof(notice.m_szDeviceId), "D1");
    notice.m_devInfo["disk"] = "ok";
    notice.m_devInfo["rate"] = 3;
    ASSERT_EQ(notice.BuildBody(), 0);
    std::string body(notice.GetBody());
    EXPECT_EQ(body.substr(0, 19), "deviceId=D1&devinfo");
    EXPECT_EQ(body.back(), '}');
    notice.m_nSequence = kSequence;
    notice.Http().SetBody(body.data(), static_cast<int32_t>(body.size()));
    Encoded encoded = Encode(notice);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, BareRequestWire("devSelfCheckNotify", body, nullptr));
    PacketPtr packet = Receive(encoded.bytes);
    auto* back = As<CFLDMSDevSelfCheckNotifyRequest>(packet);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ParseBody(), 0);
    EXPECT_EQ(back->m_devInfo, notice.m_devInfo);
    EXPECT_STREQ(back->m_szDeviceId, "D1");
    notice.m_devInfo["bad"] = "a&b";
    EXPECT_EQ(notice.BuildBody(), -1);
    notice.m_devInfo["bad"] = "a=b";
    EXPECT_EQ(notice.BuildBody(), -1);

    CFLDMSDevSelfCheckNotifyResponse answer;
    answer.m_nSequence = kSequence;
    EXPECT_EQ(Encode(answer).bytes, ResponseWire("devSelfCheckNotify", "", "application/octet-stream"));
}

}  // namespace
