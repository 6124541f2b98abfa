#include "client/components/CPtz.h"

#include <cstdint>
#include <cstring>
#include <ctime>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGbt28181.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPtz.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GbtMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/PtzMsg.h"
#include "Src/msg/PtzStatusNotifyMsg.h"
#include "client/components/CallbackInfoPtz.h"
#include "client/components/CopyField.h"
#include "client/components/IPtzListener.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "wbl/log/DPrintLog.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kMod[] = "";
const char kEmpty[] = "";

template <class T>
RWSDKCBMessage* CopyAs(RWSDKCBMessage* p)
{
    T* typed = dynamic_cast<T*>(p);
    return typed ? new T(*typed) : nullptr;
}

// A copy the worker owns, of the record the type names; the header alone for
// any other type.
RWSDKCBMessage* CopyMessage(RWSDKCBMessage* p)
{
    RWSDKCBMessage* copy = nullptr;
    switch (p->m_nTypeId) {
        case RWSDK_CMD_USER_DATA_CHANGE:
            copy = CopyAs<UserDateChangeMsg>(p);
            break;
        case RWSDK_CMD_PTZ_DIRECTION:
            copy = CopyAs<PtzDirectionMsg>(p);
            break;
        case RWSDK_CMD_PTZ_CAMERA_OPERATION:
            copy = CopyAs<PtzCameraOperationMsg>(p);
            break;
        case RWSDK_CMD_PTZ_SIT:
            copy = CopyAs<PtzSitMsg>(p);
            break;
        case RWSDK_CMD_PTZ_OPEN_OPER:
            copy = CopyAs<PtzOpenOperMsg>(p);
            break;
        case RWSDK_CMD_PTZ_POINT_QUERY:
            copy = CopyAs<PtzPointQueryMsg>(p);
            break;
        case RWSDK_CMD_PTZ_CRUISE_QUERY:
            copy = CopyAs<PtzCruiseQueryMsg>(p);
            break;
        case RWSDK_CMD_PTZ_SAVE_CRUISE:
        case RWSDK_CMD_PTZ_SAVE_CRUISE_EX:
            copy = CopyAs<PtzSaveCruiseMsg>(p);
            break;
        case RWSDK_CMD_PTZ_LOCK_CAMERA:
            copy = CopyAs<PtzLockCameraMsg>(p);
            break;
        case RWSDK_CMD_PTZ_PRE_POINT_OPER:
            copy = CopyAs<PtzPrePointOperMsg>(p);
            break;
        case RWSDK_CMD_ALARM_IN_ENABLE:
            copy = CopyAs<AlarmInEnableMsg>(p);
            break;
        case RWSDK_CMD_ALARM_IN_REPORT:
            copy = CopyAs<AlarmInReportMsg>(p);
            break;
        case RWSDK_CMD_QUERY_PTZ_SIT_INFO:
            copy = CopyAs<QueryPtzSitInfoMsg>(p);
            break;
        case RWSDK_CMD_QUERY_FOCUS_CONTROL_STATUE:
            copy = CopyAs<QueryFocusControlStatue>(p);
            break;
        case RWSDK_CMD_FISH_EYE_SET_INFO:
            copy = CopyAs<FishEyeSetInfoMsg>(p);
            break;
        case RWSDK_CMD_FISH_EYE_CONTROL:
            copy = CopyAs<FishEyeControlMsg>(p);
            break;
        case RWSDK_CMD_PTZ_NOTIFY:
            copy = CopyAs<PtzNotifyMsg>(p);
            break;
        case RWSDK_CMD_GET_DEVICE_STATUS_INFO_EX:
            copy = CopyAs<GetDeviceStatusInfoExMsg>(p);
            break;
        case RWSDK_CMD_GET_DEVICE_INFO_EX:
            copy = CopyAs<GetDeviceInfoExMsg>(p);
            break;
        default:
            break;
    }
    if (!copy)
        copy = new RWSDKCBMessage(p->m_nTypeId, p->m_nKind, p->m_nSequence, p->m_nResult);
    return copy;
}

