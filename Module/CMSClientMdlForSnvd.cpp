/*
 * Keeps a registration with a CMS alive and passes the matrix commands the CMS sends to the
 * callback queue. Timer and socket callbacks merely queue messages; the module thread takes them
 * up in DealWithOneRequest and DealWithOneMsg, so connecting, parsing and answering happen there.
 * Register sends the request and parks the caller's message under its sequence number, and
 * OnMessage finds it again when the answer comes. Success starts the heartbeat timer; a lost
 * connection pauses it and starts the reconnect timer, whose ticks queue the saved registration
 * again. The timer ids and the registered flag are atomic because several threads use them.
 */
#include "Module/CMSClientMdlForSnvd.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <new>

#include "Module/PacketRef.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/CheckHBMsg.h"
#include "Src/msg/NetCloseMsg.h"
#include "Src/msg/NetPduMsg.h"
#include "Src/msg/SnvdMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/further/CFLCUGetTVWallConfig.h"
#include "cfl/further/CFLCUMatrixPlaybackControl.h"
#include "cfl/server/CFLHeartBeat.h"
#include "cfl/server/CFLMatrixControl.h"
#include "cfl/server/CFLRegisterToBls.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

CMSClientMdlForSnvd::CMSClientMdlForSnvd(IRWSDKHost* host)
    : ServerSession(kUnit), RWSDKModule(RWSDK_MDL_CMS_SNVD, host)
{
}

CMSClientMdlForSnvd::~CMSClientMdlForSnvd()
{
    // Called from a destructor, Stop is this class's own version, so the timers and waiting
    // requests are dealt with while the members it uses still exist.
    DetachSocketHandler();
    Stop();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdlForSnvd::~CMSClientMdlForSnvd");
}

int CMSClientMdlForSnvd::Start()
{
    // An engine set beforehand is kept; the host's engine is the fallback.
    if (GetHost() && !GetNetEngine())
        SetNetEngine(GetHost()->GetNetEngine());
    return RWSDKModule::Start();
}

int CMSClientMdlForSnvd::Stop()
{
    CloseSocket();
    IRWSDKHost* host = GetHost();
    for (std::atomic<int>* timer : {&m_nHeartbeatTimer, &m_nReconnectTimer}) {
        // Swapping in -1 means that a second Stop, such as the one from the destructor, destroys
        // nothing twice. A tick that still arrives with the old id matches neither timer in
        // OnTimer.
        int id = timer->exchange(-1);
        if (host && id != -1)
            host->DestroyTimer(id);
    }
    // Waits for the handler under way: from then on only this thread reads
    // the waiting requests.
    RWSDKModule::Stop();
    m_bRegistered = false;
    // A registration of the closed connection gets no answer now. It is told
    // so and lets go of its reply queue: a re-registration has the module
    // itself there and would keep it alive.
    m_nPendingRegister = 0;
    FailWaitingMsgs(RWSDK_RET_NET_CONNECT_FAILED);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdlForSnvd::Stop");
    return 0;
}

int CMSClientMdlForSnvd::HeartbeatPeriodMs(uint32_t expires)
{
    // The product is formed in 64 bits, as 32 would overflow for large values. 60 s gives 60 x
    // 2000 / 3 = 40000 ms, so a beat falls due before the time runs out. 3221225 s still fits with
    // 2147483333 ms; 3221226 s gives 2147484000, above INT_MAX, and so -1.
    const int64_t period = static_cast<int64_t>(expires) * 2000 / 3;
    return period > INT_MAX ? -1 : static_cast<int>(period);
}

// ---- other threads: they only queue work ----

