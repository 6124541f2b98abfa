#include "Module/PESClientSession.h"

#include <cstdio>
#include <new>

#include "Module/PESClientMdl.h"
#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/NetPduMsg.h"
#include "Src/msg/NetSessionOnPduMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/ServerDisConnectMsg.h"
#include "Src/msg/ServerLoginMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUDoorProgram.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "client/data/DGP/ChannelInfo.h"
#include "client/data/DGP/DGroupParser.h"
#include "wbl/net/DNetUtil.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

PESClientSession::PESClientSession(PESClientMdl* owner, IRWSDKHost* host, const std::vector<ServerAddress>& addrs,
                                   const char* serverId, uint32_t userId, wbl::DNetEngine* engine)
    : ServerSession(kUnit), m_pOwner(owner), m_addrs(addrs), m_pHost(host)
{
    char id[32] = {};
    wbl::DStr::strcpy_x(id, sizeof id, serverId ? serverId : "");
    m_strServerId = id;
    m_nId = userId;
    SetNetEngine(engine);
}

PESClientSession::~PESClientSession()
{
    DetachSocketHandler();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] PESClientSession::~PESClientSession serverId[%s]", m_strServerId.c_str());
    CloseSocket();
}

int PESClientSession::StopSession()
{
    CloseSocket();
    wbl::DMutexGuard guard(m_mutex);
    m_pOwner = nullptr;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] PESClientSession::StopSession serverId[%s]", m_strServerId.c_str());
    return 0;
}

bool PESClientSession::ConnectToPesServer()
{
    std::vector<wbl::RemoteAddrStat> probes;
    for (const ServerAddress& a : m_addrs) {
        wbl::RemoteAddrStat probe;
        wbl::DStr::strcpy_x(probe.szIp, sizeof probe.szIp, a.szIp);
        probe.nPort = a.nPort;
        probes.push_back(probe);
    }
    if (probes.empty())
        return false;
    wbl::DNetUtil::CheckTcpConnect(probes, kProbeMs);
    for (const wbl::RemoteAddrStat& probe : probes)
        if (probe.bReachable && ConnectServer(probe.szIp, probe.nPort) == 0) {
            SetServerIp(probe.szIp);
            m_nPort = probe.nPort;
            return true;
        }
    return false;
}

int PESClientSession::SendAndWait(CFLMessage* packet, RWSDKMessage* msg, const char* body, int length)
{
    PacketRef<CFLMessage> hold(packet);
    const int seq = m_pHost ? m_pHost->NewSequence() : 1;
    packet->m_nSequence = static_cast<uint32_t>(seq);
    if (auto* request = dynamic_cast<CFLMessageRequest*>(packet)) {
        wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof request->m_szServerAddress, m_strServerIp.c_str());
        request->m_nServerPort = m_nPort;
    }
    int result = body ? SendLargePacket(packet, body, length) : SendPacket(packet);
    if (result == 0 && msg) {
        wbl::DMutexGuard guard(m_mutex);
        if (m_pOwner)
            m_pOwner->PushWaitingMsg(seq, msg);
    }
    return result;
}

int PESClientSession::SendLogin()
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SERVER_LOGIN));
    if (!msg || !msg->Payload<ServerLoginMsg>())
        return -1;
    auto* request = new (std::nothrow) CFLCUConnectToDMSRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nClientId = m_nId;
    request->m_nExtend = 1;
    return SendAndWait(request, msg.get());
}

int32_t PESClientSession::OnCmd(int32_t, int32_t, CFLMessage* packet)
{
    return Relay(packet, nullptr);
}

int32_t PESClientSession::OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body)
{
    return Relay(packet, body);
}

int PESClientSession::Relay(CFLMessage* packet, const char* body)
{
    if (!packet)
        return 0;
    wbl::DMutexGuard guard(m_mutex);
    if (!m_pOwner)
        return 0;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_SESSION_ON_PDU));
    auto* pdu = msg ? msg->Payload<NetSessionOnPduMsg>() : nullptr;
    if (!pdu)
        return -1;
    pdu->SetPacket(packet);
    if (body)
        pdu->SetBody(body, packet->Http().m_nContentLength);
    pdu->m_nSocketId = GetSocketId();
    m_pOwner->PushMsg(msg.get());
    return 0;
}

int PESClientSession::OnData(int, const char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    wbl::DMutexGuard guard(m_mutex);
    if (!m_pOwner)
        return 0;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_PDU));
    auto* pdu = msg ? msg->Payload<NetPduMsg>() : nullptr;
    if (!pdu)
        return -1;
    pdu->SetData(data, length);
    wbl::DStr::strcpy_x(pdu->m_szServerId, sizeof pdu->m_szServerId, m_strServerId.c_str());
    m_pOwner->PushMsg(msg.get());
    return 0;
}

