#include "Module/ServerModuleSession.h"

#include <new>

#include "Module/PacketRef.h"
#include "Module/RWSDKModule.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/DisConnectToDmsMsg.h"
#include "Src/msg/NetPduMsg.h"
#include "Src/msg/NetSessionOnPduMsg.h"
#include "Src/msg/ServerDisConnectMsg.h"
#include "cfl/CFLMessage.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The close notices of the kinds carry the same two texts.
template <class Lost>
bool FillLost(RWSDKMessage* msg, const std::string& serverId, const std::string& ip)
{
    auto* lost = msg->Payload<Lost>();
    if (!lost)
        return false;
    wbl::DStr::strcpy_x(lost->m_szServerId, sizeof lost->m_szServerId, serverId.c_str());
    wbl::DStr::strcpy_x(lost->m_szIpAddr, sizeof lost->m_szIpAddr, ip.c_str());
    return true;
}
}  // namespace

ServerModuleSession::ServerModuleSession(const char* className, int closeType, RWSDKModule* owner,
                                         IRWSDKHost* host, const std::vector<ServerAddress>& addrs,
                                         const char* serverId, uint32_t userId, wbl::DNetEngine* engine)
    : ServerSession(kUnit),
      m_pHost(host),
      m_szClass(className),
      m_nCloseType(closeType),
      m_pOwner(owner),
      m_addrs(addrs)
{
    char id[32] = {};
    wbl::DStr::strcpy_x(id, sizeof id, serverId ? serverId : "");
    m_strServerId = id;
    m_nId = userId;
    SetNetEngine(engine);
}

ServerModuleSession::~ServerModuleSession()
{
    DetachSocketHandler();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] %s::~%s %s[%s]", m_szClass, m_szClass, m_szIdKey,
              m_strServerId.c_str());
    CloseSocket();
}

int ServerModuleSession::StopSession()
{
    CloseSocket();
    wbl::DMutexGuard guard(m_mutex);
    m_pOwner = nullptr;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] %s::StopSession %s[%s]", m_szClass, m_szIdKey, m_strServerId.c_str());
    return 0;
}

bool ServerModuleSession::ConnectToServer()
{
    return ConnectFirstReachable(m_addrs, kProbeMs, m_probeLog);
}

int ServerModuleSession::SendAndWait(CFLMessage* packet, RWSDKMessage* msg, bool addressed, const char* body,
                                     int length)
{
    return SendWithSequence(packet, msg, m_pHost ? m_pHost->NewSequence() : 1, addressed, body, length);
}

int ServerModuleSession::SendWithSequence(CFLMessage* packet, RWSDKMessage* msg, int seq, bool addressed,
                                          const char* body, int length)
{
    PacketRef<CFLMessage> hold(packet);
    packet->m_nSequence = static_cast<uint32_t>(seq);
    if (addressed)
        if (auto* request = dynamic_cast<CFLMessageRequest*>(packet)) {
            wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof request->m_szServerAddress,
                                m_strServerIp.c_str());
            request->m_nServerPort = m_nPort;
        }
    int result = body ? SendLargePacket(packet, body, length) : SendPacket(packet);
    if (result == 0 && msg) {
        wbl::DMutexGuard guard(m_mutex);
        if (Owner())
            Owner()->PushWaitingMsg(seq, msg);
    }
    return result;
}

int32_t ServerModuleSession::OnCmd(int32_t, int32_t, CFLMessage* packet)
{
    return Relay(packet, nullptr);
}

int32_t ServerModuleSession::OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body)
{
    return Relay(packet, body);
}

bool ServerModuleSession::RelayDirect(CFLMessage*, int&)
{
    return false;
}

int ServerModuleSession::Relay(CFLMessage* packet, const char* body)
{
    if (!packet)
        return 0;
    wbl::DMutexGuard guard(m_mutex);
    if (!Owner())
        return 0;
    int direct = 0;
    if (RelayDirect(packet, direct))
        return direct;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_SESSION_ON_PDU));
    auto* pdu = msg ? msg->Payload<NetSessionOnPduMsg>() : nullptr;
    if (!pdu)
        return -1;
    pdu->SetPacket(packet);
    if (body)
        pdu->SetBody(body, packet->Http().m_nContentLength);
    pdu->m_nSocketId = GetSocketId();
    wbl::DStr::strcpy_x(pdu->m_szReserved, sizeof pdu->m_szReserved, m_strServerId.c_str());
    Owner()->PushMsg(msg.get());
    return 0;
}

int ServerModuleSession::OnData(int, const char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    wbl::DMutexGuard guard(m_mutex);
    if (!Owner())
        return 0;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_PDU));
    auto* pdu = msg ? msg->Payload<NetPduMsg>() : nullptr;
    if (!pdu)
        return -1;
    wbl::DStr::strcpy_x(pdu->m_szServerId, sizeof pdu->m_szServerId, m_strServerId.c_str());
    if (ReceivesAtOnce()) {
        // Handled here, the bytes are read where they lie; a queued message
        // gets its own copy.
        pdu->SetView(data, length);
        const bool handled = Owner()->DispatchAtOnce(msg.get());
        pdu->ClearView();
        if (handled)
            return 0;
    }
    pdu->SetData(data, length);
    Owner()->PushMsg(msg.get());
    return 0;
}

int ServerModuleSession::DealWithNetClose(int socketId, int)
{
    // A late report of an older socket leaves the current connection alone,
    // its log-in included: clearing the flag for it would refuse requests on
    // a connection that is still logged in.
    if (socketId != GetSocketId())
        return 0;
    m_bLoggedIn = false;
    const bool wasConnected = IsConnected();
    int result = 0;
    {
        wbl::DMutexGuard guard(m_mutex);
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(m_nCloseType));
        const std::string ip = GetServerIp();
        const bool filled = msg && (m_nCloseType == RWSDK_CMD_DIS_CONNECT_TO_DMS
                                        ? FillLost<DisConnectToDmsMsg>(msg.get(), m_strServerId, ip)
                                        : FillLost<ServerDisConnectMsg>(msg.get(), m_strServerId, ip));
        if (!filled)
            result = -1;
        else if (wasConnected && Owner())
            Owner()->PushMsg(msg.get());
    }
    CloseSocket();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] %s::DealWithNetClose %s[%s]", m_szClass, m_szIdKey,
              m_strServerId.c_str());
    return result;
}

}  // namespace RWSdk