const char* LockUserOf(RWSDKCBMessage* p)
{
    auto* m = dynamic_cast<PtzLockUserInfoMsg*>(p);
    return m ? m->m_szLockUser : kEmpty;
}

}  // namespace

CPtz::CPtz(CPtzOperation* component)
    : wbl::DMessageQueueTpl<CPtz>(this, &CPtz::Dispatch, 1, 1024),
      m_pComponent(component),
      m_clock([] { return static_cast<int64_t>(time(nullptr)); })
{
    SetThreadName("PtzQueue");
    for (int t : {RWSDK_CMD_PTZ_DIRECTION, RWSDK_CMD_PTZ_CAMERA_OPERATION, RWSDK_CMD_PTZ_SIT,
                  RWSDK_CMD_PTZ_OPEN_OPER})
        m_handlers[t] = &CPtz::OnRefused;
    m_handlers[RWSDK_CMD_PTZ_CTRL_OUT] = &CPtz::OnCtrlOutResult;
    m_handlers[RWSDK_CMD_PTZ_LOCK_CAMERA] = &CPtz::OnLockResult;
    m_handlers[RWSDK_CMD_QUERY_PTZ_SIT_INFO] = &CPtz::OnSitResult;
    m_handlers[RWSDK_CMD_QUERY_FOCUS_CONTROL_STATUE] = &CPtz::OnFocusStatus;
    m_handlers[RWSDK_CMD_GET_DEVICE_INFO_EX] = &CPtz::OnDeviceInfo;
    m_handlers[RWSDK_CMD_GET_DEVICE_STATUS_INFO_EX] = &CPtz::OnDeviceStatus;
    for (int t = RWSDK_CMD_START_MANUAL_RECORD; t <= RWSDK_CMD_GBT_DEVICE_ALARM_NOTIFY; ++t)
        m_handlers[t] = &CPtz::OnDeviceOperation;
    m_handlers[RWSDK_CMD_ALARM_IN_REPORT] = &CPtz::OnAlarmInReport;
    m_handlers[RWSDK_CMD_ALARM_IN_ENABLE] = &CPtz::OnAlarmInEnable;
    m_handlers[RWSDK_CMD_FISH_EYE_SET_INFO] = &CPtz::OnFishEye;
    m_handlers[RWSDK_CMD_FISH_EYE_CONTROL] = &CPtz::OnFishEye;
    m_handlers[RWSDK_CMD_PTZ_POINT_QUERY] = &CPtz::OnPrePointQuery;
    m_handlers[RWSDK_CMD_PTZ_PRE_POINT_OPER] = &CPtz::OnPrePointOper;
    m_handlers[RWSDK_CMD_PTZ_CRUISE_QUERY] = &CPtz::OnCruiseQuery;
    m_handlers[RWSDK_CMD_PTZ_SAVE_CRUISE] = &CPtz::OnCruiseSave;
    m_handlers[RWSDK_CMD_PTZ_SAVE_CRUISE_EX] = &CPtz::OnCruiseSave;
    m_handlers[RWSDK_CMD_PTZ_NOTIFY] = &CPtz::OnNotifyRightGrabed;
    m_handlers[RWSDK_CMD_USER_DATA_CHANGE] = &CPtz::OnUserDataChange;
}

CPtz::~CPtz()
{
    UnInit();
    Stop();
}

int CPtz::Init(IRWSDKEntity* entity)
{
    if (!entity)
        return -1;
    m_pGeneral = dynamic_cast<IRWSDKGeneral*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    if (!m_pGeneral)
        return -2;
    m_pGeneral->AddCallbackInfo(&CPtz::GeneralCallback, this);
    m_pPtz = dynamic_cast<IRWSDKPtz*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_PTZ));
    if (!m_pPtz)
        return -2;
    m_pPtz->AddCallbackInfo(&CPtz::PtzCallback, this);
    m_pGb = dynamic_cast<IRWSDKGbt28181*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_GBT28181));
    if (!m_pGb)
        return -2;
    m_pGb->AddCallbackInfo(&CPtz::PtzCallback, this);
    if (!IsRunning())
        Start();
    wbl::DMutexGuard guard(m_timerLock);
    if (m_nTimerId < 0)
        m_nTimerId = m_timers.CreateTimer(this);
    return 0;
}

