// Burner packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUDiskRecordParam.h"
#include "cfl/further/CFLCUDownLoadLogoPic.h"
#include "cfl/further/CFLCUSetBurnRecordFormat.h"
#include "cfl/further/CFLCUSetBurnRecordStatus.h"
#include "cfl/further/CFLCUSetBurnerFullConfig.h"
#include "cfl/further/CFLCUUploadFileBurned.h"

namespace {

using namespace furthertest;

TEST(CFLBurnerPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"burn parameters",
         [] {
             auto* p = new CFLCUDiskRecordParamRequest();
             Copy(p->m_szDevId, sizeof(p->m_szDevId), "B1");
             Copy(p->m_szPassword, sizeof(p->m_szPassword), "pw");
             p->m_nExpectTime = 60;
             p->m_nAppendFile = 1;
             p->m_nDbOper = 1;
             return p;
         },
         "CU_DiskRecordParam",
         "_devId=B1&_password=pw&_expectTime=60&_dataCheckOsdEn=0&_multiBurnerDataCheck=0&"
         "_multiBurnerDataCheckSpeed=0&_appendFile=1&_dbOper=1"},
        {"burn format",
         [] {
             auto* p = new CFLCUSetBurnRecordFormatRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "B1");
             Copy(p->m_szFormat, sizeof(p->m_szFormat), "mp4");
             return p;
         },
         "CU_SET_BurnRecordFormat", "id=B1&format=mp4&reserved="},
        {"full config",
         [] {
             auto* p = new CFLCUSetBurnerFullConfigRequest();
             p->m_bIsEnable = true;
             p->m_nLowerLimit = 5;
             return p;
         },
         "SetBurnerFullConfig", "id=&burnerId=0&isEnable=1&lowerLimit=5&reserve="},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    CFLCUDownLoadLogoPicRequest logo;
    logo.m_nLastUpdateTime = 9;
    Address(logo);
    Encoded encoded = Encode(logo);
    ASSERT_EQ(encoded.result, 0);
    std::string wire = RequestWire("DownLoadLogoPic", "m_lastUpdateTime=9");
    wire.replace(0, 4, "GET");
    wire.insert(wire.find(" HTTP/1.1"), "?");
    EXPECT_EQ(encoded.bytes, wire);

    PacketPtr packet =
        Receive(RequestWire("CU_SET_BurnRecordFormat", "id=" + std::string(40, 'i') + "&format=f"));
    auto* format = As<CFLCUSetBurnRecordFormatRequest>(packet);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(std::string(format->m_szId), std::string(31, 'i'));
    EXPECT_STREQ(format->m_szFormat, "f");
    packet = Receive(RequestWire("SetBurnerFullConfig", "isEnable=7"));
    ASSERT_NE(As<CFLCUSetBurnerFullConfigRequest>(packet), nullptr);
    EXPECT_TRUE(As<CFLCUSetBurnerFullConfigRequest>(packet)->m_bIsEnable);
    packet =
        Receive(RequestWire("CU_SET_BurnRecordStatus", "deviceId=B&totalSpace=100&remainSpace=4&reserved="));
    ASSERT_NE(As<CFLCUSetBurnRecordStatusRequest>(packet), nullptr);
    EXPECT_EQ(As<CFLCUSetBurnRecordStatusRequest>(packet)->m_nRemainSpace, 4u);
}

TEST(CFLBurnerPacketTest, UploadFileBody)
{
    CFLCUUploadFileBurnedRequest upload;
    Copy(upload.m_szDeviceId, sizeof(upload.m_szDeviceId), "B1");
    upload.m_nBurnerId = -1;
    Copy(upload.m_szFileName, sizeof(upload.m_szFileName), "case.mp4");
    const unsigned char file[] = {0xff, 0xfb, 0x01, 0x00};
    upload.SetData(sizeof(file), file);
    ASSERT_EQ(upload.BuildBody(), 0);
    std::string text = "deviceId=B1&burnerId=-1&fileName=case.mp4&action=0&buf=--sBAA==";
    EXPECT_EQ(std::string(upload.GetBody()), text);
    EXPECT_EQ(upload.GetBodyLength(), 8u + 584u);

    CFLCUUploadFileBurnedRequest back;
    ASSERT_EQ(back.ParseBody(upload.GetBody(), static_cast<int32_t>(upload.GetBodyLength())), 0);
    EXPECT_STREQ(back.m_szFileName, "case.mp4");
    EXPECT_EQ(back.m_nBurnerId, -1);
    ASSERT_EQ(back.GetDataLength(), 4u);
    EXPECT_EQ(std::string(back.GetData(), 4), std::string(reinterpret_cast<const char*>(file), 4));
    // The piece after the last "&" is the data, whatever its key.
    std::string late = "buf=AAAA&deviceId=B2&other=--sB";
    ASSERT_EQ(back.ParseBody(late.data(), static_cast<int32_t>(late.size())), 0);
    EXPECT_STREQ(back.m_szDeviceId, "B2");
    EXPECT_EQ(back.GetDataLength(), 3u);
    EXPECT_EQ(back.ParseBody("x", 0), -1);

    CFLCUUploadFileBurnedRequest unsafe;
    Copy(unsafe.m_szFileName, sizeof(unsafe.m_szFileName), "a&action=9");
    EXPECT_EQ(unsafe.BuildBody(), -1);
}

}  // namespace