void CMSClientMdlForSnvd::OnTimer(int timerId)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    if (timerId == m_nHeartbeatTimer.load()) {
        // A tick already on its way when the registration was lost queues nothing. DealWithOneMsg
        // tests the flag again, since it can change while the message is queued.
        if (!m_bRegistered.load())
            return;
        msg.reset(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CHECK_HB));
        if (msg && msg->GetPayload())
            PostMsg(nullptr, msg.get(), this, true);
    } else if (timerId == m_nReconnectTimer.load()) {
        msg.reset(new (std::nothrow) RWSDKMessage(RWSDK_CMD_REGISTER_TO_CMS));
        auto* reg = msg ? msg->Payload<RegisterToCmsMsg>() : nullptr;
        if (!reg)
            return;
        {
            // Register writes these three fields together, so under the lock the address, port and
            // id belong to the same registration.
            std::lock_guard<std::mutex> guard(m_registrationLock);
            wbl::DStr::strcpy_x(reg->m_szCmsIp, sizeof reg->m_szCmsIp, m_strRegisterIp.c_str());
            reg->m_nCmsPort = m_nRegisterPort;
            reg->m_nRegisterId = m_nRegisterId;
        }
        if (GetHost())
            reg->m_nSequence = GetHost()->NewSequence();
        // The module names itself as the reply queue, so the result comes back to
        // DealWithOneResponse and ends there.
        PostMsg(this, msg.get(), this, true);
    }
}

int CMSClientMdlForSnvd::OnData(int socketId, const char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_PDU));
    NetPduMsg* pdu = msg ? msg->Payload<NetPduMsg>() : nullptr;
    if (!pdu)
        return -1;
    pdu->SetData(data, length);
    // The socket id travels with the bytes as text, so that DealWithOneMsg can tell data of the
    // present connection from data queued before a reconnect.
    snprintf(pdu->m_szServerId, sizeof pdu->m_szServerId, "%d", socketId);
    return PushMsg(msg.get()) == 0 ? 0 : -1;
}

int CMSClientMdlForSnvd::DealWithNetClose(int socketId, int)
{
    // A late close of a socket already replaced must not bring down the present connection.
    if (socketId != GetSocketId())
        return 0;
    m_bConnected = false;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_CLOSE));
    if (msg && msg->GetPayload())
        PushMsg(msg.get());
    return 0;
}

// ---- the module thread ----

int CMSClientMdlForSnvd::DealWithOneRequest(RWSDKMessage* msg)
{
    if (!msg || !msg->GetPayload())
        return RWSDK_RET_MSG_EMPTY;
    if (msg->GetPayload()->m_nTypeId == RWSDK_CMD_REGISTER_TO_CMS)
        return Register(msg);
    return RWSDK_RET_MSG_INVALID_CMD;
}

int CMSClientMdlForSnvd::DealWithOneResponse(RWSDKMessage* msg)
{
    // The answers of its own re-registrations end here.
    return msg ? 0 : -1;
}

int CMSClientMdlForSnvd::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return -1;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_NET_PDU: {
            auto* pdu = static_cast<NetPduMsg*>(payload);
            // atoi turns the text written by OnData back into the id. Bytes of an earlier socket
            // are dropped, as they would otherwise be mixed into the new connection's stream.
            if (atoi(pdu->m_szServerId) == GetSocketId())
                InputData(pdu->GetData(), pdu->GetLength());
            break;
        }
        case RWSDK_CMD_CHECK_HB:
            if (m_bRegistered.load())
                SendHeartbeat();
            break;
        case RWSDK_CMD_NET_CLOSE:
            HandleNetClose();
            break;
        default:
            break;
    }
    return 0;
}

