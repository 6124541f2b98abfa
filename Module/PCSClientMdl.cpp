#include "Module/PCSClientMdl.h"

#include <ctime>
#include <new>

#include "AX_API/AX_Mutex.h"
#include "DGP/DGroupParser.h"
#include "Module/BayPicSession.h"
#include "Module/CMSClientMdl.h"
#include "Module/PacketRef.h"
#include "Module/TransitPollThread.h"
#include "RTP/CRTPServerBase.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/BayMsg.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/NetPduMsg.h"
#include "Src/msg/PcsCloseMsg.h"
#include "Src/msg/PcsLoginMsg.h"
#include "Src/msg/PcsLoginOutMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCULogout.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCUStopCarInfo.h"
#include "cfl/further/CFLDevTrafficFlow.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLReportServerStatus.h"
#include "cfl/further/CFLSubscribeTrafficFlow.h"
#include "cfl/further/CFLTrafficFlow.h"
#include "cfl/server/CFLDeviceStatus.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

PCSClientMdl::PCSClientMdl(IRWSDKHost* host)
    : ServerSession(kUnit),
      ServerModuleMdl(RWSDK_MDL_PCS, host, 0, kReconnectMs),
      m_rtpServer(new CRTPServerBase(new CThreadMutex(), CRTPServerBase::SOCKET_OBJECT))
{
    SetTimerTexts({"[WSDK] PCSClientMdl::StartHBTimer(), id=%d, ms=%d",
                   "[WSDK] PCSClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id=%d, ms = %d", true,
                   "[WSDK] PCSClientMdl::DealWithOneResponse(), m_timerReconnect->KillTimer, id=%d"});
    CRTPServerBase* server = m_rtpServer.get();
    m_rtpThread.reset(new TransitPollThread([server] { return server->Poll(); },
                                            [server] { return server->GetSessionCount() == 0; }));
    if (host)
        SetNetEngine(host->GetNetEngine());
}

PCSClientMdl::~PCSClientMdl()
{
    DetachSocketHandler();
    Stop();
    // Registered streams leave the poll server before it goes.
    std::map<int, wbl::DRefPtr<BayPicSession>> sessions;
    {
        std::lock_guard<std::mutex> guard(m_picLock);
        sessions.swap(m_picSessions);
    }
    for (auto& s : sessions)
        UnregisterRtp(s.second->GetRtpUnit());
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] PCSClientMdl::~PCSClientMdl");
}

int PCSClientMdl::Start()
{
    std::lock_guard<std::recursive_mutex> guard(m_startStopLock);
    if (!GetNetEngine() && GetHost())
        SetNetEngine(GetHost()->GetNetEngine());
    SetThreadName("pcsClient");
    m_rtpThread->Start();
    return RWSDKModule::Start();
}

int PCSClientMdl::Stop()
{
    std::lock_guard<std::recursive_mutex> guard(m_startStopLock);
    StopTimers();
    CloseSocket();
    RWSDKModule::Stop();
    m_rtpThread->Stop();
    ResetConnection();
    // Requests sent on the closed connection can get no answer now; left
    // waiting (as a stop otherwise leaves them), they would hold the module's
    // queue and themselves for ever.
    FailWaitingMsgs(RWSDK_RET_NET_CONNECT_FAILED);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] PCSClientMdl::Stop");
    return 0;
}

void PCSClientMdl::ResetConnection()
{
    m_bLogined = false;
    m_bConnected = false;
    m_nSocketId = -1;
    SetServerIp(std::string());
    m_nPort = 0;
    m_strUserName.clear();
    wbl::DStr::wipe(&m_strPassword[0], m_strPassword.size());
    m_strPassword.clear();
}

int PCSClientMdl::MapErrorStatus(int status)
{
    switch (status) {
        case 404:
        case 406:
        case 710:
        case 713:
        case 714:
        case 715:
            return RWSDK_RET_PCS_STATUS_BASE + status;
        default:
            return RWSDK_RET_PCS_RET_ERROR;
    }
}

bool PCSClientMdl::ConnectToPcsServer(bool relogin)
{
    if (!ConnectFirstReachable(m_addrs, kProbeMs, ProbeLog::Pcs))
        return false;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_PCS_LOGIN));
    auto* login = msg ? msg->Payload<PcsLoginMsg>() : nullptr;
    if (!login)
        return false;
    wbl::DStr::strcpy_x(login->m_szIpAddr, sizeof login->m_szIpAddr, m_strServerIp.c_str());
    login->m_nPort = m_nPort;
    login->m_nReconnect = relogin ? 1 : 0;
    PostMsg(this, msg.get(), this, false);
    return true;
}

