/*
 * Accepts TCP connections on one listening socket, passes what they send to a listener and sends
 * queued rows back. The state sits in two maps, m_connections by connection id and m_socketQueues
 * by socket number, and closing a connection has to clear its entry in both. PollSocket does its
 * own wait, while PollSets works on sets filled through AddToSets and waited on by the caller.
 * Listener notices run with the object lock released, so sockets and ids are checked again after
 * them. Disconnect only notes an id under a lock of its own.
 */
#include "net/TPTCPServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <unordered_set>
#include <utility>
#include <vector>

#include "net/DataRow.h"

namespace {
std::atomic<uint32_t> g_nConnectionCounter{0};
}

TPTCPServer::TPTCPServer(ITPListener* listener) : TPTCPObject(listener, nullptr, 102, PartialSend::MARKED) {}

TPTCPServer::TPTCPServer(ITPListener* listener, CNewMutex* lock, int32_t objectId)
    : TPTCPObject(listener, lock, objectId, PartialSend::MARKED)
{
}

TPTCPServer::~TPTCPServer()
{
    // Runs while the two maps still exist, since Close walks both of them.
    Close();
}

uint32_t TPTCPServer::LastConnectionId()
{
    return g_nConnectionCounter.load();
}

// Takes only m_pendingLock, so a caller never waits for the object lock. The result is 0 for an
// unknown id too; DropConnection later passes over it.
int32_t TPTCPServer::Disconnect(int32_t connId)
{
    AX_Guard<AX_Mutex> guard(m_pendingLock);
    m_pendingDisconnects.push_back(static_cast<uint32_t>(connId));
    return 0;
}

int32_t TPTCPServer::Listen(const char* ip, int32_t port, int32_t)
{
    const char* host = ip && *ip ? ip : "0.0.0.0";
    // The lookup comes before the lock, so other users of the object do not wait for it.
    const LookedUp local = LookUp(host, port);
    AX_Guard<CNewMutex> guard(*m_pLock);
    // On a server the remote address store holds the address to bind, and its family decides that
    // of the socket.
    StoreRemote(local);
    if (m_socket < 0) {
        m_socket = socket(m_remoteAddress.ss_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        if (m_socket < 0)
            return TP_ERR_FAILED;
    }
    if (SetNonBlocking(m_socket) != 0) {
        // Close takes the object lock itself, so the guard is given back first.
        guard.Release();
        Close();
        return TP_ERR_NONBLOCK;
    }
    if (bind(m_socket, reinterpret_cast<sockaddr*>(&m_remoteAddress), m_nRemoteAddressLength) != 0 ||
        listen(m_socket, 7) != 0) {
        guard.Release();
        Close();
        return TP_ERR_FAILED;
    }
    ApplyBufferSizes(m_socket);
    return m_socket;
}

int32_t TPTCPServer::Send(int32_t key, const char* data, int32_t length)
{
    if (length < 0 || (!data && length > 0))
        return TP_ERR_FAILED;
    AX_Guard<CNewMutex> guard(*m_pLock);
    auto connection = m_connections.find(static_cast<uint32_t>(key));
    if (connection == m_connections.end())
        return TP_ERR_UNKNOWN_ID;
    // The queue is created by the first Send to a connection. Looking up the id first keeps an
    // unknown key from leaving a queue that belongs to no connection.
    TPSendQueue& queue = m_socketQueues[connection->second.socket];
    return QueueWithinLimit(queue, key, data, length, connection->second.socket);
}

int32_t TPTCPServer::SendRaw(int32_t key, const char* data, int32_t length)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    auto connection = m_connections.find(static_cast<uint32_t>(key));
    if (connection == m_connections.end())
        return TP_ERR_UNKNOWN_ID;
    return SendStream(connection->second.socket, data, length);
}

int32_t TPTCPServer::Close()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    for (auto& entry : m_connections)
        close(entry.second.socket);
    m_connections.clear();
    // The queues hold plain row pointers, so the rows are released before the map entries go.
    for (auto& entry : m_socketQueues)
        ReleaseQueue(entry.second);
    m_socketQueues.clear();
    return CloseSocket();
}

// The result is nullptr until a Send has created the queue. The pointer outlives the guard, but it
// ends with the queue's map entry, which DropConnection and Close erase.
TPSendQueue* TPTCPServer::GetSendQueue(int32_t key)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    auto connection = m_connections.find(static_cast<uint32_t>(key));
    if (connection == m_connections.end())
        return nullptr;
    return QueueOfSocket(connection->second.socket);
}

