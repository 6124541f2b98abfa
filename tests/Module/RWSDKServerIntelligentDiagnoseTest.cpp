#include <gtest/gtest.h>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKDiagnose.h"
#include "Src/IRWSDKIntelligent.h"
#include "Src/IRWSDKServerInfo.h"
#include "Src/msg/DiagnoseMsg.h"
#include "Src/msg/IntelligentMsg.h"
#include "Src/msg/ServerInfoMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

// The server-information, intelligent and diagnose facades: few methods each.

namespace {

CallTable ServerInfoCalls(FacadeEnv& env)
{
    auto* s = env.Facade<IRWSDKServerInfo>(RWSDK_FUNC_MDL_SERVERINFO);
    CallTable calls = {
        {"QueryServerList", [=] { return s->QueryServerList("DOMAIN1", 2); }, RWSDK_CMD_QUERY_SERVER_LIST,
         RWSDK_MDL_TRANSIT, CMS_LOGGED_IN, Fields<QueryServerListMsg>([](QueryServerListMsg& p) {
             EXPECT_STREQ("DOMAIN1", p.m_szDomainId);
             EXPECT_EQ(2, p.m_nLevel);
             EXPECT_EQ(0, p.m_nStage);
         })},
        {"RestartServer", [=] { return s->RestartServer("DOMAIN1", "3001", 4); }, RWSDK_CMD_RESTART_SERVER,
         CMS, LOGIN_GATE, Fields<RestartServerMsg>([](RestartServerMsg& p) {
             EXPECT_STREQ("3001", p.m_szServerCode);
             EXPECT_EQ(4, p.m_nServerType);
         })},
        {"RestartServer of the PCS", [=] { return s->RestartServer("DOMAIN1", "7", 12); },
         RWSDK_CMD_RESTART_SERVER, RWSDK_MDL_PCS, LOGIN_GATE, nullptr},
    };
    // Each server type has its own request; the PCS module serves PCS and PTS.
    const struct {
        int serverType;
        int typeId;
        int target;
    } types[] = {{1, RWSDK_CMD_QUERY_SS_INFO, CMS},
                 {2, RWSDK_CMD_QUERY_MTS_INFO, CMS},
                 {3, RWSDK_CMD_QUERY_CMS_INFO, CMS},
                 {4, RWSDK_CMD_QUERY_DMS_INFO, CMS},
                 {6, RWSDK_CMD_QUERY_VMS_INFO, CMS},
                 {12, RWSDK_CMD_QUERY_PCS_INFO, RWSDK_MDL_PCS},
                 {13, RWSDK_CMD_QUERY_PTS_INFO, RWSDK_MDL_PCS},
                 {16, RWSDK_CMD_QUERY_ADS_INFO, CMS}};
    for (const auto& t : types) {
        int type = t.serverType;
        calls.push_back({"QueryServerInfo type " + std::to_string(type),
                         [=] { return s->QueryServerInfo("DOMAIN2", "3002", type); }, t.typeId, t.target,
                         LOGIN_GATE, Fields<QueryServerInfoBaseMsg>([type](QueryServerInfoBaseMsg& p) {
                             EXPECT_STREQ("DOMAIN2", p.m_szDomainId);
                             EXPECT_STREQ("3002", p.m_szServerCode);
                             EXPECT_EQ(type, p.m_nServerType);
                         })});
    }
    return calls;
}

CallTable IntelligentCalls(FacadeEnv& env)
{
    auto* i = env.Facade<IRWSDKIntelligent>(RWSDK_FUNC_MDL_INTELLIGENT);
    return {
        {"GetIvsRule", [=] { return i->GetIvsRule("CAM1", 7); }, RWSDK_CMD_GET_IVS_RULE, SM, LOGIN_GATE,
         Fields<GetIvsRuleMsg>([](GetIvsRuleMsg& p) {
             EXPECT_STREQ("CAM1", p.m_szCameraId);
             EXPECT_EQ(7, p.m_nCallerValue);
         })},
        {"QueryPersonCount", [=] { return i->QueryPersonCount("CAM1", 10, 20, 60); },
         RWSDK_CMD_QUERY_PERSON_COUNT, SM, LOGIN_GATE,
         Fields<QueryPersonCountMsg>([](QueryPersonCountMsg& p) {
             EXPECT_EQ(10, p.m_nStartTime);
             EXPECT_EQ(60, p.m_nGranularity);
         })},
        {"QueryPersonCountBypage", [=] { return i->QueryPersonCountBypage("CAM1", 5, 0, 100); },
         RWSDK_CMD_QUERY_PERSON_COUNT_BY_PAGE, SM, LOGIN_GATE,
         Fields<QueryPersonCountByPageMsg>([](QueryPersonCountByPageMsg& p) {
             EXPECT_EQ(5, p.m_nQuerySession);
             EXPECT_EQ(100, p.m_nPageCount);
         })},
        {"StopQueryPersonCount", [=] { return i->StopQueryPersonCount("CAM1", 5); },
         RWSDK_CMD_STOP_QUERY_PERSON_COUNT, SM, LOGIN_GATE, nullptr},
        {"IntelligentManualTrack", [=] { return i->IntelligentManualTrack("CAM1", 3, 1, 2, 3, 4); },
         RWSDK_CMD_INTELLIGENT_MANUAL_TRACK, SM, LOGIN_GATE,
         Fields<IntelligentManualTrackMsg>([](IntelligentManualTrackMsg& p) {
             EXPECT_EQ(3, p.m_nObject);
             EXPECT_EQ(4, p.m_nBottom);
         })},
        {"MasterSlaveIntellManualTrack", [=] { return i->MasterSlaveIntellManualTrack("CAM1", 8); },
         RWSDK_CMD_INTELLIGENT_MASTER_SLAVE_TRACK, SM, LOGIN_GATE,
         Fields<IntelligentMasterSlaveTrackMsg>(
             [](IntelligentMasterSlaveTrackMsg& p) { EXPECT_EQ(8, p.m_nObject); })},
        {"MasterSlaveIntellFixedPointTrack",
         [=] { return i->MasterSlaveIntellFixedPointTrack("CAM1", 40, 50); },
         RWSDK_CMD_INTELLIGENT_FIXED_POINT_TRACK, SM, LOGIN_GATE,
         Fields<IntelligentFixedPointTrackMsg>([](IntelligentFixedPointTrackMsg& p) {
             EXPECT_EQ(40, p.m_nPointX);
             EXPECT_EQ(50, p.m_nPointY);
         })},
    };
}

CallTable DiagnoseCalls(FacadeEnv& env)
{
    auto* d = env.Facade<IRWSDKDiagnose>(RWSDK_FUNC_MDL_DIAGNOSE);
    return {
        {"QueryDiagnoseCount", [=] { return d->QueryDiagnoseCount("ORG1"); }, RWSDK_CMD_QUERY_DIAGNOSE_COUNT,
         CMS, LOGIN_GATE, Fields<QueryDiagnoseCountMsg>([](QueryDiagnoseCountMsg& p) {
             EXPECT_STREQ("ORG1", p.m_szOrgCode);
         })},
        {"GetDiagnoseDate", [=] { return d->GetDiagnoseDate(0, 500, 500); }, RWSDK_CMD_GET_DIAGNOSE_DATE, CMS,
         LOGIN_GATE, Fields<GetDiagnoseDateMsg>([](GetDiagnoseDateMsg& p) {
             EXPECT_EQ(0, p.m_nQuerySession);
             EXPECT_EQ(500, p.m_nStartIndex);
             EXPECT_EQ(500, p.m_nCount);
         })},
        {"StopDiagnose", [=] { return d->StopDiagnose(3); }, RWSDK_CMD_STOP_DIAGNOSE, CMS, LOGIN_GATE,
         nullptr},
        {"QueryChnListDiagnoseDate", [=] { return d->QueryChnListDiagnoseDate("ORG2"); },
         RWSDK_CMD_QUERY_CHN_LIST_DIAGNOSE_DATE, CMS, LOGIN_GATE, nullptr},
        {"QueryChnDiagnoseCount", [=] { return d->QueryChnDiagnoseCount("A$B$C$7", 1, 2); },
         RWSDK_CMD_QUERY_CHN_DIAGNOSE_COUNT, CMS, LOGIN_GATE,
         Fields<QueryChnDiagnoseCountMsg>([](QueryChnDiagnoseCountMsg& p) {
             EXPECT_STREQ("A$B$C$7", p.m_szCameraId) << "the CMS module rewrites it";
             EXPECT_EQ(2, p.m_nEndDate);
             EXPECT_EQ(-1, p.m_nQuerySession);
         })},
        {"GetChnDiagnoseDate", [=] { return d->GetChnDiagnoseDate(4, 0, 500); },
         RWSDK_CMD_GET_CHN_DIAGNOSE_DATE, CMS, LOGIN_GATE, nullptr},
        {"StopChnDiagnose", [=] { return d->StopChnDiagnose(4); }, RWSDK_CMD_STOP_CHN_DIAGNOSE, CMS,
         LOGIN_GATE, nullptr},
    };
}
}  // namespace