int CPtz::UnInit()
{
    if (m_pPtz)
        m_pPtz->DelCallbackInfo(&CPtz::PtzCallback, this);
    if (m_pGb)
        m_pGb->DelCallbackInfo(&CPtz::PtzCallback, this);
    if (m_pGeneral)
        m_pGeneral->DelCallbackInfo(&CPtz::GeneralCallback, this);
    // The queue and the timer end before the facades are forgotten: their
    // handlers send requests too.
    Stop();
    {
        wbl::DMutexGuard guard(m_timerLock);
        if (m_nTimerId >= 0)
            m_timers.DestroyTimer(m_nTimerId);
        m_nTimerId = -1;
        m_bTimerRunning = false;
    }
    m_pPtz = nullptr;
    m_pGb = nullptr;
    m_pGeneral = nullptr;
    {
        wbl::DMutexGuard guard(m_deviceLock);
        m_pDeviceInfo = nullptr;
    }
    wbl::DMutexGuard guard(m_listenerLock);
    m_listeners.clear();
    return 0;
}

int CPtz::SetDeviceInfoComponent(IDeviceInfoComponent* info)
{
    if (!info)
        return -1;
    wbl::DMutexGuard guard(m_deviceLock);
    m_pDeviceInfo = info;
    return 0;
}

int CPtz::AddListener(IPtzListener* listener, int& id)
{
    if (!listener)
        return -1;
    wbl::DMutexGuard guard(m_listenerLock);
    if (m_listeners.count(listener))
        return -1;
    id = ++m_nLastListenerId;
    m_listeners[listener] = id;
    return 0;
}

int CPtz::RemoveListener(int id)
{
    wbl::DMutexGuard guard(m_listenerLock);
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (it->second == id) {
            m_listeners.erase(it);
            return 0;
        }
    }
    return -1;
}

int CPtz::HasPtzRight(const char* cameraId)
{
    wbl::DMutexGuard guard(m_deviceLock);
    if (!m_pDeviceInfo || !cameraId)
        return -1;
    return m_pDeviceInfo->IsRight(cameraId, 8, 1) ? 1 : -1;
}

void CPtz::ForEachListener(const std::function<void(IPtzListener*)>& call)
{
    wbl::DMutexGuard guard(m_listenerLock);
    for (auto& entry : m_listeners)
        call(entry.first);
}

void CPtz::Refresh(const char* id, int ret)
{
    if (ret < 0 || !id)
        return;
    wbl::DMutexGuard guard(m_lockListLock);
    for (LockedCamera& camera : m_locked) {
        if (strcmp(camera.szCameraId, id) == 0)
            camera.nLastUse = Now();
    }
}

int CPtz::StepOf(const char* cameraId) const
{
    auto it = m_steps.find(cameraId ? cameraId : "");
    return it == m_steps.end() ? 1 : it->second;
}

void CPtz::StartTimer()
{
    wbl::DMutexGuard guard(m_timerLock);
    if (m_nTimerId >= 0 && !m_bTimerRunning) {
        m_timers.StartTimer(m_nTimerId, TIMER_PERIOD_MS);
        m_bTimerRunning = true;
    }
}

int CPtz::ControlDirection(const char* cameraId, int direction, bool stop)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG,
            "ControlDirection: CameraId is %s, Direction is %d,bStop is %d", cameraId, direction, stop);
    if (!m_pPtz)
        return -1;
    int ret = m_pPtz->PtzDirection(direction, cameraId, StepOf(cameraId), stop, kEmpty);
    Refresh(cameraId, ret);
    return ret;
}

int CPtz::PtzSite(const char* cameraId, int x, int y, int zoom, int extend)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "PtzSite: CameraID is %s, ptX is %d, ptY is %d, ptZ is %d",
            cameraId, x, y, zoom);
    if (!m_pPtz)
        return -1;
    int ret = m_pPtz->PtzSit(cameraId, x, y, zoom, extend, kEmpty);
    Refresh(cameraId, ret);
    return ret;
}

int CPtz::QueryPtzSite(const char* cameraId)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "QueryPtzSite: CameraID is %s", cameraId);
    if (!m_pPtz)
        return -1;
    int ret = m_pPtz->QueryPtzSitInfo(cameraId);
    Refresh(cameraId, ret);
    return ret;
}

