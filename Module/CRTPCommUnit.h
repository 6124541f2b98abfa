#pragma once

#include <cstdint>

#include <memory>

#include "AX_API/ThreadBase.h"
#include "Module/MulticastSession.h"
#include "RTP/IRTPListener.h"
#include "wbl/sync/DMutex.h"

class CRTPSession;

namespace RWSdk {

class IRTPCommListener;

// The RTP receive unit of one media session: makes the RTP session in the
// transport the set-up chose, opens it towards the server and hands every
// packet to the session. Its thread polls the RTP session itself (calls); the
// other streams are polled by media transit's poll servers.
class CRTPCommUnit : public IRTPListener,
                     public IRTCPListener,
                     public IMulticastSessionListener,
                     public ThreadBase {
public:
    static constexpr int32_t kUnicastBufferSize = 716800;
    static constexpr int kFirstRtpPort = 4588;
    static constexpr int kListenAttempts = 4;

    CRTPCommUnit(int sessionId, IRTPCommListener* session);
    ~CRTPCommUnit() override;

    // A fresh RTP session: interleaved for transport 2, else of that
    // transport; receiver reports, 716800-byte socket buffers. 0.
    int CreateRtpSession(int transport);
    // A multicast receiver in place of an RTP session. 0.
    int CreateMulticastSession();
    MulticastSession* GetMulticastSession() const { return m_multicast.get(); }
    int OnMulticastData(int sessionId, const char* data, int length) override;
    // A UDP session that sends sender reports, for calls. 0.
    int CreateCallRtpSession();
    // Transport 1: connects to the RTP port. Otherwise opens the senders
    // towards the server (brackets of an IPv6 host dropped), accepts media
    // only from that host, and sends the opening "tunnel" packet. A failure
    // closes the RTP session. The result, -1 without an RTP session.
    int Open(const char* serverAddr, int rtpPort, int rtcpPort);

    // The next even local port from 4588; after 65532 it starts again.
    static int AllocRtpPort();
    // Sets the counter (tests).
    static void SetNextRtpPort(int port);
    // Listens on up to four fresh ports; the port, or -1 (*lastPort gets the
    // port of the last attempt).
    static int ListenRtpPort(CRTPCommUnit* unit, bool ipv6, int* lastPort = nullptr);

    CRTPSession* GetRtpSession() const { return m_rtpSession; }
    int GetTransport() const { return m_transport; }
    bool IsMulticast() const { return m_isMulticast; }
    bool IsReceiving() const { return m_receiving; }
    int GetPollSlot() const { return m_pollSlot; }
    void SetPollSlot(int slot) { m_pollSlot = slot; }

    // IRTPListener
    int32_t OnRTPPacket(int32_t sessionId, int32_t channel, CRTPPacket* packet) override;
    int32_t OnPeerAddress(int32_t, int32_t, const char*, int32_t) override { return 0; }
    int32_t OnPeerClosed(int32_t sessionId, int32_t channel) override;
    // IRTCPListener
    int32_t OnRTCPPacket(int32_t, int32_t, CRTCPPacket*) override { return 0; }
    // ThreadBase: one poll of the RTP session, 10 ms sleep when idle.
    int32_t Run() override;

private:
    void DeleteRtpSession();
    // Queues the opening packet; 0 or a negative code.
    int SendOpening();

    CRTPSession* m_rtpSession = nullptr;
    std::unique_ptr<MulticastSession> m_multicast;
    int m_pollSlot = -1;
    int m_transport = 0;
    bool m_isMulticast = false;
    const int m_sessionId;
    IRTPCommListener* const m_session;
    bool m_receiving = false;
};

}  // namespace RWSdk
