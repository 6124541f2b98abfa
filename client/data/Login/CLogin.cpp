#include "client/data/Login/CLogin.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/DLoginStepMessage.h"
#include "client/data/Login/IAlarmAnalyseComponent.h"
#include "client/data/Login/IClientInitComponent.h"
#include "client/data/Login/LoginNotices.h"
#include "client/data/TreeData/ITreeDataMgrComponent.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

namespace GXM {

namespace {

const char kModule[] = "ClientInit";
constexpr int kUserNameMax = 64;
constexpr int kVersionFileMax = 7168;

// The copy of an SDK result that waits for the queue thread; null for a
// result that is dropped at once.
std::unique_ptr<RWSdk::RWSDKCBMessage> CopyOf(const RWSdk::RWSDKCBMessage& msg)
{
    switch (msg.m_nTypeId) {
        case RWSdk::RWSDK_CMD_PRELOGIN:
        case RWSdk::RWSDK_CMD_LOGIN:
        case RWSdk::RWSDK_CMD_LOGIN_ENCRYPT:
            if (auto* login = dynamic_cast<const RWSdk::LoginMsg*>(&msg))
                return std::make_unique<RWSdk::LoginMsg>(*login);
            break;
        case RWSdk::RWSDK_CMD_CHANGE_USER_PSW:
            if (auto* change = dynamic_cast<const RWSdk::ChangeUserPswMsg*>(&msg))
                return std::make_unique<RWSdk::ChangeUserPswMsg>(*change);
            break;
        case RWSdk::RWSDK_CMD_ORG_CHANGE: {
            auto* change = dynamic_cast<const RWSdk::OrgChangeMsg*>(&msg);
            if (!change || change->m_nChangeKind != 15)
                return nullptr;
            return std::make_unique<RWSdk::OrgChangeMsg>(*change);
        }
        default:
            break;
    }
    return std::make_unique<RWSdk::RWSDKCBMessage>(msg.m_nTypeId, msg.m_nKind, msg.m_nSequence,
                                                   msg.m_nResult);
}

std::string Bounded(const char* text, size_t width)
{
    return std::string(text, strnlen(text, width));
}

std::string DefaultVersionFile()
{
    char dir[257] = {};
    if (!getcwd(dir, sizeof dir))
        return "Version.xml";
    return std::string(dir) + "/Version.xml";
}

}  // namespace

CLogin::CLogin() : wbl::DMessageQueue(1, 1024), m_strVersionFile(DefaultVersionFile())
{
    SetThreadName("ClientInit");
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "ClientInit msg thread is start.");
}

CLogin::~CLogin()
{
    Stop();
    {
        wbl::DMutexGuard guard(m_stepLock);
        DestroyLoginTimer();
        WipeCredentials();
    }
    std::lock_guard<std::mutex> guard(m_pendingLock);
    m_pending.clear();
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "ClientInit msg thread is stop.");
}

void CLogin::WipeCredentials()
{
    if (!m_strPassword.empty())
        wbl::DStr::wipe(&m_strPassword[0], m_strPassword.size());
    m_strPassword.clear();
}

int CLogin::SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity)
{
    if (!entity) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "SetIRWSDKEntity is failed!");
        return ClientInitResult::kMissing;
    }
    wbl::DMutexGuard guard(m_stepLock);
    m_pEntity = entity;
    m_pIGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    if (!m_pIGeneral) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "SetIRWSDKEntity is failed! no General facade");
        return ClientInitResult::kMissing;
    }
    Start();
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "SetIRWSDKEntity is sucess.");
    return 0;
}

int CLogin::SetIDeviceInfoComponent(IDeviceInfoComponent* component)
{
    if (!component) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "SetIDeviceInfoComponent is failed!");
        return ClientInitResult::kMissing;
    }
    wbl::DMutexGuard guard(m_stepLock);
    m_pDeviceInfoComponent = component;
    component->SetIRWSDKEntity(m_pEntity);
    component->SetInitCallback(this);
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "SetIDeviceInfoComponent is sucess.");
    return 0;
}

int CLogin::SetITreeDataMgrComponent(ITreeDataMgrComponent* component)
{
    if (!component) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "SetITreeDataMgrComponent is failed!");
        return ClientInitResult::kMissing;
    }
    wbl::DMutexGuard guard(m_stepLock);
    m_pTreeDataMgrComponent = component;
    component->SetWSDK(m_pEntity);
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "SetITreeDataMgrComponent is sucess.");
    return 0;
}

