// The CMS module's request and answer tables, and the log-in.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <list>
#include <new>

#include "Module/CMSClientMdl.h"
#include "Module/PacketRef.h"
#include "Module/SplitText.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/LoginMsg.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUGetRecordStatus.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCULogout.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/client/CFLCUStartPlayBack.h"
#include "cfl/client/CFLCUStartTalk.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "cfl/client/CFLCUVideo.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUQueryFTPConfig.h"
#include "cfl/further/CFLCUQueryRecordByAlarmInfo.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "cfl/further/CFLCUQueryTalkRecord.h"
#include "cfl/server/CFLSyncTime.h"
#include "wbl/md5/DMD5.h"
#include "wbl/str/DStr.h"
#include "wbl/time/DTime.h"

namespace RWSdk {

const CMSClientMdl::RequestRow CMSClientMdl::kRequestRows[] = {
    {RWSDK_CMD_PRELOGIN, &CMSClientMdl::HandlePreLogin},
    {RWSDK_CMD_LOGIN, &CMSClientMdl::HandleLogin},
    {RWSDK_CMD_LOGIN_ENCRYPT, &CMSClientMdl::HandleLoginWithEncryption},
    {RWSDK_CMD_LOGOUT, &CMSClientMdl::HandleLogout},
    {RWSDK_CMD_PARKING_LOT_CHANGE, &CMSClientMdl::HandleParkingLotChange},
    {RWSDK_CMD_SET_SYNC_TIME, &CMSClientMdl::HandleSetSyncTime},
    {RWSDK_CMD_GET_SERVER_INFO, &CMSClientMdl::HandleGetServerInfo},
    {RWSDK_CMD_GET_SERVER_LIST, &CMSClientMdl::HandleGetServerList},
    {RWSDK_CMD_QUERY_DEV_SERVER, &CMSClientMdl::HandleQueryDevServer},
    {RWSDK_CMD_QUERY_DATE_HAS_RECORD, &CMSClientMdl::HandleQueryDateHasRecord},
    {RWSDK_CMD_QUERY_RECORD, &CMSClientMdl::HandleQueryRecord},
    {RWSDK_CMD_OPEN_VIDEO, &CMSClientMdl::HandleOpenVideo},
    {RWSDK_CMD_OPEN_VIDEO_EX, &CMSClientMdl::HandleOpenVideoEx},
    {RWSDK_CMD_GET_STREAM_URL, &CMSClientMdl::HandleGetStreamUrl},
    {RWSDK_CMD_CLOSE_STREAM_URL, &CMSClientMdl::HandleCloseStreamUrl},
    {RWSDK_CMD_START_TALK_EX, &CMSClientMdl::HandleStartTalk},
    {RWSDK_CMD_QUERY_ALARM_RECORD, &CMSClientMdl::HandleQueryAlarmRecord},
    {RWSDK_CMD_START_PB_BY_FILE_EX, &CMSClientMdl::HandleStartPbByFile},
    {RWSDK_CMD_START_PB_BY_FILE_EX_EX, &CMSClientMdl::HandleStartPbByFile},
    {RWSDK_CMD_START_PB_BY_TIME_EX, &CMSClientMdl::HandleStartPbByTime},
    {RWSDK_CMD_START_PB_BY_TIME_EX_EX, &CMSClientMdl::HandleStartPbByTime},
    {RWSDK_CMD_GET_PB_BY_TIME_URL, &CMSClientMdl::HandleGetPbByTimeUrl},
    {RWSDK_CMD_CLOSE_PB_BY_TIME_URL, &CMSClientMdl::HandleClosePbByTimeUrl},
    {RWSDK_CMD_DELETE_RECORD, &CMSClientMdl::HandleDeleteRecord},
    {RWSDK_CMD_SYNC_TIME_TO_CMS, &CMSClientMdl::HandleSyncTimeToCms},
    {RWSDK_CMD_LOCK_VIDEO, &CMSClientMdl::HandleLockVideo},
    {RWSDK_CMD_VIDEO_RECORD, &CMSClientMdl::HandleVideoRecord},
    {RWSDK_CMD_SAVE_TALK_FILE_INFO, &CMSClientMdl::HandleSaveTalkFileInfo},
    {RWSDK_CMD_QUERY_TALK_FILE_INFO, &CMSClientMdl::HandleQueryTalkFileInfo},
    {RWSDK_CMD_QUERY_TAG_INFO, &CMSClientMdl::HandleQueryTagInfo},
    {RWSDK_CMD_OPERATOR_TAG_INFO, &CMSClientMdl::HandleOperatorTagInfo},
};

const CMSClientMdl::AnswerRow CMSClientMdl::kAnswerRows[] = {
    {CFLCULoginRequest::kOperation, &CMSClientMdl::OnLoginResponse},
    {CFLCUGetServerListRequest::kOperation, &CMSClientMdl::OnServerListResponse},
    {CFLCUGetDevDmsRequest::kOperation, &CMSClientMdl::OnDevDmsResponse},
    {CFLCUGetRecordStatusRequest::kOperation, &CMSClientMdl::OnRecordStatusResponse},
    {CFLCUQueryRecordRequest::kOperation, &CMSClientMdl::OnQueryRecordResponse},
    {CFLCUVideoRequest::kOperation, &CMSClientMdl::OnVideoResponse},
    {CFLCUStartTalkRequest::kOperation, &CMSClientMdl::OnStartTalkResponse},
    {CFLCUQueryRecordByAlarmInfoRequest::kOperation, &CMSClientMdl::OnAlarmRecordResponse},
    {CFLCUStartPlayBackRequest::kOperation, &CMSClientMdl::OnStartPlayBackResponse},
    {CFLCUTimePlayRequest::kOperation, &CMSClientMdl::OnTimePlayResponse},
    {CFLCUQueryTalkRecordRequest::kOperation, &CMSClientMdl::OnQueryTalkRecordResponse},
    {CFLSyncTimeRequest::kOperation, &CMSClientMdl::OnSyncTimeResponse},
    {CFLCUQueryFTPConfigRequest::kOperation, &CMSClientMdl::OnFtpConfigResponse},
    {CFLCUQueryRecordTagRequest::kOperation, &CMSClientMdl::OnQueryTagResponse},
    {CFLCUOperateRecordTagRequest::kOperation, &CMSClientMdl::OnOperateTagResponse},
};

CMSClientMdl::RequestHandler CMSClientMdl::FindHandler(int typeId)
{
    for (const RequestRow& row : kRequestRows)
        if (row.typeId == typeId)
            return row.handler;
    for (size_t g = 0; g < kRowGroupCount; ++g)
        for (const RequestRow& row : kRowGroups[g]().requests)
            if (row.typeId == typeId)
                return row.handler;
    for (const RequestRow* row = kOrgRequestRows; row->handler; ++row)
        if (row->typeId == typeId)
            return row->handler;
    return nullptr;
}

CMSClientMdl::AnswerParser CMSClientMdl::FindParser(uint32_t operation)
{
    return FindParser(operation, 0);
}

CMSClientMdl::AnswerParser CMSClientMdl::FindParser(uint32_t operation, int waitingType)
{
    // A row for the waiting type first, then the operation's general row.
    for (int pass = waitingType != 0 ? 0 : 1; pass < 2; ++pass) {
        const int wanted = pass == 0 ? waitingType : 0;
        for (const AnswerRow& row : kAnswerRows)
            if (row.operation == operation && row.waitingType == wanted)
                return row.parser;
        for (size_t g = 0; g < kRowGroupCount; ++g)
            for (const AnswerRow& row : kRowGroups[g]().answers)
                if (row.operation == operation && row.waitingType == wanted)
                    return row.parser;
        for (const AnswerRow* row = kOrgAnswerRows; row->parser; ++row)
            if (row->operation == operation && row->waitingType == wanted)
                return row->parser;
    }
    return nullptr;
}

CMSClientMdl::NoticeHandler CMSClientMdl::FindNoticeHandler(uint32_t operation)
{
    for (size_t g = 0; g < kRowGroupCount; ++g)
        for (const NoticeRow& row : kRowGroups[g]().notices)
            if (row.operation == operation)
                return row.handler;
    return nullptr;
}

CMSClientMdl::PushHandler CMSClientMdl::FindGroupPushHandler(int code)
{
    for (size_t g = 0; g < kRowGroupCount; ++g)
        for (const PushRow& row : kRowGroups[g]().pushes)
            if (code >= row.first && code <= row.last)
                return row.handler;
    return nullptr;
}

std::string CMSClientMdl::DigestHa1(const std::string& user, const std::string& realm,
                                    const std::string& password)
{
    std::string text = user + ":" + realm + ":" + password;
    std::string hex = wbl::DMD5::HexDigest(text);
    wbl::DStr::wipe(&text[0], text.size());
    return hex;
}

std::string CMSClientMdl::DigestResponse(const std::string& ha1, const std::string& nonce)
{
    return wbl::DMD5::HexDigest(ha1 + ":" + nonce);
}

int CMSClientMdl::WebPortFor(const std::string& webAddrs, const std::string& host)
{
    for (const wbl::DStr& entry : SplitText(webAddrs, "|")) {
        std::list<wbl::DStr> parts = SplitText(entry, ":");
        if (parts.empty() || parts.front().str() != host)
            continue;
        return parts.size() < 2 ? 80 : atoi((++parts.begin())->c_str());
    }
    return -1;
}

int CMSClientMdl::HandlePreLogin(RWSDKMessage* msg)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "CMSClientMdl::HandlePreLogin()");
    LoginMsg* login = msg->Payload<LoginMsg>();
    if (!login)
        return RWSDK_RET_MSG_EMPTY;
    if (IsSelfLoginAfterLogout(msg))
        return RWSDK_RET_ALREADY_LOGOUT;
    if (IsLogined())
        return RWSDK_RET_ALREADY_LOGIN;
    return StartLogin(login, msg, 1, false, false);
}

