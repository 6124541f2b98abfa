#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <deque>
#include <map>

#include "AX_API/AX_Mutex.h"
#include "net/ITPListener.h"
#include "net/TPSocketSet.h"

class DataRow;
class DataRowPool;

// Error codes of the socket objects.
enum TPError : int32_t {
    TP_ERR_FAILED = -1,           // creating, binding, listening or connecting failed; queue full; no socket
    TP_ERR_BIND_LOCAL = -10,      // binding the local address of a TCP client failed
    TP_ERR_NOT_SUPPORTED = -101,  // the operation does not exist for this class
    TP_ERR_UNKNOWN_ID = -102,     // unknown connection or peer id
    TP_ERR_NONBLOCK = -103,       // setting non-blocking mode failed
};

constexpr int32_t TP_INVALID_SOCKET = -1;

// Kinds of SetSocketBufferSize.
enum TPBufferKind : int32_t { TP_BUFFER_SEND = 1, TP_BUFFER_RECEIVE = 2 };

using TPSendQueue = std::deque<DataRow*>;

// Base of every socket object: one non-blocking socket, a receive buffer, a
// queue of pending sends and a set of timers. Nothing runs by itself: the
// owner calls Poll (or AddToSets/PollSets for many objects at once) on its
// own thread, and the listener is called from there. Every operation takes
// the object's lock; every notice is called with it released, so that a
// listener may call back into the object (send, close) and take locks of its
// own that other threads hold while they call the object. Waits on the
// sockets and name lookups run with it released too.
class ITPObject {
public:
    static constexpr int32_t kAddressSize = 128;
    static constexpr int32_t kAddressTextSize = 46;
    static constexpr int32_t kMaxSendChunk = 65536;
    static constexpr int32_t kMaxId = 2147418111;

    // Takes one reference on lock; without one, a new CNullMutex is used.
    ITPObject(ITPListener* listener, CNewMutex* lock, int32_t objectId);
    virtual ~ITPObject();
    ITPObject(const ITPObject&) = delete;
    ITPObject& operator=(const ITPObject&) = delete;

