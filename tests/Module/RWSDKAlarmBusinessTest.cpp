#include <gtest/gtest.h>

#include <time.h>

#include <cstring>
#include <string>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKAlarmBusiness.h"
#include "Src/RWSDKAlarmBusiness.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

VideoAlarmQueryInfo Query()
{
    VideoAlarmQueryInfo q;
    std::strcpy(q.szChannelId, "C1");
    q.nStartTime = 10;
    q.nEndTime = 20;
    q.nDealStates = 16;
    q.nChannelAlarmType = 5;
    q.nCount = 30;
    std::strcpy(q.szPlanName, "plan");
    q.nVariant = 9;
    q.strDevIds = "D1,D2";
    q.strChannelIds = "C1";
    q.nOrderType = 1;
    return q;
}

CallTable AlarmBusinessCalls(FacadeEnv& env)
{
    auto* a = env.Facade<IRWSDKAlarmBusiness>(RWSDK_FUNC_MDL_ALARMBUSINESS);
    static const VideoAlarmQueryInfo kQuery = Query();
    static const CustomerQueryInfo kOnline = CustomerQueryInfo::Online();
    const std::string longText(3000, 's');
    return {
        {"ChnAlarmTypeQuery", [=] { return a->ChnAlarmTypeQuery(); }, RWSDK_CMD_CHN_ALARM_TYPE_QUERY, CMS,
         LOGIN_GATE, nullptr},
        {"ControlAlarmHost", [=] { return a->ControlAlarmHost("HOST9", 2, 1); }, RWSDK_CMD_CONTROL_ALARM_HOST,
         SM, LOGIN_GATE, Fields<ControlAlarmHostMsg>([](ControlAlarmHostMsg& p) {
             EXPECT_STREQ("HOST9", p.m_szChannelId);
             EXPECT_STREQ("HOST9", p.m_szDeviceId);
             EXPECT_EQ(2, p.m_nChannel);
             EXPECT_EQ(1, p.m_nControlType);
             EXPECT_EQ(-1, p.m_nAnswered);
         })},
        {"QueryCustomerInfo", [=] { return a->QueryCustomerInfo("CUST1", 4); }, RWSDK_CMD_CUSTOMER_INFO_EX,
         CMS, LOGIN_GATE, Fields<CustomerInfoMsgEx>([](CustomerInfoMsgEx& p) {
             EXPECT_STREQ("CUST1", p.m_szCustomerCode);
             EXPECT_EQ(4, p.m_nTag);
             EXPECT_EQ(0, p.m_nStep);
             EXPECT_STREQ("-1", p.m_szId) << "a lookup the facade starts";
         })},
        {"QueryCustomerInfo empty", [=] { return a->QueryCustomerInfo("", 0); }, RWSDK_CMD_CUSTOMER_INFO_EX,
         CMS, LOGIN_GATE,
         Fields<CustomerInfoMsgEx>([](CustomerInfoMsgEx& p) { EXPECT_STREQ("", p.m_szCustomerCode); })},
        {"QueryVideoAlarmHost", [=] { return a->QueryVideoAlarmHost("DEV3", 5); }, RWSDK_CMD_VIDEO_ALARM_HOST,
         CMS, LOGIN_GATE, Fields<VideoAlarmHostMsg>([](VideoAlarmHostMsg& p) {
             EXPECT_STREQ("-1", p.m_szId);
             EXPECT_STREQ("DEV3", p.m_szDeviceId);
             EXPECT_EQ(5, p.m_nTag);
         })},
        {"QueryTodayVideoAlarm", [=] { return a->QueryTodayVideoAlarm(); }, RWSDK_CMD_TODAY_VIDEO_ALARM, SM,
         LOGIN_GATE, Fields<TodayVideoAlarmMsg>([](TodayVideoAlarmMsg& p) {
             EXPECT_EQ(86399, p.m_nEndTime - p.m_nStartTime) << "outside a daylight-saving change";
             EXPECT_EQ(-1, p.m_nDealStates);
             EXPECT_EQ(0, p.m_nFirstNo);
             EXPECT_EQ(500, p.m_nCount);
             EXPECT_EQ(-1, p.m_nAlarmLevel);
             EXPECT_EQ(1, p.m_nSource);
             EXPECT_EQ(2, p.m_nDevType);
             EXPECT_EQ(-1, p.m_nChannelAlarmType);
             EXPECT_EQ(-1, p.m_nOrderType);
         })},
        {"QueryVideoAlarm", [=] { return a->QueryVideoAlarm(&kQuery); }, RWSDK_CMD_TODAY_VIDEO_ALARM, SM,
         LOGIN_GATE, Fields<TodayVideoAlarmMsg>([](TodayVideoAlarmMsg& p) {
             EXPECT_STREQ("C1", p.m_szChannelId);
             EXPECT_EQ(16, p.m_nDealStates);
             EXPECT_EQ(5, p.m_nChannelAlarmType);
             EXPECT_EQ(30, p.m_nCount);
             EXPECT_STREQ("plan", p.m_szPlanName);
             EXPECT_EQ(0, p.m_nVariant) << "the facade's own variant";
             EXPECT_EQ("D1,D2", p.m_strDevIds);
             EXPECT_EQ("C1", p.m_strChannelIds);
             EXPECT_EQ(1, p.m_nOrderType);
         })},
        {"QueryVideoAlarmEx", [=] { return a->QueryVideoAlarmEx(&kQuery); }, RWSDK_CMD_TODAY_VIDEO_ALARM, SM,
         LOGIN_GATE, Fields<TodayVideoAlarmMsg>([](TodayVideoAlarmMsg& p) { EXPECT_EQ(1, p.m_nVariant); })},
        {"QueryVideoAlarmCount", [=] { return a->QueryVideoAlarmCount(&kQuery); },
         RWSDK_CMD_VIDEO_ALARM_COUNT, SM, LOGIN_GATE, Fields<VideoAlarmCountMsg>([](VideoAlarmCountMsg& p) {
             EXPECT_EQ(-1, p.m_nVariant);
             EXPECT_EQ(20, p.m_nEndTime);
         })},
        {"QueryDefendCustomerInfo", [=] { return a->QueryDefendCustomerInfo(&kOnline); },
         RWSDK_CMD_DEFEND_CUSTOMER_INFO, CMS, LOGIN_GATE,
         Fields<DefendCustomerInfoMsg>([](DefendCustomerInfoMsg& p) {
             EXPECT_EQ(2, p.m_condition.nFlag) << "the record is copied whole";
             EXPECT_EQ(100, p.m_condition.nEndIndex);
         })},
        {"QueryOnlineCustomerInfo", [=] { return a->QueryOnlineCustomerInfo(&kOnline); },
         RWSDK_CMD_ONLINE_CUSTOMER_INFO, CMS, LOGIN_GATE,
         Fields<OnlineCustomerInfoMsg>([](OnlineCustomerInfoMsg& p) { EXPECT_EQ(2, p.m_condition.nFlag); })},
        {"GetAlarmReDealTime", [=] { return a->GetAlarmReDealTime(); }, RWSDK_CMD_GET_ALARM_RE_DEAL_TIME, CMS,
         LOGIN_GATE,
         Fields<GetAlarmReDealTimeMsg>([](GetAlarmReDealTimeMsg& p) { EXPECT_EQ(30, p.m_nReDealTime); })},
        {"SmSSendMessage", [=] { return a->SmSSendMessage(longText.c_str()); }, RWSDK_CMD_SMS_SEND_MESSAGE,
         CMS, LOGIN_GATE, Fields<SmSSendMessageMsg>([](SmSSendMessageMsg& p) {
             EXPECT_EQ(std::string(2047, 's'), p.m_szText) << "the first 2047 characters";
         })},
        {"GetOnlineUsersByRole", [=] { return a->GetOnlineUsersByRole(); }, RWSDK_CMD_ONLINE_USERS_BY_ROLE,
         CMS, LOGIN_GATE, nullptr},
        {"WriteCaseInfo",
         [=] { return a->WriteCaseInfo("obj", 2, 3, "2014", "case", std::string(100, 'd').c_str(), true); },
         RWSDK_CMD_WRITE_CASE_INFO, CMS, LOGIN_GATE, Fields<WriteCaseInfoMsg>([](WriteCaseInfoMsg& p) {
             EXPECT_STREQ("obj", p.m_szCaseObject);
             EXPECT_EQ(2, p.m_nCaseLevel);
             EXPECT_EQ(3, p.m_nCaseType);
             EXPECT_STREQ("2014", p.m_szCaseTime);
             EXPECT_STREQ("case", p.m_szCaseName);
             EXPECT_EQ(std::string(100, 'd'), p.m_szCaseDesc);
             EXPECT_TRUE(p.m_bCaseClosed);
         })},
        {"Query110OnlineUserRole", [=] { return a->Query110OnlineUserRole(); },
         RWSDK_CMD_GET_110_ONLINE_USER_ROLE, CMS, LOGIN_GATE,
         Fields<Get110OnlineUserRole>([](Get110OnlineUserRole& p) { EXPECT_EQ(0, p.m_nTransportType); })},
        {"QueryAllUsers", [=] { return a->QueryAllUsers(); }, RWSDK_CMD_GET_ALL_USERS, CMS, LOGIN_GATE,
         nullptr},
    };
}
}  // namespace