int CMSClientMdlForSnvd::Register(RWSDKMessage* msg)
{
    auto* reg = msg->Payload<RegisterToCmsMsg>();
    if (!reg)
        return RWSDK_RET_MSG_EMPTY;
    // Going on would close the working connection further down.
    if (m_bRegistered.load())
        return RWSDK_RET_ALREADY_LOGIN;
    // A reconnect tick while a registration is still answered leaves it be.
    if (m_nPendingRegister != 0 && IsConnected())
        return RWSDK_RET_ALREADY_LOGIN;
    // The address sits in a fixed-size field that may be full to its last byte, and the code below
    // reads it as a C string.
    reg->m_szCmsIp[sizeof reg->m_szCmsIp - 1] = '\0';
    CloseSocket();
    if (ConnectServer(reg->m_szCmsIp, reg->m_nCmsPort) != 0)
        return RWSDK_RET_NET_CONNECT_FAILED;
    SetServerIp(reg->m_szCmsIp);
    m_nPort = reg->m_nCmsPort;
    m_nId = static_cast<uint32_t>(reg->m_nRegisterId);
    m_nSession = 0;
    {
        // Saved once the connection stands and before the answer is known; OnTimer copies these
        // values for a reconnect.
        std::lock_guard<std::mutex> guard(m_registrationLock);
        m_strRegisterIp = reg->m_szCmsIp;
        m_nRegisterPort = reg->m_nCmsPort;
        m_nRegisterId = reg->m_nRegisterId;
    }
    const int seq = GetHost() ? GetHost()->NewSequence() : 1;
    // HandleNetClose uses this number to find the waiting message; 0 stands for no registration
    // under way.
    m_nPendingRegister = static_cast<uint32_t>(seq);
    auto* request = new (std::nothrow) CFLRegisterToBlsRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nSequence = static_cast<uint32_t>(seq);
    wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof request->m_szServerAddress, reg->m_szCmsIp);
    request->m_nServerPort = reg->m_nCmsPort;
    request->m_nType = 6;
    request->m_nIdValue = static_cast<uint32_t>(reg->m_nRegisterId);
    request->m_nCapability = 1000;
    int result = SendPacket(request);
    // Received data is parsed on this same thread, so no answer can be looked up before the
    // message is parked here. When sending fails nothing is parked and the error is the result.
    if (result == 0)
        PushWaitingMsg(seq, msg);
    return result;
}

// Turns an accepted registration into a running one: takes over the session, answers the waiting
// request, then sets the timers. An answer of an unexpected type still counts as success and gets
// the default of 60 s, hence a beat every 40000 ms.
void CMSClientMdlForSnvd::OnRegisterResponse(CFLMessage* packet, RWSDKMessage* waiting)
{
    auto* answer = dynamic_cast<CFLRegisterToBlsResponse*>(packet);
    // An "expires" of 0 would tick without pause: the CMS's default of a
    // minute stands in for it.
    const uint32_t expires = answer && answer->m_nExpires > 0 ? answer->m_nExpires : 60;
    const int period = HeartbeatPeriodMs(expires);
    m_nHeartbeatMs = period;
    m_nSession = packet->m_nSession;
    m_bRegistered = true;
    m_nPendingRegister = 0;
    ReturnMsg(waiting, 0);
    IRWSDKHost* host = GetHost();
    if (!host)
        return;
    // The first registration starts the timer; later ones find it paused by HandleNetClose and
    // restart it with the new period. A period of -1 starts nothing and leaves a paused timer
    // paused.
    if (m_nHeartbeatTimer.load() == -1) {
        if (period >= 0)
            m_nHeartbeatTimer = host->StartTimer(this, period);
        RWSDK_LOG(
            RWSDK_LOG_INFO,
            "[WSDK] CMSClientMdlForSnvd::OnRegisterToCmsResponse(), m_timerHeartBeat->SetTimer, id = %d",
            m_nHeartbeatTimer.load());
    } else if (period >= 0) {
        host->RestartTimer(m_nHeartbeatTimer.load(), period);
        RWSDK_LOG(
            RWSDK_LOG_INFO,
            "[WSDK] CMSClientMdlForSnvd::OnRegisterToCmsResponse(), m_timerHeartBeat->StartTimer, id = %d",
            m_nHeartbeatTimer.load());
    }
    // HandleNetClose creates this timer at the first loss, so a valid id tells a return from a
    // first registration. It is paused and not destroyed, ready for the next loss, and the
    // callback queue is told that the registration is back.
    if (m_nReconnectTimer.load() != -1) {
        host->PauseTimer(m_nReconnectTimer.load());
        RWSDK_LOG(
            RWSDK_LOG_INFO,
            "[WSDK] CMSClientMdlForSnvd::OnRegisterToCmsResponse(), m_timerReConnet->StopTimer, id = %d",
            m_nReconnectTimer.load());
        wbl::DRefPtr<RWSDKMessage> back(new (std::nothrow) RWSDKMessage(RWSDK_CMD_REGISTER_TO_CMS));
        if (back && back->GetPayload()) {
            back->GetPayload()->m_nSequence = host->NewSequence();
            Notify(back.get());
        }
    }
}