int CPtz::SetLock(const char* cameraId, int lockFlag, int lockMode)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "SetLock: CameraID is %s, LockFlag is %d", cameraId, lockFlag);
    if (!m_pPtz)
        return -1;
    int ret = m_pPtz->PtzLockCamera(cameraId, lockFlag, lockMode);
    if (ret >= 0 && lockFlag == 1) {
        WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "SetLock: CameraID is %s, Lock Success", cameraId);
        if (lockMode == 1)
            StartTimer();
    } else if (ret >= 0 && lockFlag == 2 && lockMode == 1) {
        WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "SetLock: CameraID is %s, Unlock", cameraId);
    }
    return ret;
}

int CPtz::SetStep(const char* cameraId, int step)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "SetStep: CameraID is %s, nStep is %d", cameraId, step);
    if (!cameraId)
        return -1;
    m_steps[cameraId] = step;
    return 0;
}

int CPtz::EnableLight(const char* cameraId, bool open)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "EnableLight: CameraID is %s, bOpen is %d", cameraId, open);
    if (!m_pPtz)
        return -1;
    int ret = m_pPtz->PtzLight(cameraId, open);
    Refresh(cameraId, ret);
    return ret;
}

int CPtz::EnableRainBrush(const char* cameraId, bool open)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "EnableRainBrush: CameraID is %s, bOpen is %d", cameraId,
            open);
    if (!m_pPtz)
        return -1;
    int ret = m_pPtz->PtzRainBrush(cameraId, open);
    Refresh(cameraId, ret);
    return ret;
}

int CPtz::EnableInfrared(const char* cameraId, bool open)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "EnableInfrared: CameraID is %s, bOpen is %d", cameraId, open);
    if (!m_pPtz)
        return -1;
    int ret = m_pPtz->PtzInfrared(cameraId, open);
    Refresh(cameraId, ret);
    return ret;
}

int CPtz::RefreshPtzRights()
{
    wbl::DRefPtr<wbl::DMessage> msg(new wbl::DMessage(MSG_REFRESH_RIGHTS));
    PushMsg(msg.get());
    return 0;
}

int CPtz::PtzCommand(const char* log, const char* cameraId, int command, int param)
{
    (void)log;
    if (!m_pPtz)
        return -1;
    return m_pPtz->PtzCommand(command, cameraId, param);
}

int CPtz::CameraOperation(const char* what, const char* cameraId, int value, int op0, int op1, bool stop)
{
    if (!what)
        what = "";
    const char* name = strcmp(what, "ChangeZoom") == 0    ? "nZoom"
                       : strcmp(what, "ChangeFocus") == 0 ? "Focus"
                                                          : "Aperture";
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "%s: CameraID is %s, %s is %d,bStop is %d", what, cameraId,
            name, value, stop);
    if (!m_pPtz)
        return -1;
    int op = value == 0 ? op0 : value == 1 ? op1 : -1;
    int ret = m_pPtz->PtzCameraOperation(op, cameraId, StepOf(cameraId), stop, kEmpty);
    Refresh(cameraId, ret);
    return ret;
}

int CPtz::GbOperation(int slot, const char* deviceId, const char* secondId)
{
    static const char* const kNames[] = {"AdjustTime",           "GetDeviceStatusInfo", "GetDeviceInfo",
                                         "StartManualRecording", "StopManualRecording", "DeviceRecovery",
                                         "StopRecovery",         "DeviceAlarmReset",    "RestartDevice"};
    if (slot < 4 || slot > 12)
        return -1;
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "%s: szDevId is %s", kNames[slot - 4], deviceId);
    if (!m_pGb)
        return -1;
    int ret = -1;
    switch (slot) {
        case 4:
            ret = m_pGb->AdjustTime(deviceId, secondId);
            break;
        case 5:
            ret = m_pGb->GetDeviceStatusInfo(deviceId, secondId);
            break;
        case 6:
            ret = m_pGb->GetDeviceInfo(deviceId, secondId);
            break;
        case 7:
            ret = m_pGb->StartManualRecording(deviceId, secondId);
            break;
        case 8:
            ret = m_pGb->StopManualRecording(deviceId, secondId);
            break;
        case 9:
            ret = m_pGb->DeviceRecovery(deviceId, secondId, 0, 0);
            break;
        case 10:
            ret = m_pGb->StopRecovery(deviceId, secondId, 0, 0);
            break;
        case 11:
            ret = m_pGb->DeviceAlarmReset(deviceId, secondId, 0, 0);
            break;
        case 12:
            ret = m_pGb->DeviceReboot(deviceId, secondId);
            break;
    }
    Refresh(deviceId, ret);
    return ret;
}