int CLogin::SetAlarmAnalyse(IAlarmAnalyseComponent* component)
{
    if (!component) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "SetAlarmAnalyse is failed!");
        return ClientInitResult::kMissing;
    }
    wbl::DMutexGuard guard(m_stepLock);
    m_pAlarmAnalyseComponent = component;
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "SetAlarmAnalyse is sucess.");
    return 0;
}

int CLogin::SetIPtzComponent(IPtzComponent* component)
{
    if (!component) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "SetIPtzComponent is failed!");
        return ClientInitResult::kMissing;
    }
    wbl::DMutexGuard guard(m_stepLock);
    m_pPtzComponent = component;
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "SetIPtzComponent is sucess.");
    return 0;
}

int CLogin::SetListener(IClientInitListener* listener)
{
    if (!listener) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "SetListener is failed!");
        return ClientInitResult::kMissing;
    }
    wbl::DMutexGuard guard(m_listenerLock);
    m_listeners.push_back(listener);
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "SetListener %p is sucess.", static_cast<void*>(listener));
    return 0;
}

int CLogin::RemoveListener(IClientInitListener* listener)
{
    if (!listener) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "RemoveListener is failed!");
        return ClientInitResult::kMissing;
    }
    wbl::DMutexGuard guard(m_listenerLock);
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (*it == listener) {
            m_listeners.erase(it);
            break;
        }
    }
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "RemoveListener %p is sucess.",
            static_cast<void*>(listener));
    return 0;
}

int CLogin::SetSkipInit(uint8_t skip)
{
    wbl::DMutexGuard guard(m_stepLock);
    m_bSkipInit = skip;
    return 0;
}

void CLogin::SetCheckVersion(uint8_t check)
{
    wbl::DMutexGuard guard(m_stepLock);
    m_bCheckVersion = check;
}

void CLogin::SetVersionFile(const std::string& path)
{
    wbl::DMutexGuard guard(m_stepLock);
    m_strVersionFile = path;
}

void CLogin::SetLoginTimeoutMs(int ms)
{
    wbl::DMutexGuard guard(m_stepLock);
    m_nTimeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

int CLogin::SetClientVersion(int, int, int)
{
    return 0;
}

int CLogin::GetStep()
{
    return m_nStep.load();
}

size_t CLogin::PendingCount()
{
    std::lock_guard<std::mutex> guard(m_pendingLock);
    return m_pending.size();
}

int CLogin::Login(const char* address, int port, const char* user, const char* password)
{
    wbl::DMutexGuard guard(m_stepLock);
    const char* ip = address ? address : "";
    const char* name = user ? user : "";
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "Login szIP:%s,nPort:%d,szUsername:%s", ip, port, name);
    int step = m_nStep.load();
    if (step != LOGIN_STEP_CMD_NONE && step != LOGIN_STEP_CMD_TIMEOUT) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "Login failed m_nStep:%d is invaild!", step);
        return ClientInitResult::kLoginNotStarted;
    }
    if (strlen(name) > kUserNameMax) {
        m_nStep = LOGIN_STEP_CMD_LOGIN;
        NotifyListener(4);
        m_nStep = LOGIN_STEP_CMD_NONE;
        return 0;
    }
    WipeCredentials();
    m_strServerIp = ip;
    m_nPort = port;
    m_strUserName = name;
    m_strPassword = password ? password : "";
    m_strUserType.clear();
    m_strPlatformVersion.clear();
    m_nUserId = -1;
    m_bHideRecord = 0;
    m_nStep = LOGIN_STEP_CMD_PRELOGIN;
    PushStep(LOGIN_STEP_CMD_PRELOGIN);
    int ret = StartLoginTimer();
    if (ret < 0) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "Login StartTimer failed.ret:%d", ret);
        return ClientInitResult::kLoginNotStarted;
    }
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "Login start...");
    return 0;
}

int CLogin::ReLogin()
{
    std::string ip, user, password;
    int port;
    {
        wbl::DMutexGuard guard(m_stepLock);
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "ReLogin szIP:%s,nPort:%d,szUsername:%s",
                m_strServerIp.c_str(), m_nPort, m_strUserName.c_str());
        if (m_strServerIp.empty() || m_strUserName.empty() || m_strPassword.empty())
            return ClientInitResult::kMissing;
        ip = m_strServerIp;
        port = m_nPort;
        user = m_strUserName;
        password = m_strPassword;
    }
    Logout();
    int ret = Login(ip.c_str(), port, user.c_str(), password.c_str());
    wbl::DStr::wipe(&password[0], password.size());
    return ret;
}