int PCSClientMdl::SendAndWait(CFLMessage* packet, RWSDKMessage* msg)
{
    PacketRef<CFLMessage> hold(packet);
    const int seq = GetHost() ? GetHost()->NewSequence() : 1;
    packet->m_nSequence = static_cast<uint32_t>(seq);
    if (auto* request = dynamic_cast<CFLMessageRequest*>(packet)) {
        wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof request->m_szServerAddress,
                            m_strServerIp.c_str());
        request->m_nServerPort = m_nPort;
    }
    int result = SendPacket(packet);
    if (result == 0)
        PushWaitingMsg(seq, msg);
    return result;
}

int PCSClientMdl::HandleLogin(RWSDKMessage* msg)
{
    auto* login = msg->Payload<PcsLoginMsg>();
    if (!login)
        return RWSDK_RET_MSG_EMPTY;
    if (IsPcsLogined())
        return RWSDK_RET_ALREADY_LOGIN;
    if (m_strServerIp != login->m_szIpAddr || m_nPort != login->m_nPort)
        CloseSocket();
    if (!IsConnected() && ConnectServer(login->m_szIpAddr, login->m_nPort) < 0)
        return RWSDK_RET_NET_CONNECT_FAILED;
    SetServerIp(login->m_szIpAddr);
    m_nPort = login->m_nPort;
    m_strUserName = login->m_szUserName;
    m_strPassword = login->m_szPassword;
    auto* request = new (std::nothrow) CFLCULoginRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szUsername, sizeof request->m_szUsername, login->m_szUserName);
    wbl::DStr::strcpy_x(request->m_szPassword, sizeof request->m_szPassword, login->m_szPassword);
    return SendAndWait(request, msg);
}