TPSendQueue* TPTCPServer::QueueOfSocket(int32_t socket)
{
    auto queue = m_socketQueues.find(socket);
    return queue == m_socketQueues.end() ? nullptr : &queue->second;
}

int32_t TPTCPServer::ClearSendQueue()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    for (auto& entry : m_socketQueues) {
        TPSendQueue kept;
        TPSendQueue dropped;
        // Rows go over in their old order. With three rows queued and only the first partly sent,
        // that one stays and the other two are released.
        for (DataRow* row : entry.second)
            (row->m_nPartlySent ? kept : dropped).push_back(row);
        entry.second.swap(kept);
        ReleaseQueue(dropped);
    }
    return 0;
}

int32_t TPTCPServer::GetConnectionCount()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return static_cast<int32_t>(m_connections.size());
}

int32_t TPTCPServer::GetQueuedCount()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return TotalQueued();
}

int32_t TPTCPServer::TotalQueued() const
{
    int32_t total = 0;
    for (const auto& entry : m_socketQueues)
        total += static_cast<int32_t>(entry.second.size());
    return total;
}

void TPTCPServer::DropConnection(uint32_t connId)
{
    auto connection = m_connections.find(connId);
    if (connection == m_connections.end())
        return;
    int32_t socket = connection->second.socket;
    close(socket);
    m_connections.erase(connection);
    // The system may give this socket number to the next accepted connection. A queue left under
    // it would send the old connection's rows to the new one.
    auto queue = m_socketQueues.find(socket);
    if (queue != m_socketQueues.end()) {
        TPSendQueue items;
        items.swap(queue->second);
        m_socketQueues.erase(queue);
        ReleaseQueue(items);
    }
}

void TPTCPServer::CloseConnections(const std::deque<uint32_t>& ids)
{
    for (uint32_t id : ids)
        DropConnection(id);
}

void TPTCPServer::ClosePending()
{
    std::deque<uint32_t> ids;
    {
        // The ids are swapped out under the pending lock and closed after its release, so
        // Disconnect waits for no more than the swap.
        AX_Guard<AX_Mutex> guard(m_pendingLock);
        ids.swap(m_pendingDisconnects);
    }
    CloseConnections(ids);
}

// Called with the object lock held once; OnConnect runs with it released,
// and the connection is kept only if the server still listens on that socket.
bool TPTCPServer::AcceptOne()
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    int32_t socket = accept4(m_socket, reinterpret_cast<sockaddr*>(&address), &length, SOCK_CLOEXEC);
    if (socket < 0)
        return false;
    // fetch_add returns the old value, so the first id is 1. The id is used up even when the
    // listener refuses the connection.
    uint32_t id = g_nConnectionCounter.fetch_add(1) + 1;
    char text[kAddressTextSize] = {};
    int32_t port = 0;
    AddressToText(reinterpret_cast<sockaddr*>(&address), static_cast<int32_t>(length), text, &port);
    const int32_t listening = m_socket;
    // Only an answer of 0 keeps the connection; without a listener the -1 stands and the socket is
    // closed.
    int32_t answer = -1;
    if (m_pListener)
        answer = Unlocked(
            [&] { return m_pListener->OnConnect(m_nObjectId, static_cast<int32_t>(id), text, port); });
    if (answer != 0 || m_socket < 0 || m_socket != listening) {
        close(socket);
        return false;
    }
    Connection& connection = m_connections[id];
    connection.address = address;
    connection.addressLength = static_cast<int32_t>(length);
    connection.flag = 1;
    connection.socket = socket;
    connection.id = id;
    ApplyNoDelay(socket);
    ApplyBufferSizes(socket);
    SetNonBlocking(socket);
    return true;
}

int32_t TPTCPServer::ReceiveFrom(uint32_t connId, int32_t socket)
{
    int32_t received = ReceiveStream(socket);
    // The connection is still in the maps while OnClose runs. Closing it is left to the caller:
    // PollSocket queues the id, PollSets closes it before returning.
    if (received == 0 && m_pListener)
        Unlocked([&] { return m_pListener->OnClose(m_nObjectId, static_cast<int32_t>(connId)); });
    else if (received > 0)
        DeliverReceived(static_cast<int32_t>(connId), received);
    return received;
}

bool TPTCPServer::IsOpen(uint32_t connId, int32_t socket) const
{
    auto connection = m_connections.find(connId);
    return connection != m_connections.end() && connection->second.socket == socket;
}

