// Talk records, channel state, phone subscription and sign status.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUGetSCSChnState.h"
#include "cfl/further/CFLCUPhoneSubscribe.h"
#include "cfl/further/CFLCUQueryTalkRecord.h"
#include "cfl/further/CFLCUSaveTalkRecord.h"
#include "cfl/further/CFLCUSignStatus.h"

namespace {

using namespace furthertest;

TEST(CFLTalkRecordPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"channel state, default label",
         [] {
             auto* p = new CFLCUGetSCSChnStateRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "S1");
             Copy(p->m_szChnId, sizeof(p->m_szChnId), "c$1");
             return p;
         },
         "cuGetSCSChnStatus", "deviceId=S1&chnId=c$1&label=1"},
        {"phone subscription",
         [] {
             auto* p = new CFLCUPhoneSubscribeRequest();
             p->m_nUserId = 3000000000u;
             Copy(p->m_szPhoneId, sizeof(p->m_szPhoneId), "ph");
             p->m_nAppId = -1;
             Copy(p->m_szPushType, sizeof(p->m_szPushType), "alarm");
             p->m_nIsSubscribe = 1;
             Copy(p->m_szLanguage, sizeof(p->m_szLanguage), "zh");
             Copy(p->m_szTimefmt, sizeof(p->m_szTimefmt), "24");
             p->m_nDbOper = 2;
             return p;
         },
         "cuPhoneSubscribe",
         "userId=3000000000&phoneId=ph&appId=-1&push_type=alarm&is_subscribe=1&language=zh&timefmt=24&dbOper="
         "2"},
        {"save talk record",
         [] {
             auto* p = new CFLCUSaveTalkRecordRequest();
             p->m_strTalkRecId = "t1";
             p->m_strFileName = "a.wav";
             p->m_nRecStartTime = UINT64_MAX;
             p->m_nUserId = 4000000000u;
             p->m_strDeviceName = "door";
             return p;
         },
         "cuSaveTalkeRecord",
         "szTalkRecId=t1&szChnlId=&szFileName=a.wav&szFileFtpPath=&nProvider=0&nRecLength=0&"
         "nRecStartTime=18446744073709551615&nRecEndTime=0&szDeptID=&szDevId=&szAudioFile=&nRecType=0&"
         "szAlarmId=&"
         "nUserId=4000000000&nUploadTime=0&szRemark=&szChannelName=&szDeviceName=door"},
        {"query talk records",
         [] {
             auto* p = new CFLCUQueryTalkRecordRequest();
             p->m_nStartTime = 1;
             p->m_nEndTime = 2;
             p->m_strChnlId = "c";
             return p;
         },
         "cuQueryTalkRecord", "startTime=1&endTime=2&chnlId=c&alarmId="},
        {"sign status",
         [] {
             auto* p = new CFLCUSignStatusRequest();
             p->m_nUserId = 1;
             Copy(p->m_szUserName, sizeof(p->m_szUserName), "u");
             Copy(p->m_szMsgContent, sizeof(p->m_szMsgContent), "in");
             p->m_nSignStatus = -1;
             return p;
         },
         "cuSignStatus", "userId=1&userName=u&userJobNum=&msgContent=in&signStatus=-1"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    PacketPtr packet =
        Receive(RequestWire("cuSaveTalkeRecord", "nUserId=4000000000&nUploadTime=18446744073709551615"));
    auto* save = As<CFLCUSaveTalkRecordRequest>(packet);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->m_nUserId, 4000000000u);
    EXPECT_EQ(save->m_nUploadTime, UINT64_MAX);
}

TEST(CFLTalkRecordPacketTest, ChannelStateAnswer)
{
    CFLCUGetSCSChnStateResponse fresh;
    fresh.m_nSequence = kSequence;
    EXPECT_EQ(Encode(fresh).bytes,
              ResponseWire("cuGetSCSChnStatus",
                           "res=-1&chnId=&devType=0&time=&var=-1&des=", "application/octet-stream"));
    PacketPtr packet = Receive(ResponseWire("cuGetSCSChnStatus", "res=0&var=5&des=" + std::string(300, 'd'),
                                            "application/octet-stream"));
    auto* state = As<CFLCUGetSCSChnStateResponse>(packet);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->m_nRes, 0);
    EXPECT_EQ(state->m_nVar, 5);
    EXPECT_EQ(state->m_nDevType, 0);
    EXPECT_EQ(std::string(state->m_szDes), std::string(255, 'd'));

    CFLCUGetSCSChnStateRequest twice;
    Address(twice);
    EXPECT_EQ(Encode(twice).bytes, Encode(twice).bytes);
}

TEST(CFLTalkRecordPacketTest, TalkRecordList)
{
    CFLCUQueryTalkRecordResponse answer;
    EXPECT_EQ(answer.BuildTalkRecordList(), 0);
    EXPECT_STREQ(answer.GetListText(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TalkRecords />\n");
    CFLTalkRecordInfo record;
    record.strTalkRecId = "t&1";
    record.nProvider = -2;
    record.nRecStartTime = UINT64_MAX;
    record.nUserId = 4000000000u;
    answer.m_records.push_back(record);
    ASSERT_EQ(answer.BuildTalkRecordList(), 0);
    std::string text(answer.GetListText(), static_cast<size_t>(answer.GetListLength()));
    EXPECT_NE(text.find("<talkRecordInfo TalkRecId=\"t&amp;1\" ChnlId=\"\" FileName=\"\" FileFtpPath=\"\" "
                        "Provider=\"-2\" RecLength=\"0\" RecStartTime=\"18446744073709551615\""),
              std::string::npos);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(text), "");
    }

    CFLCUQueryTalkRecordResponse back;
    EXPECT_EQ(back.ParseTalkRecordList(text.c_str()), 0);
    EXPECT_EQ(back.ParseTalkRecordList(
                  "<TalkRecords><talkRecordInfo ChnlId='c'/><x/><talkRecordInfo/></TalkRecords>"),
              0);
    EXPECT_EQ(back.ParseTalkRecordList("<TalkRecords>"), 0);
    ASSERT_EQ(back.m_records.size(), 3u);
    EXPECT_EQ(back.m_records.front().strTalkRecId, "t&1");
    EXPECT_EQ(back.m_records.front().nRecStartTime, UINT64_MAX);
    EXPECT_EQ(back.m_records.front().nUserId, 4000000000u);
    EXPECT_EQ(back.m_records.back().strChnlId, "");

    int32_t consumed = 0;
    EXPECT_EQ(Receive(ResponseWire("cuQueryTalkRecord", "", nullptr, 200, "OK", 100) + "x", &consumed),
              nullptr);
    EXPECT_EQ(consumed, -2);
}

}  // namespace
