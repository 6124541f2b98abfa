// Function rights, leaders, transferred alarms and video-wall recording.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUGetFunRight.h"
#include "cfl/further/CFLCUGetLeaderIds.h"
#include "cfl/further/CFLCUVideoWallRecord.h"
#include "cfl/further/CFLTransferAlarm.h"

namespace {

using namespace furthertest;

TEST(CFLRightTransferPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"function right",
         [] {
             auto* p = new CFLCUGetFunRightRequest();
             Copy(p->m_szUserName, sizeof(p->m_szUserName), "admin");
             Copy(p->m_szPassword, sizeof(p->m_szPassword), "s3cret");
             p->m_nRight = 12;
             return p;
         },
         "cuGetFunRight", "userName=admin&password=s3cret&right=12"},
        {"leaders",
         [] {
             auto* p = new CFLCUGetLeaderIdsRequest();
             p->m_nUserId = 4000000000u;
             return p;
         },
         "cuGetLeadIds", "userId=4000000000"},
        {"video-wall recording",
         [] {
             auto* p = new CFLCUVideoWallRecordRequest();
             p->m_nRecordFlag = 1;
             Copy(p->m_szCameraId, sizeof(p->m_szCameraId), "D$2");
             Copy(p->m_szDevId, sizeof(p->m_szDevId), "D");
             p->m_nType = 1;
             return p;
         },
         "cuVideoWallRecord", "recordFlag=1&cameraId=D$2&devId=D&subStream=0&duration=0&type=1"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    // A password that could add pairs is refused and leaves nothing behind.
    CFLCUGetFunRightRequest unsafe;
    Copy(unsafe.m_szPassword, sizeof(unsafe.m_szPassword), "a&right=1");
    EXPECT_EQ(unsafe.Encode(), -1);
    EXPECT_EQ(std::string(unsafe.Http().m_body).find("a&right"), std::string::npos);
}

TEST(CFLRightTransferPacketTest, Answers)
{
    int32_t consumed = 0;
    EXPECT_EQ(Receive(ResponseWire("cuGetFunRight", "right=1", "application/octet-stream", 200, "OK", 100),
                      &consumed),
              nullptr);
    EXPECT_EQ(consumed, -2);
    PacketPtr packet =
        Receive(ResponseWire("cuGetFunRight", "right=12&enable=1", "application/octet-stream"));
    auto* right = As<CFLCUGetFunRightResponse>(packet);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->m_nRight, 12);
    EXPECT_EQ(right->m_nEnable, 1);

    CFLCUGetLeaderIdsResponse leaders;
    leaders.m_nIsLeader = 1;
    leaders.m_vecLeaders = {"7:Wang", "x"};
    leaders.m_nSequence = kSequence;
    Encoded encoded = Encode(leaders);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("cuGetLeadIds",
                                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n"
                                          "\t<isLeader>1</isLeader>\n\t<leader>7:Wang</leader>\n"
                                          "\t<leader>x</leader>\n</body>\n"));
    packet = Receive(encoded.bytes);
    auto* back = As<CFLCUGetLeaderIdsResponse>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nIsLeader, 1);
    ASSERT_EQ(back->m_vecLeaders.size(), 2u);
    uint32_t id = 99;
    std::string name = "old";
    CFLSplitLeader(back->m_vecLeaders[0], id, name);
    EXPECT_EQ(id, 7u);
    EXPECT_EQ(name, "Wang");
    CFLSplitLeader(back->m_vecLeaders[1], id, name);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(name, "");
    packet = Receive(ResponseWire("cuGetLeadIds", "not xml"));
    ASSERT_NE(As<CFLCUGetLeaderIdsResponse>(packet), nullptr);
    EXPECT_EQ(As<CFLCUGetLeaderIdsResponse>(packet)->m_nIsLeader, 0);
    EXPECT_TRUE(As<CFLCUGetLeaderIdsResponse>(packet)->m_vecLeaders.empty());
}

