#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLFUNBatchSurvey.h"
#include "cfl/further/CFLFUNSingleSurAdd.h"
#include "cfl/further/CFLFUNSingleSurMod.h"
#include "cfl/further/CFLFUNSurveyComplete.h"
#include "cfl/further/CFL_NotifyPoliceSurvery.h"

namespace {

using namespace clienttest;

TEST(CFLSurveyPacket, UrlFormRequests)
{
    const RequestCase cases[] = {
        {"complete", [] { return new CFLFUNSurveyCompleteRequest(); }, "funSurveyComplete", "surComplete=0&"},
        {"add",
         [] {
             auto* p = new CFLFUNSingleSurAddRequest();
             Copy(p->m_szCarNum, sizeof(p->m_szCarNum), "A12345");
             p->m_nBeginDate = 20240101000000ull;
             return p;
         },
         "funSingleSurAdd",
         "optSurvet=&surveyId=0&optOrg=&captureOrg=&opteUser=&optAlart=0&optLevel=0&optState=0&carType=0&"
         "carTypeName=&carNum=A12345&carNumColor=0&carLicenName=&carNumType=0&carnoTypeName=&carColor=0&"
         "carPower=&carLen=0&frameNo=&bckColor=0&optType=0&beginDate=20240101000000&endDate=0&identify=&"
         "ownName=&ownAddr=&ownPhone=&optNote=&orderlyPhone=&linkMan=&linkmanPhone=&oriUrl="},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    std::string org = "optOrg=" + std::string(200, 'o');
    int32_t result = 0;
    auto mod = DecodeInto<CFLFUNSingleSurModRequest>(RequestWire("funSingleSurMod", org), &result);
    EXPECT_EQ(strlen(mod->m_szOptOrg), 200u);
    auto add = DecodeInto<CFLFUNSingleSurAddRequest>(RequestWire("funSingleSurAdd", org), &result);
    EXPECT_EQ(strlen(add->m_szOptOrg), 127u);
}

TEST(CFLSurveyPacket, BatchBody)
{
    CFLFUNBatchSurveyRequest empty;
    ASSERT_EQ(empty.BuildBody(), 0);
    EXPECT_EQ(std::string(empty.GetBody()), "optSurvet=&surComplete=0&surNum=0&count=0&data=");

    CFLFUNBatchSurveyRequest sent;
    strcpy(sent.m_szOptSurvet, "S1");
    sent.m_nSurNum = 2;
    std::string data = "<a>1&amp;2</a>&surNum=9";
    sent.SetData(static_cast<uint32_t>(data.size()), data.c_str());
    ASSERT_EQ(sent.BuildBody(), 0);
    CFLFUNBatchSurveyRequest got;
    ASSERT_EQ(got.ParseBody(sent.GetBody(), sent.GetBodyLen()), 0);
    EXPECT_EQ(std::string(got.GetData(), got.GetCount()), data);
    EXPECT_EQ(got.m_nSurNum, 2u);
    EXPECT_STREQ(got.m_szOptSurvet, "S1");

    // Pairs out of order: the fifth swallows what follows it.
    const char* shuffled = "data=x&count=1&surNum=3&optSurvet=a&surComplete=1&surNum=4";
    CFLFUNBatchSurveyRequest odd;
    ASSERT_EQ(odd.ParseBody(shuffled, static_cast<int32_t>(strlen(shuffled))), 0);
    EXPECT_EQ(odd.m_nSurNum, 3u);
    EXPECT_EQ(odd.m_nSurComplete, 1u);  // read from "1&surNum=4"
    EXPECT_EQ(odd.ParseBody(nullptr, 0), -1);
}

TEST(CFLSurveyPacket, PoliceNotice)
{
    CFL_NotifyPoliceSurveryRequest sent;
    sent.m_nOpreateType = 1;
    std::string doc = "<Survey><PoliceSurvey _dbid=\"1\" _carNum=\"A1\"/></Survey>";
    sent.SetData(static_cast<uint32_t>(doc.size()), doc.c_str());
    ASSERT_EQ(sent.BuildBody(), 0);
    EXPECT_EQ(std::string(sent.GetBody(), sent.GetBodyLen()), "_opreateType=1&data=" + doc);

    const char* reversed = "data=<Survey/>&_opreateType=2";
    CFL_NotifyPoliceSurveryRequest got;
    ASSERT_EQ(got.ParseBody(reversed, static_cast<int32_t>(strlen(reversed))), 0);
    EXPECT_EQ(got.m_nOpreateType, 2u);
    EXPECT_STREQ(got.GetData(), "<Survey/>");

    CFL_NotifyPoliceSurveryRequest unsafe;
    unsafe.SetData(5, "a&b=c");
    EXPECT_EQ(unsafe.BuildBody(), -1);

    // A short body placed by the sender goes out as it is.
    memcpy(sent.m_body, sent.GetBody(), static_cast<size_t>(sent.GetBodyLen()) + 1);
    sent.m_nBodyLength = sent.m_nContentLength = sent.GetBodyLen();
    Address(sent);
    Encoded encoded = Encode(sent);
    EXPECT_EQ(encoded.bytes, RequestWire("NotifyPoliceSurvery", "_opreateType=1&data=" + doc));

    int32_t result = 0;
    CFL_NotifyPoliceSurveryResponse answer;
    Address(answer);
    EXPECT_TRUE(As<CFL_NotifyPoliceSurveryResponse>(Receive(Encode(answer).bytes, &result)));
}

}  // namespace