int CMSClientMdl::HandleLogin(RWSDKMessage* msg)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "CMSClientMdl::HandleLogin()");
    LoginMsg* login = msg->Payload<LoginMsg>();
    if (!login)
        return RWSDK_RET_MSG_EMPTY;
    if (IsSelfLoginAfterLogout(msg))
        return RWSDK_RET_ALREADY_LOGOUT;
    m_bEncrypted = false;
    if (IsLogined() || IsConnected()) {
        RWSDK_LOG(RWSDK_LOG_INFO, "CMSClientMdl::AlreadyLogin bLogin:%d bConnect:%d", IsLogined() ? 1 : 0,
                  IsConnected() ? 1 : 0);
        return RWSDK_RET_ALREADY_LOGIN;
    }
    return StartLogin(login, msg, 0, true, false);
}

int CMSClientMdl::HandleLoginWithEncryption(RWSDKMessage* msg)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "CMSClientMdl::HandleLoginWithEncryption()");
    LoginMsg* login = msg->Payload<LoginMsg>();
    if (!login)
        return RWSDK_RET_MSG_EMPTY;
    if (IsSelfLoginAfterLogout(msg))
        return RWSDK_RET_ALREADY_LOGOUT;
    m_bEncrypted = true;
    if (IsLogined())
        return RWSDK_RET_ALREADY_LOGIN;
    return StartLogin(login, msg, 1, false, true);
}

