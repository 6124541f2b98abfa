#pragma once

#include <unordered_map>

#include "net/TPTCPObject.h"

// Listening TCP socket with its accepted connections, each with a send
// queue of its own. Connection ids come from one process-wide counter.
class TPTCPServer : public TPTCPObject {
public:
    // Object id 102 and a lock used by one thread only.
    explicit TPTCPServer(ITPListener* listener);
    TPTCPServer(ITPListener* listener, CNewMutex* lock, int32_t objectId);
    ~TPTCPServer() override;

    // Queues the id; the connection is closed at the start of the next Poll.
    // May be called from any thread.
    int32_t Disconnect(int32_t connId) override;
    // Binds ("0.0.0.0" without ip) and listens; the socket, or -1, -103.
    int32_t Listen(const char* ip, int32_t port, int32_t reuse = 1) override;
    // Queues on connection key; -102 for an unknown connection.
    int32_t Send(int32_t key, const char* data, int32_t length) override;
    int32_t Close() override;
    TPSendQueue* GetSendQueue(int32_t key) override;
    // Keeps items that were partly sent, so no connection gets half a message.
    int32_t ClearSendQueue() override;
    int32_t SendRaw(int32_t key, const char* data, int32_t length) override;
    int32_t AddToSets(int32_t& maxSocket, TPSocketSet& readSet, TPSocketSet& writeSet) override;
    int32_t PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& changed) override;
    int32_t GetQueuedCount() override;

    int32_t GetConnectionCount();

    // The last id handed out by the process-wide connection counter.
    static uint32_t LastConnectionId();

protected:
    int32_t PollSocket(AX_Guard<CNewMutex>& guard) override;

private:
    struct Connection {
        sockaddr_storage address{};
        int32_t addressLength = 0;
        int32_t flag = 1;
        int32_t socket = TP_INVALID_SOCKET;
        uint32_t id = 0;
    };

    // Accepts one connection; true when it was kept.
    bool AcceptOne();
    // One receive on a connection, handed to the listener with the lock
    // released. ReceiveStream's result.
    int32_t ReceiveFrom(uint32_t connId, int32_t socket);
    // Whether connId is still open on socket (a notice or another thread
    // may have closed it, and the socket number may be in use again).
    bool IsOpen(uint32_t connId, int32_t socket) const;
    // The queue of a connection's socket, or nullptr.
    TPSendQueue* QueueOfSocket(int32_t socket) override;
    void DropConnection(uint32_t connId);
    void CloseConnections(const std::deque<uint32_t>& ids);
    void ClosePending();
    int32_t TotalQueued() const;

    std::unordered_map<uint32_t, Connection> m_connections;
    std::unordered_map<int32_t, TPSendQueue> m_socketQueues;
    std::deque<uint32_t> m_pendingDisconnects;
    AX_Mutex m_pendingLock;
};
