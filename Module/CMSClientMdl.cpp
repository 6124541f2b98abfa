#include "Module/CMSClientMdl.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "DGP/DGroupParser.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/CheckConnMsg.h"
#include "Src/msg/CheckHBMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/NetCloseMsg.h"
#include "Src/msg/NetPduMsg.h"
#include "Src/msg/NetSessionOnPduMsg.h"
#include "Src/msg/ReconServerMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "wbl/net/DNetUtil.h"
#include "wbl/str/DStr.h"
#include "wbl/time/DTime.h"

namespace RWSdk {

namespace {

// The module whose received bytes this thread handles in its place.
thread_local const CMSClientMdl* t_pReceiving = nullptr;

constexpr uint32_t kLoginOperation = CFLCULoginRequest::kOperation;
constexpr uint32_t kHeartbeatOperation = CFLCUHeartBeatRequest::kOperation;
constexpr uint32_t kJsonOperation = CFLGeneralJsonTransportRequest::kOperation;

bool IsLoginRequest(int typeId)
{
    return typeId == RWSDK_CMD_PRELOGIN || typeId == RWSDK_CMD_LOGIN || typeId == RWSDK_CMD_LOGIN_ENCRYPT ||
           typeId == RWSDK_CMD_LOGOUT;
}
}  // namespace

CMSClientMdl::CMSClientMdl(IRWSDKHost* host) : ServerSession(kUnit), RWSDKModule(RWSDK_MDL_CMS, host)
{
    for (const std::string& addr : wbl::DNetUtil::GetAdapterAddresses()) {
        if (!m_strAdapterAddrs.empty())
            m_strAdapterAddrs += ",";
        m_strAdapterAddrs += addr;
    }
}

CMSClientMdl::~CMSClientMdl()
{
    DetachSocketHandler();
    Stop();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl::~CMSClientMdl");
    wbl::DStr::wipe(&m_strPassword[0], m_strPassword.size());
}

int CMSClientMdl::Start()
{
    if (GetHost() && !GetNetEngine())
        SetNetEngine(GetHost()->GetNetEngine());
    return RWSDKModule::Start();
}

int CMSClientMdl::Stop()
{
    CloseSocket();
    IRWSDKHost* host = GetHost();
    // The timers go first, so no tick is posted into a stopped queue.
    for (std::atomic<int>* timer : {&m_nWatchTimer, &m_nReconnectTimer, &m_nHeartbeatTimerId}) {
        int id = timer->exchange(-1);
        if (host && id != -1)
            host->DestroyTimer(id);
    }
    // Waits for the handler under way, here or on a thread in the worker's
    // place: from then on no thread but this one reads the waiting requests.
    RWSDKModule::Stop();
    SetLogined(false);
    // Nothing answers a request of the closed connection now. Each is told
    // so, and lets go of its reply queue: the module's own log-in of a
    // reconnect has the module itself there and would keep it alive.
    m_nLoginSeq = 0;
    m_bDeferring = false;
    FailWaitingMsgs(RWSDK_RET_NET_CONNECT_FAILED);
    RWSDK_LOG(RWSDK_LOG_INFO, "CMSClientMdl::Stop");
    return 0;
}

void CMSClientMdl::GetLocalIp(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    wbl::DMutexGuard guard(m_mutex);
    wbl::DStr::strcpy_x(buffer, static_cast<size_t>(size), m_strLocalIp.c_str());
}

void CMSClientMdl::SetLocalIp(const char* ip)
{
    wbl::DMutexGuard guard(m_mutex);
    m_strLocalIp = ip ? ip : "";
}

void CMSClientMdl::TakeServerAddrs(std::list<std::string>& out)
{
    wbl::DMutexGuard guard(m_mutex);
    out.insert(out.end(), m_serverAddrs.begin(), m_serverAddrs.end());
    m_serverAddrs.clear();
}

void CMSClientMdl::AddServerAddr(const std::string& addr)
{
    wbl::DMutexGuard guard(m_mutex);
    m_serverAddrs.insert(addr);
}

void CMSClientMdl::RemoveFollowUp(int entry)
{
    wbl::DMutexGuard guard(m_mutex);
    m_followUps.remove(entry);
    m_serverListKinds.remove(entry);
}

std::list<int> CMSClientMdl::GetServerListKinds()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_serverListKinds;
}

void CMSClientMdl::AppendFollowUp(int entry)
{
    wbl::DMutexGuard guard(m_mutex);
    m_followUps.push_back(entry);
}

