// Media transit: the media of calls and intercom with the call server's
// parties. The SCS module does the signalling; here each call gets its own
// RTP session, our audio goes out behind the call header, keep-alives hold
// the path open, and received media reaches the caller without the header.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Module/CRTPCommUnit.h"
#include "Module/TransitModule.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPSession.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/CallMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"

namespace RWSdk {

namespace {

// Started calls; an accepted invitation is a talk-kind session.
constexpr int kCallMediaType = 5;
constexpr int kMaxCallData = 65536;
constexpr int kKeepAliveMs = 10000;

// A member of a JSON object; null for anything else (no throw on odd input).
wbl::Json::Value ObjectMember(const wbl::Json::Value& value, const char* key)
{
    return value.isObject() ? value.get(key, wbl::Json::Value()) : wbl::Json::Value();
}

std::string TextMember(const wbl::Json::Value& value, const char* key)
{
    const wbl::Json::Value member = ObjectMember(value, key);
    return member.isString() ? member.asString() : std::string();
}

std::string Bounded(const std::string& text)
{
    return text.substr(0, CallSession::kChannelSize);
}

}  // namespace

void TransitModule::CallHeader(const std::string& channel, unsigned char out[CallSession::kHeaderSize])
{
    memset(out, 0, CallSession::kHeaderSize);
    out[0] = 0xFF;
    out[1] = 0x01;
    const uint32_t fields[2] = {128u, static_cast<uint32_t>(strtoul(channel.c_str(), nullptr, 10))};
    for (int f = 0; f < 2; ++f)
        for (int i = 0; i < 4; ++i)
            out[8 + 4 * f + i] = static_cast<unsigned char>(fields[f] >> (8 * i));
}

wbl::DRefPtr<CallSession> TransitModule::GetCallSession(int sessionId)
{
    wbl::DMutexGuard guard(m_callMutex);
    auto it = m_callSessions.find(sessionId);
    return it == m_callSessions.end() ? wbl::DRefPtr<CallSession>() : it->second;
}

int TransitModule::DelCallSession(int sessionId)
{
    wbl::DRefPtr<CallSession> gone;
    {
        wbl::DMutexGuard guard(m_callMutex);
        auto it = m_callSessions.find(sessionId);
        if (it == m_callSessions.end())
            return -1;
        gone = it->second;
        m_callSessions.erase(it);
    }
    // The unit's thread polls the session's RTP; it ends before the session.
    gone->GetRtpUnit()->Stop();
    return 0;
}

void TransitModule::AddCallSession(CallSession* session)
{
    wbl::DRefPtr<CallSession> replaced;
    {
        wbl::DMutexGuard guard(m_callMutex);
        wbl::DRefPtr<CallSession>& slot = m_callSessions[session->GetSessionId()];
        replaced = slot;
        slot = session;
    }
    if (replaced)
        replaced->GetRtpUnit()->Stop();
}

void TransitModule::StopCallAtScs(const char* group, int firstId, int secondId)
{
    IRWSDKModule* scs = GetHost() ? GetHost()->GetModule(RWSDK_MDL_SCS) : nullptr;
    if (!scs)
        return;
    wbl::DRefPtr<RWSDKMessage> stop(new RWSDKMessage(RWSDK_CMD_STOP_CALL));
    auto* p = stop->Payload<StopCallMsg>();
    if (!p)
        return;
    snprintf(p->m_szGroupId, sizeof p->m_szGroupId, "%s", group ? group : "");
    p->m_nTransId = firstId;
    p->m_nDialogId = secondId;
    PostMsg(nullptr, stop.get(), scs, true);
}

void TransitModule::StartCallTimer()
{
    IRWSDKHost* host = GetHost();
    if (!host)
        return;
    const int timer = m_callTimer.load();
    if (timer < 0)
        m_callTimer = host->StartTimer(this, kKeepAliveMs);
    else
        host->RestartTimer(timer, kKeepAliveMs);
}

int TransitModule::ListenCall(CallSession& session, const char* failText)
{
    CRTPSession* rtp = session.GetRtpUnit()->GetRtpSession();
    for (int attempt = 0; rtp && attempt < CRTPCommUnit::kListenAttempts; ++attempt) {
        const int port = CRTPCommUnit::AllocRtpPort();
        const int result = rtp->Listen("0.0.0.0", port);
        if (result >= 0)
            return port;
        RWSDK_LOG(RWSDK_LOG_ERROR, failText, port, result);
    }
    return -1;
}

int TransitModule::HandleStartCall(RWSDKMessage* msg)
{
    auto* start = msg->Payload<StartCallMsg>();
    if (!start)
        return RWSDK_RET_MSG_EMPTY;
    start->m_szGroupId[sizeof start->m_szGroupId - 1] = '\0';
    if (!start->m_szGroupId[0]) {
        // Nobody would ever answer a call to no group: refused at once.
        RWSDK_LOG(RWSDK_LOG_ERROR, "RWSDKCall::HandleStartCall without a group id: sequence[%d]",
                  start->m_nSequence);
        return RWSDK_RET_MSG_INVALID_CMD;
    }
    const int seq = start->m_nSequence;
    wbl::DRefPtr<CallSession> session(new CallSession(seq, kCallMediaType));
    session->SetListener(this);
    session->SetDataCallback(start->m_pDataCallback, start->m_pUserData);
    session->m_cameraId = start->m_szGroupId;
    AddCallSession(session.get());
    start->m_nSessionId = seq;
    RWSDK_LOG(RWSDK_LOG_INFO, "RWSDKCall::HandleStartCall sessionId[%d] szGroupId[%s]", seq,
              start->m_szGroupId);
    IRWSDKModule* scs = GetHost() ? GetHost()->GetModule(RWSDK_MDL_SCS) : nullptr;
    if (!scs || PostMsg(this, msg, scs, false) != 0) {
        DelCallSession(seq);
        return RWSDK_RET_SENDDATA_FAILED;
    }
    return 0;
}

void TransitModule::OnStartCallResponse(RWSDKMessage* msg)
{
    auto* start = msg->Payload<StartCallMsg>();
    const int seq = start->m_nSequence;
    RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::OnStartCallResponse sessionId[%d] szGroupId[%s]", seq,
              start->m_szGroupId);
    wbl::DRefPtr<CallSession> session = GetCallSession(seq);
    if (!session) {
        StopCallAtScs(start->m_szGroupId, start->m_nTransId, start->m_nDialogId);
        DelCallSession(seq);
        RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::OnStartCallResponse pRealSession is NULL: sequence[%d]",
                  seq);
        ReturnMsg(msg, RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    if (start->m_nResult != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::OnStartCallResponse failed : sequence[%d], retVal[%d]", seq,
                  start->m_nResult);
        DelCallSession(seq);
        ReturnMsg(msg, start->m_nResult);
        return;
    }
    CRTPCommUnit* unit = session->GetRtpUnit();
    unit->CreateCallRtpSession();
    unit->Open(start->m_strRemoteAddr.c_str(), start->m_nRemotePort, start->m_nRemotePort + 1);
    if (!unit->GetRtpSession())
        unit->CreateCallRtpSession();  // a failed open dropped it; listening still needs one
    if (ListenCall(*session, "Start call to listen RTP port failed, port[%d], ret[%d]") < 0) {
        StopCallAtScs(start->m_szGroupId, start->m_nTransId, start->m_nDialogId);
        DelCallSession(seq);
        ReturnMsg(msg, RWSDK_RET_RTP_LISTEN_FAILED);
        RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::start call RTP listen failed");
        return;
    }
    unit->Start();
    RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::start call RTP listen end");
    session->m_callParam1 = start->m_nTransId;
    session->m_callParam2 = start->m_nDialogId;
    session->m_sessionForCMS = start->m_nAnswerValue;
    session->m_groupCall = start->m_nCallType == RWSDK_CALL_GROUP ? 1 : 0;
    session->m_sendChannel = Bounded(start->m_strSendChannel);
    session->m_receiveChannel = Bounded(start->m_strReceiveChannel);
    session->m_callState = 2;
    ReturnMsg(msg, 0);
    StartCallTimer();
}