int CMSClientMdl::StartLogin(LoginMsg* login, RWSDKMessage* msg, int auth, bool withPassword, bool digest)
{
    if (m_nLoginSeq != 0)
        return RWSDK_RET_ALREADY_LOGIN;  // one log-in at a time
    if (!GetNetEngine() && GetHost())
        SetNetEngine(GetHost()->GetNetEngine());
    // The watch (log-in time-out, silence, expiry) runs from the first log-in on.
    if (GetHost() && m_nWatchTimer.load() == -1)
        m_nWatchTimer = GetHost()->StartTimer(this, kWatchMs);
    login->m_szServerIp[sizeof login->m_szServerIp - 1] = '\0';
    login->m_szUserName[sizeof login->m_szUserName - 1] = '\0';
    login->m_szPassword[sizeof login->m_szPassword - 1] = '\0';
    if (ConnectServer(login->m_szServerIp, login->m_nPort) != 0)
        return RWSDK_RET_NET_CONNECT_FAILED;
    SetServerIp(login->m_szServerIp);
    m_nPort = login->m_nPort;
    {
        std::lock_guard<std::mutex> guard(m_userNameLock);
        m_strUserName = login->m_szUserName;
    }
    if (login->m_szPassword[0] || withPassword || digest) {
        wbl::DStr::wipe(&m_strPassword[0], m_strPassword.size());
        m_strPassword = login->m_szPassword;
    }
    m_nLoginType = login->m_nLoginType;

    CFLCULoginRequest* request = new (std::nothrow) CFLCULoginRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLCULoginRequest> hold(request);
    request->m_nAuth = auth;
    wbl::DStr::strcpy_x(request->m_szUsername, sizeof request->m_szUsername, m_strUserName.c_str());
    if (withPassword)
        wbl::DStr::strcpy_x(request->m_szPassword, sizeof request->m_szPassword, m_strPassword.c_str());
    request->m_strMacAddr = m_strAdapterAddrs;
    request->m_nLoginType = m_nLoginType;
    if (digest) {
        if (!m_strRealm.empty())
            request->m_strRealm = m_strRealm;
        m_strDigestRealm = request->m_strRealm;
        request->m_strNonce = m_strNonce;
        std::string ha1 = DigestHa1(m_strUserName, request->m_strRealm, m_strPassword);
        request->m_strResponse = DigestResponse(ha1, m_strNonce);
        wbl::DStr::wipe(&ha1[0], ha1.size());
        m_strNonce.clear();  // a challenge answers one log-in only
    }
    const int seq = GetHost() ? GetHost()->NewSequence() : 1;
    FillRequestLine(request, seq);
    m_nLoginSeq = seq;
    m_nLoginSentMs = wbl::DTime::GetTickMs();
    int result = SendPacket(request);
    wbl::DStr::wipe(request->m_szPassword, sizeof request->m_szPassword);
    wbl::DStr::wipe(&request->m_strResponse[0], request->m_strResponse.size());
    if (result == 0)
        PushWaitingMsg(seq, msg);
    else
        m_nLoginSeq = 0;
    return result;
}

