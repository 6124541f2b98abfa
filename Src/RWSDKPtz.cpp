#include "Src/RWSDKPtz.h"

#include <algorithm>

#include "Src/msg/PtzMsg.h"

namespace RWSdk {

namespace {
const int kExtendCommand = 35;

// Camera operation kinds: (operation, type) of each.
const struct CameraOperation {
    uint8_t operation;
    uint8_t type;
} kCameraOperations[] = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}};

int OutputCommand(char on)
{
    return on == 1 ? 1 : 2;
}
}  // namespace

template <class T, class Fill>
int RWSDKPtz::PostChannel(int typeId, const char* id, Fill&& fill, unsigned gates, int targetKind)
{
    if (!id)
        return -1;
    return SendRequest<T>(typeId, Module(targetKind), gates, [&](T& p) {
        CopyText(p.m_szChannelId, id);
        fill(p);
    });
}

template <class T, class Fill>
int RWSDKPtz::PostDevice(int typeId, const char* deviceId, Fill&& fill)
{
    if (!deviceId)
        return -1;
    return SendRequest<T>(typeId, Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN, [&](T& p) {
        CopyText(p.m_szDeviceId, deviceId);
        fill(p);
    });
}

int RWSDKPtz::PtzDirection(int command, const char* cameraId, int step, char stop, const char* sn)
{
    return PostChannel<PtzDirectionMsg>(RWSDK_CMD_PTZ_DIRECTION, cameraId, [&](PtzDirectionMsg& p) {
        p.m_nCommand = command;
        p.m_nStep = step;
        p.m_bStop = static_cast<uint8_t>(stop);
        CopyText(p.m_szSn, sn);
    });
}

int RWSDKPtz::PtzCameraOperation(int kind, const char* cameraId, int step, char stop, const char* sn)
{
    return PostChannel<PtzCameraOperationMsg>(RWSDK_CMD_PTZ_CAMERA_OPERATION, cameraId,
                                              [&](PtzCameraOperationMsg& p) {
                                                  if (kind >= 0 && kind < 6) {
                                                      p.m_nOperation = kCameraOperations[kind].operation;
                                                      p.m_nType = kCameraOperations[kind].type;
                                                  }
                                                  p.m_nStep = step;
                                                  p.m_bStop = static_cast<uint8_t>(stop);
                                                  CopyText(p.m_szSn, sn);
                                              });
}

int RWSDKPtz::PtzSit(const char* cameraId, int x, int y, int z, int extend, const char* sn)
{
    return PostChannel<PtzSitMsg>(RWSDK_CMD_PTZ_SIT, cameraId, [&](PtzSitMsg& p) {
        p.m_nX = x;
        p.m_nY = y;
        p.m_nZ = z;
        p.m_nExtend = extend;
        CopyText(p.m_szSn, sn);
    });
}

int RWSDKPtz::PtzLockCamera(const char* cameraId, int lockCommand, int receiver)
{
    int target = receiver == PtzLockCameraMsg::RECEIVER_CMS ? RWSDK_MDL_CMS : RWSDK_MDL_SERVER_MGR;
    return PostChannel<PtzLockCameraMsg>(
        RWSDK_CMD_PTZ_LOCK_CAMERA, cameraId,
        [&](PtzLockCameraMsg& p) {
            p.m_nLockCommand = lockCommand;
            p.m_nLockLevel = m_pEntity->GetPtzLockValue();
            p.m_nReceiver = receiver;
        },
        GATE_LOGGED_IN, target);
}

int RWSDKPtz::PostOpenOper(const char* cameraId, int command, char on)
{
    return PostChannel<PtzOpenOperMsg>(RWSDK_CMD_PTZ_OPEN_OPER, cameraId, [&](PtzOpenOperMsg& p) {
        p.m_nCommand = command;
        p.m_bOn = static_cast<uint8_t>(on);
    });
}

int RWSDKPtz::PtzLight(const char* cameraId, char on)
{
    return PostOpenOper(cameraId, PtzOpenOperMsg::LIGHT, on);
}

int RWSDKPtz::PtzRainBrush(const char* cameraId, char on)
{
    return PostOpenOper(cameraId, PtzOpenOperMsg::RAIN_BRUSH, on);
}