// Parks no waiting message, so the answer to a beat finds no partner in OnMessage and ends there.
void CMSClientMdlForSnvd::SendHeartbeat()
{
    auto* beat = new (std::nothrow) CFLHeartBeatRequest;
    if (!beat)
        return;
    PacketRef<CFLMessage> hold(beat);
    beat->m_nSequence = static_cast<uint32_t>(GetHost() ? GetHost()->NewSequence() : 1);
    wbl::DStr::strcpy_x(beat->m_szServerAddress, sizeof beat->m_szServerAddress, GetServerIp().c_str());
    beat->m_nServerPort = m_nPort;
    SendPacket(beat);
}

int32_t CMSClientMdlForSnvd::OnCmd(int32_t, int32_t, CFLMessage* packet)
{
    OnMessage(packet, nullptr);
    return 0;
}

int32_t CMSClientMdlForSnvd::OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body)
{
    OnMessage(packet, body);
    return 0;
}

void CMSClientMdlForSnvd::OnMessage(CFLMessage* packet, const char* body)
{
    if (!packet)
        return;
    // A direction other than 2 is handled as a command from the CMS, which has no waiting message
    // here. Operations without a case are ignored.
    if (packet->GetDirection() != 2) {
        switch (packet->m_nOperation) {
            case CFLMatrixControlRequest::kOperation:
                OnControlMatrix(packet, body);
                break;
            case CFLCUGetTVWallConfigRequest::kOperation:
                OnTvWallConfig(packet, body);
                break;
            case CFLCUMatrixPlaybackControlRequest::kOperation:
                OnMatrixPlayback(packet);
                break;
            default:
                break;
        }
        return;
    }
    const uint32_t operation = packet->m_nOperation;
    if (operation == 43 || operation == 67 || operation == 88)
        return;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(static_cast<int>(packet->m_nSequence), waiting) != 0 || !waiting)
        return;
    auto* response = dynamic_cast<CFLMessageResponse*>(packet);
    // An answer of an unexpected type has no status to read and counts as 0, which the test below
    // takes for a failure.
    const int status = response ? response->m_nStatusCode : 0;
    if (status < 200 || status > 299) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] CMSClientMdl::onMessage error nResult[%d] at operation[%u]",
                  status, operation);
        // Left set, the number would make Register refuse the next attempt while the connection
        // stands.
        if (operation == CFLRegisterToBlsRequest::kOperation)
            m_nPendingRegister = 0;
        // Codes 421 to 439 and 521 to 572 reach the caller as RWSDK_RET_CMS_STATUS_BASE plus the
        // code, so 425 becomes the base plus 425. Others, such as 404 or the 0 from above, become
        // RWSDK_RET_CMS_RET_ERROR.
        const bool mapped = (status >= 421 && status <= 439) || (status >= 521 && status <= 572);
        ReturnMsg(waiting.get(), mapped ? RWSDK_RET_CMS_STATUS_BASE + status : RWSDK_RET_CMS_RET_ERROR);
        return;
    }
    if (operation == CFLHeartBeatRequest::kOperation)
        return;
    if (operation == CFLRegisterToBlsRequest::kOperation) {
        OnRegisterResponse(packet, waiting.get());
        return;
    }
    ReturnMsg(waiting.get(), 0);
}