std::list<int> CMSClientMdl::GetFollowUps()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_followUps;
}

// ---- events of other threads: they only queue work ----

void CMSClientMdl::OnTimer(int timerId)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    if (timerId == m_nHeartbeatTimerId.load()) {
        if (!IsLogined())
            return;
        msg.reset(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CHECK_HB));
        if (msg && msg->GetPayload())
            PostMsg(nullptr, msg.get(), this, true);
    } else if (timerId == m_nReconnectTimer.load()) {
        msg.reset(new (std::nothrow) RWSDKMessage(RWSDK_CMD_RECON_SERVER));
        if (msg && msg->GetPayload())
            PushMsg(msg.get());
    } else if (timerId == m_nWatchTimer.load()) {
        msg.reset(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CHECK_CONN));
        if (msg && msg->GetPayload())
            PushMsg(msg.get());
    }
}

int CMSClientMdl::PushMsg(wbl::DMessage* raw)
{
    auto* msg = dynamic_cast<RWSDKMessage*>(raw);
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    // Unlike the rest of the module's work, a request of a logged-in, idle
    // module is handled and sent on the caller's thread: the queue lets it
    // run only while nothing is queued or running, so handling stays one at
    // a time and in order, and a request is not held up by a thread switch.
    if (payload && payload->m_nKind == RWSDK_MSG_KIND_REQUEST && IsLogined() &&
        !IsLoginRequest(payload->m_nTypeId) && DispatchAtOnce(msg))
        return 0;
    return RWSDKModule::PushMsg(raw);
}

int CMSClientMdl::OnData(int socketId, const char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_PDU));
    NetPduMsg* pdu = msg ? msg->Payload<NetPduMsg>() : nullptr;
    if (!pdu)
        return -1;
    pdu->SetData(data, length);
    snprintf(pdu->m_szServerId, sizeof pdu->m_szServerId, "%d", socketId);
    // An idle module takes the bytes on this thread rather than the module's
    // (by the same one-at-a-time rule as requests): plain answers go back to
    // their callers from here, anything else is queued for the module.
    const CMSClientMdl* receiving = t_pReceiving;
    t_pReceiving = this;
    const bool handled = DispatchAtOnce(msg.get());
    t_pReceiving = receiving;
    if (handled)
        return 0;
    return PushMsg(msg.get()) == 0 ? 0 : -1;
}

int CMSClientMdl::DealWithNetClose(int socketId, int error)
{
    RWSDK_LOG(RWSDK_LOG_INFO,
              "[WSDK] CMSClientMdl::DealWithNetClose() sid = %d, error = %d, m_sid = %d, blogin = %s",
              socketId, error, GetSocketId(), IsLogined() ? "true" : "false");
    // A report of an old socket leaves the current connection alone.
    if (socketId != GetSocketId())
        return 0;
    m_bConnected = false;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_CLOSE));
    if (msg && msg->GetPayload())
        PushMsg(msg.get());
    return 0;
}

// ---- the module thread ----

int CMSClientMdl::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return -1;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_NET_PDU: {
            auto* pdu = static_cast<NetPduMsg*>(payload);
            if (atoi(pdu->m_szServerId) != GetSocketId())
                break;  // bytes of a socket closed meanwhile
            m_nLastHeardMs = wbl::DTime::GetTickMs();
            m_bDeferring = false;
            // The answers and notices of one read reach their queues together.
            HoldPushes hold;
            InputData(pdu->GetData(), pdu->GetLength());
            break;
        }
        case RWSDK_CMD_NET_SESSION_ON_PDU: {
            auto* pdu = static_cast<NetSessionOnPduMsg*>(payload);
            if (pdu->m_nSocketId != GetSocketId() || !pdu->GetPacket())
                break;
            HoldPushes hold;
            DealWithCmd(pdu->GetPacket(), pdu->GetBody().empty() ? nullptr : pdu->GetBody().data());
            break;
        }
        case RWSDK_CMD_CHECK_HB:
            if (IsLogined())
                SendHeartBeat(GetHost() ? GetHost()->NewSequence() : 1);
            break;
        case RWSDK_CMD_NET_CLOSE:
            HandleNetClose();
            break;
        case RWSDK_CMD_RECON_SERVER:
            if (m_nReconnectTimer.load() != -1 && !IsLogined())
                PostSelfLogin(RWSDK_CMD_PRELOGIN);
            break;
        case RWSDK_CMD_CHECK_CONN:
            OnWatch();
            break;
        case RWSDK_CMD_CLOSE_VIDEO:
            SendCloseVideo(msg);
            break;
        case RWSDK_CMD_PLAY_RTSP_URL:
        case RWSDK_CMD_TEARDOWN_RTSP_URL:
            // A shared stream played or torn down: media transit passes it on.
            HandleAnswerRtspUrl(msg);
            break;
        case RWSDK_CMD_STOP_TALK_EX:
            SendStopTalk(msg);
            break;
        case RWSDK_CMD_STOP_PLAYBACK_EX:
            SendStopPlayback(msg);
            break;
        case RWSDK_CMD_FTP_SERVER_INFO:
            SendFtpQuery(msg);
            break;
        default:
            break;
    }
    return 0;
}