int CLogin::Logout()
{
    wbl::DMutexGuard guard(m_stepLock);
    m_bEncrypt = 0;
    m_nStep = LOGIN_STEP_CMD_NONE;
    if (!m_pIGeneral)
        return 0;
    int ret = m_pIGeneral->Logout();
    if (ret < 0) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "Logout app error: %d", ret);
        return ret;
    }
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "Logout app");
    return 0;
}

int CLogin::CancelLogin()
{
    wbl::DMutexGuard guard(m_stepLock);
    if (m_nStep == LOGIN_STEP_CMD_OK)
        return 0;
    DestroyLoginTimer();
    ClearStepCallback();
    Logout();
    return 0;
}

int CLogin::ForceLogout()
{
    Logout();
    CmsClose();
    return 0;
}

int CLogin::ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword)
{
    wbl::DMutexGuard guard(m_stepLock);
    if (m_nStep != LOGIN_STEP_CMD_OK) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "ChangeUserPassword: m_nStep != LOGIN_STEP_CMD_OK");
        return ClientInitResult::kBadState;
    }
    if (!m_pIGeneral)
        return ClientInitResult::kBadState;
    int ret =
        m_pIGeneral->ChangeUserPsw(userId, oldPassword ? oldPassword : "", newPassword ? newPassword : "");
    if (ret < 0) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "m_pIGeneral->ChangeUserPassword ret: %d", ret);
        return ret;
    }
    return 0;
}

int CLogin::DetachComponent()
{
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "DetachComponent");
    Stop();
    {
        wbl::DMutexGuard guard(m_stepLock);
        DestroyLoginTimer();
        if (m_pIGeneral)
            m_pIGeneral->DelCallbackInfo(OnRWSDKCallback, this);
        m_pEntity = nullptr;
        m_pIGeneral = nullptr;
        m_pDeviceInfoComponent = nullptr;
        m_pTreeDataMgrComponent = nullptr;
        m_pPtzComponent = nullptr;
        m_pAlarmAnalyseComponent = nullptr;
    }
    wbl::DMutexGuard guard(m_listenerLock);
    m_listeners.clear();
    return 0;
}

void CLogin::PushStep(int step, int value)
{
    wbl::DRefPtr<DLoginStepMessage> msg(new DLoginStepMessage(step, value));
    if (PushMsg(msg.get()) != 0)
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "PushMsg failed. step:%d", step);
}

void CLogin::DispatchMsg(wbl::DMessage* raw)
{
    auto* msg = dynamic_cast<DLoginStepMessage*>(raw);
    if (msg)
        processMsg(msg->m_nStep, msg->m_nValue);
}

bool CLogin::ReAddCallback()
{
    m_pIGeneral->DelCallbackInfo(OnRWSDKCallback, this);
    int ret = m_pIGeneral->AddCallbackInfo(OnRWSDKCallback, this);
    if (ret != 0) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "processMsg m_pIGeneral AddCallbackInfo failed. ret:%d",
                ret);
        return false;
    }
    return true;
}

void CLogin::Fail(int code)
{
    NotifyListener(code);
    DestroyLoginTimer();
    ClearStepCallback();
    Logout();
}

