#include <gtest/gtest.h>

#include <cstring>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKPec.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

CallTable PecCalls(FacadeEnv& env)
{
    auto* e = env.Facade<IRWSDKPec>(RWSDK_FUNC_MDL_PEC);
    DoorAccessInfo door = {};
    std::strcpy(door.szDoorId, "DOOR1");
    door.nTime = 1400000000;
    std::strcpy(door.szUrl[3], "u4");
    RoadGateAccessInfo gate = {};
    std::strcpy(gate.szGateId, "GATE1");
    std::strcpy(gate.szState, "open");
    return {
        {"SetDoorCmd", [=] { return e->SetDoorCmd("D$7$0$1", 2, 10, 20); }, RWSDK_CMD_SET_DOOR_CMD, SM,
         NO_GATE, Fields<SetDoorCmdMsg>([](SetDoorCmdMsg& p) {
             EXPECT_STREQ("D$7$0$1", p.m_szChannelId);
             EXPECT_EQ(2, p.m_nCommand);
             EXPECT_EQ(10, p.m_nStartTime);
             EXPECT_EQ(20, p.m_nEndTime);
         })},
        {"SetAHost", [=] { return e->SetAHost("H$3$0$1", 2, 1, 5, 6); }, RWSDK_CMD_SET_AHOST, SM, NO_GATE,
         Fields<SetAHostMsg>([](SetAHostMsg& p) {
             EXPECT_STREQ("H$3$0$1", p.m_szTargetId);
             EXPECT_EQ(2, p.m_nTargetKind);
             EXPECT_EQ(1, p.m_nCommand);
         })},
        {"QueryDefInfo", [=] { return e->QueryDefInfo("HOST1", 44); }, RWSDK_CMD_QUERY_DEF_INFO, SM, NO_GATE,
         Fields<QueryDefInfoMsg>([](QueryDefInfoMsg& p) {
             EXPECT_STREQ("HOST1", p.m_szHostId);
             EXPECT_EQ(44, p.m_nCallerValue);
         })},
        {"QueryAHostAbility", [=] { return e->QueryAHostAbility("HOST2"); }, RWSDK_CMD_QUERY_AHOST_ABILITY,
         SM, NO_GATE, Fields<QueryAHostAbilityMsg>([](QueryAHostAbilityMsg& p) {
             EXPECT_STREQ("HOST2", p.m_szHostId);
             EXPECT_EQ(1, p.m_ability.nState);
             EXPECT_TRUE(p.m_ability.bFlag);
         })},
        {"QueryDoorInfo", [=] { return e->QueryDoorInfo("DEVD"); }, RWSDK_CMD_QUERY_DOOR_INFO, SM, NO_GATE,
         Fields<QueryDoorInfoMsg>([](QueryDoorInfoMsg& p) { EXPECT_STREQ("DEVD", p.m_szDeviceId); })},
        {"SetRoadGateCmd", [=] { return e->SetRoadGateCmd("G$7$0$2", 1, 0, 0); }, RWSDK_CMD_SET_ROAD_GATE_CMD,
         SM, NO_GATE,
         Fields<SetRoadGateCmdMsg>([](SetRoadGateCmdMsg& p) { EXPECT_STREQ("G$7$0$2", p.m_szChannelId); })},
        {"PowerGridControl", [=] { return e->PowerGridControl("PG1", 3); }, RWSDK_CMD_POWER_GRID_CONTROL, SM,
         NO_GATE, Fields<PowerGridControlMsg>([](PowerGridControlMsg& p) {
             EXPECT_STREQ("PG1", p.m_szDeviceId);
             EXPECT_EQ(3, p.m_nCommand);
         })},
        {"SaveDoorInfo", [=] { return e->SaveDoorInfo(door); }, RWSDK_CMD_SAVE_DOOR_INFO, CMS, LOGIN_GATE,
         Fields<SaveDoorInfoMsg>([](SaveDoorInfoMsg& p) {
             EXPECT_STREQ("DOOR1", p.m_info.szDoorId);
             EXPECT_EQ(1400000000, p.m_info.nTime);
             EXPECT_STREQ("u4", p.m_info.szUrl[3]);
         })},
        {"QueryCardInfo", [=] { return e->QueryCardInfo("CARD1"); }, RWSDK_CMD_QUERY_CARD_INFO, CMS,
         LOGIN_GATE,
         Fields<QueryCardInfoMsg>([](QueryCardInfoMsg& p) { EXPECT_STREQ("CARD1", p.m_szCardId); })},
        {"GetLinkResource", [=] { return e->GetLinkResource(); }, RWSDK_CMD_GET_LINK_RESOURCE, CMS,
         LOGIN_GATE, nullptr},
        {"GetLinkChangeResource", [=] { return e->GetLinkChangeResource("<r/>", 4); },
         RWSDK_CMD_GET_LINK_CHANGE_RESOURCE, CMS, LOGIN_GATE,
         Fields<GetLinkChangeResourceMsg>([](GetLinkChangeResourceMsg& p) {
             EXPECT_TRUE(p.m_bHasText);
             EXPECT_EQ("<r/>", p.m_strText);
             EXPECT_EQ(4, p.m_nLength);
         })},
        {"GetLinkChangeResource without a text", [=] { return e->GetLinkChangeResource("<r/>", 0); },
         RWSDK_CMD_GET_LINK_CHANGE_RESOURCE, CMS, LOGIN_GATE,
         Fields<GetLinkChangeResourceMsg>([](GetLinkChangeResourceMsg& p) { EXPECT_FALSE(p.m_bHasText); })},
        {"SaveRoadGateInfo", [=] { return e->SaveRoadGateInfo(gate); }, RWSDK_CMD_SAVE_ROAD_GATE_INFO, CMS,
         LOGIN_GATE, Fields<SaveRoadGateInfoMsg>([](SaveRoadGateInfoMsg& p) {
             EXPECT_STREQ("GATE1", p.m_info.szGateId);
             EXPECT_STREQ("open", p.m_info.szState);
         })},
        {"QueryCarInfo", [=] { return e->QueryCarInfo("CAR1"); }, RWSDK_CMD_QUERY_CAR_INFO, CMS, LOGIN_GATE,
         Fields<QueryCarInfoMsg>([](QueryCarInfoMsg& p) { EXPECT_STREQ("CAR1", p.m_szCarId); })},
        {"SavePicUrl", [=] { return e->SavePicUrl(3, "pic/a.jpg", "/tmp/a.jpg"); }, RWSDK_CMD_SAVE_PIC_URL,
         RWSDK_MDL_FTP, NO_GATE, Fields<SavePicUrlMsg>([](SavePicUrlMsg& p) {
             EXPECT_EQ(3, p.m_nOperation);
             EXPECT_STREQ("pic/a.jpg", p.m_szRemoteName);
             EXPECT_STREQ("/tmp/a.jpg", p.m_szLocalPath);
         })},
    };
}
}  // namespace

TEST(PecFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerThePecCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_PEC, PecCalls);
}