// Takes over the answer and lets go of it after sending; a null answer gives false.
bool CMSClientMdlForSnvd::Reply(CFLMessage* answer)
{
    if (!answer)
        return false;
    PacketRef<CFLMessage> hold(answer);
    return SendPacket(answer) == 0;
}

void CMSClientMdlForSnvd::OnControlMatrix(CFLMessage* packet, const char* body)
{
    // Sent before the body is looked at, so the 200 confirms receipt and says nothing about
    // decoding. The decoding result goes to the callback queue.
    Reply(CFLMessage::CreateResponseFor(packet, 200, "OK"));
    auto* control = dynamic_cast<CFLMatrixControlRequest*>(packet);
    HTTPCommon& http = packet->Http();
    const char* text = body ? body : http.m_body;
    // A body handed in separately is measured by the content length, one kept in the packet by its
    // own count.
    const int32_t length = body ? http.m_nContentLength : http.m_nBodyLength;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_MATRIX_CONTROL));
    auto* notice = msg ? msg->Payload<MatrixControlMsg>() : nullptr;
    if (!notice)
        return;
    if (GetHost())
        notice->m_nSequence = GetHost()->NewSequence();
    // A command that cannot be read is still reported, with the error and without its fields.
    if (!control || !text || length < 1 || control->ParseBody(text, length) != 0) {
        notice->m_nResult = RWSDK_RET_DECODE_PDU_FAILED;
        Notify(msg.get());
        return;
    }
    notice->m_nClientId = static_cast<int32_t>(control->m_nClientId);
    wbl::DStr::strcpy_x(notice->m_szMatrixId, sizeof notice->m_szMatrixId, control->m_szMatrixId);
    notice->m_nType = static_cast<int32_t>(control->m_nType);
    notice->m_nTvIndex = static_cast<int32_t>(control->m_nTvIndex);
    notice->m_nSubTvIndex = static_cast<int32_t>(control->m_nSubTvIndex);
    notice->m_nSplitNum = static_cast<int32_t>(control->m_nSplitNum);
    notice->m_fLeft = control->m_fLeft;
    notice->m_fTop = control->m_fTop;
    notice->m_fWidth = control->m_fWidth;
    notice->m_fHeight = control->m_fHeight;
    notice->m_nTvType = static_cast<int32_t>(control->m_nTvType);
    if (control->GetTask())
        notice->m_strTask.assign(control->GetTask(),
                                 static_cast<size_t>(std::max(0, control->GetTaskLength())));
    // One more than the text, for its terminating zero: 10 bytes give 11, and a missing task gives
    // 1.
    notice->m_nTaskLength = static_cast<int32_t>(notice->m_strTask.size() + 1);
    notice->m_nResult = 0;
    Notify(msg.get());
}

void CMSClientMdlForSnvd::OnTvWallConfig(CFLMessage* packet, const char* body)
{
    auto* ask = dynamic_cast<CFLCUGetTVWallConfigRequest*>(packet);
    HTTPCommon& http = packet->Http();
    const char* text = body ? body : http.m_body;
    const int32_t length = body ? http.m_nContentLength : http.m_nBodyLength;
    // ParseBody takes the length first here, the reverse of CFLMatrixControlRequest.
    const bool parsed = ask && text && length > 0 && ask->ParseBody(length, text) == 0;
    CFLMessageResponse* answer = CFLMessage::CreateResponseFor(packet, 200, "OK");
    // The cast also covers a null answer. The reply carries the registration id followed by a
    // comma, so id 1234 gives "1234,".
    if (auto* config = dynamic_cast<CFLCUGetTVWallConfigResponse*>(answer)) {
        config->m_nParm1 = ask ? ask->m_nParm1 : 0;
        snprintf(config->m_szStrMsg1, sizeof config->m_szStrMsg1, "%d,", static_cast<int32_t>(m_nId));
    }
    Reply(answer);
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_MATRIX_CONTROL));
    auto* notice = msg ? msg->Payload<MatrixControlMsg>() : nullptr;
    if (!notice)
        return;
    if (GetHost())
        notice->m_nSequence = GetHost()->NewSequence();
    notice->m_nResult = parsed ? 0 : RWSDK_RET_DECODE_PDU_FAILED;
    if (parsed) {
        // The notice uses the same command as OnControlMatrix, but its type and TV type are
        // constants and not values from the packet.
        notice->m_nType = 99;
        notice->m_nTvType = 1;
        if (ask->GetData())
            notice->m_strTask.assign(ask->GetData(), ask->GetCount());
        notice->m_nTaskLength = static_cast<int32_t>(notice->m_strTask.size() + 1);
    }
    Notify(msg.get());
}