void CLogin::processMsg(int step, int value)
{
    if (step == LOGIN_STEP_CMD_SDKMSG) {
        processRWSDKMsg();
        return;
    }
    wbl::DMutexGuard guard(m_stepLock);
    // A step overtaken by a later one (a reconnect restarted the loading) is
    // not run again.
    if (step >= LOGIN_STEP_CMD_PRELOGIN && step <= LOGIN_STEP_CMD_OK && step != m_nStep.load()) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "processMsg stale step:%d, current:%d", step,
                m_nStep.load());
        return;
    }
    switch (step) {
        case LOGIN_STEP_CMD_PRELOGIN: {
            if (!m_pIGeneral) {
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                        "processMsg LOGIN_STEP_CMD_PRELOGIN failed. m_pIGeneral==NULL");
                return;
            }
            if (!ReAddCallback())
                return;
            if (m_pIGeneral->PreLogin(m_strServerIp.c_str(), m_nPort, m_strUserName.c_str()) == -1) {
                Fail(1);
                return;
            }
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "processMsg LOGIN_STEP_CMD_PRELOGIN sucess.");
            return;
        }
        case LOGIN_STEP_CMD_LOGIN: {
            if (!m_pIGeneral)
                return;
            int ret;
            if (m_bEncrypt) {
                ret = m_pIGeneral->LoginWithEncryption(m_strServerIp.c_str(), m_nPort, m_strUserName.c_str(),
                                                       m_strPassword.c_str());
            } else {
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO,
                        "processMsg LOGIN_STEP_CMD_LOGIN the server asks for the plain log-in");
                ret = m_pIGeneral->Login(m_strServerIp.c_str(), m_nPort, m_strUserName.c_str(),
                                         m_strPassword.c_str(), 1);
            }
            if (ret == -1) {
                Fail(1);
                return;
            }
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "processMsg LOGIN_STEP_CMD_LOGIN sucess.");
            return;
        }
        case LOGIN_STEP_CMD_DEVICEINFO: {
            if (!m_pDeviceInfoComponent) {
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                        "processMsg LOGIN_STEP_CMD_DEVICEINFO failed m_pDeviceInfoComponent is null.");
                Fail(10);
                return;
            }
            m_pDeviceInfoComponent->SetInitCallback(this);
            int ret = m_pDeviceInfoComponent->GetOrgFromSvr();
            if (ret < 0) {
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                        "processMsg LOGIN_STEP_CMD_DEVICEINFO GetOrgFromSvr failed. ret:%d", ret);
                Fail(10);
                return;
            }
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO,
                    "processMsg LOGIN_STEP_CMD_DEVICEINFO waiting for ORG...");
            NotifyListener(18);
            return;
        }
        case LOGIN_STEP_CMD_FAV: {
            if (!m_pTreeDataMgrComponent) {
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                        "processMsg LOGIN_STEP_CMD_FAV m_pTreeDataMgrComponent is null.");
                NotifyListener(11);
            } else {
                int ret = m_pTreeDataMgrComponent->GetFavFromSvr();
                if (ret < 0) {
                    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                            "processMsg LOGIN_STEP_CMD_FAV GetFavFromSvr failed. ret:%d", ret);
                    NotifyListener(11);
                }
            }
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "processMsg LOGIN_STEP_CMD_FAV get fav");
            NextStep(false);
            return;
        }
        case LOGIN_STEP_CMD_ALARMCTRL: {
            if (!m_pAlarmAnalyseComponent) {
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                        "processMsg LOGIN_STEP_CMD_ALARMCTRL m_pAlarmAnalyseComponent is null.");
                NotifyListener(12);
            } else {
                m_pAlarmAnalyseComponent->SetInitCallback(this);
                int ret = m_pAlarmAnalyseComponent->Init(m_pEntity, m_pDeviceInfoComponent);
                if (ret != 0) {
                    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                            "processMsg LOGIN_STEP_CMD_ALARMCTRL Init failed. ret:%d", ret);
                    NotifyListener(12);
                } else {
                    ret = m_pAlarmAnalyseComponent->InitAlarmScheme();
                    if (ret != 0)
                        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                                "processMsg LOGIN_STEP_CMD_ALARMCTRL InitAlarmScheme failed. ret:%d", ret);
                    else
                        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO,
                                "processMsg LOGIN_STEP_CMD_ALARMCTRL InitAlarmScheme sucess.");
                }
            }
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "processMsg LOGIN_STEP_CMD_ALARMCTRL get scheme.");
            NextStep(false);
            return;
        }
        case LOGIN_STEP_CMD_OK: {
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "processMsg LOGIN_STEP_CMD_OK");
            time_t now = time(nullptr);
            struct tm parts {};
            localtime_r(&now, &parts);
            int32_t stamp[6] = {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                                parts.tm_hour,        parts.tm_min,     parts.tm_sec};
            memcpy(m_loginTime, stamp, sizeof m_loginTime);
            if (m_pIGeneral)
                ReAddCallback();
            NotifyListener(0);
            DestroyLoginTimer();
            return;
        }
        case LOGIN_STEP_CMD_TIMER:
            OnLoginTimeout(value);
            return;
        default:
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "processMsg failed. step:%d", step);
            NotifyListener(1);
            return;
    }
}

