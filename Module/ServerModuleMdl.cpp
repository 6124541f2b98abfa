#include "Module/ServerModuleMdl.h"

#include <new>

#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/NetPduMsg.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

ServerModuleMdl::ServerModuleMdl(int kind, IRWSDKHost* host, int heartbeatMs, int reconnectMs)
    : RWSDKModule(kind, host), m_nHeartbeatMs(heartbeatMs), m_nReconnectMs(reconnectMs)
{
}

void ServerModuleMdl::OnTimer(int timerId)
{
    int type = 0;
    if (timerId == m_timerHeartBeat)
        type = RWSDK_CMD_CHECK_HB;
    else if (timerId == m_timerReconnect)
        type = RWSDK_CMD_RECON_SERVER;
    else
        return;
    wbl::DRefPtr<RWSDKMessage> tick(new (std::nothrow) RWSDKMessage(type));
    RWSDKCBMessage* payload = tick ? tick->GetPayload() : nullptr;
    if (!payload)
        return;
    payload->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    if (Accept(payload))
        PushMsg(tick.get());
}

void ServerModuleMdl::StartHBTimer()
{
    if (m_timerHeartBeat != -1 || !GetHost())
        return;
    m_timerHeartBeat = GetHost()->StartTimer(this, m_nHeartbeatMs);
    RWSDK_LOG(RWSDK_LOG_INFO, m_texts.heartbeat, m_timerHeartBeat.load(), m_nHeartbeatMs);
}

void ServerModuleMdl::StartReconTimer()
{
    const bool create = m_timerReconnect == -1 && GetHost();
    if (create)
        m_timerReconnect = GetHost()->StartTimer(this, m_nReconnectMs);
    if (create || m_texts.reconnectEveryCall)
        RWSDK_LOG(RWSDK_LOG_INFO, m_texts.reconnect, m_timerReconnect.load(), m_nReconnectMs);
}

void ServerModuleMdl::StopReconTimer()
{
    if (m_timerReconnect == -1)
        return;
    RWSDK_LOG(RWSDK_LOG_INFO, m_texts.kill, m_timerReconnect.load());
    if (GetHost())
        GetHost()->DestroyTimer(m_timerReconnect);
    m_timerReconnect = -1;
}

void ServerModuleMdl::StopTimers()
{
    IRWSDKHost* host = GetHost();
    if (host && m_timerHeartBeat != -1)
        host->DestroyTimer(m_timerHeartBeat);
    if (host && m_timerReconnect != -1)
        host->DestroyTimer(m_timerReconnect);
    m_timerHeartBeat = -1;
    m_timerReconnect = -1;
}

void ServerModuleMdl::Notify(RWSDKMessage* msg, int kind)
{
    IRWSDKHost* host = GetHost();
    IRWSDKModule* target = !host ? nullptr : kind < 0 ? host->GetCallbackQueue() : host->GetModule(kind);
    if (target)
        PostMsg(nullptr, msg, target, true);
}

void ServerModuleMdl::AddSession(const SessionRef& session)
{
    const std::string& id = session->GetServerId();
    auto old = m_all.find(id);
    // An added server that is known already replaces its session: the old one
    // is stopped and no longer counts as online, so nothing is sent on two
    // connections to one server.
    if (old != m_all.end() && old->second != session)
        old->second->StopSession();
    m_online.erase(id);
    m_all[id] = session;
    m_pending[id] = session;
}

void ServerModuleMdl::RemoveServer(const char* serverId)
{
    char id[32] = {};
    wbl::DStr::strcpy_x(id, sizeof id, serverId ? serverId : "");
    for (SessionMap* map : {&m_all, &m_online, &m_pending}) {
        auto it = map->find(id);
        if (it == map->end())
            continue;
        it->second->StopSession();
        map->erase(it);
    }
}

void ServerModuleMdl::StopSessions()
{
    for (SessionMap* map : {&m_all, &m_online, &m_pending})
        for (auto& entry : *map)
            entry.second->StopSession();
}

void ServerModuleMdl::InputPdu(RWSDKMessage* msg)
{
    auto* pdu = msg->Payload<NetPduMsg>();
    auto it = pdu ? m_all.find(pdu->m_szServerId) : m_all.end();
    if (it == m_all.end() || !pdu->GetData())
        return;
    // Packets may be handled inside the reassembly; the session stays while it runs.
    SessionRef session = it->second;
    session->Input(pdu->GetData(), pdu->GetLength());
}

void ServerModuleMdl::HeartbeatOnline()
{
    for (auto& entry : m_online)
        entry.second->SendHeartBeat(GetHost() ? GetHost()->NewSequence() : 1);
}

int ServerModuleMdl::ReconnectPending()
{
    int connected = 0;
    SessionMap pending = m_pending;  // a send failure may report a close
    for (auto& entry : pending) {
        if (!entry.second->ConnectToServer())
            continue;
        entry.second->SendLogin();
        ++connected;
    }
    return connected;
}

ServerModuleMdl::SessionRef ServerModuleMdl::PromotePending(const std::string& serverId)
{
    auto pending = m_pending.find(serverId);
    if (pending == m_pending.end())
        return SessionRef();
    SessionRef session = pending->second;
    m_online[serverId] = session;
    StartHBTimer();
    m_pending.erase(pending);
    return session;
}

void ServerModuleMdl::OnServerLost(const std::string& serverId)
{
    m_online.erase(serverId);
    auto it = m_all.find(serverId);
    if (it != m_all.end()) {
        // Closed here too, so the reconnect tick starts from a clean socket.
        it->second->CloseSocket();
        m_pending[serverId] = it->second;
    }
    StartReconTimer();
}

ServerModuleMdl::SessionRef ServerModuleMdl::GetOnlineSession(const std::string& serverId) const
{
    auto it = m_online.find(serverId);
    return it == m_online.end() ? SessionRef() : it->second;
}

}  // namespace RWSdk