void CMSClientMdl::OnWatch()
{
    const int64_t now = wbl::DTime::GetTickMs();
    if (m_nLoginSeq != 0 && now - m_nLoginSentMs > kLoginTimeoutMs) {
        // The server took the connection but never answered the log-in.
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl log-in seq[%d] unanswered, given up", m_nLoginSeq);
        wbl::DRefPtr<RWSDKMessage> waiting;
        if (PopWaitingMsg(m_nLoginSeq, waiting) == 0 && waiting)
            ReturnMsg(waiting.get(), RWSDK_RET_NET_CONNECT_FAILED);
        m_nLoginSeq = 0;
        CloseSocket();
    }
    const int period = m_nHeartbeatMs.load();
    if (IsLogined() && period > 0 && now - m_nLastHeardMs > static_cast<int64_t>(kSilentPeriods) * period) {
        // Heartbeats go unanswered: the server is gone though the socket stays.
        // Beyond the close report, silence also reconnects, else a server
        // that vanished without closing would never be noticed.
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl no answer for %lld ms, reconnecting",
                  static_cast<long long>(now - m_nLastHeardMs));
        HandleNetClose();
    }
    ExpireWaitingMsgs(m_nRequestSpanMs.load());
}

void CMSClientMdl::StartOrRestartReconnect()
{
    IRWSDKHost* host = GetHost();
    if (!host)
        return;
    if (m_nReconnectTimer.load() == -1) {
        RWSDK_LOG(RWSDK_LOG_INFO, "m_timerReConnet == INVALID_TIMER_ID and m_timerReConnet started first!");
        m_nReconnectTimer = host->StartTimer(this, m_nReconnectMs);
    } else {
        RWSDK_LOG(RWSDK_LOG_INFO, "m_timerReConnet != INVALID_TIMER_ID and m_timerReConnet started !");
        host->RestartTimer(m_nReconnectTimer.load(), m_nReconnectMs);
    }
}

void CMSClientMdl::HandleNetClose()
{
    IRWSDKHost* host = GetHost();
    if (IsLogined()) {
        StartOrRestartReconnect();
        SetLogined(false);
        m_bOrgReceived = false;
        CloseSocket();
        ResetParser();
        // The organisation comes again with the next log-in: main, user and
        // device-information parsers.
        for (int parser : {2, 1, 4})
            if (DGP::DGroupParser* org = host ? host->GetGroupParser(parser) : nullptr)
                org->Clear();
        wbl::DRefPtr<RWSDKMessage> notice(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CMS_CLOSE));
        if (notice && notice->GetPayload() && host && host->GetCallbackQueue())
            PostMsg(nullptr, notice.get(), host->GetCallbackQueue(), true);
        if (host) {
            for (int kind : {RWSDK_MDL_PCS, RWSDK_MDL_SERVER_MGR, RWSDK_MDL_SCS})
                if (IRWSDKModule* module = host->GetModule(kind))
                    module->Stop();
            if (m_nHeartbeatTimerId.load() != -1)
                host->PauseTimer(m_nHeartbeatTimerId.load());
        }
        // Requests sent on the lost connection can never be answered now.
        FailWaitingMsgs(RWSDK_RET_NET_CONNECT_FAILED);
        return;
    }
    CloseSocket();
    ResetParser();
    if (m_nLoginSeq == 0)
        return;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(m_nLoginSeq, waiting) == 0 && waiting)
        ReturnMsg(waiting.get(), RWSDK_RET_NET_CONNECT_FAILED);
    m_nLoginSeq = 0;
}