void CLogin::NextStep(bool toOk)
{
    wbl::DMutexGuard guard(m_stepLock);
    int step = m_nStep.load();
    if (step == LOGIN_STEP_CMD_NONE)
        return;
    step = toOk ? LOGIN_STEP_CMD_OK : step + 1;
    m_nStep = step;
    PushStep(step);
}

int CLogin::OnRWSDKCallback(int, RWSdk::RWSDKCBMessage* msg, void* user)
{
    if (msg && user)
        static_cast<CLogin*>(user)->PushRWSDKMsg(msg);
    return 0;
}

void CLogin::PushRWSDKMsg(const RWSdk::RWSDKCBMessage* msg)
{
    std::unique_ptr<RWSdk::RWSDKCBMessage> copy = CopyOf(*msg);
    if (!copy)
        return;
    std::lock_guard<std::mutex> guard(m_pendingLock);
    m_pending.push_back(std::move(copy));
    PushStep(LOGIN_STEP_CMD_SDKMSG);
}

void CLogin::ResultError(int type, int result)
{
    NotifyListener(NoticeCodeOf(result));
    DestroyLoginTimer();
    ClearStepCallback();
    Logout();
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "processRWSDKMsg other err infor. cmd:%d, ret:%d", type,
            result);
}

void CLogin::processRWSDKMsg()
{
    // The copy is taken out under the step lock, so a result is never seen
    // half handled by a caller that takes the step lock.
    wbl::DMutexGuard guard(m_stepLock);
    std::unique_ptr<RWSdk::RWSDKCBMessage> msg;
    {
        std::lock_guard<std::mutex> pending(m_pendingLock);
        if (m_pending.empty())
            return;
        msg = std::move(m_pending.front());
        m_pending.pop_front();
    }
    if (msg->m_nTypeId == RWSdk::RWSDK_CMD_ORG_CHANGE) {
        auto* change = static_cast<RWSdk::OrgChangeMsg*>(msg.get());
        m_nUserLevel = wbl::DStr::atoi(Bounded(change->m_szText, sizeof change->m_szText).c_str());
        return;
    }
    const int type = msg->m_nTypeId;
    const int result = msg->m_nResult;
    if (m_nStep == LOGIN_STEP_CMD_TIMEOUT) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                "processRWSDKMsg current status is timeout. cmd:%d, ret:%d", type, result);
        // A log-in that succeeds late is undone; other results (the answer of
        // the time-out's own log-out among them) leave the time-out standing.
        if (type == RWSdk::RWSDK_CMD_PRELOGIN || type == RWSdk::RWSDK_CMD_LOGIN ||
            type == RWSdk::RWSDK_CMD_LOGIN_ENCRYPT)
            Logout();
        return;
    }
    switch (type) {
        case RWSdk::RWSDK_CMD_PRELOGIN:
            if (result == 1000424 || result == 1000443) {
                m_bEncrypt = result == 1000443 ? 1 : 0;
                NextStep(false);
            } else {
                m_bEncrypt = 0;
                ResultError(type, result);
            }
            return;
        case RWSdk::RWSDK_CMD_LOGIN:
        case RWSdk::RWSDK_CMD_LOGIN_ENCRYPT: {
            if (result != 0) {
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                        "processRWSDKMsg login to svr failed.cbMsg->m_retVal = %d", result);
                ResultError(type, result);
                return;
            }
            auto* login = dynamic_cast<RWSdk::LoginMsg*>(msg.get());
            // The SDK logged in again by itself after a reconnect: the loading
            // runs again, also when the connection went while it was running.
            const int step = m_nStep.load();
            if (step >= LOGIN_STEP_CMD_DEVICEINFO && step <= LOGIN_STEP_CMD_OK) {
                m_nStep = LOGIN_STEP_CMD_LOGIN;
                StartLoginTimer();
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "processRWSDKMsg relogin to svr sucess.");
            } else if (login) {
                m_nUserId = login->m_nUserId;
                m_strUserName = Bounded(login->m_szUserName, sizeof login->m_szUserName);
                if (login->m_szPassword[0]) {
                    WipeCredentials();
                    m_strPassword = Bounded(login->m_szPassword, sizeof login->m_szPassword);
                }
                if (login->m_szServerIp[0])
                    m_strServerIp = Bounded(login->m_szServerIp, sizeof login->m_szServerIp);
                m_nUserLevel = login->m_nLevel;
                m_nWebPort = login->m_nWebPort;
                m_bHideRecord = login->m_bHideRecord;
                m_strPlatformVersion = Bounded(login->m_szPlatformVersion, sizeof login->m_szPlatformVersion);
                m_strUserType = "operator";
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "processRWSDKMsg login to svr sucess.");
            }
            if (m_bCheckVersion && login &&
                CheckClientVersion(
                    Bounded(login->m_szClientVersion, sizeof login->m_szClientVersion).c_str())) {
                NotifyListener(17);
                CancelLogin();
                return;
            }
            NotifyListener(0);
            NextStep(m_bSkipInit != 0);
            return;
        }
        case RWSdk::RWSDK_CMD_CMS_CLOSE:
            if (m_nStep == LOGIN_STEP_CMD_OK) {
                CmsClose();
            } else if (m_nStep == LOGIN_STEP_CMD_NONE) {
                // The log-in already ended (a failed loading step logged out): a close the SDK
                // queued meanwhile must not replace that failure's notice with an empty one.
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "processRWSDKMsg close after the log-in ended");
            } else {
                NotifyListener(3);
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "processRWSDKMsg login failed. cmd:%d, ret:%d",
                        type, result);
            }
            return;
        case RWSdk::RWSDK_CMD_CHANGE_USER_PSW: {
            auto* change = dynamic_cast<RWSdk::ChangeUserPswMsg*>(msg.get());
            wbl::DMutexGuard listeners(m_listenerLock);
            if (result == 0) {
                if (change) {
                    m_nUserId = change->m_nUnitId;
                    WipeCredentials();
                    m_strPassword = Bounded(change->m_szNewPsw, sizeof change->m_szNewPsw);
                }
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "processRWSDKMsg modify password sucess.");
                for (IClientInitListener* l : m_listeners)
                    l->OnChangePswResult(l, CHANGE_PSW_RESULT_OK, 0);
            } else {
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                        "processRWSDKMsg modify password failed.cbMsg->m_retVal = %d", result);
                for (IClientInitListener* l : m_listeners)
                    l->OnChangePswResult(l, CHANGE_PSW_RESULT_FAIL, result);
            }
            return;
        }
        default:
            return;
    }
}