int CPtz::FocusControl(const char* cameraId, int mode, float zoom, float focus)
{
    return m_pPtz ? m_pPtz->FocuseControl(cameraId, mode, zoom, focus) : -1;
}

int CPtz::QueryFocusStatus(const char* cameraId)
{
    return m_pPtz ? m_pPtz->QueryFocusControlStatue(cameraId) : -1;
}

int CPtz::SetAlarmInEnable(const char* cameraId, bool open)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "SendAlarmInEnable::CameraId is %s, bOpen is %d", cameraId,
            open);
    if (!m_pPtz || !cameraId)
        return -1;
    return m_pPtz->AlarmInEnable(cameraId, open);
}

int CPtz::QueryAlarmInStatus(const char* cameraId)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "QueryAlarmInStatus::CameraId is %s", cameraId);
    if (!m_pPtz || !cameraId)
        return -1;
    return m_pPtz->QueryAlarmIn(cameraId, 0);
}

int CPtz::PtzCtrlOut(const char* cameraId, bool open)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "PtzCtrlOut: CameraId is %s, bOpen is %d", cameraId, open);
    if (!m_pPtz)
        return -1;
    return m_pPtz->PtzCtrlOut(cameraId, open, 0, 0);
}

int CPtz::FishEyeSetInfo(const char* deviceId, int channel, int mountMode, int calibrateMode)
{
    if (!m_pPtz || !deviceId)
        return -1;
    return m_pPtz->FishEyeSetInfo(deviceId, channel, mountMode, calibrateMode);
}

int CPtz::FishEyeControl(const char* deviceId, int channel, int command, int windowId, int param)
{
    if (!m_pPtz || !deviceId)
        return -1;
    return m_pPtz->FishEyeControl(deviceId, channel, command, windowId, param);
}

bool CPtz::IsPtzLocked(const char* cameraId)
{
    if (!cameraId)
        return false;
    wbl::DMutexGuard guard(m_lockListLock);
    for (const LockedCamera& camera : m_locked) {
        if (strcmp(camera.szCameraId, cameraId) == 0)
            return true;
    }
    return false;
}

void CPtz::OnTimer(int timerId)
{
    if (timerId != m_nTimerId)
        return;
    {
        wbl::DMutexGuard guard(m_lockListLock);
        int64_t now = Now();
        for (const LockedCamera& camera : m_locked) {
            if (now - camera.nLastUse < LOCK_IDLE_SECONDS)
                continue;
            WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "SetLock: CameraID is %s, LockFlag is %d",
                    camera.szCameraId, 2);
            if (m_pPtz && m_pPtz->PtzLockCamera(camera.szCameraId, 2, 1) >= 0) {
                WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "SetLock: CameraID is %s, Unlock",
                        camera.szCameraId);
                std::string id = camera.szCameraId;
                ForEachListener([&](IPtzListener* l) { l->OnPtzAutoUnlock(id.c_str()); });
            }
            break;  // one camera a tick
        }
    }
    CruiseTick();
}

int CPtz::Queue(RWSDKCBMessage* payload)
{
    if (!payload)
        return -1;
    RWSDKCBMessage* copy = CopyMessage(payload);
    wbl::DRefPtr<CallbackInfoPtz> info(new CallbackInfoPtz(payload->m_nTypeId, copy));
    PushMsg(info.get());
    return 0;
}

int CPtz::PtzCallback(int, RWSDKCBMessage* payload, void* user)
{
    auto* self = static_cast<CPtz*>(user);
    return self ? self->Queue(payload) : -1;
}

