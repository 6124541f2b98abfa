#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Module/DeliveryGate.h"
#include "net/ITPListener.h"
#include "net/ITPObject.h"
#include "wbl/sync/DMutex.h"

class TPUDPServer;

namespace RWSdk {

// Receives the datagrams of one live stream.
class IMulticastSessionListener {
public:
    virtual ~IMulticastSessionListener() = default;
    virtual int OnMulticastData(int sessionId, const char* data, int length) = 0;
};

// One multicast live stream: joins the group of the stream's set-up answer
// and hands every datagram, tagged with the session id, to its listener.
// Once the announced source is set, datagrams from any other sender are
// dropped and counted. The listener is called and the wait of PollRecv runs
// with the session's lock released; a listener that is replaced or removed
// is not called once the call that did so has returned.
class MulticastSession : public ITPListener {
public:
    static constexpr int kDatagramSize = 5120;
    static constexpr int kLargeBuffer = 2097152;

    explicit MulticastSession(int sessionId);
    ~MulticastSession() override;
    MulticastSession(const MulticastSession&) = delete;
    MulticastSession& operator=(const MulticastSession&) = delete;

    void SetDataListener(IMulticastSessionListener* listener);
    void RemoveDataListener();
    // 2 MiB for the send side (true) or the receive side, from the next start.
    void SetLargeSockBuf(bool sendSide);
    int SetNoWait();
    // The longest wait of a poll, in seconds (one unless set; 0 is SetNoWait).
    int SetWait(int seconds);
    // The only sender accepted from now on (numeric IPv4 or IPv6 text); an
    // empty text accepts every sender.
    void SetSource(const std::string& sourceIp);
    // Opens (or reopens) the group socket: the socket, or a negative value
    // (-1 for a missing address or a port of 0 or less).
    int StartMulticast(const char* groupIp, int port);
    // Hands data straight to the listener; -1 without one.
    int OnRecvData(const char* data, int length);
    // One wait for a datagram: 0 when one reached the listener, 1 otherwise.
    int PollRecv();
    // One datagram read without waiting into the caller's buffer and handed
    // to the listener when it is whole and from the announced source: its
    // length, 0 when it was dropped, -1 when none waits (or no socket).
    int ReceiveInto(unsigned char* buffer, int size);
    // Up to count datagrams read without waiting in one call, into the
    // caller's slots, each checked and handed on as ReceiveInto does: the
    // slots filled, or -1 when none waits (or no socket).
    int ReceiveBatch(ITPObject::Datagram* items, int count);

    // Media transit's calls: a fresh group socket (0 or -1), the listener, the
    // buffer sizes for the next open, and a datagram read by its poll thread.
    int Open(const char* group, int port) { return StartMulticast(group, port) >= 0 ? 0 : -1; }
    void SetListener(IMulticastSessionListener* listener) { SetDataListener(listener); }
    void SetBufferSizes(int sendSize, int receiveSize);
    int OnData(const unsigned char* data, int length)
    {
        return OnRecvData(reinterpret_cast<const char*>(data), length);
    }

    int GetSocket();
    int64_t GetDroppedCount() const { return m_nDropped.load(); }
    // Datagrams longer than the buffer they were read into, dropped whole.
    int64_t GetOversizedCount() const { return m_nOversized.load(); }
    int GetLastLength() const { return m_nLastLength; }

    int32_t OnData(int32_t objectId, int32_t connId, const char* data, int32_t length) override;
    int32_t OnClose(int32_t objectId, int32_t connId) override;
    int32_t OnConnect(int32_t objectId, int32_t connId, const char* peerIp, int32_t peerPort) override;
    int32_t OnSendDone(int32_t objectId, int32_t key, int32_t sendId, int32_t sentBytes) override;

private:
    bool FromSource(const void* from, int fromLength);
    // Hands a datagram to the listener with lock released; the listener's
    // answer, -1 without one.
    int Deliver(std::unique_lock<wbl::DMutex>& lock, const char* data, int length);

    wbl::DMutex m_mutex;
    DeliveryGate m_gate;
    // Counts the sockets opened, so a wait can tell its socket was replaced.
    int m_nOpens = 0;
    std::unique_ptr<TPUDPServer> m_pSocket;
    const int m_nSessionId;
    char m_szGroup[46] = {};
    int m_nPort = 0;
    IMulticastSessionListener* m_pListener = nullptr;
    int m_nWaitSec = 1;
    int m_nWaitUsec = 0;
    int m_nRecvBufSize = 32768;
    int m_nSendBufSize = 32768;
    int m_nLastLength = 0;
    std::string m_strSource;
    std::atomic<int64_t> m_nDropped{0};
    std::atomic<int64_t> m_nOversized{0};
};

}  // namespace RWSdk