int CLogin::GetProgress(bool counted)
{
    wbl::DMutexGuard guard(m_stepLock);
    int step = m_nStep.load();
    if (step == LOGIN_STEP_CMD_NONE || step == LOGIN_STEP_CMD_TIMEOUT)
        return 0;
    if (step == LOGIN_STEP_CMD_OK)
        return 100;
    if (step < 0 || step > LOGIN_STEP_CMD_OK)
        return 0;
    return (counted ? step : step - 1) * 20;
}

void CLogin::NotifyListener(int code)
{
    int step, done, before;
    {
        wbl::DMutexGuard guard(m_stepLock);
        step = m_nStep.load();
        done = GetProgress(true);
        before = GetProgress(false);
    }
    NoticeRow row{};
    if (!NoticeOf(step, code, row))
        return;
    wbl::DMutexGuard guard(m_listenerLock);
    for (IClientInitListener* l : m_listeners)
        l->OnInitStatus(l, row.done ? done : before, row.text, row.result);
}

int CLogin::OnInitCallback(int type, int ret)
{
    wbl::DMutexGuard guard(m_stepLock);
    int step = m_nStep.load();
    if (step == LOGIN_STEP_CMD_TIMEOUT) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                "OnInitCallback current status is timeout. step:%d, type:%d, ret:%d", step, type, ret);
        return ClientInitResult::kInitAfterTimeout;
    }
    const char* name = nullptr;
    switch (type) {
        case MODULE_INIT_TYPE_DEVICEINFO:
            if (step != LOGIN_STEP_CMD_DEVICEINFO)
                break;
            if (ret == 0) {
                NotifyListener(0);
                NextStep(false);
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO,
                        "OnInitCallback MODULE_INIT_TYPE_DEVICEINFO sucess. step:%d, ret:%d", m_nStep.load(),
                        ret);
            } else {
                Fail(10);
                WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                        "OnInitCallback MODULE_INIT_TYPE_DEVICEINFO failed. step:%d, ret:%d", m_nStep.load(),
                        ret);
            }
            break;
        case MODULE_INIT_TYPE_FAV:
            name = "FAV";
            break;
        case MODULE_INIT_TYPE_ALARMCTRL:
            name = "ALARMCTRL";
            break;
        case MODULE_INIT_TYPE_PREPOINT:
            name = "PREPOINT";
            break;
        default:
            break;
    }
    if (name) {
        if (ret == 0)
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO,
                    "OnInitCallback MODULE_INIT_TYPE_%s sucess. step:%d, ret:%d", name, step, ret);
        else
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                    "OnInitCallback MODULE_INIT_TYPE_%s failed. step:%d, ret:%d", name, step, ret);
    }
    return ClientInitResult::kLoginNotStarted;
}

