#pragma once

#include <sys/socket.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "AX_API/AX_Mutex.h"
#include "RTP/CRTCPPacket.h"
#include "RTP/CRTPPacket.h"
#include "RTP/IRTPListener.h"
#include "net/CFIFOBuffer.h"
#include "net/ITPListener.h"
#include "net/ITPObject.h"
#include "net/TPSocketSet.h"

class CRTCPPacket;
class CRTPReceiveBatch;

enum RTPTransport : int32_t {
    RTP_TRANSPORT_UDP = 0,
    RTP_TRANSPORT_TCP = 1,          // length carried in a one-word header extension
    RTP_TRANSPORT_INTERLEAVED = 2,  // on the RTSP connection (CRTPSessStdTcp)
};

enum RTPRole : int32_t {
    RTP_ROLE_SENDER = 1,    // sends sender reports
    RTP_ROLE_RECEIVER = 2,  // sends receiver reports
};

// One media stream's RTP and RTCP endpoint over up to four socket objects:
// frames are cut into packets, queued and paced out; received packets and
// RTCP parts go to the listeners. Every operation runs under the session's
// re-entrant lock, so the owner may send from its own threads while another
// thread polls.
//
// Media is taken only from the expected peer: the host of the remote
// address (or the one given to SetExpectedPeer), and on a local channel the
// first sender from it is kept for the session's life; everything else is
// dropped and counted.
class CRTPSession : public ITPListener {
public:
    static constexpr int32_t kTcpHeader = 20;
    static constexpr int32_t kUdpHeader = 12;
    static constexpr int32_t kEnlargedBuffer = 716800;
    static constexpr int32_t kReassemblyPiece = 257024;
    // Each TCP channel's reassembly buffer.
    static constexpr int32_t kReassemblyCapacity = 262144;

    CRTPSession(int32_t sessionId, int32_t role, int32_t transport);
    ~CRTPSession() override;
    CRTPSession(const CRTPSession&) = delete;
    CRTPSession& operator=(const CRTPSession&) = delete;

    // ITPListener face, raised by the TCP socket objects inside their polls.
    int32_t OnData(int32_t objectId, int32_t connId, const char* data, int32_t length) override;
    int32_t OnClose(int32_t objectId, int32_t connId) override;
    int32_t OnConnect(int32_t objectId, int32_t connId, const char* peerIp, int32_t peerPort) override;
    int32_t OnSendDone(int32_t objectId, int32_t key, int32_t sendId, int32_t sentBytes) override;

    virtual int32_t DeliverRTP(int32_t id, int32_t channel, CRTPPacket* packet);
    virtual int32_t DeliverRTCP(int32_t sessionId, int32_t channel, CRTCPPacket* packet);

    // Setup: 0, or a negative code.
    int32_t SetRTPListener(IRTPListener* listener);
    int32_t SetRTCPListener(IRTCPListener* listener);
    int32_t SetSelectTimeout(int32_t seconds);
    // Socket buffer sizes for the sockets made afterwards; -1 below 1.
    int32_t SetSocketBufferSizes(int32_t sendSize, int32_t receiveSize);
    int32_t SetLocalAddress(const char* ip, int32_t port);
    // Whether the UDP listen sockets made afterwards allow address reuse (on
    // by default). Without it a port held by another socket fails the listen;
    // with it, on Linux, the newest socket of a port takes all its datagrams.
    void SetListenReuse(bool reuse) { m_bListenReuse = reuse; }
    int32_t Listen(const char* ip, int32_t port);
    int32_t SetRemoteAddress(const char* ip, int32_t port);
    int32_t SetRemoteRTPAddress(const char* ip, int32_t port);
    int32_t SetRemoteRTCPAddress(const char* ip, int32_t port);
    // The host (and, when port > 0, the port) that local channels accept
    // media from; an empty ip falls back to the remote address's host.
    int32_t SetExpectedPeer(const char* ip, int32_t port);
    int32_t CloseRemote();
    int32_t CloseLocal();
    int32_t EnlargeBuffer(int32_t which);
    int32_t SetChannelMode(int32_t mode);
    int32_t SetPayloadType(int32_t pt);
    int32_t SetMaxPacketSize(int32_t size);
    int32_t SetFrameRate(int32_t rate);
    int32_t SetCacheLimit(int32_t limit);
    int32_t EnableRTCP(int32_t flag);
    int32_t SetSSRC(uint32_t ssrc);
    uint32_t GetSSRC();
    int32_t SetTimestampMode(int32_t mode);
    int32_t SetRTPTimestamp(uint32_t timestamp);
    uint32_t GetRTPTimestamp();
    int32_t IsRTCPEnabled();
    int32_t SetSendInterval(int64_t ms);
    int32_t SetQueueLimit(int32_t limit);
    int32_t SetKeepWhenFull(int32_t flag);
    uint32_t DecreaseTimestamp();