    virtual int32_t Disconnect(int32_t connId);
    virtual int32_t Listen(const char* ip, int32_t port, int32_t reuse = 1);
    virtual int32_t ConnectFrom(const char* localIp, int32_t localPort, const char* remoteIp,
                                int32_t remotePort);
    virtual int32_t Connect(const char* remoteIp, int32_t remotePort);
    // Queues a reference to the caller's bytes, which must stay valid until
    // their OnSendDone with sentBytes 0 or until the queue is cleared.
    // Returns the send id (1 .. kMaxId, then again from 1) or a negative code.
    virtual int32_t Send(int32_t key, const char* data, int32_t length) = 0;
    // Drops the queued sends and closes the socket.
    virtual int32_t Close();
    // One wait on this object with its timeout: 0 when something was ready,
    // 1 when idle, -1 without a socket or on a wait error. Due timers run
    // afterwards, with the lock released.
    virtual int32_t Poll();
    virtual TPSendQueue* GetSendQueue(int32_t key);
    virtual int32_t ClearSendQueue();
    // One system send; bytes sent or -1, 0 for an empty send, -102 for an
    // unknown connection or peer.
    virtual int32_t SendRaw(int32_t key, const char* data, int32_t length) = 0;
    // Adds the object's sockets to both sets and raises maxSocket.
    virtual int32_t AddToSets(int32_t& maxSocket, TPSocketSet& readSet, TPSocketSet& writeSet);
    // Handles this object's share of a shared TPSelect result. count is the
    // number of ready (socket, set) pairs still to be handled and is lowered
    // for each one handled here; changed is set to 1 when a connection came
    // or went. Returns the number of events handled.
    virtual int32_t PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& changed);

    int32_t SetTimeout(int32_t seconds, int32_t microseconds);
    // kind TP_BUFFER_SEND or TP_BUFFER_RECEIVE; applies to sockets made afterwards.
    int32_t SetSocketBufferSize(int32_t size, int32_t kind);
    // Replaces the receive buffer (1 .. 1048575 bytes).
    int32_t SetReceiveBufferSize(int32_t length);
    int32_t SetNoDelay();
    int32_t SetWatermark(int32_t watermark);
    // One-shot timer; returns its id or -1.
    int32_t AddTimer(int64_t delayMs, int32_t userValue);
    int32_t AddRepeatTimer(int64_t periodMs, int64_t firstDelayMs, int32_t userValue);
    int32_t RemoveTimer(int32_t timerId);

    // Result of RecvFrom for a datagram longer than the caller's buffer: the
    // datagram is consumed and dropped, never handed on cut.
    static constexpr int32_t kRecvTruncated = -2;

    // One non-blocking receive of a datagram (or stream bytes) into the
    // caller's buffer, with the sender's address when asked; bytes received,
    // kRecvTruncated for a datagram that did not fit (counted), or -1 when
    // nothing was there or the receive failed.
    int32_t RecvFrom(char* buffer, int32_t length, sockaddr_storage* from, int32_t* fromLength);

    // One slot of RecvBatch: the caller's buffer (and where a datagram
    // longer than it goes on, when rest is set) and, after the call, the
    // datagram's length (or kRecvTruncated) and its sender.
    struct Datagram {
        char* buffer = nullptr;
        int32_t capacity = 0;
        char* rest = nullptr;
        int32_t restCapacity = 0;
        int32_t length = 0;
        int32_t fromLength = 0;
        sockaddr_storage from{};
    };
    static constexpr int32_t kMaxBatch = 64;
    // Non-blocking receive of up to count (at most kMaxBatch) datagrams in
    // one call, each checked as RecvFrom checks one; the slots filled from
    // the first, or -1 when nothing was there or the receive failed. A
    // stream socket fills one slot as RecvFrom would.
    int32_t RecvBatch(Datagram* items, int32_t count);
    // Datagrams dropped for not fitting the receive buffer.
    int64_t GetTruncatedCount();

    int32_t GetSocket() const { return m_socket; }
    // Port the socket is bound to (host order), or -1 without a socket.
    int32_t GetLocalPort();
    int32_t GetObjectId() const { return m_nObjectId; }
    ITPListener* GetListener() const { return m_pListener; }
    CNewMutex* GetLock() const { return m_pLock; }
    // The object's receive buffer; valid until SetReceiveBufferSize. Bytes
    // handed to OnData lie in a buffer of their own, not necessarily this one.
    char* GetBuffer();
    int32_t GetBufferLength() const { return m_nBufferLength; }
    const sockaddr_storage& GetRemoteAddress() const { return m_remoteAddress; }
    int32_t GetRemoteAddressLength() const { return m_nRemoteAddressLength; }
    // Items queued on the object (a TCP server: on all its connections).
    virtual int32_t GetQueuedCount();
    int32_t GetTimerCount();

    // Looks host up (any family, stream sockets, TCP), stores the first result
    // and writes the port for IPv4 and IPv6. 0, or -1 when the lookup fails
    // (the store is then left as it was).
    static int32_t ResolveAddress(const char* host, int32_t port, sockaddr_storage* address, int32_t* length);
    // Numeric host text (46 bytes) and, when port is given, the port in host order.
    static int32_t AddressToText(const sockaddr* address, int32_t length, char* text, int32_t* port);
    // 0 when both are IPv4 with equal port and address, or IPv6 with equal port
    // and address (flow and scope not compared); -1 otherwise.
    static int32_t CompareAddress(const sockaddr* a, const sockaddr* b);

