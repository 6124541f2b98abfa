#include <gtest/gtest.h>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKIvspcStat.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/IRWSDKSnvd.h"
#include "Src/msg/IvspcStatMsg.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "Src/msg/SnvdMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

// The PowerEnergy, Snvd and IvspcStat facades.

namespace {

CallTable PowerEnergyCalls(FacadeEnv& env)
{
    auto* e = env.Facade<IRWSDKPowerEnergy>(RWSDK_FUNC_MDL_POWERENERGY);
    return {
        {"ControlChannel", [=] { return e->ControlChannel("first", "second", 3, 4); },
         RWSDK_CMD_POWER_ENERGY_CTRL, RWSDK_MDL_SERVER_MGR, NO_GATE,
         Fields<PowerEnergyCtrlMsg>([](PowerEnergyCtrlMsg& p) {
             EXPECT_STREQ("first", p.m_szText2) << "the first text goes into the second field";
             EXPECT_STREQ("second", p.m_szText1);
             EXPECT_EQ(3, p.m_nValue1);
             EXPECT_EQ(4, p.m_nValue2);
         })},
        {"GetChannelStatus", [=] { return e->GetChannelStatus("first", "second", 5); },
         RWSDK_CMD_POWER_ENERGY_GET_STATUS, RWSDK_MDL_SERVER_MGR, NO_GATE,
         Fields<PowerEnergyGetStatusMsg>([](PowerEnergyGetStatusMsg& p) {
             EXPECT_STREQ("first", p.m_szText2);
             EXPECT_EQ(5, p.m_nValue1);
         })},
        {"QueryPicture", [=] { return e->QueryPicture(1, "pe.jpg", "/a", "/b"); }, RWSDK_CMD_QUERY_PE_PIC,
         RWSDK_MDL_FTP, CMS_LOGGED_IN, Fields<QueryPEPicMsg>([](QueryPEPicMsg& p) {
             EXPECT_STREQ("pe.jpg", p.m_szName);
             EXPECT_STREQ("/b", p.m_szPath2);
         })},
        {"QueryDataCount", [=] { return e->QueryDataCount("PE1", 2, 10, 20, -1); },
         RWSDK_CMD_QUERY_PE_DATA_COUNT, CMS, LOGIN_GATE,
         Fields<QueryPEDataCountMsg>([](QueryPEDataCountMsg& p) {
             EXPECT_STREQ("PE1", p.m_szDeviceCode);
             EXPECT_EQ(2, p.m_nChannelSeq);
             EXPECT_EQ(-1, p.m_nType);
         })},
        {"QueryData", [=] { return e->QueryData("PE1", 2, 10, 20, 50, 100, 3); }, RWSDK_CMD_QUERY_PE_DATA,
         CMS, LOGIN_GATE, Fields<QueryPEDataMsg>([](QueryPEDataMsg& p) {
             EXPECT_EQ(50, p.m_nCount);
             EXPECT_EQ(100, p.m_nStartIndex);
             EXPECT_EQ(3, p.m_nType);
         })},
    };
}

CallTable IvspcStatCalls(FacadeEnv& env)
{
    auto* v = env.Facade<IRWSDKIvspcStat>(RWSDK_FUNC_MDL_IVSPCSTAT);
    return {
        {"ReportPeopleCount",
         [=] {
             return v->ReportPeopleCount("2014-04-11 08:00:00", "2014-04-11 09:00:00.123456", "DEP1", "m", 5,
                                         3);
         },
         RWSDK_CMD_REPORT_PEOPLE_COUNT, CMS, LOGIN_GATE,
         Fields<ReportPeopleCountMsg>([](ReportPeopleCountMsg& p) {
             EXPECT_STREQ("2014-04-11 08:00:00", p.m_szBeginTime);
             EXPECT_STREQ("2014-04-11 09:00:00.123", p.m_szEndTime) << "cut to 23 characters";
             EXPECT_STREQ("DEP1", p.m_szDepartmentCode);
             EXPECT_EQ(5, p.m_nCountIn);
             EXPECT_EQ(3, p.m_nCountOut);
         })},
        {"GetPeopleCount with an empty begin", [=] { return v->GetPeopleCount("", "b"); },
         RWSDK_CMD_GET_PEOPLE_COUNT, CMS, LOGIN_GATE,
         Fields<GetPeopleCountMsg>([](GetPeopleCountMsg& p) { EXPECT_STREQ("b", p.m_szEndTime); })},
    };
}
}  // namespace

TEST(PowerEnergyFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerThePowerEnergyCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_POWERENERGY, PowerEnergyCalls);
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* e = env.Facade<IRWSDKPowerEnergy>(RWSDK_FUNC_MDL_POWERENERGY);
    ExpectRefused(
        env, {
                 {"QueryDataCount null device", [&] { return e->QueryDataCount(nullptr, 1, 0, 0, 0); }, -1},
                 {"QueryData null device", [&] { return e->QueryData(nullptr, 1, 0, 0, 1, 0, 0); }, -1},
             });
}

TEST(SnvdFacadeCalls, RegistersOverTheSecondCmsConnectionOnce)
{
    for (int clientType : {1, 2}) {
        FacadeEnv env(clientType);
        auto* s = env.Facade<IRWSDKSnvd>(RWSDK_FUNC_MDL_SNVD);
        int seq = s->RegisterToCms("10.0.0.2", 9100, 66);
        ASSERT_GT(seq, 0) << "no CMS log-in needed";
        Received r = env.Module(RWSDK_MDL_CMS_SNVD)->WaitSeq(seq);
        EXPECT_EQ(RWSDK_CMD_REGISTER_TO_CMS, r.typeId);
        EXPECT_EQ(1u, r.routeSize);
        Answer a = env.Log(RWSDK_FUNC_MDL_SNVD).WaitSeq(seq);
        EXPECT_EQ(RWSDK_CMD_REGISTER_TO_CMS, a.typeId);
        auto* p = dynamic_cast<RegisterToCmsMsg*>(r.Payload());
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(66, p->m_nRegisterId);
        EXPECT_STREQ("10.0.0.2", p->m_szCmsIp);
        EXPECT_EQ(9100, p->m_nCmsPort);
    }
    FacadeEnv env;
    auto* s = env.Facade<IRWSDKSnvd>(RWSDK_FUNC_MDL_SNVD);
    LogCapture log;
    ExpectRefused(env, {{"RegisterToCms null address", [&] { return s->RegisterToCms(nullptr, 1, 1); }, -1}});
    EXPECT_TRUE(log.Contains("[WSDK] login param error"));
    env.Module(RWSDK_MDL_CMS_SNVD)->m_logined = true;
    ExpectRefused(
        env, {{"RegisterToCms when registered", [&] { return s->RegisterToCms("10.0.0.2", 1, 1); }, -1}});
    EXPECT_TRUE(log.Contains("[WSDK] login error, already logined"));
}

TEST(IvspcStatFacadeCalls, ReportsAndQueriesPeopleCounts)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_IVSPCSTAT, IvspcStatCalls);
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* v = env.Facade<IRWSDKIvspcStat>(RWSDK_FUNC_MDL_IVSPCSTAT);
    LogCapture log;
    ExpectRefused(env, {
                           {"ReportPeopleCount null memo",
                            [&] { return v->ReportPeopleCount("a", "b", "c", nullptr, 1, 1); }, -1},
                           {"GetPeopleCount null end", [&] { return v->GetPeopleCount("a", nullptr); }, -1},
                       });
    EXPECT_TRUE(log.Contains("report people count begin"));
    EXPECT_TRUE(log.Contains("Get people count begin"));
}