int CPtz::GeneralCallback(int, RWSDKCBMessage* payload, void* user)
{
    auto* self = static_cast<CPtz*>(user);
    if (!self || !payload)
        return -1;
    if (payload->m_nTypeId == RWSDK_CMD_USER_DATA_CHANGE)
        return self->Queue(payload);
    if (payload->m_nTypeId == 7)
        return payload->m_nResult == 0 && payload->m_nKind == RWSDK_MSG_KIND_RESPONSE ? 0 : -1;
    return -1;
}

void CPtz::Dispatch(wbl::DMessage* msg)
{
    auto* info = dynamic_cast<CallbackInfoPtz*>(msg);
    if (!info || !info->Msg())
        return;  // internal messages: nothing is kept for them
    auto it = m_handlers.find(msg->GetMsgType());
    if (it != m_handlers.end())
        (this->*(it->second))(info->Msg());
}

void CPtz::OnRefused(RWSDKCBMessage* msg)
{
    static const std::map<int, const char*> kNames = {
        {RWSDK_CMD_PTZ_DIRECTION, "OnPTZDirectionResult"},
        {RWSDK_CMD_PTZ_CAMERA_OPERATION, "OnPTZCameraOperaterResult"},
        {RWSDK_CMD_PTZ_SIT, "OnPTZSitResult"},
        {RWSDK_CMD_PTZ_OPEN_OPER, "OnPTZOpenOperResult"}};
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "%s: m_cmd = %d,m_retVal =%d ", kNames.at(msg->m_nTypeId),
            msg->m_nTypeId, msg->m_nResult);
    if (msg->m_nResult != RET_CAMERA_OCCUPY)
        return;
    const char* user = LockUserOf(msg);
    int result = msg->m_nResult;
    ForEachListener([&](IPtzListener* l) { l->OnPtzLockByUser(result, user); });
}

void CPtz::OnNotifyRightGrabed(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<PtzNotifyMsg*>(msg);
    if (!m)
        return;
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "OnNotifyRightGrabed: m_cmd = %d,m_retVal =%d,notifyType = %d",
            msg->m_nTypeId, msg->m_nResult, m->m_nMsgType);
    if (msg->m_nResult != 0 || m->m_nMsgType != 1)
        return;
    std::string id, name;
    {
        wbl::DMutexGuard guard(m_deviceLock);
        if (!m_pDeviceInfo)
            return;
        int units = 0;
        if (m_pDeviceInfo->GetUnitCount(m->m_szDeviceId, 1, units) != 0)
            units = 0;
        for (int u = 0; u < units; ++u) {
            if (m_pDeviceInfo->GetUnitChannelCount(m->m_szDeviceId, 1, u) <= m->m_nChannel)
                continue;
            EncChannelInfo info;
            if (m_pDeviceInfo->GetChannelInfoByUnit(m->m_szDeviceId, 1, u, m->m_nChannel, info) == 0) {
                id = info.m_strId;  // the last unit that has the channel
                name = info.m_strName;
            }
        }
    }
    if (id.empty())
        return;
    {
        wbl::DMutexGuard guard(m_lockListLock);
        m_locked.remove_if([&](const LockedCamera& c) { return id == c.szCameraId; });
    }
    std::string user(m->m_szClientName, strnlen(m->m_szClientName, sizeof m->m_szClientName));
    std::string level = std::to_string(m->m_nLevel);
    ForEachListener(
        [&](IPtzListener* l) { l->OnRightGrabed(id.c_str(), name.c_str(), user.c_str(), level.c_str()); });
}

void CPtz::OnUserDataChange(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<UserDateChangeMsg*>(msg);
    if (!m || m->m_nParam1 != 2)
        return;
    std::string id;
    {
        wbl::DMutexGuard guard(m_deviceLock);
        if (!m_pDeviceInfo)
            return;
        std::string device(m->m_szMsg1, strnlen(m->m_szMsg1, sizeof m->m_szMsg1));
        EncChannelInfo info;
        if (m->m_nParam2 < 0 || m->m_nParam2 > INT32_MAX ||
            m_pDeviceInfo->GetChannelInfoByUnit(device.c_str(), 1, 0, static_cast<int>(m->m_nParam2), info) !=
                0)
            return;
        id = info.m_strId;
    }
    if (!id.empty())
        QueryAllCruise(id.c_str(), true);
}

