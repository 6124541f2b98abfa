#include "Src/RWSDKGeneral.h"

#include <cstring>
#include <type_traits>

#include "Src/msg/LoginMsg.h"

namespace RWSdk {

namespace {
bool FitsField(const char* text, size_t fieldSize)
{
    return !text || strnlen(text, fieldSize) < fieldSize;
}
}  // namespace

void RWSDKGeneral::FillLogin(LoginMsg& p, const char* serverIp, int port, const char* userName,
                             const char* password)
{
    CopyText(p.m_szServerIp, serverIp);
    p.m_nPort = port;
    CopyText(p.m_szUserName, userName);
    CopyText(p.m_szPassword, password);
}

// A password that does not fit its field is refused rather than cut: a cut
// new password would be set on the server as something the user never typed.
template <class T>
int RWSDKGeneral::PostPasswordChange(int typeId, unsigned gates, int unitId, const char* oldPassword,
                                     const char* newPassword)
{
    if (!GateOpen(gates))
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    T* payload;
    if (!NewRequest(typeId, msg, payload))
        return -1;
    if (!FitsField(oldPassword, sizeof payload->m_szOldPsw) ||
        !FitsField(newPassword, sizeof payload->m_szNewPsw)) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] password longer than %d characters refused",
                  static_cast<int>(sizeof payload->m_szNewPsw) - 1);
        return -1;
    }
    CopyText(payload->m_szOldPsw, oldPassword);
    CopyText(payload->m_szNewPsw, newPassword);
    if constexpr (std::is_base_of<ChangeUserPswMsg, T>::value)
        payload->m_nUnitId = unitId;
    return PostRequest(msg.get(), Module(RWSDK_MDL_CMS));
}

int RWSDKGeneral::PreLogin(const char* serverIp, int port, const char* userName)
{
    if (!serverIp || !userName) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "login param error");
        return -1;
    }
    auto fill = [&](LoginMsg& p) { FillLogin(p, serverIp, port, userName, nullptr); };
    return SendRequest<LoginMsg>(RWSDK_CMD_PRELOGIN, Module(RWSDK_MDL_CMS),
                                 GATE_NOT_LOGGED_IN | GATE_CLIENT_TYPE_1, fill);
}

int RWSDKGeneral::Login(const char* serverIp, int port, const char* userName, const char* password,
                        int loginType)
{
    if (!serverIp || !userName || !password) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] login param error");
        return -1;
    }
    wbl::DRefPtr<RWSDKMessage> msg;
    LoginMsg* payload;
    if (!NewRequest(RWSDK_CMD_LOGIN, msg, payload))
        return -1;
    FillLogin(*payload, serverIp, port, userName, password);
    payload->m_nLoginType = loginType;
    if (CmsLogined()) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] login error, already logined");
        AnswerAtOnce(msg.get(), RWSDK_RET_ALREADY_LOGIN);
        return -1;
    }
    return PostRequest(msg.get(), Module(RWSDK_MDL_CMS));
}

int RWSDKGeneral::LoginEx(const char* serverIp, int port, const char* userName, const char* password,
                          int* sequence)
{
    if (!serverIp || !userName || !password || !sequence) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "login param error");
        return -1;
    }
    if (!GateOpen(GATE_NOT_LOGGED_IN))
        return RWSDK_RET_ALREADY_LOGIN;
    wbl::DRefPtr<RWSDKMessage> msg;
    LoginMsg* payload;
    if (!NewRequest(RWSDK_CMD_LOGIN, msg, payload))
        return -1;
    FillLogin(*payload, serverIp, port, userName, password);
    // The caller holds the number before the answer can arrive.
    *sequence = m_pEntity->NewSequence();
    if (PostRequestAs(msg.get(), Module(RWSDK_MDL_CMS), *sequence) != 0) {
        *sequence = -1;
        return -1;
    }
    return 0;
}

int RWSDKGeneral::LoginWithEncryption(const char* serverIp, int port, const char* userName,
                                      const char* password)
{
    if (!serverIp || !userName || !password) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "login param error");
        return -1;
    }
    auto fill = [&](LoginMsg& p) { FillLogin(p, serverIp, port, userName, password); };
    return SendRequest<LoginMsg>(RWSDK_CMD_LOGIN_ENCRYPT, Module(RWSDK_MDL_CMS),
                                 GATE_NOT_LOGGED_IN | GATE_CLIENT_TYPE_1, fill);
}