    // Sending. 0, -1 (no RTP socket, or nothing to send), -2 (TCP queue
    // full), -3 (UDP queue over its limit with keep-when-full set).
    int32_t SendFrame(const void* data, int32_t length);
    int32_t SendPayload(const void* data, int32_t length);
    int32_t SendPacket(CRTPPacket* packet);
    int32_t ClearQueue();
    // A pool packet with the next sequence number (count 0), or nullptr.
    CRTPPacket* NewPacket();
    CRTPPacket* ClonePacket(CRTPPacket* packet);
    uint16_t NextSequence();

    // RTCP reports (UDP only, else -1): 0, or -1 when the send failed.
    int32_t SendSenderReport();
    int32_t SendReceiverReport();
    int32_t SendAppReport(uint16_t value);

    // One pass for a session polled by itself: 0 when something was sent or
    // received, 1 when idle.
    int32_t Poll();

    // Select-server face (the server holds this session's lock around each).
    CNewMutex* GetLock() const { return m_pLock; }
    // Grows whenever a socket object is made or dropped.
    uint32_t GetSocketGeneration() const { return m_nSocketGeneration.load(std::memory_order_acquire); }
    // Adds the handles of the remote RTP, local RTCP, remote RTCP and local
    // RTP sockets to set.
    void AddDatagramSockets(TPSocketSet& set, int32_t& maxSocket);
    void AddObjectSockets(TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& maxSocket);
    // One UDP paced send: -1 when none was due, 0 when one was attempted
    // but did not go out whole, 1 when a packet went out.
    int32_t PacedSendUdp(int64_t now);
    // Hands every queued TCP packet to its socket object once the send
    // interval has passed; returns the number handed over.
    int32_t HandOverTcp(int64_t now, bool all);
    // Datagram receive of one pass over the ready sockets; returns the number
    // of receive attempts. With a batch, the RTP sockets are read many
    // datagrams a call into its packets.
    int32_t ReceiveReady(const TPSocketSet& ready, int32_t& remaining, CRTPReceiveBatch* batch = nullptr);
    // The same for one ready socket of this session (RTP drained, one RTCP
    // report read); a socket the session does not hold is ignored.
    int32_t ReceiveSocket(int32_t socket, CRTPReceiveBatch* batch = nullptr);
    // Sends the periodic report when it is due; true when one was sent.
    bool ReportIfDue(int64_t now);
    // PollSets of every socket object; returns the events handled.
    int32_t PollObjects(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& changed);

    int32_t GetSessionId() const { return m_nSessionId; }
    int32_t GetTransport() const { return m_nTransport; }
    int32_t GetRole() const { return m_nRole; }
    // Observers for the owner and tests.
    int32_t GetQueueLength();
    int32_t GetCacheSize();
    int32_t GetPendingCount();
    int32_t GetPacketsSent();
    int32_t GetBytesSent();
    int32_t GetHighestSequence();
    // Datagrams and connections refused for their sender, and TCP streams
    // reset for a bad length.
    int64_t GetRejectedCount();
    int64_t GetResetCount();
    // Packets dropped whole for being longer than any packet.
    int64_t GetOversizedCount();
    ITPObject* GetSocket(int32_t channel);

protected:
    struct Address {
        sockaddr_storage store{};
        int32_t length = 0;
    };