int32_t TPTCPServer::PollSocket(AX_Guard<CNewMutex>&)
{
    ClosePending();

    // The socket and timeouts are copied because the wait runs without the lock, when other
    // threads may change the members.
    const int32_t listening = m_socket;
    const int32_t seconds = m_nTimeoutSec;
    const int32_t microseconds = m_nTimeoutUsec;
    TPSocketSet readSet;
    TPSocketSet writeSet;
    readSet.Add(m_socket);
    // A copy of the ids and sockets is walked later, because notices release the lock and
    // m_connections may change under an iterator.
    std::vector<std::pair<uint32_t, int32_t>> connections;
    connections.reserve(m_connections.size());
    for (const auto& entry : m_connections) {
        connections.emplace_back(entry.first, entry.second.socket);
        readSet.Add(entry.second.socket);
    }
    for (const auto& entry : m_socketQueues) {
        // Only sockets with queued rows are watched for writing. An idle connection is nearly
        // always writable and would end each wait at once.
        if (!entry.second.empty())
            writeSet.Add(entry.first);
    }
    // Senders on other threads are not held up by the wait; what it found is
    // checked against the connections open afterwards.
    int32_t ready = Unlocked([&] { return TPSelect(&readSet, &writeSet, nullptr, seconds, microseconds); });
    if (m_socket < 0)
        return TP_ERR_FAILED;
    // A failed wait gives -1, a timeout 1 and any ready socket 0.
    int32_t result = ready < 0 ? -1 : (ready == 0 ? 1 : 0);
    if (ready > 0) {
        if (m_socket == listening && readSet.IsSet(listening))
            AcceptOne();
        std::unordered_set<int32_t> closed;
        for (const auto& [id, socket] : connections) {
            if (!readSet.IsSet(socket) || !IsOpen(id, socket))
                continue;
            if (ReceiveFrom(id, socket) == 0) {
                closed.insert(socket);
                // The socket stays open until ClosePending in the next poll. The break leaves the
                // remaining readable connections for that poll too, and the closed set keeps this
                // socket out of the send pass below.
                Disconnect(static_cast<int32_t>(id));
                break;
            }
        }
        std::vector<int32_t> writable;
        for (const auto& entry : m_socketQueues) {
            if (writeSet.IsSet(entry.first) && !closed.count(entry.first))
                writable.push_back(entry.first);
        }
        // The sockets were collected first so that no map iterator is held across SendPass; each
        // queue is looked up again and skipped if it has gone.
        for (int32_t socket : writable) {
            TPSendQueue* queue = QueueOfSocket(socket);
            if (queue)
                SendPass(socket, static_cast<int32_t>(queue->size()));
        }
    }
    if (m_pListener)
        CheckWatermark(TotalQueued());
    return result;
}

int32_t TPTCPServer::AddToSets(int32_t& maxSocket, TPSocketSet& readSet, TPSocketSet& writeSet)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket < 0)
        return 0;
    AddToBothSets(m_socket, maxSocket, readSet, writeSet);
    for (const auto& entry : m_connections)
        AddToBothSets(entry.second.socket, maxSocket, readSet, writeSet);
    return 0;
}

// count is the number of ready entries still to be handled, shared with the caller. Each entry
// found here takes one off. With count 2, a readable listening socket and one readable connection
// bring it to 0, and the send loop is not entered.
int32_t TPTCPServer::PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& changed)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket < 0)
        return 0;
    int32_t events = 0;
    if (count > 0 && readSet.IsSet(m_socket)) {
        --count;
        ++events;
        if (AcceptOne())
            changed = 1;
    }
    if (count > 0 && writeSet.IsSet(m_socket))
        --count;

    std::vector<std::pair<uint32_t, int32_t>> connections;
    connections.reserve(m_connections.size());
    for (const auto& entry : m_connections)
        connections.emplace_back(entry.first, entry.second.socket);

    std::deque<uint32_t> closedIds;
    std::unordered_set<int32_t> closed;
    for (const auto& [id, socket] : connections) {
        if (count <= 0)
            break;
        if (!readSet.IsSet(socket) || !IsOpen(id, socket))
            continue;
        --count;
        int32_t received = ReceiveFrom(id, socket);
        if (received == 0) {
            closed.insert(socket);
            closedIds.push_back(id);
            changed = 1;
        }
        // A failed receive uses up its count but is no event; a close by the peer, received as 0,
        // is one.
        if (received >= 0)
            ++events;
    }
    for (const auto& [id, socket] : connections) {
        if (count <= 0)
            break;
        if (!closed.count(socket) && IsOpen(id, socket))
            events += SendIfWritable(socket, count, writeSet, 1);
    }
    // Closing waits until both loops are done, so a socket number cannot pass to another
    // connection while the sets still describe the old one.
    CloseConnections(closedIds);
    return events;
}