void CMSClientMdlForSnvd::OnMatrixPlayback(CFLMessage* packet)
{
    auto* play = dynamic_cast<CFLCUMatrixPlaybackControlRequest*>(packet);
    if (!play)
        return;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_MATRIX_PLAYBACK_CONTROL));
    auto* notice = msg ? msg->Payload<MatrixPlaybackControlMsg>() : nullptr;
    if (!notice)
        return;
    if (GetHost())
        notice->m_nSequence = GetHost()->NewSequence();
    notice->m_nResult = 0;
    notice->m_fSpeed = play->m_fSpeed;
    notice->m_nPort = static_cast<int32_t>(play->m_nPort);
    Notify(msg.get());
}

// Runs on the module thread after DealWithNetClose. Losing a registration starts the reconnect
// timer and sends a notice; a loss before the registration was accepted answers the waiting
// request with an error and starts no timer.
void CMSClientMdlForSnvd::HandleNetClose()
{
    IRWSDKHost* host = GetHost();
    if (m_bRegistered.load()) {
        if (host) {
            if (m_nReconnectTimer.load() == -1)
                m_nReconnectTimer = host->StartTimer(this, m_nReconnectMs);
            else
                host->RestartTimer(m_nReconnectTimer.load(), m_nReconnectMs);
        }
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] CMSClientMdlForSnvd::DealWithNetClose(), m_timerReConnet->start, id = %d , ms = %d",
                  m_nReconnectTimer.load(), m_nReconnectMs);
        m_nSession = 0;
        m_bRegistered = false;
        CloseSocket();
        // Half a packet left in the parser would garble the start of the next connection's data.
        ResetParser();
        wbl::DRefPtr<RWSDKMessage> notice(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SNVD_CMS_CLOSE));
        if (notice && notice->GetPayload()) {
            if (host)
                notice->GetPayload()->m_nSequence = host->NewSequence();
            Notify(notice.get());
        }
        if (host && m_nHeartbeatTimer.load() != -1) {
            host->PauseTimer(m_nHeartbeatTimer.load());
            RWSDK_LOG(RWSDK_LOG_INFO,
                      "[WSDK] CMSClientMdlForSnvd::DealWithNetClose(), m_timerHeartBeat->stop, id = %d",
                      m_nHeartbeatTimer.load());
        }
        return;
    }
    CloseSocket();
    ResetParser();
    if (m_nPendingRegister == 0)
        return;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(static_cast<int>(m_nPendingRegister), waiting) == 0 && waiting)
        ReturnMsg(waiting.get(), RWSDK_RET_NET_CONNECT_FAILED);
    m_nPendingRegister = 0;
}

void CMSClientMdlForSnvd::Notify(RWSDKMessage* msg)
{
    IRWSDKHost* host = GetHost();
    // Without a host or a callback queue the notice is dropped.
    IRWSDKModule* callback = host ? host->GetCallbackQueue() : nullptr;
    if (callback && msg)
        PostMsg(nullptr, msg, callback, true);
}

}  // namespace RWSdk