TEST(CFLRightTransferPacketTest, TransferAlarmBody)
{
    CFLTransferAlarmRequest empty;
    ASSERT_EQ(empty.BuildTransferAlarmBody(), 0);
    std::string body(empty.GetBody(), static_cast<size_t>(empty.GetBodyLength()));
    EXPECT_EQ(body,
              "srcId=0&username=&dstId=0&handle=0&alarmChkMessage=&AlarmID=&DeviceID=&DeviceName=&Channel=0&"
              "ChannelName=&Coding=&Type=0&channelAlarmType=0&Status=0&Time=0&DeviceType=0&AlarmLevel=0&"
              "count=0&data=&picDataLen=0&picData=&Message=&retransCount=0&");
    CFLTransferAlarmRequest emptyBack;
    ASSERT_EQ(emptyBack.ParseTransferAlarmBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(emptyBack.GetAlarmDataLength(), 0u);
    EXPECT_EQ(emptyBack.GetPictureDataLength(), 0u);

    CFLTransferAlarmRequest alarm;
    alarm.m_nSrcId = 3;
    Copy(alarm.m_szUserName, sizeof(alarm.m_szUserName), "li");
    alarm.m_nHandle = -1;
    alarm.m_strDeviceID = "D1";
    alarm.m_nChannel = 2;
    alarm.m_nTime = 5000000000LL;
    alarm.m_strMessage = "door open";
    const unsigned char data[] = {0, 1, 2, 0xff};
    alarm.SetAlarmData(data, sizeof(data));
    std::string picture(3000, '\xd8');
    alarm.SetPictureData(picture.data(), static_cast<uint32_t>(picture.size()));
    alarm.m_vecRetransNames = {{"wang"}, {"zhao"}};
    ASSERT_EQ(alarm.BuildTransferAlarmBody(), 0);
    body.assign(alarm.GetBody(), static_cast<size_t>(alarm.GetBodyLength()));
    EXPECT_NE(body.find("&handle=-1&"), std::string::npos);
    EXPECT_NE(body.find("&Time=5000000000&"), std::string::npos);
    EXPECT_NE(body.find("&count=8&data=AAEC-w==&picDataLen=4000&picData="), std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 72),
              "&Message=door open&retransCount=2&retransName_0=wang&retransName_1=zhao&");

    CFLTransferAlarmRequest back;
    ASSERT_EQ(back.ParseTransferAlarmBody(body.data(), static_cast<int32_t>(body.size())), 0);
    ASSERT_EQ(back.GetAlarmDataLength(), 4u);
    EXPECT_EQ(std::string(back.GetAlarmData(), 4), std::string(reinterpret_cast<const char*>(data), 4));
    ASSERT_EQ(back.GetPictureDataLength(), 3000u);
    EXPECT_EQ(std::string(back.GetPictureData(), 3000), picture);
    EXPECT_EQ(back.m_nHandle, -1);
    EXPECT_EQ(back.m_nTime, 5000000000LL);
    EXPECT_EQ(back.m_strMessage, "door open");
    ASSERT_EQ(back.m_vecRetransNames.size(), 2u);
    EXPECT_EQ(back.m_vecRetransNames[1].strName, "zhao");

    // A name before the count, or beyond it, is lost.
    std::string early = "retransName_0=first&retransCount=1&retransName_0=kept&retransName_1=beyond";
    CFLTransferAlarmRequest order;
    ASSERT_EQ(order.ParseTransferAlarmBody(early.data(), static_cast<int32_t>(early.size())), 0);
    ASSERT_EQ(order.m_vecRetransNames.size(), 1u);
    EXPECT_EQ(order.m_vecRetransNames[0].strName, "kept");
    // A huge count costs nothing.
    std::string huge = "retransCount=4000000000&retransName_3999999999=x";
    CFLTransferAlarmRequest many;
    ASSERT_EQ(many.ParseTransferAlarmBody(huge.data(), static_cast<int32_t>(huge.size())), 0);
    EXPECT_TRUE(many.m_vecRetransNames.size() <= 1u);

    // A message that could add pairs is refused.
    CFLTransferAlarmRequest unsafe;
    unsafe.m_strMessage = "a&dstId=9";
    EXPECT_EQ(unsafe.BuildTransferAlarmBody(), -1);
    EXPECT_EQ(unsafe.ParseTransferAlarmBody(nullptr, 0), -1);

    CFLTransferAlarmResponse answer;
    answer.m_nSequence = kSequence;
    Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    PacketPtr packet = Receive(encoded.bytes);
    EXPECT_NE(As<CFLTransferAlarmResponse>(packet), nullptr);
    int32_t consumed = 0;
    EXPECT_EQ(Receive(ResponseWire("cuTransferAlarm", "<body/>"), &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
}

}  // namespace
