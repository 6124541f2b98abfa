#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <string>

#include "Module/RWSDKModule.h"
#include "RTSP/CRTSPStdClient.h"
#include "RTSP/IRTSPListener.h"
#include "wbl/sync/DMutex.h"

class CRTPSessStdTcp;

namespace RWSdk {

class RtstMsg;

// The RTSP conversation of one stream: a module thread of its own that runs
// the steps media transit posts (RtstMsg), matches the answers by CSeq and
// answers the steps; a 10 ms tick reads the connection (waiting on it while a
// step waits for its answer) and keeps it alive.
class CRTSPClientCommMdl : public RWSDKModule, public IRTSPListener {
public:
    static constexpr int kTickMs = 10;
    static constexpr int kKeepAliveSeconds = 40;
    // A keep-alive unanswered this long means a server that no longer serves: the connection is
    // taken as closed.
    static constexpr int kKeepAliveAnswerSeconds = 10;
    static constexpr int kProbeMs = 3000;
    static constexpr int kConnectSeconds = 5;
    static constexpr int kAddrCount = 4;
    // The socket receive buffer of the RTSP connection, in bytes.
    static constexpr int kSocketReceiveBytes = 131072;
    // An answer status outside 2xx reaches the caller as this plus the status.
    static constexpr int kStatusBase = 1003000;

    CRTSPClientCommMdl(IRWSDKHost* host, int moduleId, int transport, bool oneConnPerStream, bool multicast);
    ~CRTSPClientCommMdl() override;

    // Stores up to four server addresses (hosts cut to 45 characters).
    void SetServerAddrs(const char* const hosts[kAddrCount], const int ports[kAddrCount]);
    // The queue thread and the tick timer; 0.
    int Start() override;
    // -1 when not started, else 0.
    int Stop() override;

    // Links the client and the stream's interleaved session (transport 2
    // without multicast); 0, or -1 when the transport has no such link.
    int LinkTcpSession(CRTPSessStdTcp* session);
    int UnlinkTcpSession();
    // 0 when connected, -1 otherwise. The probe and the connect run without
    // the module's lock; a second caller waits for the attempt under way.
    int CheckConnection();

    int GetModuleId() const { return m_nModuleId; }
    int GetTransport() const { return m_nTransport; }
    bool IsMulticast() const { return m_bMulticast; }
    bool IsOneConnPerStream() const { return m_bOneConn; }
    // Host and port of address index i ("" / 0 when unset).
    std::string GetServerHost(int i) const;
    int GetServerPort(int i) const;
    // The index of the connected address, -1 before a connection.
    int GetConnectedIndex();
    bool IsConnected();
    // The connection's socket receive buffer as the system reports it, -1
    // without a connection.
    int GetSocketReceiveBuffer();

    // Builds the request of a step as it would be sent: 0, the step's reply
    // code otherwise (57 for an unknown step or text no request may carry).
    int BuildRequest(const RtstMsg& step, int cseq, HTTPRequest* out);
    // Sets the keep-alive clock back (the time of the last keep-alive sent), for tests of the
    // keep-alive rules.
    void SetLastKeepAlive(int64_t seconds);
    // Now in seconds, as the keep-alive rules read it (the system's clock unless a test hands one).
    using Clock = std::function<int64_t()>;
    void SetClock(Clock clock);
    // Ticks handled to their end so far: a test waits for one that began after it moved the clock.
    int64_t GetTicksDone() const { return m_nTicksDone.load(); }
    // Interleaved frames skipped whole for being longer than a packet block.
    int64_t GetOversizedCount();
    // Keep-alive OPTIONS sent so far.
    int GetKeepAliveCount() const { return m_nKeepAlives.load(); }
    // Whether a keep-alive waits for its answer.
    bool IsKeepAliveAwaited();

    // Empties the process-wide cache of reachable media server addresses.
    static void ClearReachableCache();

    // IRTSPListener
    int32_t OnDisconnect(int32_t objectId, int32_t socket) override;
    int32_t OnSetParameter(int32_t objectId, int32_t socket, CRTSPPdu* unit) override;
    int32_t OnMessage(int32_t objectId, int32_t socket, CRTSPPdu* unit) override;
    // The step of a refused answer ends with RWSDK_RET_RTSP_RET_ERROR at once.
    int32_t OnRefusedAnswer(int32_t objectId, int32_t socket, int32_t cseq) override;

    void OnTimer(int timerId) override;

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;

private:
    // True when cseq is the keep-alive's, now answered. Lock free: the client
    // calls in holding its own lock, which others take under m_mutex.
    bool TakeKeepAliveAnswer(int32_t cseq);

    // What a connection attempt reads (copied under m_mutex) and what it found.
    struct ConnectPlan {
        std::string hosts[kAddrCount];
        int ports[kAddrCount] = {};
        std::string host;  // in: the last connected address; out: the one connected
        int port = 0;
        int index = -1;  // out: the address index connected, -1 when unchanged
    };

    // The connect of the client to one address, with the module's lock released.
    int ConnectTo(const std::string& host, int port);
    // The reconnect, the cached addresses, then the probe; 0 with plan's
    // host, port and index set, -1 otherwise.
    int Attempt(ConnectPlan& plan);
    // One poll pass and the keep-alive; the poll runs without m_mutex, as the
    // client's notices and the linked session's frames come from inside it.
    void Tick();
    // Pushes a notification to media transit.
    void NotifyTransit(RWSDKCBMessage* payload, RWSDKMessage* msg);
    // Tells media transit the connection is gone.
    void NotifyDisconnect();

    const int m_nModuleId;
    const int m_nTransport;
    const bool m_bOneConn;
    const bool m_bMulticast;
    wbl::DMutex m_mutex;  // connection state and the interleaved link; the client locks itself
    std::condition_variable_any m_connectDone;
    bool m_bConnecting = false;  // an attempt runs outside m_mutex
    CRTSPStdClient* m_pClient;
    CRTPSessStdTcp* m_pLinked = nullptr;
    std::string m_hosts[kAddrCount];
    int m_ports[kAddrCount] = {};
    std::string m_connectedHost;
    int m_nConnectedPort = 0;
    int m_nConnectedIndex = -1;
    bool m_bConnected = false;
    bool m_bStarted = false;
    bool m_bDataOverSent = false;
    int m_nTimerId = -1;
    int64_t m_nLastKeepAlive = 0;
    Clock m_clock;  // under m_mutex
    std::atomic<int64_t> m_nTicksDone{0};
    std::atomic<int> m_nKeepAlives{0};
    // The CSeq of the keep-alive waiting for its answer, 0 when none waits.
    std::atomic<uint32_t> m_nKeepAliveCSeq{0};
    // The session of the last step, carried by the notices.
    int m_nSessionId = 0;
    int m_nStreamKind = 1;
};

}  // namespace RWSdk