void CMSClientMdl::StartHeartbeat(int periodMs)
{
    IRWSDKHost* host = GetHost();
    m_nHeartbeatMs = periodMs;
    if (!host)
        return;
    if (m_nHeartbeatTimerId.load() == -1) {
        m_nHeartbeatTimerId = host->StartTimer(this, periodMs);
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] CMSClientMdl::OnLoginResponse(), m_timerHeartBeat->SetTimer, id = %d , ms = %d",
                  m_nHeartbeatTimerId.load(), periodMs);
    } else {
        host->RestartTimer(m_nHeartbeatTimerId.load(), periodMs);
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] CMSClientMdl::OnLoginResponse(), m_timerHeartBeat->StartTimer, id = %d , ms = %d",
                  m_nHeartbeatTimerId.load(), periodMs);
    }
}

int CMSClientMdl::OnLoginResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl::OnLoginResponse()  m_loginSeq=%d", m_nLoginSeq);
    auto* answer = dynamic_cast<CFLCULoginResponse*>(packet);
    if (m_nLoginSeq == 0 || static_cast<int>(packet->m_nSequence) != m_nLoginSeq || !answer) {
        // An answer to a log-in given up meanwhile: its caller learns it failed.
        ReturnMsg(waiting, RWSDK_RET_NET_CONNECT_FAILED);
        return -1;
    }
    m_nLoginSeq = 0;
    m_nId = answer->m_nUserId;
    m_nSession = packet->m_nSession;
    m_nLoginTime = static_cast<int64_t>(time(nullptr));
    m_nLastHeardMs = wbl::DTime::GetTickMs();
    SetLogined(true);

    LoginMsg* login = waiting->Payload<LoginMsg>();
    if (login) {
        login->m_nUserId = static_cast<int32_t>(answer->m_nUserId);
        login->m_nLevel = answer->m_nLevel;
        login->m_bHideRecord = answer->m_nHideRecord == 1 ? 1 : 0;
        login->m_bWhiteList = answer->m_nWhiteList == 1 ? 1 : 0;
        wbl::DStr::strcpy_x(login->m_szClientVersion, sizeof login->m_szClientVersion,
                            answer->m_szClientVersion);
        wbl::DStr::strcpy_x(login->m_szPlatformVersion, sizeof login->m_szPlatformVersion,
                            answer->m_szPlatFormVersion);
        login->m_bPlainCustomer = answer->m_nCustomerType == 0 ? 1 : 0;
        login->m_nIsLeader = answer->m_nIsLeader;
        if (!answer->m_strWebAddrs.empty()) {
            int port = WebPortFor(answer->m_strWebAddrs, login->m_szServerIp);
            if (port >= 0)
                login->m_nWebPort = port;
        }
        // The caller's copy of the password is not needed any more.
        wbl::DStr::wipe(login->m_szPassword, sizeof login->m_szPassword);
    }
    char local[46] = {};
    if (GetLocalAddr(local))
        SetLocalIp(local);
    memcpy(m_szLocalAddr, local, sizeof m_szLocalAddr);

    {
        wbl::DMutexGuard guard(m_mutex);
        m_strCmsHost = m_strServerIp;
    }
    for (const LoginHook& hook : m_loginHooks)
        hook(m_nId, local, m_strServerIp);
    ReturnMsg(waiting, 0);

    // A quarter of the keep-alive, with two settled ends: no keep-alive beats
    // every 30 s, and nothing beats faster than once a second (a keep-alive of
    // 1 to 3 s would otherwise give 250 to 750 ms, and three silent periods
    // would drop the session after under a second of network delay).
    uint32_t period = answer->HeartbeatPeriodMs();
    StartHeartbeat(period > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(period));

    IRWSDKHost* host = GetHost();
    if (host && m_nReconnectTimer.load() != -1) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl::OnLoginResponse(), m_timerReConnet->stop, id = %d",
                  m_nReconnectTimer.load());
        host->PauseTimer(m_nReconnectTimer.load());
        wbl::DRefPtr<RWSDKMessage> notice(
            new (std::nothrow) RWSDKMessage(m_bEncrypted ? RWSDK_CMD_LOGIN_ENCRYPT : RWSDK_CMD_LOGIN));
        LoginMsg* relogin = notice ? notice->Payload<LoginMsg>() : nullptr;
        if (!relogin)
            return -1;
        relogin->m_nTypeId = m_bEncrypted ? RWSDK_CMD_LOGIN_ENCRYPT : RWSDK_CMD_LOGIN;
        if (login) {
            relogin->m_nUserId = login->m_nUserId;
            relogin->m_nLevel = login->m_nLevel;
            relogin->m_bHideRecord = login->m_bHideRecord;
            relogin->m_bWhiteList = login->m_bWhiteList;
            memcpy(relogin->m_szClientVersion, login->m_szClientVersion, sizeof relogin->m_szClientVersion);
            memcpy(relogin->m_szPlatformVersion, login->m_szPlatformVersion,
                   sizeof relogin->m_szPlatformVersion);
        }
        RWSDK_LOG(RWSDK_LOG_INFO, "CMS OnLoginResponse ReConnet clientVersion [%s]",
                  relogin->m_szClientVersion);
        if (host->GetCallbackQueue())
            PostMsg(nullptr, notice.get(), host->GetCallbackQueue(), true);
        const struct {
            int kind;
            const char* name;
        } restarted[] = {
            {RWSDK_MDL_PCS, "pcsClient"}, {RWSDK_MDL_SERVER_MGR, "serverMgr"}, {RWSDK_MDL_SCS, "scsClient"}};
        for (const auto& r : restarted) {
            if (IRWSDKModule* module = host->GetModule(r.kind)) {
                module->SetThreadName(r.name);
                module->Start();
            }
        }
    }
    RequestServerLists();
    RequestFtpConfigs();
    return 0;
}