int RWSDKPtz::PtzInfrared(const char* cameraId, char on)
{
    return PostOpenOper(cameraId, PtzOpenOperMsg::INFRARED, on);
}

int RWSDKPtz::PtzPointQuery(const char* cameraId)
{
    if (!cameraId)
        return -1;
    return SendRequest<PtzPointQueryMsg>(RWSDK_CMD_PTZ_POINT_QUERY, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                         [&](PtzPointQueryMsg& p) { CopyText(p.m_szCameraId, cameraId); });
}

int RWSDKPtz::TimePtzPointQuery(const char* cameraId)
{
    if (!cameraId)
        return -1;
    return SendRequest<TimePtzPointQueryMsg>(
        RWSDK_CMD_TIME_PTZ_POINT_QUERY, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN | GATE_CLIENT_TYPE_1,
        [&](TimePtzPointQueryMsg& p) { CopyText(p.m_szCameraId, cameraId); });
}

int RWSDKPtz::PtzPrePointOper(int operation, const char* cameraId, int point, const char* name)
{
    return PostChannel<PtzPrePointOperMsg>(RWSDK_CMD_PTZ_PRE_POINT_OPER, cameraId,
                                           [&](PtzPrePointOperMsg& p) {
                                               p.m_nOperation = operation;
                                               p.m_nPoint = point;
                                               if (name)
                                                   CopyText(p.m_szName, name);
                                           });
}

int RWSDKPtz::PtzTimeTaskSet(const char* cameraId, const char* task)
{
    return PostChannel<PtzTimeTaskSetMsg>(
        RWSDK_CMD_PTZ_TIME_TASK_SET, cameraId,
        [&](PtzTimeTaskSetMsg& p) { p.m_strTask = CopyText(task, PtzTimeTaskSetMsg::MAX_TASK_LENGTH); },
        GATE_LOGGED_IN | GATE_CLIENT_TYPE_1);
}

int RWSDKPtz::PtzTimeTaskQuery(const char* cameraId)
{
    return PostChannel<PtzTimeTaskQueryMsg>(
        RWSDK_CMD_PTZ_TIME_TASK_QUERY, cameraId, [](PtzTimeTaskQueryMsg&) {},
        GATE_LOGGED_IN | GATE_CLIENT_TYPE_1);
}

int RWSDKPtz::PtzTimePrePointOper(int operation, const char* cameraId, int point, const char* beginTime,
                                  const char* endTime, const char* name)
{
    return PostChannel<PtzTimePrePointOperMsg>(
        RWSDK_CMD_PTZ_TIME_PRE_POINT_OPER, cameraId,
        [&](PtzTimePrePointOperMsg& p) {
            p.m_nOperation = operation;
            p.m_nPoint = point;
            if (beginTime)
                CopyText(p.m_szBeginTime, beginTime);
            if (endTime)
                CopyText(p.m_szEndTime, endTime);
            if (name)
                CopyText(p.m_szName, name);
        },
        GATE_LOGGED_IN | GATE_CLIENT_TYPE_1);
}

int RWSDKPtz::SetPrePointTime(const char* cameraId, int point, const char* name, const char* beginTime,
                              const char* endTime)
{
    return PostChannel<SetPrePointTimeMsg>(
        RWSDK_CMD_SET_PRE_POINT_TIME, cameraId,
        [&](SetPrePointTimeMsg& p) {
            p.m_nPoint = point;
            if (name)
                CopyText(p.m_szName, name);
            if (beginTime)
                CopyText(p.m_szBeginTime, beginTime);
            if (endTime)
                CopyText(p.m_szEndTime, endTime);
        },
        GATE_LOGGED_IN | GATE_CLIENT_TYPE_1);
}

int RWSDKPtz::PtzCruiseQuery(const char* cameraId, int clientId)
{
    if (!cameraId)
        return -1;
    return SendRequest<PtzCruiseQueryMsg>(RWSDK_CMD_PTZ_CRUISE_QUERY, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                          [&](PtzCruiseQueryMsg& p) {
                                              CopyText(p.m_szCameraId, cameraId);
                                              p.m_nClientId = clientId;
                                          });
}