int PCSClientMdl::HandleLogout(RWSDKMessage* msg)
{
    if (!IsPcsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    auto* request = new (std::nothrow) CFLCULogoutRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nUserId = static_cast<uint32_t>(m_nLogoutId);
    int result = SendAndWait(request, msg);
    if (result == 0)
        m_bLogined = false;
    return result;
}

int PCSClientMdl::HandleSubscribe(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLSubscribeTrafficFlowRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    if (auto* flow = msg->Payload<SubscribeTrafficFlowMsg>()) {
        m_nTrafficFlowSub = flow->m_nFlag;
        request->m_nFlag1 = flow->m_nFlag;
        request->m_nType = 0;
    } else if (auto* speed = msg->Payload<SubscribeAreaSpeedDetectMsg>()) {
        m_nAreaSpeedSub = speed->m_nFlag;
        request->m_nFlag1 = speed->m_nFlag;
        request->m_nType = 1;  // the area-speed kind beside the flow's 0
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    return SendAndWait(request, msg);
}

void PCSClientMdl::RenewSubscriptions()
{
    IRWSDKHost* host = GetHost();
    IRWSDKModule* callback = host ? host->GetCallbackQueue() : nullptr;
    if (!callback)
        return;
    auto post = [&](int type, int flag) {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(type));
        RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
        if (!payload)
            return;
        payload->m_nSequence = host->NewSequence();
        if (auto* flow = msg->Payload<SubscribeTrafficFlowMsg>())
            flow->m_nFlag = flag;
        else if (auto* speed = msg->Payload<SubscribeAreaSpeedDetectMsg>())
            speed->m_nFlag = flag;
        PostMsg(callback, msg.get(), this, true);
    };
    if (m_nTrafficFlowSub == 1)
        post(RWSDK_CMD_SUBSCRIBE_TRAFFIC_FLOW, 1);
    if (m_nAreaSpeedSub != 0)
        post(RWSDK_CMD_SUBSCRIBE_AREA_SPEED_DETECT, m_nAreaSpeedSub);
}

int PCSClientMdl::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_PCS_LOGIN:
            return HandleLogin(msg);
        case RWSDK_CMD_PCS_LOGIN_OUT:
            return HandleLogout(msg);
        case RWSDK_CMD_SUBSCRIBE_TRAFFIC_FLOW:
        case RWSDK_CMD_SUBSCRIBE_AREA_SPEED_DETECT:
            return HandleSubscribe(msg);
        case RWSDK_CMD_GET_GROUP:
        case RWSDK_CMD_ORG_CHANGE:
            return HandleBatchStatus(msg);
        case RWSDK_CMD_START_PIC_MONITOR_EX:
            return HandleStartPicMonitor(msg);
        case RWSDK_CMD_STOP_PIC_MONITOR_EX:
            return HandleStopPicMonitor(msg);
        case RWSDK_CMD_WRITE_TRAFFIC_VIOLATION:
        case RWSDK_CMD_QUERY_TRAFFIC_VIOLATION:
        case RWSDK_CMD_PARKING_STATUS_QUERY:
        case RWSDK_CMD_QUERY_ALL_WINDING:
        case RWSDK_CMD_FACE_DATA_OPT:
        case RWSDK_CMD_QUERY_SERVER_LIST:
        case RWSDK_CMD_QUERY_PTS_INFO:
        case RWSDK_CMD_QUERY_PCS_INFO:
        case RWSDK_CMD_RESTART_SERVER:
            return HandleTrafficRequest(msg);
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

int PCSClientMdl::DealWithOneResponse(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    if (auto* list = msg->Payload<GetServerListMsg>()) {
        if (payload->m_nResult != 0)
            return 0;
        if (!list->m_addrs.empty()) {
            m_bConfigured = true;
            if (auto* cms =
                    GetHost() ? dynamic_cast<CMSClientMdl*>(GetHost()->GetModule(RWSDK_MDL_CMS)) : nullptr)
                cms->SetPcsConfigured(true);
        }
        std::string cmsIp;
        if (auto* cms =
                GetHost() ? dynamic_cast<ServerSession*>(GetHost()->GetModule(RWSDK_MDL_CMS)) : nullptr)
            cmsIp = cms->GetServerIp();
        for (const auto& server : list->m_addrs) {
            m_addrs = server.second;
            // A PCS that names the loopback address runs on the CMS's host.
            for (ServerAddress& a : m_addrs)
                if (std::string(a.szIp) == "127.0.0.1" && !cmsIp.empty())
                    wbl::DStr::strcpy_x(a.szIp, sizeof a.szIp, cmsIp.c_str());
            if (!ConnectToPcsServer(false))
                StartReconTimer();
        }
        return 0;
    }
    if (auto* login = msg->Payload<PcsLoginMsg>()) {
        if (login->m_nReconnect == 1)
            StopReconTimer();
        AskBatchStatus();
        return 0;
    }
    if (payload->m_nTypeId == RWSDK_CMD_GET_GROUP || payload->m_nTypeId == RWSDK_CMD_ORG_CHANGE) {
        OnBatchStatusDone(msg);
        return 0;
    }
    return 0;
}

int PCSClientMdl::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return -1;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_NET_PDU: {
            auto* pdu = msg->Payload<NetPduMsg>();
            if (pdu && pdu->GetData())
                InputData(pdu->GetData(), pdu->GetLength());
            break;
        }
        case RWSDK_CMD_CHECK_HB:
            if (IsPcsLogined())
                SendHeartBeat(GetHost() ? GetHost()->NewSequence() : 1);
            break;
        case RWSDK_CMD_RECON_SERVER:
            ConnectToPcsServer(true);
            break;
        case RWSDK_CMD_PCS_CLOSE:
            StartReconTimer();
            Notify(msg);
            break;
        default:
            break;
    }
    return 0;
}

int PCSClientMdl::OnData(int, const char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_PDU));
    auto* pdu = msg ? msg->Payload<NetPduMsg>() : nullptr;
    if (!pdu)
        return -1;
    pdu->SetData(data, length);
    PushMsg(msg.get());
    return 0;
}

int PCSClientMdl::DealWithNetClose(int socketId, int)
{
    if (socketId != GetSocketId())
        return 0;
    CloseSocket();
    m_bLogined = false;
    m_bConnected = false;
    m_nSocketId = -1;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_PCS_CLOSE));
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return -1;
    payload->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    if (Accept(payload))
        PushMsg(msg.get());
    return 0;
}

int32_t PCSClientMdl::OnCmd(int32_t, int32_t, CFLMessage* packet)
{
    if (packet)
        HandlePacket(packet, nullptr);
    return 0;
}

int32_t PCSClientMdl::OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body)
{
    if (packet)
        HandlePacket(packet, body);
    return 0;
}

