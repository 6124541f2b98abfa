/*
 * Checks the TV wall facade from both ends: what a call returns to its caller and what request
 * arrives at the CMS module. A table pairs calls with their command, module and gates and, where
 * useful, a check of the request's fields. One test hands that table to a shared checker, which
 * runs it in an environment of its own. The other drives the facade directly, for calls that must
 * send nothing, for null arguments, and for a task length given without a task.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKTvWall.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

// The rows run after this function has returned, so their lambdas capture by value: the shared_ptr
// copies keep the structs alive, and longMatrix is copied as a string. w is a plain pointer
// obtained from env, so use the table only with the env it was built from.
CallTable TvWallCalls(FacadeEnv& env)
{
    auto* w = env.Facade<IRWSDKTvWall>(RWSDK_FUNC_MDL_TVWALL);
    auto map = std::make_shared<MapToTvWallInfo>();
    map->nControlType = 2;
    std::strcpy(map->szMatrixId, "MATRIX-1");
    map->nTvIndex = 3;
    map->fWidth = 0.5f;
    map->nTvWallDBId = 12;
    // The length matches the seven characters of "<task/>"; the MapToTvWall row expects both the
    // text and the 7 in the message.
    map->SetTask("<task/>", 7);
    auto pip = std::make_shared<PIPMapInfo>();
    std::strcpy(pip->szMatrixId, "M2");
    // Setting an entry other than the first lets the row check that an entry arrives at the same
    // index.
    pip->screens[3].pip = 1;
    auto frame = std::make_shared<ScreenAddFrameInfo>();
    std::strcpy(frame->szMatrixId, "M3");
    frame->nScreenId = 4;
    frame->bFrame = true;
    // At 40 characters this is longer than the message keeps, so the power control row can check
    // the cut.
    const std::string longMatrix(40, 'm');
    // A row holds the name, the call, the command, the module, the gate flags and the field check.
    // A nullptr check means that no request fields are compared. GetTvWallProjRunInfo is the one
    // row without LOGIN_GATE.
    return {
        {"GetTvWallList", [=] { return w->GetTvWallList(); }, RWSDK_CMD_GET_TVWALL_LIST, CMS, LOGIN_GATE,
         nullptr},
        {"GetTvWallInfo", [=] { return w->GetTvWallInfo(0, 9); }, RWSDK_CMD_GET_TVWALL_INFO, CMS, LOGIN_GATE,
         Fields<GetTvWallInfoMsg>([](GetTvWallInfoMsg& p) {
             // Wall id 0 has to travel like any other number, not be taken as "none given".
             EXPECT_EQ(0, p.m_nWallId);
             EXPECT_EQ(9, p.m_nSpare);
         })},
        {"GetTvWallSchemeList", [=] { return w->GetTvWallSchemeList(5); }, RWSDK_CMD_GET_TVWALL_SCHEME_LIST,
         CMS, LOGIN_GATE,
         Fields<GetTvWallSchemeListMsg>([](GetTvWallSchemeListMsg& p) { EXPECT_EQ(5, p.m_nWallId); })},
        {"GetTvWallSchemeInfo", [=] { return w->GetTvWallSchemeInfo(5, 1, "DEV7", 8); },
         RWSDK_CMD_GET_TVWALL_SCHEME_INFO, CMS, LOGIN_GATE,
         Fields<GetTvWallSchemeInfoMsg>([](GetTvWallSchemeInfoMsg& p) {
             // The call takes (5, 1, "DEV7", 8), with the type second and the task id last. The
             // numbers differ, so two swapped arguments would show.
             EXPECT_EQ(5, p.m_nWallId);
             EXPECT_EQ(8, p.m_nTaskId);
             EXPECT_STREQ("DEV7", p.m_szDeviceCode);
             EXPECT_EQ(1, p.m_nType);
         })},
        {"ModifySchemeBaseInfo", [=] { return w->ModifySchemeBaseInfo(5, 8, "n", nullptr); },
         RWSDK_CMD_MODIFY_SCHEME_BASE_INFO, CMS, LOGIN_GATE,
         Fields<ModifySchemeBaseInfoMsg>([](ModifySchemeBaseInfoMsg& p) {
             EXPECT_STREQ("n", p.m_szName);
             // A null description must arrive as an empty string.
             EXPECT_STREQ("", p.m_szDesc);
         })},
        {"DelTvWallTask", [=] { return w->DelTvWallTask(5, 8); }, RWSDK_CMD_DEL_TVWALL_TASK, CMS, LOGIN_GATE,
         nullptr},
        {"MapToTvWall", [=] { return w->MapToTvWall(map.get()); }, RWSDK_CMD_MAP_TO_TVWALL, CMS, LOGIN_GATE,
         Fields<MapToTvWallMsg>([](MapToTvWallMsg& p) {
             EXPECT_EQ(2, p.m_nControlType);
             EXPECT_STREQ("MATRIX-1", p.m_szMatrixId);
             EXPECT_EQ(3, p.m_nTvIndex);
             EXPECT_TRUE(p.m_bHasTask);
             EXPECT_EQ("<task/>", p.m_strTask);
             EXPECT_EQ(7, p.m_nTaskLength);
             EXPECT_FLOAT_EQ(0.5f, p.m_fWidth);
             EXPECT_EQ(12, p.m_nTvWallDBId);
         })},
        {"TvWallPowerControl", [=] { return w->TvWallPowerControl(longMatrix.c_str(), 3, 4, true); },
         RWSDK_CMD_TVWALL_POWER_CONTROL, CMS, LOGIN_GATE,
         Fields<TvWallPowerControlMsg>([](TvWallPowerControlMsg& p) {
             // Of the 40 characters 31 arrive, and the comparison as a string also shows that the
             // shortened text is still terminated.
             EXPECT_EQ(std::string(31, 'm'), p.m_szMatrixId) << "cut to 31";
             EXPECT_EQ(3, p.m_nTvWallDBId);
             EXPECT_TRUE(p.m_bOn);
         })},
        {"TvWallLayoutCfg", [=] { return w->TvWallLayoutCfg(6); }, RWSDK_CMD_TVWALL_LAYOUT_CFG, CMS,
         LOGIN_GATE, nullptr},
        {"PIPMapToTvWall", [=] { return w->PIPMapToTvWall(pip.get()); }, RWSDK_CMD_PIP_MAP_TO_TVWALL, CMS,
         LOGIN_GATE | TYPE1_TEST, Fields<PIPMapToTvWallMsg>([](PIPMapToTvWallMsg& p) {
             EXPECT_STREQ("M2", p.m_szMatrixId);
             EXPECT_EQ(1, p.m_screens[3].pip);
         })},
        {"TvWallSNVDPlayPort", [=] { return w->TvWallSNVDPlayPort("SNVD1", 2.0f, 9); },
         RWSDK_CMD_TVWALL_SNVD_PLAY_PORT, CMS, LOGIN_GATE,
         Fields<TvWallSNVDPlayPortMsg>([](TvWallSNVDPlayPortMsg& p) {
             EXPECT_STREQ("SNVD1", p.m_szDeviceId);
             // Speed comes before port in the call, (2.0f, 9), so this pair guards against mixing
             // them up.
             EXPECT_EQ(9, p.m_nPort);
             EXPECT_FLOAT_EQ(2.0f, p.m_fSpeed);
         })},
        {"LockTvWall", [=] { return w->LockTvWall(5, 1, 60, 3, "operator", 2); }, RWSDK_CMD_TVWALL_LOCK, CMS,
         LOGIN_GATE | TYPE1_TEST, Fields<TvWallLockMsg>([](TvWallLockMsg& p) {
             EXPECT_EQ(5, p.m_nWallId);
             EXPECT_EQ(1, p.m_nLock);
             EXPECT_EQ(60, p.m_nRetainTime);
             EXPECT_EQ(3, p.m_nClientId);
             EXPECT_STREQ("operator", p.m_szClientName);
             EXPECT_EQ(2, p.m_nClientLevel);
         })},
        {"TvWallScreenAddFrame", [=] { return w->TvWallScreenAddFrame(frame.get()); },
         RWSDK_CMD_TVWALL_SCREEN_ADD_FRAME, CMS, LOGIN_GATE | TYPE1_TEST,
         Fields<TvWallScreenAddFrameMsg>([](TvWallScreenAddFrameMsg& p) {
             EXPECT_STREQ("M3", p.m_szMatrixId);
             EXPECT_EQ(4, p.m_nScreenId);
             EXPECT_TRUE(p.m_bFrame);
         })},
        {"GetTvWallProjRunInfo", [=] { return w->GetTvWallProjRunInfo(5); }, RWSDK_CMD_TVWALL_PROJ_RUN_INFO,
         CMS, TYPE1_TEST,
         Fields<TvWallProjRunInfoMsg>([](TvWallProjRunInfoMsg& p) { EXPECT_EQ(5, p.m_nWallId); })},
        {"GetTvWallCurrentTask", [=] { return w->GetTvWallCurrentTask(); }, RWSDK_CMD_TVWALL_CURRENT_TASK,
         CMS, LOGIN_GATE, Fields<TvWallCurrentTaskMsg>([](TvWallCurrentTaskMsg& p) {
             // The call has no arguments; -1 and 0 are the values the request must carry by
             // itself.
             EXPECT_EQ(-1, p.m_nModuleType);
             EXPECT_EQ(0, p.m_nTransportType);
         })},
    };
}
}  // namespace

TEST(TvWallFacadeCalls, EveryRequestReachesTheCmsModuleAndItsAnswerTheTvWallCallbacks)
{
    // The builder is passed, not a finished table, because the rows must be bound to the
    // environment the checker runs them in.
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_TVWALL, TvWallCalls);
}

TEST(TvWallFacadeCalls, TheMethodsNoModuleServesBuildTheirRequestAndSendNothing)
{
    FacadeEnv env;
    auto* w = env.Facade<IRWSDKTvWall>(RWSDK_FUNC_MDL_TVWALL);
    TvWallSchemeCfgItem items[2];
    const int rect[4] = {1, 2, 3, 4};
    // The last value of a row is the expected return. These calls give 0, although nothing is
    // sent, and they run before the login is set.
    ExpectRefused(env,
                  {
                      {"SetDecoderConfig", [&] { return w->SetDecoderConfig("cfg", 3); }, 0},
                      {"SetTvWallSchemeConfig", [&] { return w->SetTvWallSchemeConfig("W1", items, 2); }, 0},
                      {"GetTvWallRunTask", [&] { return w->GetTvWallRunTask("W1"); }, 0},
                      {"TvWallSignalAdjust", [&] { return w->TvWallSignalAdjust("W1", 0, rect, 1, 2); }, 0},
                      {"GetTvWallSignalAdjust", [&] { return w->GetTvWallSignalAdjust("W1", 0); }, 0},
                      {"TvWallReserved", [&] { return w->TvWallReserved(1, 2); }, 0},
                  });
    // MapToTvWall and the other two sit behind the login gate in the table above. Logging in first
    // makes the -1 an answer to the null pointer and not to a missing login.
    env.SetLoggedIn(true);
    ExpectRefused(env,
                  {
                      {"MapToTvWall null", [&] { return w->MapToTvWall(nullptr); }, -1},
                      {"PIPMapToTvWall null", [&] { return w->PIPMapToTvWall(nullptr); }, -1},
                      {"TvWallScreenAddFrame null", [&] { return w->TvWallScreenAddFrame(nullptr); }, -1},
                  });
    // Without task bytes there is no task text, but the length goes as given.
    MapToTvWallInfo info;
    info.nTaskLength = 5;
    int seq = w->MapToTvWall(&info);
    // The sequence number returned by the call picks out its request here and its answer in the
    // callback log below.
    Received r = env.Module(RWSDK_MDL_CMS)->WaitSeq(seq);
    env.Log(RWSDK_FUNC_MDL_TVWALL).WaitSeq(seq);
    // p points into the payload held by r, so r has to stay in scope while p is used.
    auto* p = dynamic_cast<MapToTvWallMsg*>(r.Payload());
    ASSERT_NE(nullptr, p);
    EXPECT_FALSE(p->m_bHasTask);
    EXPECT_EQ(5, p->m_nTaskLength);
}