void CPtz::OnCtrlOutResult(RWSDKCBMessage* msg)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "OnPTZCtrloutResult: m_cmd = %d,m_retVal =%d ", msg->m_nTypeId,
            msg->m_nResult);
    if (msg->m_nResult != RET_CAMERA_OCCUPY)
        return;
    int result = msg->m_nResult;
    ForEachListener([&](IPtzListener* l) { l->OnPtzLockByUser(result, nullptr); });
}

void CPtz::OnLockResult(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<PtzLockCameraMsg*>(msg);
    if (!m)
        return;
    const char* id = m->m_szChannelId;
    {
        wbl::DMutexGuard guard(m_lockListLock);
        auto found = m_locked.end();
        for (auto it = m_locked.begin(); it != m_locked.end(); ++it) {
            if (strcmp(it->szCameraId, id) == 0) {
                found = it;
                break;
            }
        }
        if (m->m_nLockCommand == 1 && m->m_nResult == 0) {
            if (found != m_locked.end()) {
                found->nLastUse = Now();
            } else {
                LockedCamera camera{};
                CopyField(camera.szCameraId, id);
                camera.nLastUse = Now();
                m_locked.push_back(camera);
            }
        } else if ((m->m_nLockCommand == 1 || (m->m_nLockCommand == 2 && m->m_nResult == 0)) &&
                   found != m_locked.end()) {
            m_locked.erase(found);
        }
    }
    ForEachListener(
        [&](IPtzListener* l) { l->OnPtzLockResult(m->m_nLockCommand, id, m->m_szLockUser, m->m_nResult); });
}

void CPtz::OnSitResult(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<QueryPtzSitInfoMsg*>(msg);
    if (!m)
        return;
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_INFO,
            "OnQueryPTZSitResult: m_cmd = %d,m_retVal =%d,cameraId = %s, [nX, nY, nZoom] = [%d, %d, %d]",
            m->m_nTypeId, m->m_nResult, m->m_szChannelId, m->m_nX, m->m_nY, m->m_nZoom);
    ForEachListener([&](IPtzListener* l) {
        l->OnQuerySitInfoResult(m->m_szChannelId, m->m_nX, m->m_nY, m->m_nZoom, m->m_nSequence, m->m_nResult);
    });
}

void CPtz::OnFocusStatus(RWSDKCBMessage* msg)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "OnQueryFocusStatueResult: m_cmd = %d,m_retVal =%d",
            msg->m_nTypeId, msg->m_nResult);
    auto* m = dynamic_cast<QueryFocusControlStatue*>(msg);
    if (!m || m->m_nResult == RET_CONFIG_GET_FAILED)
        return;
    ForEachListener([&](IPtzListener* l) {
        l->OnQueryFocusStatueResult(m->m_szChannelId, m->m_fZoom, m->m_fFocus, m->m_nStatus);
    });
}

void CPtz::OnDeviceInfo(RWSDKCBMessage* msg)
{
    // Listeners may hand the record to another thread: it lives as long as the worker.
    m_deviceInfos.emplace_back(new DeviceInfoMsg_s());
    DeviceInfoMsg_s* record = m_deviceInfos.back().get();
    memset(record, 0, sizeof(*record));
    auto* m = dynamic_cast<GetDeviceInfoMsg*>(msg);
    if (m && m->m_nResult == 0) {
        CopyField(record->szDevId, m->m_szDevId);
        CopyField(record->szSn, m->m_szSnAnswer);
        CopyField(record->szDevType, m->m_szDevType);
        CopyField(record->szManu, m->m_szManu);
        CopyField(record->szModel, m->m_szModel);
        CopyField(record->szFirmware, m->m_szFirmware);
        CopyField(record->szMaxCamera, m->m_szMaxCamera);
        CopyField(record->szMaxAlarm, m->m_szMaxAlarm);
        CopyField(record->szDiskNum, m->m_szDiskNum);
        CopyField(record->szDiskTotal, m->m_szDiskTotal);
        CopyField(record->szDiskUsed, m->m_szDiskUsed);
        CopyField(record->szDiskRemained, m->m_szDiskRemained);
    }
    int result = msg->m_nResult;
    ForEachListener([&](IPtzListener* l) { l->OnDeviceInfoResult(record, result); });
}