int CMSClientMdl::DealWithOneRequest(RWSDKMessage* msg)
{
    if (!msg || !msg->GetPayload())
        return RWSDK_RET_MSG_EMPTY;
    RequestHandler handler = FindHandler(msg->GetPayload()->m_nTypeId);
    if (!handler)
        return RWSDK_RET_MSG_INVALID_CMD;
    return (this->*handler)(msg);
}

int CMSClientMdl::DealWithOneResponse(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return -1;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_PRELOGIN:
            // The automatic pre-log-in answered: the log-in of the form the
            // server asked for. Any other result (no connection, a log-in
            // already under way) waits for the next reconnect tick, so no
            // stale challenge is ever answered.
            if (m_nReconnectTimer.load() != -1 && !IsLogined() &&
                (payload->m_nResult == RWSDK_RET_CMS_STATUS_BASE + 443 ||
                 payload->m_nResult == RWSDK_RET_CMS_STATUS_BASE + 424))
                PostSelfLogin(m_bEncrypted ? RWSDK_CMD_LOGIN_ENCRYPT : RWSDK_CMD_LOGIN);
            break;
        default:
            break;
    }
    return 0;
}

void CMSClientMdl::FillRequestLine(CFLMessage* packet, int sequence, bool addressed)
{
    if (auto* request = dynamic_cast<CFLMessageRequest*>(packet)) {
        wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof request->m_szServerAddress,
                            addressed ? m_strServerIp.c_str() : "");
        request->m_nServerPort = addressed ? m_nPort : 0;
    }
    packet->m_nSequence = static_cast<uint32_t>(sequence);
}

int CMSClientMdl::SendAndWait(CFLMessage* packet, RWSDKMessage* msg, int* sequence, bool addressed)
{
    PacketRef<CFLMessage> hold(packet);
    if (!packet)
        return RWSDK_RET_SENDDATA_EMPTY;
    // Between a loss and the next log-in nothing but the log-in may go out:
    // the socket of a log-in in flight is connected, but a request sent on it
    // before the log-in's answer belongs to no session the server knows and
    // would be refused or left unanswered. The caller learns at once instead.
    if (!IsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    const int seq = GetHost() ? GetHost()->NewSequence() : 1;
    FillRequestLine(packet, seq, addressed);
    int result = SendPacket(packet);
    if (result == 0) {
        PushWaitingMsg(seq, msg);
        if (sequence)
            *sequence = seq;
    }
    return result;
}

int32_t CMSClientMdl::OnCmd(int32_t, int32_t, CFLMessage* packet)
{
    DealWithCmd(packet, nullptr);
    return 0;
}

int32_t CMSClientMdl::OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body)
{
    DealWithCmd(packet, body);
    return 0;
}

int CMSClientMdl::MapErrorStatus(uint32_t operation, int status)
{
    if (status == 201 || status == 202 || (status >= 421 && status <= 443) ||
        (status >= 521 && status <= 572))
        return RWSDK_RET_CMS_STATUS_BASE + status;
    if ((operation == 45 || operation == 52 || operation == 98) && status >= 5521 && status <= 5999)
        return RWSDK_RET_CMS_STATUS_BASE + status;
    if ((status >= 1002000 && status <= 1003000) || (status >= 1007001 && status <= 1007999))
        return status;
    if (status == 400)
        return RWSDK_RET_CMS_ERR_NOT_FOUND;
    return RWSDK_RET_CMS_RET_ERROR;
}

void CMSClientMdl::DealWithPush(CFLMessage* packet, const char* body)
{
    if (packet->m_nOperation == 47) {
        OnMessageRequest(packet);
        return;
    }
    if (packet->m_nOperation == 2096) {
        OnVideoLockNotify(packet);
        return;
    }
    if (packet->m_nOperation == 137) {
        OnSyncTimeRequest(packet);
        return;
    }
    if (NoticeHandler handler = FindNoticeHandler(packet->m_nOperation)) {
        (this->*handler)(packet, body);
        return;
    }
    // The other notices of the server are not handled yet.
    RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] CMSClientMdl push of operation %u dropped", packet->m_nOperation);
}

