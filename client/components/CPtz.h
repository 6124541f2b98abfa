#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/components/CCruiseConfig.h"
#include "client/components/PtzRecords.h"
#include "wbl/msg/DMessageQueueTpl.h"
#include "wbl/sync/DMutex.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
class IRWSDKGbt28181;
class IRWSDKPtz;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class CPtzOperation;
class IDeviceInfoComponent;
class IPtzListener;

// The PTZ worker: sends the requests, keeps the locked cameras, the steps and
// the preset cache, and hands every reply to the listeners on its queue thread.
class CPtz : public wbl::DTimerHandler, public wbl::DMessageQueueTpl<CPtz> {
public:
    enum { LOCK_IDLE_SECONDS = 30, TIMER_PERIOD_MS = 1000, MSG_REFRESH_RIGHTS = 9000 };
    enum { RET_CAMERA_OCCUPY = 1001524, RET_CONFIG_GET_FAILED = 1001523 };

    explicit CPtz(CPtzOperation* component);
    ~CPtz() override;

    int Init(RWSdk::IRWSDKEntity* entity);
    int UnInit();
    int SetDeviceInfoComponent(IDeviceInfoComponent* info);
    int AddListener(IPtzListener* listener, int& id);
    int RemoveListener(int id);
    int HasPtzRight(const char* cameraId);

    int ControlDirection(const char* cameraId, int direction, bool stop);
    int PtzSite(const char* cameraId, int x, int y, int zoom, int extend);
    int QueryPtzSite(const char* cameraId);
    int SetLock(const char* cameraId, int lockFlag, int lockMode);
    int SetStep(const char* cameraId, int step);
    int EnableLight(const char* cameraId, bool open);
    int EnableRainBrush(const char* cameraId, bool open);
    int EnableInfrared(const char* cameraId, bool open);
    int RefreshPtzRights();
    int PtzCommand(const char* log, const char* cameraId, int command, int param);
    int CameraOperation(const char* what, const char* cameraId, int value, int op0, int op1, bool stop);
    int GbOperation(int slot, const char* deviceId, const char* secondId);
    int FocusControl(const char* cameraId, int mode, float zoom, float focus);
    int QueryFocusStatus(const char* cameraId);
    int SetAlarmInEnable(const char* cameraId, bool open);
    int QueryAlarmInStatus(const char* cameraId);
    int PtzCtrlOut(const char* cameraId, bool open);
    int FishEyeSetInfo(const char* deviceId, int channel, int mountMode, int calibrateMode);
    int FishEyeControl(const char* deviceId, int channel, int command, int windowId, int param);
    bool IsPtzLocked(const char* cameraId);

    // Presets.
    int QueryAllPrePoint(const char* cameraId);
    int PrePointOper(const char* log, const char* cameraId, int number, const char* name, int operation);
    int GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>& out);
    int QueryAllCruise(const char* cameraId, bool flag);
    int GetCruiseList(const char* cameraId, std::vector<PtzCruise>& out);
    int SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveType);
    int DelCruise(const char* cameraId, int number, bool saveType);
    int EnableCruise(const char* cameraId, bool open, int number, bool onDevice);
    int StartCruise(const char* cameraId, int number);
    int StopCruise(const char* cameraId);
    bool GetRunningCruise(const char* cameraId, int& number);

    void OnTimer(int timerId) override;
    int TimerId() const { return m_nTimerId; }
    // Seconds since 1970 for the idle unlock; the wall clock unless replaced.
    void SetClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }

    static int PtzCallback(int reserved, RWSdk::RWSDKCBMessage* payload, void* user);
    static int GeneralCallback(int reserved, RWSdk::RWSDKCBMessage* payload, void* user);

protected:
    int Queue(RWSdk::RWSDKCBMessage* payload);

private:
    typedef void (CPtz::*Handler)(RWSdk::RWSDKCBMessage*);
    struct LockedCamera {
        char szCameraId[32];
        int64_t nLastUse;
    };

    void Dispatch(wbl::DMessage* msg);
    void ForEachListener(const std::function<void(IPtzListener*)>& call);
    void Refresh(const char* id, int ret);
    int StepOf(const char* cameraId) const;
    void StartTimer();
    int64_t Now() const { return m_clock(); }

    void OnRefused(RWSdk::RWSDKCBMessage* msg);
    void OnCtrlOutResult(RWSdk::RWSDKCBMessage* msg);
    void OnNotifyRightGrabed(RWSdk::RWSDKCBMessage* msg);
    void OnUserDataChange(RWSdk::RWSDKCBMessage* msg);
    void OnLockResult(RWSdk::RWSDKCBMessage* msg);
    void OnSitResult(RWSdk::RWSDKCBMessage* msg);
    void OnFocusStatus(RWSdk::RWSDKCBMessage* msg);
    void OnDeviceInfo(RWSdk::RWSDKCBMessage* msg);
    void OnDeviceStatus(RWSdk::RWSDKCBMessage* msg);
    void OnDeviceOperation(RWSdk::RWSDKCBMessage* msg);
    void OnAlarmInReport(RWSdk::RWSDKCBMessage* msg);
    void OnAlarmInEnable(RWSdk::RWSDKCBMessage* msg);
    void OnFishEye(RWSdk::RWSDKCBMessage* msg);
    void OnPrePointQuery(RWSdk::RWSDKCBMessage* msg);
    void OnPrePointOper(RWSdk::RWSDKCBMessage* msg);
    void OnCruiseQuery(RWSdk::RWSDKCBMessage* msg);
    void OnCruiseSave(RWSdk::RWSDKCBMessage* msg);
    int SaveCruisetoSDK(bool saveType, CCruiseConfig* model, const char* cameraId);
    void CallPoint(const std::string& cameraId, const CCruisePoint* point);
    void CruiseTick();

    std::map<int, Handler> m_handlers;
    RWSdk::IRWSDKPtz* m_pPtz = nullptr;
    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;
    RWSdk::IRWSDKGbt28181* m_pGb = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    wbl::DMutex m_deviceLock;
    CPtzOperation* m_pComponent;
    wbl::DTimerMgr m_timers;
    int m_nTimerId = -1;
    bool m_bTimerRunning = false;
    wbl::DMutex m_timerLock;
    int m_nLastListenerId = -1;
    std::map<IPtzListener*, int> m_listeners;
    wbl::DMutex m_listenerLock;
    std::list<LockedCamera> m_locked;
    wbl::DMutex m_lockListLock;
    std::map<std::string, int> m_steps;
    std::map<std::string, std::vector<PtzPrePoint>> m_presets;
    wbl::DMutex m_presetLock;
    struct CruiseEntry {
        std::vector<PtzCruise> cruises;
        std::unique_ptr<CCruiseConfig> model;
    };
    std::map<std::string, CruiseEntry> m_cruises;
    wbl::DMutex m_cruiseLock;
    struct RunningCruise {
        int ticks = 0;
        int stay = 0;
        std::unique_ptr<CCruise> cruise;
    };
    std::map<std::string, RunningCruise> m_running;
    wbl::DMutex m_runLock;
    std::function<int64_t()> m_clock;
    // Records handed to listeners, kept until the worker goes (worker thread only).
    std::list<std::unique_ptr<DeviceInfoMsg_s>> m_deviceInfos;
    std::list<std::unique_ptr<DeviceStatusInfoMsg_s>> m_deviceStatuses;
};

}  // namespace GXM