int TransitModule::HandleInviteCall(RWSDKMessage* msg)
{
    auto* invite = msg->Payload<InviteCallMsg>();
    if (!invite)
        return RWSDK_RET_MSG_EMPTY;
    invite->m_szSendChannel[sizeof invite->m_szSendChannel - 1] = '\0';
    invite->m_szReceiveChannel[sizeof invite->m_szReceiveChannel - 1] = '\0';
    invite->m_szAnswerParty[sizeof invite->m_szAnswerParty - 1] = '\0';
    const int seq = invite->m_nSequence;
    wbl::DRefPtr<CallSession> session(new CallSession(seq, RWSDK_MEDIA_TALK));
    session->SetListener(this);
    session->SetDataCallback(invite->m_pDataCallback, invite->m_pUserData);
    session->m_sendChannel = invite->m_szSendChannel;
    session->m_receiveChannel = invite->m_szReceiveChannel;
    session->m_callParam1 = invite->m_nTransId;
    session->m_callParam2 = invite->m_nDialogId;
    session->m_callParam3 = invite->m_nCallId;
    AddCallSession(session.get());
    invite->m_nSessionId = seq;
    CRTPCommUnit* unit = session->GetRtpUnit();
    unit->CreateRtpSession(RTP_TRANSPORT_UDP);
    unit->Open(invite->m_strRemoteAddr.c_str(), invite->m_nRemotePort, invite->m_nRemotePort + 1);
    if (!unit->GetRtpSession())
        unit->CreateRtpSession(RTP_TRANSPORT_UDP);
    StartCallTimer();
    if (ListenCall(*session, "Invite call to listen RTP port failed, port[%d], ret[%d]") < 0) {
        StopCallAtScs(invite->m_szAnswerParty, invite->m_nTransId, invite->m_nDialogId);
        DelCallSession(seq);
        RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::Invite call RTP listen failed");
        return RWSDK_RET_RTP_LISTEN_FAILED;  // answered once, by the module base
    }
    session->m_groupCall = invite->m_nCallType == RWSDK_CALL_GROUP ? 1 : 0;
    session->m_callState = session->m_groupCall ? 3 : 2;
    unit->Start();
    RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::RTP listen end");
    if (IRWSDKModule* scs = GetHost() ? GetHost()->GetModule(RWSDK_MDL_SCS) : nullptr)
        PostMsg(nullptr, msg, scs, true);
    return 0;
}

