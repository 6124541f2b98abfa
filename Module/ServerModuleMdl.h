#pragma once

#include <atomic>
#include <map>
#include <string>

#include "Module/RWSDKModule.h"
#include "Module/ServerModuleSession.h"

namespace RWSdk {

// Base of the modules that keep sessions to platform servers: the heartbeat
// and reconnect timers, whose ticks come back through the module's own
// queue, notices to the callback module, and the maps of sessions by server
// id (all, online, pending) that the modules serving several servers share.
class ServerModuleMdl : public RWSDKModule {
public:
    ServerModuleMdl(int kind, IRWSDKHost* host, int heartbeatMs, int reconnectMs);

    // The timer periods; tests shorten them before the first server.
    void SetPeriods(int heartbeatMs, int reconnectMs)
    {
        m_nHeartbeatMs = heartbeatMs;
        m_nReconnectMs = reconnectMs;
    }
    void OnTimer(int timerId) override;

    // How many servers are online and pending (module thread, or tests once
    // the module is quiet).
    size_t OnlineCount() const { return m_online.size(); }
    size_t PendingCount() const { return m_pending.size(); }

protected:
    using SessionRef = wbl::DRefPtr<ServerModuleSession>;
    using SessionMap = std::map<std::string, SessionRef>;

    // The log lines of the timers, each server kind's own: printf forms of
    // the id and the period (the reconnect line may leave the period out).
    struct TimerTexts {
        const char* heartbeat;
        const char* reconnect;
        bool reconnectEveryCall;  // also when the timer runs already
        const char* kill;         // the id only
    };
    void SetTimerTexts(const TimerTexts& texts) { m_texts = texts; }

    void StartHBTimer();
    void StartReconTimer();
    void StopReconTimer();
    void StopTimers();
    // Offers a notification to the callback module (or the module of kind).
    void Notify(RWSDKMessage* msg, int kind = -1);

    // A new session under its server id, pending; an older one is stopped.
    void AddSession(const SessionRef& session);
    // Stops the server's session and forgets it.
    void RemoveServer(const char* serverId);
    void StopSessions();
    // Received bytes to the reassembly of the session they came on.
    void InputPdu(RWSDKMessage* msg);
    void HeartbeatOnline();
    // Connects and logs in every pending server; how many connected.
    int ReconnectPending();
    // A server whose log-in was answered becomes online; null when it was
    // not pending.
    SessionRef PromotePending(const std::string& serverId);
    // A lost server waits for the next reconnect tick.
    void OnServerLost(const std::string& serverId);
    SessionRef GetOnlineSession(const std::string& serverId) const;

    TimerTexts m_texts{"[WSDK] StartHBTimer(), id=%d, ms=%d", "[WSDK] StartReconTimer(), id=%d, ms=%d", false,
                       "[WSDK] reconnect timer killed, id=%d"};
    SessionMap m_all;
    SessionMap m_online;
    SessionMap m_pending;
    // Read by OnTimer on the timer manager's thread.
    std::atomic<int> m_timerHeartBeat{-1};
    std::atomic<int> m_timerReconnect{-1};
    int m_nHeartbeatMs;
    int m_nReconnectMs;
};

}  // namespace RWSdk
