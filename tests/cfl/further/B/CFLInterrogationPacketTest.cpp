// Interrogation packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUDevInterrogationCaseInfo.h"
#include "cfl/further/CFLCUGetUserInfo.h"
#include "cfl/further/CFLCUKvapOperateRecordTag.h"
#include "cfl/further/CFLCUPCaseGeneral.h"
#include "cfl/further/CFLCUSaveAllInterrogationInfo.h"
#include "cfl/further/CFLCUSavePartInterrogationInfo.h"

namespace {

using namespace furthertest;

TEST(CFLInterrogationPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"user info",
         [] {
             auto* p = new CFLCUGetUserInfoRequest();
             Copy(p->m_szUserName, sizeof(p->m_szUserName), "zhang");
             Copy(p->m_szUserId, sizeof(p->m_szUserId), "12");
             return p;
         },
         "CU_GetUserInfo", "username=zhang&userId=12"},
        {"tag query",
         [] {
             auto* p = new CFLCUKvapOperateRecordTagRequest();
             p->m_nOperateType = 3;
             p->m_nTrialSeq = 4;
             p->m_nTagTime = 5000000000LL;
             Copy(p->m_szCaseId, sizeof(p->m_szCaseId), "C1");
             Copy(p->m_szDepCode, sizeof(p->m_szDepCode), "D1");
             return p;
         },
         "CU_P_OperateRecordTag",
         "_operateType=3&_trialseq=4&_tagtime=5000000000&_caseid=C1&_depCode=D1&_content="},
        {"device case",
         [] {
             auto* p = new CFLCUDevInterrogationCaseInfoRequest();
             p->m_nTrialStartTime = 4000000000u;
             p->m_nChannelNum = -1;
             p->m_nDbOper = 2;
             return p;
         },
         "cuDevInterrogationCaseInfo",
         "trialStartTime=4000000000&trialEndTime=0&devId=&channelNum=-1&caseId=&trialSeq=0&caseName=&"
         "caseDepartment=&"
         "caseUnderTaker=&caseReferPerson=&caseRecordName=&CDID=&recordPerson=&remark=&dbOper=2"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    // A user name too long for its pair would lose its "&": refused.
    CFLCUGetUserInfoRequest longName;
    Copy(longName.m_szUserName, sizeof(longName.m_szUserName), std::string(200, 'n').c_str());
    EXPECT_EQ(longName.Encode(), -1);

    PacketPtr packet = Receive(RequestWire("CU_P_OperateRecordTag", "_tagtime=5000000000&_content= a b "));
    auto* tag = As<CFLCUKvapOperateRecordTagRequest>(packet);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->m_nTagTime, 5000000000LL);
    packet = Receive(RequestWire("PCaseGeneral", "m_age=40&_type=-2"));
    auto* general = As<CFLCUPCaseGeneralRequest>(packet);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->m_nAge, 40);
    EXPECT_EQ(general->m_nType, -2);
    EXPECT_EQ(general->m_nEndStat, 0);
}

TEST(CFLInterrogationPacketTest, RecordBodies)
{
    CFLCUSavePartInterrogationInfoRequest part;
    part.m_nTrialSeq = 2;
    Copy(part.m_szCaseId, sizeof(part.m_szCaseId), "C1");
    part.SetData(5, "a&b=c");
    ASSERT_EQ(part.BuildBody(), 0);
    std::string body(part.GetBody(), static_cast<size_t>(part.GetBodyLength()));
    EXPECT_EQ(
        body,
        "m_trialStartTime=0&m_trialEndTime=0&m_devId=&m_caseId=C1&m_trialSeq=2&m_roomID=0&m_trialStatus=0&"
        "m_trialPattern=0&m_dbOperator=0&_len=5&_data=a&b=c");
    CFLCUSavePartInterrogationInfoRequest partBack;
    ASSERT_EQ(partBack.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    // The text itself is cut at ten "&" and eleven "=": the data keeps its own.
    EXPECT_EQ(body,
              CutText("m_trialStartTime|0|m_trialEndTime|0|m_devId||m_caseId|C1|m_trialSeq|2|m_roomID|0|"
                      "m_trialStatus|0|m_trialPattern|0|m_dbOperator|0|_len|5|_data|a&b=c"));
    EXPECT_STREQ(partBack.GetData(), "a&b=c");
    EXPECT_EQ(partBack.GetDataLength(), 5u);
    EXPECT_STREQ(partBack.m_szCaseId, "C1");

    CFLCUSaveAllInterrogationInfoRequest all;
    Copy(all.m_szPoliticalStatus, sizeof(all.m_szPoliticalStatus), "p");
    all.SetData(3, "xyz");
    ASSERT_EQ(all.BuildBody(), 0);
    body.assign(all.GetBody(), static_cast<size_t>(all.GetBodyLength()));
    EXPECT_NE(body.find("&m_dbOperator=0&_len=3&_data=xyz&secrecyLevel=0&caseAssistantId=&politicalstatus=p"),
              std::string::npos);
    EXPECT_EQ(body.back(), 'p');
    CFLCUSaveAllInterrogationInfoRequest allBack;
    std::string received = "m_caseId= C9 &_len=900&_data=ab&m_trialSeq=4";
    ASSERT_EQ(allBack.ParseBody(received.data(), static_cast<int32_t>(received.size())), 0);
    EXPECT_STREQ(allBack.m_szCaseId, " C9 ");
    EXPECT_EQ(allBack.m_nTrialSeq, 4u);
    EXPECT_EQ(allBack.GetDataLength(), 2u);
    all.SetData(3, "a&b");
    EXPECT_EQ(all.BuildBody(), -1);
}

TEST(CFLInterrogationPacketTest, Answers)
{
    CFLCUGetUserInfoResponse user;
    Copy(user.m_szLoginName, sizeof(user.m_szLoginName), "zhang");
    Copy(user.m_szLoginPwd, sizeof(user.m_szLoginPwd), "pw");
    user.m_nSequence = kSequence;
    Encoded encoded = Encode(user);
    ASSERT_EQ(encoded.result, 0);
    PacketPtr packet = Receive(encoded.bytes);
    ASSERT_NE(As<CFLCUGetUserInfoResponse>(packet), nullptr);
    EXPECT_STREQ(As<CFLCUGetUserInfoResponse>(packet)->m_szLoginPwd, "pw");
    int32_t consumed = 0;
    EXPECT_EQ(Receive(ResponseWire("CU_GetUserInfo", "<body><loginname>a</loginname></body>"), &consumed),
              nullptr);
    EXPECT_EQ(consumed, -1);
    EXPECT_EQ(Receive(ResponseWire("PCaseGeneral", "", nullptr, 200, "OK", 10) + "x", &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
}

}  // namespace