template <class T>
int RWSDKPtz::PostCruise(int typeId, int targetKind, const char* cameraId, const char* xml, int length)
{
    return PostChannel<T>(
        typeId, cameraId,
        [&](T& p) {
            p.m_strXml = CopyText(xml, length);
            p.m_nLength = std::max(length, 0);
        },
        GATE_LOGGED_IN, targetKind);
}

int RWSDKPtz::PtzSaveCruise(const char* cameraId, const char* xml, int length)
{
    return PostCruise<PtzSaveCruiseMsg>(RWSDK_CMD_PTZ_SAVE_CRUISE, RWSDK_MDL_CMS, cameraId, xml, length);
}

int RWSDKPtz::PtzSaveCruiseEx(const char* cameraId, const char* xml, int length)
{
    return PostCruise<PtzSaveCruiseMsg>(RWSDK_CMD_PTZ_SAVE_CRUISE_EX, RWSDK_MDL_SERVER_MGR, cameraId, xml,
                                        length);
}

int RWSDKPtz::PtzExtendControl(const char* cameraId, int step, int stop)
{
    return PostChannel<PtzDirectionMsg>(RWSDK_CMD_PTZ_DIRECTION, cameraId, [&](PtzDirectionMsg& p) {
        p.m_nCommand = kExtendCommand;
        p.m_nStep = step;
        p.m_bStop = stop != 0 ? 1 : 0;
    });
}

int RWSDKPtz::PtzCommand(int command, const char* cameraId, int step)
{
    return PostChannel<PtzDirectionMsg>(RWSDK_CMD_PTZ_DIRECTION, cameraId, [&](PtzDirectionMsg& p) {
        p.m_nCommand = command;
        p.m_nStep = step;
    });
}

int RWSDKPtz::PtzCtrlOutByDevice(const char* deviceId, int output, char on)
{
    return PostDevice<PtzCtrlOutMsg>(RWSDK_CMD_PTZ_CTRL_OUT, deviceId, [&](PtzCtrlOutMsg& p) {
        p.m_szChannelId[0] = '\0';
        p.m_nOutput = output;
        p.m_nCommand = OutputCommand(on);
    });
}

int RWSDKPtz::PtzCtrlOut(const char* channelId, char on, int command2, int commandType)
{
    return PostChannel<PtzCtrlOutMsg>(RWSDK_CMD_PTZ_CTRL_OUT, channelId, [&](PtzCtrlOutMsg& p) {
        p.m_nCommand = OutputCommand(on);
        p.m_nCommand2 = command2;
        p.m_nCommandType = commandType;
    });
}

int RWSDKPtz::PtzStatusQuery(const char* deviceId)
{
    return PostChannel<PtzStatusQueryMsg>(RWSDK_CMD_PTZ_STATUS_QUERY, deviceId,
                                          [&](PtzStatusQueryMsg& p) { CopyText(p.m_szDevIdText, deviceId); });
}

int RWSDKPtz::QueryAlarmIn(const char* id, char wholeDevice)
{
    return PostChannel<QueryAlarmInMsg>(RWSDK_CMD_QUERY_ALARM_IN, id, [&](QueryAlarmInMsg& p) {
        p.m_nWholeDevice = static_cast<uint8_t>(wholeDevice);
    });
}

int RWSDKPtz::AlarmInEnable(const char* channelId, char enable)
{
    return PostChannel<AlarmInEnableMsg>(RWSDK_CMD_ALARM_IN_ENABLE, channelId, [&](AlarmInEnableMsg& p) {
        p.m_bEnable = static_cast<uint8_t>(enable);
    });
}

int RWSDKPtz::QueryPtzSitInfo(const char* cameraId)
{
    return PostChannel<QueryPtzSitInfoMsg>(RWSDK_CMD_QUERY_PTZ_SIT_INFO, cameraId,
                                           [](QueryPtzSitInfoMsg&) {});
}

int RWSDKPtz::QueryNVRChnlStatusInfo(const char* deviceId)
{
    if (!deviceId)
        return -1;
    return SendRequest<QueryNVRChnlStatusInfoMsg>(
        RWSDK_CMD_QUERY_NVR_CHNL_STATUS_INFO, Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN,
        [&](QueryNVRChnlStatusInfoMsg& p) { CopyText(p.m_szDevIdText, deviceId); });
}