void CMSClientMdl::PostSelfLogin(int typeId)
{
    if (m_nLoginSeq != 0)
        return;  // one log-in at a time
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(typeId));
    LoginMsg* login = msg ? msg->Payload<LoginMsg>() : nullptr;
    if (!login)
        return;
    login->m_nTypeId = typeId;  // one payload class serves the three log-in types
    wbl::DStr::strcpy_x(login->m_szServerIp, sizeof login->m_szServerIp, m_strServerIp.c_str());
    login->m_nPort = m_nPort;
    wbl::DStr::strcpy_x(login->m_szUserName, sizeof login->m_szUserName, m_strUserName.c_str());
    wbl::DStr::strcpy_x(login->m_szPassword, sizeof login->m_szPassword, m_strPassword.c_str());
    login->m_nLoginType = m_nLoginType;
    IRWSDKModule* self = this;
    PostMsg(self, msg.get(), self, true);
}

bool CMSClientMdl::IsSelfLoginAfterLogout(const RWSDKMessage* msg) const
{
    // A log-in this module posted itself answers to its own queue. Queued by
    // a reconnect tick handled before a log-out, it may come after it: the
    // log-out ended reconnecting (no timer), so the session stays ended.
    // An operator's log-in answers elsewhere and is never refused here.
    const bool self =
        !msg->m_route.empty() && msg->m_route.back().get() == static_cast<const wbl::DMessageQueue*>(this);
    if (!self || m_nReconnectTimer.load() != -1)
        return false;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl own log-in after a log-out dropped");
    return true;
}

