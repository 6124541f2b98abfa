#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "client/data/DeviceInfo/IInitCallback.h"
#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitListener.h"
#include "wbl/msg/DMessageQueue.h"
#include "wbl/sync/DMutex.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
}  // namespace RWSdk

namespace GXM {

class IDeviceInfoComponent;
class ITreeDataMgrComponent;
class IAlarmAnalyseComponent;
class IPtzComponent;

// Carries the client through the log-in to the CMS and the loading after it
// (organisation, favourites, alarm schemes) on its own queue thread. SDK
// results and the timer are turned into queued steps; one timer guards the
// whole sequence. Progress and failures go to the registered listeners.
class CLogin : public IInitCallback, public wbl::DMessageQueue, public wbl::DTimerHandler {
public:
    static constexpr int kDefaultTimeoutMs = 50000;

    CLogin();
    ~CLogin() override;

    int OnInitCallback(int type, int ret) override;

    virtual int SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity);
    virtual int SetIDeviceInfoComponent(IDeviceInfoComponent* component);
    virtual int SetITreeDataMgrComponent(ITreeDataMgrComponent* component);
    virtual int SetListener(IClientInitListener* listener);
    virtual int RemoveListener(IClientInitListener* listener);
    virtual int SetAlarmAnalyse(IAlarmAnalyseComponent* component);
    virtual int SetIPtzComponent(IPtzComponent* component);
    virtual int Login(const char* address, int port, const char* user, const char* password);
    virtual int ReLogin();
    virtual int Logout();
    virtual int CancelLogin();
    virtual int GetInitStatus(int* percent, char* text, int length);
    virtual int GetClientInfo(ClientInfo* info);
    virtual int DetachComponent();
    virtual int GetLoginState();
    virtual int SetSkipInit(uint8_t skip);
    virtual int ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword);
    virtual int ForceLogout();
    virtual int SetClientVersion(int major, int minor, int revision);

    void SetCheckVersion(uint8_t check);
    std::string GetWebUrl();
    // The local version file compared with the server's client version
    // ("Version.xml" in the current directory by default).
    void SetVersionFile(const std::string& path);
    // The span of the whole sequence (50 s by default).
    void SetLoginTimeoutMs(int ms);
    int GetStep();
    // SDK results not yet handled.
    size_t PendingCount();

    static int OnRWSDKCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);
    // True when the local version is older than the server's client version.
    bool CheckClientVersion(const char* serverVersion);

protected:
    void DispatchMsg(wbl::DMessage* msg) override;
    void OnTimer(int timerId) override;

private:
    void PushRWSDKMsg(const RWSdk::RWSDKCBMessage* msg);
    void PushStep(int step, int value = 0);
    void processMsg(int step, int value);
    void processRWSDKMsg();
    void OnLoginTimeout(int generation);
    void NotifyListener(int code);
    int GetProgress(bool counted);
    void NextStep(bool toOk);
    int StartLoginTimer();
    void DestroyLoginTimer();
    void ClearStepCallback();
    void CmsClose();
    void Fail(int code);
    void ResultError(int type, int result);
    bool ReAddCallback();
    void WipeCredentials();

    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    RWSdk::IRWSDKGeneral* m_pIGeneral = nullptr;
    IDeviceInfoComponent* m_pDeviceInfoComponent = nullptr;
    ITreeDataMgrComponent* m_pTreeDataMgrComponent = nullptr;
    IPtzComponent* m_pPtzComponent = nullptr;
    wbl::DMutex m_listenerLock;
    std::list<IClientInitListener*> m_listeners;
    IAlarmAnalyseComponent* m_pAlarmAnalyseComponent = nullptr;

    wbl::DTimerMgr m_timerMgr;
    int m_nTimerId = -1;
    int m_nTimerGeneration = 0;
    int m_nTimeoutMs = kDefaultTimeoutMs;
    std::string m_strServerIp;
    int m_nPort = 0;
    std::string m_strUserName;
    std::string m_strPassword;  // memory only, never logged
    uint8_t m_bHideRecord = 0;
    std::string m_strUserType;
    int m_nUserId = -1;
    int32_t m_loginTime[6] = {};
    int m_nUserLevel = 0;
    int m_nWebPort = 80;
    std::string m_strPlatformVersion;
    wbl::DMutex m_stepLock;
    std::atomic<int> m_nStep{0};

    std::mutex m_pendingLock;
    std::list<std::unique_ptr<RWSdk::RWSDKCBMessage>> m_pending;
    uint8_t m_bSkipInit = 0;
    uint8_t m_bCheckVersion = 1;
    uint8_t m_bEncrypt = 0;
    std::string m_strVersionFile;
};

}  // namespace GXM