void CPtz::OnDeviceStatus(RWSDKCBMessage* msg)
{
    m_deviceStatuses.emplace_back(new DeviceStatusInfoMsg_s());
    DeviceStatusInfoMsg_s* record = m_deviceStatuses.back().get();
    memset(record, 0, sizeof(*record));
    auto* m = dynamic_cast<GetDeviceStatusInfoMsg*>(msg);
    if (m && m->m_nResult == 0) {
        auto* ex = dynamic_cast<GetDeviceStatusInfoExMsg*>(msg);
        CopyField(record->szResult, ex ? ex->m_szSn : m->m_szResult);
        CopyField(record->szEncode, m->m_szEncode);
        CopyField(record->szRecord, m->m_szRecord);
        CopyField(record->szDeviceTime, m->m_szDeviceTime);
        CopyField(record->szDevId, m->m_szDevId);
        CopyField(record->szStatus, m->m_szStatus);
        CopyField(record->szAlarmNum, m->m_szAlarmNum);
        CopyField(record->szOnline, m->m_szOnline);
        CopyField(record->szAlarmId1, m->m_szAlarmId1);
        CopyField(record->szAlarmStatus1, m->m_szAlarmStatus1);
        CopyField(record->szAlarmId2, m->m_szAlarmId2);
        CopyField(record->szAlarmStatus2, m->m_szAlarmStatus2);
    }
    int result = msg->m_nResult;
    ForEachListener([&](IPtzListener* l) { l->OnDeviceStatusInfoResult(record, result); });
}

void CPtz::OnDeviceOperation(RWSDKCBMessage* msg)
{
    int result = msg->m_nResult;
    int n = msg->m_nTypeId - RWSDK_CMD_START_MANUAL_RECORD;
    ForEachListener([&](IPtzListener* l) {
        switch (n) {
            case 0:
                l->OnDeviceOperationResult1(result);
                break;
            case 1:
                l->OnDeviceOperationResult2(result);
                break;
            case 2:
                l->OnDeviceOperationResult3(result);
                break;
            case 3:
                l->OnDeviceOperationResult4(result);
                break;
            case 4:
                l->OnDeviceOperationResult5(result);
                break;
            case 5:
                l->OnDeviceOperationResult6(result);
                break;
            case 6:
                l->OnDeviceOperationResult7(result);
                break;
        }
    });
}

void CPtz::OnAlarmInReport(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<AlarmInReportMsg*>(msg);
    if (!m)
        return;
    ForEachListener([&](IPtzListener* l) {
        l->OnAlarmInReport(m->m_nResult, m->m_szChannelId, m->m_bEnabled, m->m_nSequence);
    });
}

void CPtz::OnAlarmInEnable(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<AlarmInEnableMsg*>(msg);
    if (!m)
        return;
    ForEachListener(
        [&](IPtzListener* l) { l->OnAlarmInEnableResult(m->m_nResult, m->m_szChannelId, m->m_bEnable); });
}

void CPtz::OnFishEye(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<GeneralJsonTransportMsg*>(msg);
    if (!m)
        return;
    bool ok = false;
    std::string error;
    if (m->m_answer.isObject()) {
        const Json::Value& result = m->m_answer["result"];
        ok = result.isBool() ? result.asBool() : (result.isNumeric() ? result.asDouble() != 0 : false);
        const Json::Value& params = m->m_answer["params"];
        if (!ok && params.isObject() && params["error"].isString())
            error = params["error"].asString();
    }
    bool setInfo = msg->m_nTypeId == RWSDK_CMD_FISH_EYE_SET_INFO;
    ForEachListener([&](IPtzListener* l) {
        if (setInfo)
            l->OnFishEyeSetInfoResult(ok, error.c_str());
        else
            l->OnFishEyeControlResult(ok, error.c_str());
    });
}

}  // namespace GXM
