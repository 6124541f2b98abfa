#include <gtest/gtest.h>

#include <string>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKPtz.h"
#include "Src/msg/PtzMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {
const char kCam[] = "DEV1$1$0$1";

// The fields every request routed by its channel id sets.
template <class T>
std::function<void(RWSDKCBMessage*)> OnChannel(std::function<void(T&)> more = nullptr)
{
    return Fields<T>([more](T& p) {
        EXPECT_STREQ(kCam, p.m_szChannelId);
        if (more)
            more(p);
    });
}

CallTable PtzCalls(FacadeEnv& env)
{
    auto* z = env.Facade<IRWSDKPtz>(RWSDK_FUNC_MDL_PTZ);
    return {
        {"PtzDirection", [=] { return z->PtzDirection(4, kCam, 300, 1, "SN1"); }, RWSDK_CMD_PTZ_DIRECTION, SM,
         LOGIN_GATE, OnChannel<PtzDirectionMsg>([](PtzDirectionMsg& p) {
             EXPECT_EQ(4, p.m_nCommand);
             EXPECT_EQ(300, p.m_nStep) << "the module sends its low byte";
             EXPECT_EQ(1, p.m_bStop);
             EXPECT_STREQ("SN1", p.m_szSn);
         })},
        {"PtzCameraOperation", [=] { return z->PtzCameraOperation(4, kCam, 3, 0, "SN2"); },
         RWSDK_CMD_PTZ_CAMERA_OPERATION, SM, LOGIN_GATE,
         OnChannel<PtzCameraOperationMsg>([](PtzCameraOperationMsg& p) {
             EXPECT_EQ(2, p.m_nOperation) << "kind 4: focus";
             EXPECT_EQ(2, p.m_nType) << "the other direction";
             EXPECT_EQ(3, p.m_nStep);
         })},
        {"PtzSit", [=] { return z->PtzSit(kCam, 10, 20, 30, 1, "SN3"); }, RWSDK_CMD_PTZ_SIT, SM, LOGIN_GATE,
         OnChannel<PtzSitMsg>([](PtzSitMsg& p) {
             EXPECT_EQ(10, p.m_nX);
             EXPECT_EQ(20, p.m_nY);
             EXPECT_EQ(30, p.m_nZ);
             EXPECT_EQ(1, p.m_nExtend);
         })},
        {"PtzLockCamera to the CMS", [=] { return z->PtzLockCamera(kCam, 2, 2); }, RWSDK_CMD_PTZ_LOCK_CAMERA,
         CMS, LOGIN_GATE, OnChannel<PtzLockCameraMsg>([](PtzLockCameraMsg& p) {
             EXPECT_EQ(2, p.m_nLockCommand);
             EXPECT_EQ(5, p.m_nLockLevel) << "the entity's PTZ lock value";
             EXPECT_EQ(2, p.m_nReceiver);
         })},
        {"PtzLockCamera to the device", [=] { return z->PtzLockCamera(kCam, 1, 1); },
         RWSDK_CMD_PTZ_LOCK_CAMERA, SM, LOGIN_GATE, OnChannel<PtzLockCameraMsg>()},
        {"PtzLight", [=] { return z->PtzLight(kCam, 1); }, RWSDK_CMD_PTZ_OPEN_OPER, SM, LOGIN_GATE,
         OnChannel<PtzOpenOperMsg>([](PtzOpenOperMsg& p) {
             EXPECT_EQ(19, p.m_nCommand);
             EXPECT_EQ(1, p.m_bOn);
         })},
        {"PtzRainBrush", [=] { return z->PtzRainBrush(kCam, 0); }, RWSDK_CMD_PTZ_OPEN_OPER, SM, LOGIN_GATE,
         OnChannel<PtzOpenOperMsg>([](PtzOpenOperMsg& p) { EXPECT_EQ(20, p.m_nCommand); })},
        {"PtzInfrared", [=] { return z->PtzInfrared(kCam, 1); }, RWSDK_CMD_PTZ_OPEN_OPER, SM, LOGIN_GATE,
         OnChannel<PtzOpenOperMsg>([](PtzOpenOperMsg& p) { EXPECT_EQ(21, p.m_nCommand); })},
        {"PtzPointQuery", [=] { return z->PtzPointQuery(kCam); }, RWSDK_CMD_PTZ_POINT_QUERY, CMS, LOGIN_GATE,
         Fields<PtzPointQueryMsg>([](PtzPointQueryMsg& p) { EXPECT_STREQ(kCam, p.m_szCameraId); })},
        {"TimePtzPointQuery", [=] { return z->TimePtzPointQuery(kCam); }, RWSDK_CMD_TIME_PTZ_POINT_QUERY, CMS,
         LOGIN_GATE | TYPE1_TEST,
         Fields<TimePtzPointQueryMsg>([](TimePtzPointQueryMsg& p) { EXPECT_STREQ(kCam, p.m_szCameraId); })},
        {"PtzPrePointOper", [=] { return z->PtzPrePointOper(2, kCam, 8, "gate"); },
         RWSDK_CMD_PTZ_PRE_POINT_OPER, SM, LOGIN_GATE,
         OnChannel<PtzPrePointOperMsg>([](PtzPrePointOperMsg& p) {
             EXPECT_EQ(2, p.m_nOperation);
             EXPECT_EQ(8, p.m_nPoint);
             EXPECT_STREQ("gate", p.m_szName);
         })},
        {"PtzTimeTaskSet", [=] { return z->PtzTimeTaskSet(kCam, "<task/>"); }, RWSDK_CMD_PTZ_TIME_TASK_SET,
         SM, LOGIN_GATE | TYPE1_TEST,
         OnChannel<PtzTimeTaskSetMsg>([](PtzTimeTaskSetMsg& p) { EXPECT_EQ("<task/>", p.m_strTask); })},
        {"PtzTimeTaskQuery", [=] { return z->PtzTimeTaskQuery(kCam); }, RWSDK_CMD_PTZ_TIME_TASK_QUERY, SM,
         LOGIN_GATE | TYPE1_TEST, OnChannel<PtzTimeTaskQueryMsg>()},
        {"PtzTimePrePointOper", [=] { return z->PtzTimePrePointOper(1, kCam, 3, "08:00", "09:00", nullptr); },
         RWSDK_CMD_PTZ_TIME_PRE_POINT_OPER, SM, LOGIN_GATE | TYPE1_TEST,
         OnChannel<PtzTimePrePointOperMsg>([](PtzTimePrePointOperMsg& p) {
             EXPECT_EQ(3, p.m_nPoint);
             EXPECT_STREQ("08:00", p.m_szBeginTime);
             EXPECT_STREQ("09:00", p.m_szEndTime);
             EXPECT_STREQ("", p.m_szName);
         })},
        {"SetPrePointTime", [=] { return z->SetPrePointTime(kCam, 4, "p4", nullptr, "10:00"); },
         RWSDK_CMD_SET_PRE_POINT_TIME, SM, LOGIN_GATE | TYPE1_TEST,
         OnChannel<SetPrePointTimeMsg>([](SetPrePointTimeMsg& p) {
             EXPECT_EQ(4, p.m_nPoint);
             EXPECT_STREQ("p4", p.m_szName);
             EXPECT_STREQ("", p.m_szBeginTime) << "a null text stays empty";
             EXPECT_STREQ("10:00", p.m_szEndTime);
         })},
        {"PtzCruiseQuery", [=] { return z->PtzCruiseQuery(kCam, -1); }, RWSDK_CMD_PTZ_CRUISE_QUERY, CMS,
         LOGIN_GATE, Fields<PtzCruiseQueryMsg>([](PtzCruiseQueryMsg& p) {
             EXPECT_STREQ(kCam, p.m_szCameraId);
             EXPECT_EQ(-1, p.m_nClientId);
         })},
        {"PtzSaveCruise", [=] { return z->PtzSaveCruise(kCam, "<cruise/>and more", 9); },
         RWSDK_CMD_PTZ_SAVE_CRUISE, CMS, LOGIN_GATE, OnChannel<PtzSaveCruiseMsg>([](PtzSaveCruiseMsg& p) {
             EXPECT_EQ("<cruise/>", p.m_strXml) << "only the given length";
             EXPECT_EQ(9, p.m_nLength);
         })},
        {"PtzSaveCruiseEx", [=] { return z->PtzSaveCruiseEx(kCam, "<c/>", 4); }, RWSDK_CMD_PTZ_SAVE_CRUISE_EX,
         SM, LOGIN_GATE,
         OnChannel<PtzSaveCruiseMsg>([](PtzSaveCruiseMsg& p) { EXPECT_EQ("<c/>", p.m_strXml); })},
        {"PtzExtendControl", [=] { return z->PtzExtendControl(kCam, 6, 5); }, RWSDK_CMD_PTZ_DIRECTION, SM,
         LOGIN_GATE, OnChannel<PtzDirectionMsg>([](PtzDirectionMsg& p) {
             EXPECT_EQ(35, p.m_nCommand);
             EXPECT_EQ(6, p.m_nStep);
             EXPECT_EQ(1, p.m_bStop);
         })},
        {"PtzCommand", [=] { return z->PtzCommand(12, kCam, 2); }, RWSDK_CMD_PTZ_DIRECTION, SM, LOGIN_GATE,
         OnChannel<PtzDirectionMsg>([](PtzDirectionMsg& p) {
             EXPECT_EQ(12, p.m_nCommand);
             EXPECT_EQ(2, p.m_nStep);
         })},
        {"PtzCtrlOutByDevice", [=] { return z->PtzCtrlOutByDevice("DEV9", 3, 2); }, RWSDK_CMD_PTZ_CTRL_OUT,
         SM, LOGIN_GATE, Fields<PtzCtrlOutMsg>([](PtzCtrlOutMsg& p) {
             EXPECT_STREQ("DEV9", p.m_szDeviceId);
             EXPECT_STREQ("", p.m_szChannelId);
             EXPECT_EQ(3, p.m_nOutput);
             EXPECT_EQ(2, p.m_nCommand) << "on 2 is off";
         })},
        {"PtzCtrlOut", [=] { return z->PtzCtrlOut(kCam, 1, 7, 2); }, RWSDK_CMD_PTZ_CTRL_OUT, SM, LOGIN_GATE,
         OnChannel<PtzCtrlOutMsg>([](PtzCtrlOutMsg& p) {
             EXPECT_EQ(1, p.m_nCommand);
             EXPECT_EQ(7, p.m_nCommand2);
             EXPECT_EQ(2, p.m_nCommandType);
         })},
        {"PtzStatusQuery", [=] { return z->PtzStatusQuery("DEV5"); }, RWSDK_CMD_PTZ_STATUS_QUERY, SM,
         LOGIN_GATE, Fields<PtzStatusQueryMsg>([](PtzStatusQueryMsg& p) {
             EXPECT_STREQ("DEV5", p.m_szChannelId);
             EXPECT_STREQ("DEV5", p.m_szDevIdText);
         })},
        {"QueryAlarmIn", [=] { return z->QueryAlarmIn(kCam, 1); }, RWSDK_CMD_QUERY_ALARM_IN, SM, LOGIN_GATE,
         OnChannel<QueryAlarmInMsg>([](QueryAlarmInMsg& p) { EXPECT_EQ(1, p.m_nWholeDevice); })},
        {"AlarmInEnable", [=] { return z->AlarmInEnable(kCam, 1); }, RWSDK_CMD_ALARM_IN_ENABLE, SM,
         LOGIN_GATE, OnChannel<AlarmInEnableMsg>([](AlarmInEnableMsg& p) { EXPECT_EQ(1, p.m_bEnable); })},
        {"QueryPtzSitInfo", [=] { return z->QueryPtzSitInfo(kCam); }, RWSDK_CMD_QUERY_PTZ_SIT_INFO, SM,
         LOGIN_GATE, OnChannel<QueryPtzSitInfoMsg>([](QueryPtzSitInfoMsg& p) { EXPECT_EQ(0, p.m_nZoom); })},
        {"QueryNVRChnlStatusInfo", [=] { return z->QueryNVRChnlStatusInfo("NVR1"); },
         RWSDK_CMD_QUERY_NVR_CHNL_STATUS_INFO, SM, LOGIN_GATE,
         Fields<QueryNVRChnlStatusInfoMsg>(
             [](QueryNVRChnlStatusInfoMsg& p) { EXPECT_STREQ("NVR1", p.m_szDevIdText); })},
        {"SubPtzSitInfo", [=] { return z->SubPtzSitInfo(kCam, 1); }, RWSDK_CMD_SUB_PTZ_SIT_INFO, SM,
         LOGIN_GATE, OnChannel<SubPtzSitInfoMsg>([](SubPtzSitInfoMsg& p) { EXPECT_EQ(1, p.m_nSubscribe); })},
        {"FocuseControl", [=] { return z->FocuseControl(kCam, 2, 1.5f, 2.5f); }, RWSDK_CMD_FOCUSE_CONTROL, SM,
         LOGIN_GATE, OnChannel<FocuseControlMsg>([](FocuseControlMsg& p) {
             EXPECT_EQ(2, p.m_nMode);
             EXPECT_FLOAT_EQ(1.5f, p.m_fZoom);
             EXPECT_FLOAT_EQ(2.5f, p.m_fFocus);
         })},
        {"QueryFocusControlStatue", [=] { return z->QueryFocusControlStatue(kCam); },
         RWSDK_CMD_QUERY_FOCUS_CONTROL_STATUE, SM, LOGIN_GATE, OnChannel<QueryFocusControlStatue>()},
        {"QueryChannelViewInfo", [=] { return z->QueryChannelViewInfo(kCam); },
         RWSDK_CMD_QUERY_CHANNEL_VIEW_INFO, SM, LOGIN_GATE, OnChannel<QueryChannelViewInfoMsg>()},
        {"QueryDeviceViewInfo", [=] { return z->QueryDeviceViewInfo("DEV6"); },
         RWSDK_CMD_QUERY_DEVICE_VIEW_INFO, SM, LOGIN_GATE,
         Fields<QueryDeviceViewInfoMsg>(
             [](QueryDeviceViewInfoMsg& p) { EXPECT_STREQ("DEV6", p.m_szDeviceId); })},
        {"SetChannelViewInfo", [=] { return z->SetChannelViewInfo(kCam, 270); },
         RWSDK_CMD_SET_CHANNEL_VIEW_INFO, SM, LOGIN_GATE,
         OnChannel<SetChannelViewInfoMsg>(
             [](SetChannelViewInfoMsg& p) { EXPECT_EQ(270, p.m_nViewAzimuth); })},
        {"LotPointsQuery", [=] { return z->LotPointsQuery("lots?", 4); }, RWSDK_CMD_LOT_POINTS_QUERY, CMS,
         LOGIN_GATE, Fields<LotPointsQueryMsg>([](LotPointsQueryMsg& p) {
             EXPECT_EQ("lots", p.m_strRequest);
             EXPECT_EQ(4, p.m_nRequestLength);
         })},
        {"QueryAlarmOut", [=] { return z->QueryAlarmOut(kCam, 1); }, RWSDK_CMD_QUERY_ALARM_OUT, SM,
         LOGIN_GATE | TYPE1_TEST,
         OnChannel<QueryAlarmOutMsg>([](QueryAlarmOutMsg& p) { EXPECT_EQ(1, p.m_nBroadCast); })},
        {"QueryDeviceClusterStatus", [=] { return z->QueryDeviceClusterStatus("DEV7"); },
         RWSDK_CMD_QUERY_DEVICE_CLUSTER_STATUS, SM, LOGIN_GATE,
         Fields<QueryDeviceClusterStatusMsg>(
             [](QueryDeviceClusterStatusMsg& p) { EXPECT_STREQ("DEV7", p.m_szDeviceId); })},
        {"FishEyeSetInfo", [=] { return z->FishEyeSetInfo("FE1", 1, 2, 3); }, RWSDK_CMD_FISH_EYE_SET_INFO, SM,
         LOGIN_GATE, Fields<FishEyeSetInfoMsg>([](FishEyeSetInfoMsg& p) {
             EXPECT_STREQ("FE1", p.m_szDeviceId);
             EXPECT_EQ(1, p.m_nChannel);
             EXPECT_EQ(2, p.m_nMountMode);
             EXPECT_EQ(3, p.m_nCalibrateMode);
         })},
        {"FishEyeControl", [=] { return z->FishEyeControl("FE1", 1, 2, 3, 4); }, RWSDK_CMD_FISH_EYE_CONTROL,
         SM, LOGIN_GATE, Fields<FishEyeControlMsg>([](FishEyeControlMsg& p) {
             EXPECT_EQ(2, p.m_nCommand);
             EXPECT_EQ(3, p.m_nWindowId);
             EXPECT_EQ(4, p.m_nParam);
         })},
    };
}
}  // namespace