int CLogin::StartLoginTimer()
{
    wbl::DMutexGuard guard(m_stepLock);
    if (m_nTimerId < 0)
        m_nTimerId = m_timerMgr.CreateTimer(this);
    if (m_nTimerId < 0)
        return -1;
    ++m_nTimerGeneration;
    return m_timerMgr.StartTimer(m_nTimerId, m_nTimeoutMs);
}

void CLogin::DestroyLoginTimer()
{
    wbl::DMutexGuard guard(m_stepLock);
    if (m_nTimerId >= 0)
        m_timerMgr.DestroyTimer(m_nTimerId);
    m_nTimerId = -1;
    ++m_nTimerGeneration;
}

// Runs on the timer thread, which must not wait for the step lock (the
// queue thread destroys the timer under it): the expiry is queued instead.
void CLogin::OnTimer(int timerId)
{
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG, "OnTimeout id:%d", timerId);
    PushStep(LOGIN_STEP_CMD_TIMER, timerId);
}

void CLogin::OnLoginTimeout(int timerId)
{
    wbl::DMutexGuard guard(m_stepLock);
    if (timerId != m_nTimerId || m_nTimerId < 0)
        return;
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "OnTimeout step:%d", m_nStep.load());
    if (m_nStep != LOGIN_STEP_CMD_OK) {
        NotifyListener(8);
        Logout();
        m_nStep = LOGIN_STEP_CMD_TIMEOUT;
    }
    DestroyLoginTimer();
    ClearStepCallback();
}

void CLogin::ClearStepCallback()
{
    wbl::DMutexGuard guard(m_stepLock);
    switch (m_nStep.load()) {
        case LOGIN_STEP_CMD_LOGIN:
            if (m_pIGeneral)
                m_pIGeneral->DelCallbackInfo(OnRWSDKCallback, this);
            break;
        case LOGIN_STEP_CMD_DEVICEINFO:
            if (m_pDeviceInfoComponent)
                m_pDeviceInfoComponent->SetInitCallback(nullptr);
            break;
        case LOGIN_STEP_CMD_ALARMCTRL:
            if (m_pAlarmAnalyseComponent)
                m_pAlarmAnalyseComponent->SetInitCallback(nullptr);
            break;
        default:
            break;
    }
}

void CLogin::CmsClose()
{
    {
        wbl::DMutexGuard guard(m_listenerLock);
        for (IClientInitListener* l : m_listeners)
            l->OnCmsDisconnect();
    }
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "processRWSDKMsg cms close.");
    wbl::DMutexGuard guard(m_stepLock);
    if (m_pDeviceInfoComponent)
        m_pDeviceInfoComponent->ClearStatus();
    if (m_pTreeDataMgrComponent)
        m_pTreeDataMgrComponent->ClearTreeData();
}

bool CLogin::CheckClientVersion(const char* serverVersion)
{
    std::string path;
    {
        wbl::DMutexGuard guard(m_stepLock);
        path = m_strVersionFile;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string text(kVersionFileMax, '\0');
    in.read(&text[0], kVersionFileMax);
    text.resize(static_cast<size_t>(in.gcount()));
    text.resize(strnlen(text.c_str(), text.size()));
    size_t first = text.find("version");
    if (first == std::string::npos)
        return false;
    size_t begin;
    size_t second = text.find("version", first + 1);
    if (second != std::string::npos) {
        begin = second + 9;
    } else {
        size_t revision = text.find("revision", first + 1);
        // Neither value: treated as no version file.
        if (revision == std::string::npos)
            return false;
        begin = revision + 10;
    }
    if (begin > text.size())
        return false;
    size_t end = text.find('"', begin);
    std::string local = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    return wbl::DStr::atoi(local.c_str()) < wbl::DStr::atoi(serverVersion ? serverVersion : "");
}

}  // namespace GXM