int TransitModule::HandleStopOrBye(RWSDKMessage* msg, bool bye)
{
    int sessionId = 0;
    char* text = nullptr;
    auto* stop = msg->Payload<StopCallMsg>();
    auto* byeMsg = msg->Payload<ByeCallMsg>();
    if (stop)
        sessionId = stop->m_nSessionId, text = stop->m_szGroupId;
    else if (byeMsg)
        sessionId = byeMsg->m_nSessionId, text = byeMsg->m_szGroupId;
    else
        return RWSDK_RET_MSG_EMPTY;
    text[63] = '\0';
    wbl::DRefPtr<CallSession> session = GetCallSession(sessionId);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  bye ? "TransitModule::HandleByeCall pCallSession is NULL: sessionId[%d]"
                      : "TransitModule::HandleStopCall pCallSession is NULL: sessionId[%d]",
                  sessionId);
        return RWSDK_RET_UNKNOWN_SESSION;
    }
    DelCallSession(sessionId);
    RWSDK_LOG(
        RWSDK_LOG_INFO,
        bye ? "TransitModule::HandleByeCall: sessionId[%d]" : "TransitModule::HandleStopCall: sessionId[%d]",
        sessionId);
    if (stop) {
        stop->m_nTransId = session->m_callParam1;
        stop->m_nDialogId = session->m_callParam2;
    }
    if (text[0])
        if (IRWSDKModule* scs = GetHost() ? GetHost()->GetModule(RWSDK_MDL_SCS) : nullptr)
            PostMsg(nullptr, msg, scs, true);
    return 0;
}

int TransitModule::HandleModifyCallStatus(RWSDKMessage* msg)
{
    auto* modify = msg->Payload<ModifyCallStatusMsg>();
    if (!modify)
        return RWSDK_RET_MSG_EMPTY;
    if (wbl::DRefPtr<CallSession> session = GetCallSession(modify->m_nSessionId))
        session->m_callState = modify->m_nCallType;
    return 0;
}