TEST(PtzFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerThePtzCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_PTZ, PtzCalls);
}

TEST(PtzFacadeCalls, CameraOperationKindsGiveOperationAndDirection)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* z = env.Facade<IRWSDKPtz>(RWSDK_FUNC_MDL_PTZ);
    const struct {
        int kind, operation, type;
    } rows[] = {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 1, 2}, {4, 2, 2}, {5, 3, 2}, {6, 0, 0}, {-1, 0, 0}};
    for (const auto& row : rows) {
        int seq = z->PtzCameraOperation(row.kind, kCam, 1, 0, nullptr);
        Received r = env.Module(RWSDK_MDL_SERVER_MGR)->WaitSeq(seq);
        env.Log(RWSDK_FUNC_MDL_PTZ).WaitSeq(seq);
        auto* p = dynamic_cast<PtzCameraOperationMsg*>(r.Payload());
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(row.operation, p->m_nOperation) << row.kind;
        EXPECT_EQ(row.type, p->m_nType) << row.kind;
    }
}

TEST(PtzFacadeCalls, BadArgumentsAreRefusedAndPostNothing)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* z = env.Facade<IRWSDKPtz>(RWSDK_FUNC_MDL_PTZ);
    ExpectRefused(
        env, {
                 {"PtzDirection", [&] { return z->PtzDirection(1, nullptr, 1, 0, nullptr); }, -1},
                 {"PtzCameraOperation", [&] { return z->PtzCameraOperation(1, nullptr, 1, 0, nullptr); }, -1},
                 {"PtzSit", [&] { return z->PtzSit(nullptr, 1, 1, 1, 1, nullptr); }, -1},
                 {"PtzLockCamera", [&] { return z->PtzLockCamera(nullptr, 1, 2); }, -1},
                 {"PtzLight", [&] { return z->PtzLight(nullptr, 1); }, -1},
                 {"PtzPointQuery", [&] { return z->PtzPointQuery(nullptr); }, -1},
                 {"TimePtzPointQuery", [&] { return z->TimePtzPointQuery(nullptr); }, -1},
                 {"PtzTimeTaskSet", [&] { return z->PtzTimeTaskSet(nullptr, "t"); }, -1},
                 {"PtzCruiseQuery", [&] { return z->PtzCruiseQuery(nullptr, -1); }, -1},
                 {"PtzSaveCruise", [&] { return z->PtzSaveCruise(nullptr, "x", 1); }, -1},
                 {"PtzCtrlOutByDevice", [&] { return z->PtzCtrlOutByDevice(nullptr, 1, 1); }, -1},
                 {"PtzCtrlOut", [&] { return z->PtzCtrlOut(nullptr, 1, 0, 0); }, -1},
                 {"PtzStatusQuery", [&] { return z->PtzStatusQuery(nullptr); }, -1},
                 {"QueryNVRChnlStatusInfo", [&] { return z->QueryNVRChnlStatusInfo(nullptr); }, -1},
                 {"QueryDeviceViewInfo", [&] { return z->QueryDeviceViewInfo(nullptr); }, -1},
                 {"LotPointsQuery", [&] { return z->LotPointsQuery(nullptr, 3); }, -1},
                 {"QueryAlarmOut", [&] { return z->QueryAlarmOut(nullptr, 0); }, -1},
                 {"FishEyeSetInfo", [&] { return z->FishEyeSetInfo(nullptr, 1, 1, 1); }, -1},
                 {"FishEyeControl", [&] { return z->FishEyeControl(nullptr, 1, 1, 1, 1); }, -1},
             });
}