void PCSClientMdl::HandlePacket(CFLMessage* packet, const char* body)
{
    if (packet->GetDirection() == 1) {
        switch (packet->m_nOperation) {
            case CFLDeviceStatusRequest::kOperation:
                OnDeviceStatus(packet);
                return;
            case CFLTrafficFlowRequest::kOperation:
                OnTrafficFlowPush(packet);
                return;
            case CFLDevTrafficFlowRequest::kOperation:
                OnDevTrafficFlowPush(packet);
                return;
            case CFLReportServerStatusRequest::kOperation:
                OnServerStatusPush(packet, body);
                return;
            case CFLGeneralJsonTransportRequest::kOperation:
                OnJsonPush(packet, body);
                return;
            default:
                OnVehiclePush(packet, body);
                return;
        }
    }
    if (packet->m_nOperation == CFLCUHeartBeatRequest::kOperation)
        return;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(static_cast<int>(packet->m_nSequence), waiting) != 0 || !waiting)
        return;
    auto* response = dynamic_cast<CFLMessageResponse*>(packet);
    const int status = response ? response->m_nStatusCode : 0;
    if (packet->m_nOperation == CFLCUCarInfoRequest::kOperation) {
        OnStartCarInfoAnswer(packet, waiting.get(), status);
        return;
    }
    if (packet->m_nOperation == CFLCUStopCarInfoRequest::kOperation)
        return;  // answered when it was sent
    if (status < 200 || status > 299) {
        ReturnMsg(waiting.get(), MapErrorStatus(status));
        return;
    }
    switch (packet->m_nOperation) {
        case CFLCULoginRequest::kOperation:
            OnLoginResponse(packet, waiting.get());
            return;
        case CFLCULogoutRequest::kOperation:
            return;  // consumed
        case CFLCUBatchGetStatusRequest::kOperation:
            OnBatchStatusAnswer(packet, body, waiting.get());
            return;
        case CFLSubscribeTrafficFlowRequest::kOperation: {
            auto* answer = dynamic_cast<CFLSubscribeTrafficFlowResponse*>(packet);
            ReturnMsg(waiting.get(), answer && answer->m_nResult == 1 ? 0 : -1);
            return;
        }
        default:
            if (!OnTrafficAnswer(packet, body, waiting.get()))
                ReturnMsg(waiting.get(), 0);
            return;
    }
}

void PCSClientMdl::OnLoginResponse(CFLMessage* packet, RWSDKMessage* waiting)
{
    auto* answer = dynamic_cast<CFLCULoginResponse*>(packet);
    m_nSession = packet->m_nSession;
    m_nLoginTime = static_cast<int64_t>(time(nullptr));
    m_bLogined = true;
    if (auto* login = waiting->Payload<PcsLoginMsg>(); login && answer)
        login->m_nUserId = answer->m_nUserId;
    ReturnMsg(waiting, 0);
    RenewSubscriptions();
    if (m_timerHeartBeat == -1 && GetHost()) {
        const uint32_t expires = answer ? answer->m_nExpires : 0;
        int period = static_cast<int>((static_cast<uint64_t>(expires) * 1000) >> 2);
        // No "expires": keep the packet's own default rather than a zero period.
        if (period <= 0 && answer)
            period = static_cast<int>(answer->HeartbeatPeriodMs());
        m_timerHeartBeat = GetHost()->StartTimer(this, period);
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] PCSClientMdl::OnLoginResponse(), m_timerHeartBeat->SetTimer, id = %d, ms=%d",
                  m_timerHeartBeat.load(), period);
    }
}

void PCSClientMdl::OnDeviceStatus(CFLMessage* packet)
{
    auto* push = dynamic_cast<CFLDeviceStatusRequest*>(packet);
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_DEV_STATUS_NOTIFY));
    auto* notice = msg ? msg->Payload<DevStatusNotifyMsg>() : nullptr;
    if (!push || !notice)
        return;
    wbl::DStr::strcpy_x(notice->m_szDeviceId, sizeof notice->m_szDeviceId, push->m_szDevId);
    notice->m_nStatus = push->m_nStatus;
    notice->m_nReporter = 2;
    const int status = push->m_nStatus == 1 ? 1 : 2;
    if (DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(2) : nullptr) {
        if (org->IsExist(push->m_szDevId, true))
            org->SetDeviceStatus(push->m_szDevId, status);
        else
            org->SetChannelStatus(push->m_szDevId, status);
    }
    RWSDK_LOG(RWSDK_LOG_DEBUG, "pes report alarmhost/pe(%s) status: %d", push->m_szDevId, push->m_nStatus);
    Notify(msg.get());
}

}  // namespace RWSdk
