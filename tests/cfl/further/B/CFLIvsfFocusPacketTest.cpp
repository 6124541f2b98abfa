// IVSF alarm search; focus, OSD, SMS query and password packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUDoFindIvsfAlarm.h"
#include "cfl/further/CFLCUFocuseControl.h"
#include "cfl/further/CFLCUGetFocuseControlValue.h"
#include "cfl/further/CFLCUGetIvsfAlarmPic.h"
#include "cfl/further/CFLCUNotifyOSDChanged.h"
#include "cfl/further/CFLCUOSDOperation.h"
#include "cfl/further/CFLCUQuerySMS.h"
#include "cfl/further/CFLCUStartFindIvsfAlarm.h"
#include "cfl/further/CFLCUStopFindIvsfAlarm.h"
#include "cfl/further/CFLCUUserPwdUpdate.h"

namespace {

using namespace furthertest;

TEST(CFLIvsfFocusPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"start IVSF search",
         [] {
             auto* p = new CFLCUStartFindIvsfAlarmRequest();
             Copy(p->m_szDevId, sizeof(p->m_szDevId), "IV1");
             Copy(p->m_szAddress, sizeof(p->m_szAddress), std::string(100, 'a').c_str());
             p->m_nStartTime = -1;
             p->m_nEndTime = 5000000000LL;
             p->m_nAlarmType = 7;
             return p;
         },
         "CU_StartFindIvsfAlarm",
         "_devId=IV1&_address=" + std::string(63, 'a') + "&_startTime=-1&_endTime=5000000000&_alarmType=7"},
        {"IVSF page",
         [] {
             auto* p = new CFLCUDoFindIvsfAlarmRequest();
             Copy(p->m_szDevId, sizeof(p->m_szDevId), "IV1");
             p->m_nQuerySequence = 4294967295u;
             p->m_nNeedCount = 20;
             return p;
         },
         "CU_DoFindIvsfAlarm", "_devId=IV1&_querySequence=4294967295&_beginNum=0&_needCount=20"},
        {"IVSF stop",
         [] {
             auto* p = new CFLCUStopFindIvsfAlarmRequest();
             p->m_nQuerySequence = 2;
             return p;
         },
         "CU_StopFindIvsfAlarm", "_devId=&_querySequence=2"},
        {"focus",
         [] {
             auto* p = new CFLCUFocuseControlRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "D");
             p->m_nFocuseControl = 3;
             p->m_fZoom = 2.25f;
             p->m_fFocus = 1.5f;
             p->m_nChannelNo = 1;
             return p;
         },
         "focuseControl", "focuseControl=3&id=D&focus=1.500000&zoom=2.250000&channelno=1&"},
        {"read focus",
         [] {
             auto* p = new CFLCUGetFocuseControlValueRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "D");
             p->m_nChannelNo = 4;
             return p;
         },
         "getFocuseControlValue", "id=D&channelno=4&"},
        {"OSD operation",
         [] {
             auto* p = new CFLCUOSDOperationRequest();
             p->m_nType = 1;
             p->m_nTgID = 2;
             p->m_strName = "t";
             p->m_nMsgType = 3;
             p->m_strContent = "hello";
             p->m_strMemo = "m";
             return p;
         },
         "CU_OSD_Operation", "type=1&tgID=2&name=t&msgtype=3&content=hello&memo=m"},
        {"SMS query",
         [] {
             auto* p = new CFLCUQuerySMSRequest();
             p->m_nType = 1;
             p->m_nBeginTime = 1ULL << 32;
             p->m_nEndTime = 5;
             Copy(p->m_szDeviceCode, sizeof(p->m_szDeviceCode), "DC");
             return p;
         },
         "CU_Query_SMS", "type=1&begintime=4294967296&endtime=5&deviceCode=DC"},
        {"password",
         [] {
             auto* p = new CFLCUUserPwdUpdateRequest();
             p->m_nUserId = 9;
             Copy(p->m_szOldPwd, sizeof(p->m_szOldPwd), "old");
             Copy(p->m_szNewPwd, sizeof(p->m_szNewPwd), "new");
             return p;
         },
         "CU_UserPwdUpdate", "userId=9&oldPwd=old&newPwd=new"},
        {"OSD changed", [] { return new CFLCUNotifyOSDChangedRequest(); }, "CU_OSD_Changed", ""},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLIvsfFocusPacketTest, IvsfAnswersAndBuiltBodies)
{
    CFLCUStartFindIvsfAlarmResponse started;
    started.m_nQuerySequence = 4294967295u;
    started.m_nTotalCount = 12;
    started.m_nSequence = kSequence;
    Encoded encoded = Encode(started);
    EXPECT_EQ(encoded.bytes, ResponseWire("CU_StartFindIvsfAlarm", "_querySequence=4294967295&_totalCount=12",
                                          "application/octet-stream"));
    PacketPtr packet = Receive(encoded.bytes);
    ASSERT_NE(As<CFLCUStartFindIvsfAlarmResponse>(packet), nullptr);
    EXPECT_EQ(As<CFLCUStartFindIvsfAlarmResponse>(packet)->m_nQuerySequence, 4294967295u);

    CFLCUDoFindIvsfAlarmResponse page;
    std::string body = "count=11&data=a=1&b=2&c=3";
    ASSERT_EQ(page.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_STREQ(page.GetData(), "a=1&b=2&c=3");
    EXPECT_EQ(page.GetDataLen(), 11u);

    CFLCUGetIvsfAlarmPicRequest picture;
    Copy(picture.m_szDevId, sizeof(picture.m_szDevId), "IV1");
    const char data[] = {'p', '\0', 'q'};
    picture.SetData(3, data);
    ASSERT_EQ(picture.BuildBody(), 0);
    EXPECT_EQ(std::string(picture.GetBody(), static_cast<size_t>(picture.GetBodyLength())),
              "_devId=IV1&count=3&data=p");
    CFLCUGetIvsfAlarmPicRequest back;
    std::string text = "_devId=IV1&count=3&data=x&y";
    ASSERT_EQ(back.ParseBody(text.data(), static_cast<int32_t>(text.size())), 0);
    EXPECT_STREQ(back.m_szDevId, "IV1");
    EXPECT_STREQ(back.GetData(), "x&y");
    // The built body is the parsed text cut where it was read; without "count"
    // the data length is 0 whatever it was.
    EXPECT_EQ(std::string(back.GetBody(), static_cast<size_t>(back.GetBodyLength())),
              std::string("_devId\0IV1\0count\0003\0data\0x&y\0", 28));
    std::string bare = "_devId=IV2&data=zz";
    ASSERT_EQ(back.ParseBody(bare.data(), static_cast<int32_t>(bare.size())), 0);
    EXPECT_EQ(back.GetDataLen(), 0u);
    EXPECT_EQ(back.GetBodyLength(), static_cast<int32_t>(bare.size()) + 1);

    // A length set without data keeps the old body.
    CFLCUGetIvsfAlarmPicResponse answer;
    answer.SetData(2, "ab");
    ASSERT_EQ(answer.BuildBody(), 0);
    answer.m_nDataLen = 5;
    answer.SetData(0, nullptr);
    answer.m_nDataLen = 5;
    EXPECT_EQ(answer.BuildBody(), -1);
    EXPECT_EQ(std::string(answer.GetBody()), "count=2&data=ab");
}

TEST(CFLIvsfFocusPacketTest, FocusAnswers)
{
    CFLCUFocuseControlResponse none;
    EXPECT_EQ(none.Encode(), 0);
    EXPECT_EQ(none.Http().m_nOutputLength, 0);

    CFLCUGetFocuseControlValueResponse value;
    Copy(value.m_szId, sizeof(value.m_szId), "D");
    value.m_fZoom = 1.5f;
    value.m_nStatue = 2;
    value.m_nSequence = kSequence;
    Encoded encoded = Encode(value);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(
        encoded.bytes,
        ResponseWire(
            "getFocuseControlValue",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <id>D</id>\n  <zoom>1.500000</zoom>\n"
            "  <focus>0.000000</focus>\n  <channelno>0</channelno>\n  <statue>2</statue>\n</body>\n"));

    std::string noId =
        "<body><zoom>2.5</zoom><focus>1</focus><channelno>3</channelno><statue>1</statue></body>";
    PacketPtr packet = Receive(ResponseWire("getFocuseControlValue", noId));
    auto* read = As<CFLCUGetFocuseControlValueResponse>(packet);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_fZoom, 2.5f);
    EXPECT_EQ(read->m_nStatue, 1u);
    // The answer is printed back into the body buffer.
    EXPECT_NE(std::string(read->Http().m_body).find("<zoom>2.5</zoom>"), std::string::npos);

    auto* partial = new CFLCUGetFocuseControlValueResponse();
    PacketPtr holder(partial);
    partial->AddRef();
    std::string noStatue = ResponseWire(
        "getFocuseControlValue", "<body><zoom>2</zoom><focus>3</focus><channelno>4</channelno></body>");
    EXPECT_EQ(partial->Decode(noStatue.data(), static_cast<int32_t>(noStatue.size())), -1);
    EXPECT_EQ(partial->m_fZoom, 2.0f);
    EXPECT_EQ(partial->m_nChannelNo, 4u);

    CFLCUQuerySMSResponse sms;
    std::string smsBody = "count=500&data=hello&x=1";
    ASSERT_EQ(sms.ParseBody(smsBody.data(), static_cast<int32_t>(smsBody.size())), 0);
    EXPECT_STREQ(sms.GetData(), "hello");
    EXPECT_EQ(sms.GetDataLength(), 5u);
    // Keys and values are trimmed; the stated count stands when the data holds it.
    smsBody = " count = 4 & data =  two words \t&";
    ASSERT_EQ(sms.ParseBody(smsBody.data(), static_cast<int32_t>(smsBody.size())), 0);
    EXPECT_STREQ(sms.GetData(), "two words");
    EXPECT_EQ(sms.GetDataLength(), 4u);
    EXPECT_EQ(sms.ParseBody(nullptr, 4), -1);

    int32_t consumed = 0;
    EXPECT_EQ(Receive(ResponseWire("CU_UserPwdUpdate", "", nullptr, 200, "OK", 100) + "x", &consumed),
              nullptr);
    EXPECT_EQ(consumed, -2);
}

}  // namespace