bool CMSClientMdl::IsAtOnceParser(AnswerParser parser)
{
    // Parsers that only fill the waiting request from the answer.
    static const AnswerParser kAtOnce[] = {
        &CMSClientMdl::OnDevDmsResponse,          &CMSClientMdl::OnRecordStatusResponse,
        &CMSClientMdl::OnQueryRecordResponse,     &CMSClientMdl::OnVideoResponse,
        &CMSClientMdl::OnStartTalkResponse,       &CMSClientMdl::OnAlarmRecordResponse,
        &CMSClientMdl::OnStartPlayBackResponse,   &CMSClientMdl::OnTimePlayResponse,
        &CMSClientMdl::OnQueryTalkRecordResponse, &CMSClientMdl::OnQueryTagResponse,
        &CMSClientMdl::OnOperateTagResponse,      &CMSClientMdl::OnNoFieldsResponse,
    };
    if (!parser)
        return true;
    for (AnswerParser atOnce : kAtOnce)
        if (atOnce == parser)
            return true;
    return false;
}

bool CMSClientMdl::AnswersAtOnce(CFLMessage* packet)
{
    if (m_bDeferring)
        return false;
    const uint32_t operation = packet->m_nOperation;
    bool atOnce = packet->GetDirection() == 2 && operation != kJsonOperation &&
                  operation != kHeartbeatOperation && operation != kLoginOperation;
    if (atOnce) {
        auto* response = dynamic_cast<CFLMessageResponse*>(packet);
        const int status = response ? response->m_nStatusCode : 0;
        RWSDKMessage* waiting = PeekWaitingMsg(static_cast<int>(packet->m_nSequence));
        if (waiting && status >= 200 && status <= 299) {
            RWSDKCBMessage* payload = waiting->GetPayload();
            atOnce = IsAtOnceParser(FindParser(operation, payload ? payload->m_nTypeId : 0));
        }
    }
    m_bDeferring = !atOnce;
    return atOnce;
}

bool CMSClientMdl::DeferCmd(CFLMessage* packet, const char* body)
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_SESSION_ON_PDU));
    auto* pdu = msg ? msg->Payload<NetSessionOnPduMsg>() : nullptr;
    if (!pdu)
        return false;
    pdu->SetPacket(packet);
    if (body && packet->Http().m_nContentLength > 0)
        pdu->SetBody(body, packet->Http().m_nContentLength);
    pdu->m_nSocketId = GetSocketId();
    return RWSDKModule::PushMsg(msg.get()) == 0;
}

void CMSClientMdl::DealWithCmd(CFLMessage* packet, const char* body)
{
    if (!packet)
        return;
    // Off the module thread only plain answers are handled; a packet that
    // cannot be queued is handled here rather than lost.
    if (t_pReceiving == this && !AnswersAtOnce(packet) && DeferCmd(packet, body))
        return;
    if (packet->m_nOperation == kJsonOperation) {
        OnJsonResponse(packet, body);
        return;
    }
    if (packet->GetDirection() != 2) {
        DealWithPush(packet, body);
        return;
    }
    auto* response = dynamic_cast<CFLMessageResponse*>(packet);
    const int status = response ? response->m_nStatusCode : 0;
    const uint32_t operation = packet->m_nOperation;
    if (operation == kHeartbeatOperation) {
        // A heartbeat the server refuses means it no longer knows the session:
        // waiting for a close report that may never come would leave the
        // client logged in to nothing, so the session is dropped and redone.
        if ((status < 200 || status > 299) && IsLogined()) {
            RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl heartbeat refused with %d, reconnecting", status);
            HandleNetClose();
        }
        return;
    }
    if (operation == 67 || operation == 88 || operation == kJsonOperation)
        return;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(static_cast<int>(packet->m_nSequence), waiting) != 0 || !waiting)
        return;  // nothing waits for it
    if (status >= 200 && status <= 299) {
        if (operation == 2096)
            return;
        AnswerParser parser =
            FindParser(operation, waiting->GetPayload() ? waiting->GetPayload()->m_nTypeId : 0);
        if (parser)
            (this->*parser)(packet, waiting.get(), body);
        else
            ReturnMsg(waiting.get(), 0);
        return;
    }
    if (operation == kLoginOperation) {
        CloseSocket();
        if (static_cast<int>(packet->m_nSequence) == m_nLoginSeq)
            m_nLoginSeq = 0;
    }
    if (status == 443 && operation == kLoginOperation) {
        // The server wants the digest log-in; its challenge comes with the refusal.
        if (auto* login = dynamic_cast<CFLCULoginResponse*>(packet)) {
            m_strRealm = login->m_strRealm;
            m_strNonce = login->m_strNonce;
        }
        m_bEncrypted = true;
    }
    ReturnMsg(waiting.get(), MapErrorStatus(operation, status));
}

}  // namespace RWSdk
