// The log-in's queries: progress text, log-in information, state and web address.
#include <cstdio>
#include <cstring>

#include "Src/IRWSDKGeneral.h"
#include "client/data/Login/CLogin.h"
#include "client/data/Login/DLoginStepMessage.h"
#include "client/data/Login/IClientInitComponent.h"
#include "wbl/str/DStr.h"

namespace GXM {

int CLogin::GetInitStatus(int* percent, char* text, int length)
{
    wbl::DMutexGuard guard(m_stepLock);
    if (percent)
        *percent = GetProgress(false);
    const char* status = "NULL";
    switch (m_nStep.load()) {
        case LOGIN_STEP_CMD_LOGIN:
            status = "Login OK";
            break;
        case LOGIN_STEP_CMD_DEVICEINFO:
            status = "Init DeviceInfo OK";
            break;
        case LOGIN_STEP_CMD_FAV:
            status = "Get Fav XML OK";
            break;
        case LOGIN_STEP_CMD_ALARMCTRL:
            status = "Init AlarmCtrl OK";
            break;
        case LOGIN_STEP_CMD_OK:
            status = "Client Init OK";
            break;
        case LOGIN_STEP_CMD_TIMEOUT:
            status = "Timeout";
            break;
        default:
            break;
    }
    if (text && length > 0)
        wbl::DStr::strcpy_x(text, static_cast<size_t>(length), status);
    return 0;
}

int CLogin::GetClientInfo(ClientInfo* info)
{
    wbl::DMutexGuard guard(m_stepLock);
    if (m_nStep != LOGIN_STEP_CMD_OK || !info)
        return ClientInitResult::kBadState;
    memset(info, 0, sizeof *info);
    info->m_nUserId = m_nUserId;
    wbl::DStr::strcpy_x(info->m_szUserName, sizeof info->m_szUserName, m_strUserName.c_str());
    wbl::DStr::strcpy_x(info->m_szPassword, sizeof info->m_szPassword, m_strPassword.c_str());
    wbl::DStr::strcpy_x(info->m_szRole, sizeof info->m_szRole, m_strUserType.c_str());
    wbl::DStr::strcpy_x(info->m_szServerIp, sizeof info->m_szServerIp, m_strServerIp.c_str());
    if (m_pIGeneral)
        m_pIGeneral->GetLocalIp(info->m_szLocalIp, sizeof info->m_szLocalIp - 1);
    wbl::DStr::strcpy_x(info->m_szPlatformVersion, sizeof info->m_szPlatformVersion,
                        m_strPlatformVersion.c_str());
    info->m_nUserLevel = m_nUserLevel;
    info->m_bHideRecord = m_bHideRecord;
    info->m_nWebPort = m_nWebPort;
    memcpy(info->m_time, m_loginTime, sizeof info->m_time);
    return 0;
}

int CLogin::GetLoginState()
{
    switch (m_nStep.load()) {
        case LOGIN_STEP_CMD_DEVICEINFO:
            return -2;
        case LOGIN_STEP_CMD_TIMEOUT:
            return -3;
        case LOGIN_STEP_CMD_FAV:
        case LOGIN_STEP_CMD_ALARMCTRL:
        case LOGIN_STEP_CMD_OK:
            return 0;
        default:
            return -1;
    }
}

std::string CLogin::GetWebUrl()
{
    wbl::DMutexGuard guard(m_stepLock);
    if (m_strServerIp.empty())
        return std::string();
    bool v6 = m_strServerIp.find(':') != std::string::npos && m_strServerIp[0] != '[';
    char url[128] = {};
    snprintf(url, sizeof url, v6 ? "http://[%s]:%d" : "http://%s:%d", m_strServerIp.c_str(), m_nWebPort);
    return url;
}

}  // namespace GXM