TEST(AlarmBusinessFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerTheAlarmBusinessCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_ALARMBUSINESS, AlarmBusinessCalls);
}

TEST(AlarmBusinessFacadeCalls, TodayIsTheLocalDayOfNow)
{
    // A summer and a winter instant, in a zone with daylight-saving time.
    const char* oldTz = getenv("TZ");
    std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const struct {
        int64_t now;
        int64_t start;
        int64_t end;
    } rows[] = {
        {1397196011, 1397167200, 1397253599},  // 2014-04-11 08:00:11 CEST
        {1388534400, 1388530800, 1388617199},  // 2014-01-01 01:00 CET
        {1396137600, 1396134000, 1396216799},  // 2014-03-30, 23 hours long
    };
    for (const auto& row : rows) {
        int64_t start = 0, end = 0;
        ASSERT_TRUE(RWSDKAlarmBusiness::TodayBounds(row.now, start, end));
        EXPECT_EQ(row.start, start) << row.now;
        EXPECT_EQ(row.end, end) << row.now;
    }
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(AlarmBusinessFacadeCalls, BadArgumentsAreRefusedAndPostNothing)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* a = env.Facade<IRWSDKAlarmBusiness>(RWSDK_FUNC_MDL_ALARMBUSINESS);
    ExpectRefused(
        env, {
                 {"SmSSendMessage null", [&] { return a->SmSSendMessage(nullptr); }, -1},
                 {"QueryVideoAlarm null", [&] { return a->QueryVideoAlarm(nullptr); }, -1},
                 {"QueryVideoAlarmCount null", [&] { return a->QueryVideoAlarmCount(nullptr); }, -1},
                 {"QueryDefendCustomerInfo null", [&] { return a->QueryDefendCustomerInfo(nullptr); }, -1},
             });
}