TEST(ServerInfoFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerTheServerInfoCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_SERVERINFO, ServerInfoCalls);
}

TEST(ServerInfoFacadeCalls, UnknownServerTypesAndMissingTextsAreRefused)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* s = env.Facade<IRWSDKServerInfo>(RWSDK_FUNC_MDL_SERVERINFO);
    ExpectRefused(env,
                  {
                      {"QueryServerInfo type 5", [&] { return s->QueryServerInfo("D", "1", 5); }, -1},
                      {"QueryServerInfo type 0", [&] { return s->QueryServerInfo("D", "1", 0); }, -1},
                      {"RestartServer type 5", [&] { return s->RestartServer("D", "1", 5); }, -1},
                      {"QueryServerInfo null code", [&] { return s->QueryServerInfo("D", nullptr, 4); }, -1},
                      {"RestartServer null domain", [&] { return s->RestartServer(nullptr, "1", 4); }, -1},
                      {"QueryServerList null domain", [&] { return s->QueryServerList(nullptr, 1); }, -1},
                  });
}

TEST(IntelligentFacadeCalls, EveryRequestReachesTheServerManagerAndItsAnswerTheIntelligentCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_INTELLIGENT, IntelligentCalls);
}

TEST(IntelligentFacadeCalls, ANullCameraIsRefusedWithTheMethodsLogLine)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* i = env.Facade<IRWSDKIntelligent>(RWSDK_FUNC_MDL_INTELLIGENT);
    const struct {
        std::function<int()> call;
        const char* line;  // null: no line
    } rows[] = {
        {[&] { return i->GetIvsRule(nullptr, 1); }, nullptr},
        {[&] { return i->QueryPersonCount(nullptr, 1, 2, 3); }, nullptr},
        {[&] { return i->QueryPersonCountBypage(nullptr, 1, 2, 3); }, "[WSDK] find number stat. begin."},
        {[&] { return i->StopQueryPersonCount(nullptr, 1); }, "[WSDK] bad cameraId [(null)]"},
        {[&] { return i->IntelligentManualTrack(nullptr, 1, 1, 1, 1, 1); }, "[WSDK] bad cameraId [(null)]"},
        {[&] { return i->MasterSlaveIntellManualTrack(nullptr, 1); }, "bad cameraId [(null)]"},
        {[&] { return i->MasterSlaveIntellFixedPointTrack(nullptr, 1, 1); }, "bad cameraId [(null)]"},
    };
    for (const auto& row : rows) {
        LogCapture log;
        int before = env.TotalPushes();
        EXPECT_EQ(-1, row.call());
        EXPECT_EQ(before, env.TotalPushes());
        if (row.line)
            EXPECT_TRUE(log.Contains(row.line)) << row.line;
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(DiagnoseFacadeCalls, EveryRequestReachesTheCmsModuleAndItsAnswerTheDiagnoseCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_DIAGNOSE, DiagnoseCalls);
}

TEST(DiagnoseFacadeCalls, NegativeSessionsAndNullTextsAreRefused)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* d = env.Facade<IRWSDKDiagnose>(RWSDK_FUNC_MDL_DIAGNOSE);
    ExpectRefused(
        env, {
                 {"GetDiagnoseDate -1", [&] { return d->GetDiagnoseDate(-1, 0, 500); }, -1},
                 {"StopDiagnose -1", [&] { return d->StopDiagnose(-1); }, -1},
                 {"GetChnDiagnoseDate -1", [&] { return d->GetChnDiagnoseDate(-1, 0, 500); }, -1},
                 {"StopChnDiagnose -1", [&] { return d->StopChnDiagnose(-1); }, -1},
                 {"QueryDiagnoseCount null", [&] { return d->QueryDiagnoseCount(nullptr); }, -1},
                 {"QueryChnListDiagnoseDate null", [&] { return d->QueryChnListDiagnoseDate(nullptr); }, -1},
                 {"QueryChnDiagnoseCount null", [&] { return d->QueryChnDiagnoseCount(nullptr, 0, 0); }, -1},
             });
}