int RWSDKGeneral::Logout()
{
    // A lost session that the module is logging in again goes on by itself
    // (log-ins, heartbeats) until a log-out ends it.
    IRWSDKCmsState* cms = ServiceOf<IRWSDKCmsState>();
    const bool restoring = cms && cms->IsRestoringSession();
    if (!restoring && !GateOpen(GATE_LOGGED_IN))
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    LogoutMsg* payload;
    if (!NewRequest(RWSDK_CMD_LOGOUT, msg, payload))
        return -1;
    if (restoring || CmsLogined())
        return PostRequest(msg.get(), Module(RWSDK_MDL_CMS));
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] loginout error, has no loginer");
    AnswerAtOnce(msg.get(), RWSDK_RET_ALREADY_LOGOUT);
    return -1;
}

int RWSDKGeneral::SetSyncTime(bool enable)
{
    return SendRequest<SetSyncTimeMsg>(RWSDK_CMD_SET_SYNC_TIME, Module(RWSDK_MDL_CMS), GATE_NONE,
                                       [&](SetSyncTimeMsg& p) { p.m_bEnable = enable ? 1 : 0; });
}

int RWSDKGeneral::GeneralReserved(int value1, int)
{
    return value1 != 0 ? -1 : 0;
}

int RWSDKGeneral::AskForUserAuthority()
{
    return SendRequest<AskForUserAuthorityMsg>(RWSDK_CMD_ASK_USER_AUTHORITY, Module(RWSDK_MDL_CMS),
                                               GATE_NONE);
}

int RWSDKGeneral::AskForSystemTime()
{
    return SendRequest<AskForSystemTimeMsg>(RWSDK_CMD_ASK_SYSTEM_TIME, Module(RWSDK_MDL_CMS), GATE_NONE);
}

int RWSDKGeneral::ChangeUserPwd(int unitId, const char* oldPassword, const char* newPassword)
{
    return PostPasswordChange<ChangeUserPwdMsg>(RWSDK_CMD_CHANGE_USER_PWD, GATE_CLIENT_TYPE_1, unitId,
                                                oldPassword, newPassword);
}

int RWSDKGeneral::UserClientChangePsw(const char* oldPassword, const char* newPassword)
{
    return PostPasswordChange<UserClientChangePswMsg>(RWSDK_CMD_USER_CLIENT_CHANGE_PSW, GATE_LOGGED_IN, 0,
                                                      oldPassword, newPassword);
}

int RWSDKGeneral::ChangeUserPsw(int unitId, const char* oldPassword, const char* newPassword)
{
    return PostPasswordChange<ChangeUserPswMsg>(RWSDK_CMD_CHANGE_USER_PSW, GATE_NONE, unitId, oldPassword,
                                                newPassword);
}

int RWSDKGeneral::GetSequence()
{
    return m_pEntity->NewSequence();
}

void RWSDKGeneral::GetLocalIp(char* buffer, int size)
{
    if (IRWSDKCmsState* cms = ServiceOf<IRWSDKCmsState>())
        cms->GetLocalIp(buffer, size);
    else if (buffer && size > 0)
        *buffer = '\0';
}

int RWSDKGeneral::GetServerInfo(int serverType)
{
    return SendRequest<GetServerInfoMsg>(RWSDK_CMD_GET_SERVER_INFO, Module(RWSDK_MDL_CMS),
                                         GATE_LOGGED_IN | GATE_CLIENT_TYPE_1,
                                         [&](GetServerInfoMsg& p) { p.m_nServerType = serverType; });
}

int RWSDKGeneral::TakeServerAddrs(std::list<std::string>& addrs)
{
    if (!GateOpen(GATE_LOGGED_IN))
        return -1;
    IRWSDKCmsState* cms = ServiceOf<IRWSDKCmsState>();
    if (!cms)
        return -1;
    cms->TakeServerAddrs(addrs);
    return 0;
}

int RWSDKGeneral::GetServerSPMConfig()
{
    return SendRequest<GetServerSPMConfigMsg>(RWSDK_CMD_GET_SERVER_SPM_CONFIG, Module(RWSDK_MDL_CMS),
                                              GATE_LOGGED_IN | GATE_CLIENT_TYPE_1);
}

int RWSDKGeneral::SyncTimeToCms()
{
    return SendRequest<SyncTimeToCmsMsg>(RWSDK_CMD_SYNC_TIME_TO_CMS, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN);
}

}  // namespace RWSdk