int TransitModule::SendCallAudio(const unsigned char* data, int length)
{
    if (!data || length <= 0 || length > kMaxCallData)
        return 0;  // a frame longer than the buffer is not sent
    std::vector<unsigned char> buffer(CallSession::kHeaderSize + static_cast<size_t>(length));
    wbl::DMutexGuard guard(m_callMutex);
    for (auto& s : m_callSessions) {
        CallSession& call = *s.second;
        CRTPSession* rtp = call.GetRtpUnit()->GetRtpSession();
        if (call.m_callState != 2 || !rtp)
            continue;
        CallHeader(call.m_sendChannel, buffer.data());
        memcpy(buffer.data() + CallSession::kHeaderSize, data, static_cast<size_t>(length));
        rtp->SendFrame(buffer.data(), static_cast<int32_t>(buffer.size()));
    }
    return 0;
}

void TransitModule::SendCallKeepAlives()
{
    wbl::DMutexGuard guard(m_callMutex);
    for (auto& s : m_callSessions) {
        CallSession& call = *s.second;
        if (call.m_callState != 3 && call.m_groupCall != 0)
            continue;
        unsigned char header[CallSession::kHeaderSize];
        CallHeader(call.m_receiveChannel, header);
        SendCallKeepAlive(call.GetRtpUnit(), header);
    }
}

int TransitModule::SendCallKeepAlive(CRTPCommUnit* unit, const unsigned char record[CallSession::kHeaderSize])
{
    CRTPSession* rtp = unit ? unit->GetRtpSession() : nullptr;
    if (!rtp || record[0] == 0)
        return -1;
    CRTPPacket* packet = rtp->NewPacket();
    if (!packet)
        return -1;
    packet->AddRef();
    int result = packet->SetPayload(CallSession::kHeaderSize, record);
    if (result >= 0) {
        packet->GetRTPData()[1] = 0x80;
        result = rtp->SendPacket(packet);
    }
    packet->Release();
    return result;
}

int TransitModule::DealWithSendJson(RWSDKMessage* msg)
{
    auto* json = msg->Payload<GeneralJsonTransportMsg>();
    if (!json)
        return -1;
    const wbl::Json::Value params = ObjectMember(json->m_request, "params");
    const wbl::Json::Value id = ObjectMember(params, "SessionID");
    const int sessionId = id.isIntegral() ? static_cast<int>(id.asInt64()) : 0;
    json->m_nSequence = sessionId;
    const std::string called = TextMember(params, "CalledUserID");
    if (!GetCallSession(sessionId)) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "TransitModule::DealWithSendJson pCallSession is NULL: sessionId[%d]",
                  sessionId);
        return RWSDK_RET_UNKNOWN_SESSION;
    }
    RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::DealWithSendJson: method[%s], sessionId[%d]",
              TextMember(params, "method").c_str(), sessionId);
    if (!called.empty())
        if (IRWSDKModule* scs = GetHost() ? GetHost()->GetModule(RWSDK_MDL_SCS) : nullptr)
            PostMsg(this, msg, scs, false);
    return 0;
}

void TransitModule::OnCallJsonResponse(RWSDKMessage* msg)
{
    auto* json = msg->Payload<GeneralJsonTransportMsg>();
    if (!json)
        return;
    if (TextMember(json->m_answer, "method") == "CallManager.uTxCeased") {
        const wbl::Json::Value sid = ObjectMember(ObjectMember(json->m_answer, "params"), "SessionID");
        if (sid.isIntegral())
            if (wbl::DRefPtr<CallSession> session = GetCallSession(static_cast<int>(sid.asInt64())))
                session->m_callState = 4;
    }
    // The request also waits here under its id; it is answered once.
    const wbl::Json::Value id = ObjectMember(json->m_request, "id");
    if (id.isIntegral() && id.asInt64() > 0) {
        wbl::DRefPtr<RWSDKMessage> waiting;
        PopWaitingMsg(static_cast<int>(id.asInt64()), waiting);
    }
    ReturnMsg(msg, json->m_nResult);
}

}  // namespace RWSdk