protected:
    struct Timer {
        int64_t firstDelay = 0;
        int64_t period = 0;
        int32_t repeat = 0;
        int32_t userValue = 0;
        int64_t created = 0;
        int64_t lastFired = 0;
    };

    // Poll's work on the object's socket, called with the lock held by guard,
    // which it may release; returns Poll's result.
    virtual int32_t PollSocket(AX_Guard<CNewMutex>& guard) = 0;
    // Waits on the socket for reading, and for writing while sends are
    // queued, with the lock released; Poll's result for that wait. A socket
    // closed or replaced meanwhile reads as nothing ready.
    int32_t WaitOnSocket(bool* readable, bool* writable);
    // Runs call (a notice of the listener) with the lock released; the
    // caller looks up again whatever the listener or another thread may have
    // changed meanwhile. Call with the lock held once.
    template <class Call>
    int32_t Unlocked(Call call)
    {
        m_pLock->Unlock();
        int32_t result = call();
        m_pLock->Lock();
        return result;
    }
    // The receive buffer taken out of the object while its bytes are handed
    // on with the lock released, so that a receive or SetReceiveBufferSize
    // on another thread meanwhile uses or replaces another one. Given back,
    // it is the receive buffer again unless one was made meanwhile.
    struct LentBuffer {
        char* data;
        int32_t size;
    };
    LentBuffer LendBuffer();
    void ReturnBuffer(const LentBuffer& lent);
    // The buffer to receive into (lock held): a new one while it is lent.
    char* ReceiveBuffer();
    // Hands length received bytes at the head of the receive buffer to
    // OnData, with the lock released and the buffer lent.
    void DeliverReceived(int32_t connId, int32_t length);
    // ConnectFrom of the clients: records the local address to bind (without
    // localIp, the any-address of the remote host's family; nothing for port
    // 0), then connects.
    int32_t ConnectFromLocal(const char* localIp, int32_t localPort, const char* remoteIp,
                             int32_t remotePort);
    // An address looked up before the lock is taken, so that a slow name
    // server holds up no other thread.
    struct LookedUp {
        sockaddr_storage store{};
        int32_t length = 0;
        bool found = false;
    };
    static LookedUp LookUp(const char* host, int32_t port);
    // Makes a found address the remote one (lock held); a failed lookup
    // leaves the old one.
    void StoreRemote(const LookedUp& address);
    // Adds socket to both sets and raises maxSocket.
    static void AddToBothSets(int32_t socket, int32_t& maxSocket, TPSocketSet& readSet,
                              TPSocketSet& writeSet);

    // Socket helpers; -1 on failure.
    static int32_t SetNonBlocking(int32_t socket);
    int32_t ApplyBufferSizes(int32_t socket) const;
    int32_t ApplyNoDelay(int32_t socket) const;
    int32_t CloseSocket();

    int32_t NextSendId();
    // Takes a row from the pool, references and fills it; nullptr when none.
    DataRow* MakeRow(int32_t key, const char* data, int32_t length, int32_t socket);
    // Queues a row for the bytes; its send id, or TP_ERR_FAILED without a row.
    int32_t QueueRow(TPSendQueue& queue, int32_t key, const char* data, int32_t length, int32_t socket);
    // The head item went out whole: off the queue, reported (lock released)
    // and released. The queue may be gone when it returns.
    void CompleteHead(TPSendQueue& queue);
    void ReleaseQueue(TPSendQueue& queue);
    void CheckWatermark(int32_t queueLength);
    // Runs due timers with the lock released; call without holding the lock.
    void ProcessTimers();
    // Stores the timer under a new id, created now; returns the id.
    int32_t StoreTimer(const Timer& timer);

    int32_t m_socket = TP_INVALID_SOCKET;
    // Set by the datagram objects: their receives detect cut datagrams.
    int32_t RecvFromLocked(char* buffer, int32_t length, sockaddr_storage* from, int32_t* fromLength);

    bool m_bDatagram = false;
    int64_t m_nTruncated = 0;
    sockaddr_storage m_remoteAddress{};
    int32_t m_nRemoteAddressLength = 0;
    int32_t m_nNextTimerId = 0;
    int32_t m_nNextSendId = 0;
    sockaddr_storage m_localAddress{};
    int32_t m_nLocalAddressLength = 0;
    ITPListener* m_pListener = nullptr;
    CNewMutex* m_pLock = nullptr;
    TPSendQueue m_sendQueue;
    int32_t m_nObjectId = 0;
    int32_t m_nNoDelay = 0;
    int32_t m_nReceiveSize = 65536;
    int32_t m_nSendSize = 65536;
    int32_t m_nBufferLength = 65536;
    char* m_pBuffer = nullptr;  // null while lent to a delivery
    int32_t m_nTimeoutSec = 0;
    int32_t m_nTimeoutUsec = 1;
    DataRowPool* m_pRowPool = nullptr;
    int32_t m_nWatermark = 0;
    int32_t m_nLastReportedQueue = 0;
    std::map<int32_t, Timer> m_timers;
};