bool CMSClientMdl::IsRestoringSession() const
{
    return m_nReconnectTimer.load() != -1 && !IsLogined();
}

int CMSClientMdl::HandleLogout(RWSDKMessage* msg)
{
    IRWSDKHost* host = GetHost();
    const bool restoring = IsRestoringSession();
    // Nothing of the session may go on by itself: no new log-in, no heartbeat.
    int reconnect = m_nReconnectTimer.exchange(-1);
    if (host && reconnect != -1)
        host->DestroyTimer(reconnect);
    if (host && m_nHeartbeatTimerId.load() != -1)
        host->PauseTimer(m_nHeartbeatTimerId.load());
    m_nHeartbeatMs = 0;
    if (m_nLoginSeq != 0) {
        // A log-in under way (the restoring one) ends with the session.
        wbl::DRefPtr<RWSDKMessage> waiting;
        if (PopWaitingMsg(m_nLoginSeq, waiting) == 0 && waiting)
            ReturnMsg(waiting.get(), RWSDK_RET_NET_CONNECT_FAILED);
        m_nLoginSeq = 0;
    }
    if (!IsLogined() && !IsConnected() && !restoring)
        return RWSDK_RET_ALREADY_LOGOUT;
    CFLCULogoutRequest* request = IsConnected() ? new (std::nothrow) CFLCULogoutRequest : nullptr;
    if (request) {
        PacketRef<CFLCULogoutRequest> hold(request);
        FillRequestLine(request, host ? host->NewSequence() : 1);
        request->m_nUserId = m_nId;
        // Not kept: its answer finds nothing waiting.
        const int sent = SendPacket(request);
        if (sent != 0)
            RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] CMSClientMdl::HandleLogout() send failed, ret = %d", sent);
    }
    CloseSocket();
    m_bEncrypted = false;
    SetLogined(false);
    // Calls end with the session: the call server module closes its SIP port.
    if (IRWSDKModule* scs = host ? host->GetModule(RWSDK_MDL_SCS) : nullptr)
        scs->Stop();
    ReturnMsg(msg, 0);
    return 0;
}

int CMSClientMdl::HandleParkingLotChange(RWSDKMessage* msg)
{
    if (!msg->GetPayload())
        return -1;
    ReturnMsg(msg, 0);
    return 0;
}

}  // namespace RWSdk