    int32_t CutFrame(const uint8_t* data, int32_t length, bool markLast);
    // A pool packet, referenced once, with the session's payload type, SSRC
    // and timestamp and the next sequence number; nullptr when none.
    CRTPPacket* TakeStampedPacket();
    int32_t CheckQueue();
    void AdvanceTimestamp();
    void ReleaseQueue();
    void ReleaseCache();
    void ReleasePending();
    void ApplySocketSettings(ITPObject* object, int32_t sendSize, int32_t receiveSize);
    void DropSocket(ITPObject*& object);
    int32_t OpenRemoteUdp(ITPObject*& slot, int32_t channel, const char* ip, int32_t port, int32_t localPort);
    // Connects from the local address and localPort when one is set; 0 or
    // the socket object's negative code.
    int32_t ConnectRemote(ITPObject* object, const char* ip, int32_t port, int32_t localPort);
    // Records the remote address and, when it resolves, its host.
    void StoreRemote(const char* ip, int32_t port);
    int32_t SendCompound(const CRTCPPacket* const* parts, int32_t count);
    // One datagram: the bytes received (<= 0 when none); delivered is set
    // when it reached a listener.
    int32_t ReceiveRTP(int32_t channel, ITPObject* socket, bool* delivered);
    int32_t ReceiveRTCP(int32_t channel, ITPObject* socket, bool* delivered);
    ITPObject* ChannelObject(int32_t channel) const;
    // Reads a ready socket of channel, adding the calls made to attempts;
    // true when a delivery changed the sockets since generation.
    bool ReceiveOn(int32_t channel, ITPObject* object, CRTPReceiveBatch* batch, uint32_t generation,
                   int32_t& attempts);
    // One batched receive on an RTP socket; the datagrams read, or <= 0 when
    // none. full is set when every slot was filled (more may be waiting).
    // Datagrams still undelivered when a delivery changes the sockets are
    // dropped with the socket they came from.
    int32_t ReceiveRTPBatch(int32_t channel, ITPObject* socket, CRTPReceiveBatch& batch, bool* full);
    // Checks and delivers a received datagram; true when it reached the
    // listener.
    bool TakeRTP(int32_t channel, CRTPPacket* packet, int32_t received, const char* rest,
                 const sockaddr_storage& from, int32_t fromLength);
    // True when a datagram from `from` may be taken on channel; records and
    // reports the peer of a local channel on its first datagram.
    bool AcceptSender(int32_t channel, const sockaddr_storage& from, int32_t fromLength);
    bool HostExpected(const sockaddr_storage& from, bool withPort) const;
    void Reassemble(int32_t channel, const char* data, int32_t length);
    // Drops bytes up to the next plausible packet start after a framing error.
    void Resync(CFIFOBuffer* buffer);
    int32_t TcpSendOne(CRTPPacket* packet);

    CNewMutex* m_pLock = nullptr;
    std::deque<CRTPPacket*> m_queue;
    int32_t m_nQueueLimit = 50;
    std::map<uint16_t, CRTPPacket*> m_cache;
    std::map<int32_t, CRTPPacket*> m_pending;
    IRTCPListener* m_pRTCPListener = nullptr;
    IRTPListener* m_pRTPListener = nullptr;
    int32_t m_nSessionId = 0;
    int32_t m_nRole = 0;
    int32_t m_nTimestampMode = 0;
    int32_t m_nSelectSec = 0;
    int32_t m_nSelectUsec = 1;
    uint16_t m_nSequence = 0;
    ITPObject* m_pRemoteRTP = nullptr;
    ITPObject* m_pRemoteRTCP = nullptr;
    ITPObject* m_pLocalRTP = nullptr;
    ITPObject* m_pLocalRTCP = nullptr;
    int32_t m_nTransport = 0;
    uint32_t m_nTimestamp = 0;
    char m_szLocalIp[64] = {};
    int32_t m_nLocalPort = 0;
    char m_szRemoteIp[64] = {};
    int32_t m_nRemotePort = 0;
    char m_szListenIp[64] = {};
    int32_t m_nListenPort = 0;
    bool m_bListenReuse = true;
    int32_t m_nFrameRate = 25;
    int32_t m_nMaxPacketSize = 1472;
    int32_t m_nPayloadType = 97;
    int32_t m_nRTCPEnabled = 1;
    uint32_t m_nSSRC = 0;
    int64_t m_nRTCPInterval = 5000;
    int64_t m_nLastReport = 0;
    int32_t m_nCacheLimit = 50;
    int32_t m_nReceiveBufferSize = 32768;
    int32_t m_nSendBufferSize = 32768;
    int32_t m_nBytesSent = 0;
    int32_t m_nPacketsSent = 0;
    int32_t m_nHighestSequence = 0;
    Address m_peerRTP;
    int32_t m_nPeerConnId = 0;
    bool m_bPeerConfirmed = false;
    Address m_peerRTCP;
    Address m_expected;
    bool m_bExpectedPort = false;
    int64_t m_nSendInterval = 10;
    int64_t m_nLastSend = 0;
    CFIFOBuffer* m_pRemoteBuffer = nullptr;
    CFIFOBuffer* m_pLocalBuffer = nullptr;
    bool m_bKeepWhenFull = false;
    std::atomic<uint32_t> m_nSocketGeneration{0};
    Address m_remoteHost;
    TPSocketSet m_readSet;
    int64_t m_nRejected = 0;
    int64_t m_nResets = 0;
    int64_t m_nOversized = 0;
    // Where a self-polled datagram goes on past its packet's block; made on
    // the first receive, touched only by long datagrams.
    std::unique_ptr<char[]> m_pRest;
};