int PESClientSession::DealWithNetClose(int socketId, int)
{
    m_bLoggedIn = false;
    if (socketId != GetSocketId())
        return 0;
    const bool wasConnected = IsConnected();
    int result = 0;
    {
        wbl::DMutexGuard guard(m_mutex);
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SERVER_DIS_CONNECT));
        auto* lost = msg ? msg->Payload<ServerDisConnectMsg>() : nullptr;
        if (!lost) {
            result = -1;
        } else {
            wbl::DStr::strcpy_x(lost->m_szServerId, sizeof lost->m_szServerId, m_strServerId.c_str());
            wbl::DStr::strcpy_x(lost->m_szIpAddr, sizeof lost->m_szIpAddr, m_strServerIp.c_str());
            if (wasConnected && m_pOwner)
                m_pOwner->PushMsg(msg.get());
        }
    }
    CloseSocket();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] PESClientSession::DealWithNetClose serverId[%s]", m_strServerId.c_str());
    return result;
}

std::string PESClientSession::ResolveSource(IRWSDKHost* host, const char* id, int unitType)
{
    char device[64] = {};
    int channel = 0;
    if (!id || sscanf(id, "%63[^$]$%d", device, &channel) != 2)
        return id ? id : "";
    DGP::DGroupParser* org = host ? host->GetGroupParser(2) : nullptr;
    if (!org)
        return std::string();
    if (unitType == DGP::UNIT_DOOR_CTRL) {
        DGP::DoorCtrlChannelInfo record;
        if (org->GetChannelInfoByUnit(device, unitType, 0, channel, record) == 0)
            return record.m_strChannelId;
    } else {
        DGP::AlarmInChannelInfo record;
        if (org->GetChannelInfoByUnit(device, unitType, 0, channel, record) == 0)
            return record.m_strChannelId;
    }
    return std::string();
}

bool PESClientSession::Handles(int typeId)
{
    return typeId == RWSDK_CMD_SET_DOOR_CMD || typeId == RWSDK_CMD_SET_ROAD_GATE_CMD ||
           typeId == RWSDK_CMD_QUERY_DEF_INFO || typeId == RWSDK_CMD_QUERY_DOOR_INFO;
}

int PESClientSession::HandleRequest(RWSDKMessage* msg)
{
    switch (msg->GetPayload()->m_nTypeId) {
        case RWSDK_CMD_SET_DOOR_CMD:
        case RWSDK_CMD_SET_ROAD_GATE_CMD:
            return HandleDoorCmd(msg);
        case RWSDK_CMD_QUERY_DEF_INFO: {
            auto* query = msg->Payload<QueryDefInfoMsg>();
            return query ? HandleEnvQuery(msg, query->m_szHostId, 103, 1) : RWSDK_RET_MSG_EMPTY;
        }
        case RWSDK_CMD_QUERY_DOOR_INFO: {
            auto* query = msg->Payload<QueryDoorInfoMsg>();
            return query ? HandleEnvQuery(msg, query->m_szDeviceId, 101, 5) : RWSDK_RET_MSG_EMPTY;
        }
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

int PESClientSession::HandleDoorCmd(RWSDKMessage* msg)
{
    auto* door = msg->Payload<SetDoorCmdMsg>();
    if (!door)
        return RWSDK_RET_MSG_EMPTY;
    DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
    DGP::DoorCtrlChannelInfo record;
    if (!org || org->GetChannelInfo(door->m_szChannelId, record) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    auto* request = new (std::nothrow) CFLCUDoorProgramRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    snprintf(request->m_szDeviceId, sizeof request->m_szDeviceId, "%s$%d", record.m_strDevCode.c_str(),
             record.m_nChannelIndex);
    request->m_nType = static_cast<uint32_t>(door->m_nCommand);
    request->m_nStartTime = static_cast<uint32_t>(door->m_nStartTime);
    request->m_nEndTime = static_cast<uint32_t>(door->m_nEndTime);
    request->m_nUserId = 0;
    if (request->EncodeBody() != 0)
        return RWSDK_RET_PES_ENCODE_DCTRL_FAILED;
    return SendAndWait(request, msg, request->GetBody(), request->GetBodyLength());
}

int PESClientSession::HandleEnvQuery(RWSDKMessage* msg, const char* id, uint32_t devType, uint32_t subType)
{
    auto* request = new (std::nothrow) CFLCUEnvQueryRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, id);
    request->m_nDevType = devType;
    request->m_nSubType = subType;
    return SendAndWait(request, msg);
}

}  // namespace RWSdk