int RWSDKPtz::SubPtzSitInfo(const char* cameraId, int subscribe)
{
    return PostChannel<SubPtzSitInfoMsg>(RWSDK_CMD_SUB_PTZ_SIT_INFO, cameraId,
                                         [&](SubPtzSitInfoMsg& p) { p.m_nSubscribe = subscribe; });
}

int RWSDKPtz::FocuseControl(const char* cameraId, int mode, float zoom, float focus)
{
    return PostChannel<FocuseControlMsg>(RWSDK_CMD_FOCUSE_CONTROL, cameraId, [&](FocuseControlMsg& p) {
        p.m_nMode = mode;
        p.m_fZoom = zoom;
        p.m_fFocus = focus;
    });
}

int RWSDKPtz::QueryFocusControlStatue(const char* cameraId)
{
    return PostChannel<class QueryFocusControlStatue>(RWSDK_CMD_QUERY_FOCUS_CONTROL_STATUE, cameraId,
                                                      [](class QueryFocusControlStatue&) {});
}

int RWSDKPtz::QueryChannelViewInfo(const char* cameraId)
{
    return PostChannel<QueryChannelViewInfoMsg>(RWSDK_CMD_QUERY_CHANNEL_VIEW_INFO, cameraId,
                                                [](QueryChannelViewInfoMsg&) {});
}

int RWSDKPtz::QueryDeviceViewInfo(const char* deviceId)
{
    if (!deviceId)
        return -1;
    return SendRequest<QueryDeviceViewInfoMsg>(
        RWSDK_CMD_QUERY_DEVICE_VIEW_INFO, Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN,
        [&](QueryDeviceViewInfoMsg& p) { CopyText(p.m_szDeviceId, deviceId); });
}

int RWSDKPtz::SetChannelViewInfo(const char* cameraId, int viewAzimuth)
{
    return PostChannel<SetChannelViewInfoMsg>(
        RWSDK_CMD_SET_CHANNEL_VIEW_INFO, cameraId,
        [&](SetChannelViewInfoMsg& p) { p.m_nViewAzimuth = viewAzimuth; });
}

int RWSDKPtz::LotPointsQuery(const char* request, int length)
{
    if (!request)
        return -1;
    return SendRequest<LotPointsQueryMsg>(RWSDK_CMD_LOT_POINTS_QUERY, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                          [&](LotPointsQueryMsg& p) {
                                              p.m_strRequest = CopyText(request, length);
                                              p.m_nRequestLength = std::max(length, 0);
                                          });
}

int RWSDKPtz::QueryAlarmOut(const char* channelId, int broadCast)
{
    return PostChannel<QueryAlarmOutMsg>(
        RWSDK_CMD_QUERY_ALARM_OUT, channelId, [&](QueryAlarmOutMsg& p) { p.m_nBroadCast = broadCast; },
        GATE_LOGGED_IN | GATE_CLIENT_TYPE_1);
}

int RWSDKPtz::QueryDeviceClusterStatus(const char* deviceId)
{
    return PostDevice<QueryDeviceClusterStatusMsg>(RWSDK_CMD_QUERY_DEVICE_CLUSTER_STATUS, deviceId,
                                                   [](QueryDeviceClusterStatusMsg&) {});
}

int RWSDKPtz::FishEyeSetInfo(const char* deviceId, int channel, int mountMode, int calibrateMode)
{
    return PostDevice<FishEyeSetInfoMsg>(RWSDK_CMD_FISH_EYE_SET_INFO, deviceId, [&](FishEyeSetInfoMsg& p) {
        p.m_nChannel = channel;
        p.m_nMountMode = mountMode;
        p.m_nCalibrateMode = calibrateMode;
    });
}

int RWSDKPtz::FishEyeControl(const char* deviceId, int channel, int command, int windowId, int param)
{
    return PostDevice<FishEyeControlMsg>(RWSDK_CMD_FISH_EYE_CONTROL, deviceId, [&](FishEyeControlMsg& p) {
        p.m_nChannel = channel;
        p.m_nCommand = command;
        p.m_nWindowId = windowId;
        p.m_nParam = param;
    });
}

}  // namespace RWSdk
