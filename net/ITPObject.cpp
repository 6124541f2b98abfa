#include "net/ITPObject.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "AX_API/AX_Log.h"
#include "AX_API/ThreadBase.h"
#include "net/DataRow.h"

ITPObject::ITPObject(ITPListener* listener, CNewMutex* lock, int32_t objectId)
    : m_pListener(listener), m_pLock(lock ? lock : new CNullMutex()), m_nObjectId(objectId)
{
    m_pLock->AddRef();
    m_pBuffer = new char[m_nBufferLength];
    m_pRowPool = new DataRowPool();
}

ITPObject::~ITPObject()
{
    ReleaseQueue(m_sendQueue);
    m_timers.clear();
    delete m_pRowPool;
    delete[] m_pBuffer;
    m_pLock->Release();
}

int32_t ITPObject::Disconnect(int32_t)
{
    return TP_ERR_NOT_SUPPORTED;
}

int32_t ITPObject::Listen(const char*, int32_t, int32_t)
{
    return TP_ERR_NOT_SUPPORTED;
}

int32_t ITPObject::ConnectFrom(const char*, int32_t, const char*, int32_t)
{
    return TP_ERR_NOT_SUPPORTED;
}

int32_t ITPObject::Connect(const char*, int32_t)
{
    return TP_ERR_NOT_SUPPORTED;
}

int32_t ITPObject::Close()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    ReleaseQueue(m_sendQueue);
    return CloseSocket();
}

int32_t ITPObject::Poll()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    int32_t result = m_socket < 0 ? TP_ERR_FAILED : PollSocket(guard);
    guard.Release();
    ProcessTimers();
    return result;
}

int32_t ITPObject::WaitOnSocket(bool* readable, bool* writable)
{
    const int32_t socket = m_socket;
    const bool sending = !m_sendQueue.empty();
    const int32_t seconds = m_nTimeoutSec;
    const int32_t microseconds = m_nTimeoutUsec;
    int32_t ready = Unlocked(
        [&] { return TPSelectOne(socket, true, sending, seconds, microseconds, readable, writable); });
    if (m_socket != socket) {
        *readable = false;
        *writable = false;
        return m_socket < 0 ? -1 : 1;
    }
    return ready < 0 ? -1 : (ready == 0 ? 1 : 0);
}

ITPObject::LentBuffer ITPObject::LendBuffer()
{
    LentBuffer lent{ReceiveBuffer(), m_nBufferLength};
    m_pBuffer = nullptr;
    return lent;
}

void ITPObject::ReturnBuffer(const LentBuffer& lent)
{
    if (!m_pBuffer && lent.size == m_nBufferLength)
        m_pBuffer = lent.data;
    else
        delete[] lent.data;
}

char* ITPObject::ReceiveBuffer()
{
    if (!m_pBuffer)
        m_pBuffer = new char[m_nBufferLength];
    return m_pBuffer;
}

char* ITPObject::GetBuffer()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return ReceiveBuffer();
}

void ITPObject::DeliverReceived(int32_t connId, int32_t length)
{
    if (!m_pListener)
        return;
    LentBuffer lent = LendBuffer();
    Unlocked([&] { return m_pListener->OnData(m_nObjectId, connId, lent.data, length); });
    ReturnBuffer(lent);
}

int32_t ITPObject::ConnectFromLocal(const char* localIp, int32_t localPort, const char* remoteIp,
                                    int32_t remotePort)
{
    // The lookups run before the lock is taken, and Connect takes it itself,
    // so that its wait runs with the lock released.
    if (localPort != 0) {
        const char* local = localIp;
        if (!local || !*local) {
            sockaddr_storage remote{};
            int32_t remoteLength = 0;
            bool v6 = ResolveAddress(remoteIp, remotePort, &remote, &remoteLength) == 0 &&
                      remote.ss_family == AF_INET6;
            local = v6 ? "::" : "0.0.0.0";
        }
        sockaddr_storage address{};
        int32_t length = 0;
        if (ResolveAddress(local, localPort, &address, &length) == 0) {
            AX_Guard<CNewMutex> guard(*m_pLock);
            m_localAddress = address;
            m_nLocalAddressLength = length;
        }
    }
    return Connect(remoteIp, remotePort);
}

TPSendQueue* ITPObject::GetSendQueue(int32_t)
{
    return &m_sendQueue;
}

int32_t ITPObject::ClearSendQueue()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    ReleaseQueue(m_sendQueue);
    return 0;
}

int32_t ITPObject::AddToSets(int32_t& maxSocket, TPSocketSet& readSet, TPSocketSet& writeSet)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket >= 0)
        AddToBothSets(m_socket, maxSocket, readSet, writeSet);
    return 0;
}

ITPObject::LookedUp ITPObject::LookUp(const char* host, int32_t port)
{
    LookedUp address;
    address.found = ResolveAddress(host, port, &address.store, &address.length) == 0;
    return address;
}

void ITPObject::StoreRemote(const LookedUp& address)
{
    if (!address.found)
        return;
    m_remoteAddress = address.store;
    m_nRemoteAddressLength = address.length;
}

void ITPObject::AddToBothSets(int32_t socket, int32_t& maxSocket, TPSocketSet& readSet, TPSocketSet& writeSet)
{
    if (readSet.Add(socket) == 0 && socket > maxSocket)
        maxSocket = socket;
    if (writeSet.Add(socket) == 0 && socket > maxSocket)
        maxSocket = socket;
}

int32_t ITPObject::PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t&)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket < 0)
        return 0;
    if (count > 0 && readSet.IsSet(m_socket))
        --count;
    if (count > 0 && writeSet.IsSet(m_socket))
        --count;
    return 0;
}

int32_t ITPObject::SetTimeout(int32_t seconds, int32_t microseconds)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (seconds < 0 || microseconds < 0)
        return -1;
    m_nTimeoutSec = seconds;
    m_nTimeoutUsec = microseconds;
    return 0;
}

int32_t ITPObject::SetSocketBufferSize(int32_t size, int32_t kind)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (size < 0)
        return -2;
    if (kind == TP_BUFFER_SEND)
        m_nSendSize = size;
    else if (kind == TP_BUFFER_RECEIVE)
        m_nReceiveSize = size;
    else
        return -1;
    return 0;
}

int32_t ITPObject::SetReceiveBufferSize(int32_t length)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (length < 1 || length > 1048575)
        return -1;
    char* buffer = new (std::nothrow) char[length];
    if (!buffer)
        return -2;
    delete[] m_pBuffer;
    m_pBuffer = buffer;
    m_nBufferLength = length;
    return 0;
}

int32_t ITPObject::SetNoDelay()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    m_nNoDelay = 1;
    return 0;
}

int32_t ITPObject::SetWatermark(int32_t watermark)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (watermark >= 0)
        m_nWatermark = watermark;
    return 0;
}

int32_t ITPObject::AddTimer(int64_t delayMs, int32_t userValue)
{
    if (delayMs < 0)
        return -1;
    Timer timer;
    timer.firstDelay = delayMs;
    timer.userValue = userValue;
    return StoreTimer(timer);
}

int32_t ITPObject::AddRepeatTimer(int64_t periodMs, int64_t firstDelayMs, int32_t userValue)
{
    if (periodMs < 0 || firstDelayMs < 0)
        return -1;
    Timer timer;
    timer.firstDelay = firstDelayMs;
    timer.period = periodMs;
    timer.repeat = 1;
    timer.userValue = userValue;
    return StoreTimer(timer);
}

int32_t ITPObject::StoreTimer(const Timer& timer)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (++m_nNextTimerId > kMaxId)
        m_nNextTimerId = 1;
    Timer& stored = m_timers[m_nNextTimerId];
    stored = timer;
    stored.created = AX_GetTickMs();
    return m_nNextTimerId;
}

int32_t ITPObject::RemoveTimer(int32_t timerId)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return m_timers.erase(timerId) ? 0 : -1;
}

int32_t ITPObject::GetTimerCount()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return static_cast<int32_t>(m_timers.size());
}

int32_t ITPObject::GetQueuedCount()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return static_cast<int32_t>(m_sendQueue.size());
}

int32_t ITPObject::RecvFrom(char* buffer, int32_t length, sockaddr_storage* from, int32_t* fromLength)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return RecvFromLocked(buffer, length, from, fromLength);
}

int32_t ITPObject::RecvFromLocked(char* buffer, int32_t length, sockaddr_storage* from, int32_t* fromLength)
{
    if (m_socket < 0 || !buffer || length < 1)
        return -1;
    socklen_t addressLength = sizeof(sockaddr_storage);
    // With MSG_TRUNC a datagram socket returns the datagram's real length,
    // so one longer than the buffer is seen (on a stream socket the flag
    // would discard bytes, so it is kept to datagrams).
    int flags = MSG_DONTWAIT | (m_bDatagram ? MSG_TRUNC : 0);
    ssize_t received;
    if (from) {
        received = recvfrom(m_socket, buffer, static_cast<size_t>(length), flags,
                            reinterpret_cast<sockaddr*>(from), &addressLength);
    } else {
        received = recv(m_socket, buffer, static_cast<size_t>(length), flags);
    }
    if (received < 0)
        return -1;
    if (fromLength)
        *fromLength = from ? static_cast<int32_t>(addressLength) : 0;
    if (received > length) {
        ++m_nTruncated;
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG,
                    "udp: datagram of %zd bytes over a %d-byte buffer dropped", received, length);
        return kRecvTruncated;
    }
    return static_cast<int32_t>(received);
}

int32_t ITPObject::RecvBatch(Datagram* items, int32_t count)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket < 0 || !items || count < 1)
        return -1;
    if (!m_bDatagram) {
        items[0].length =
            RecvFromLocked(items[0].buffer, items[0].capacity, &items[0].from, &items[0].fromLength);
        return items[0].length == -1 ? -1 : 1;
    }
    if (count > kMaxBatch)
        count = kMaxBatch;
    mmsghdr messages[kMaxBatch];
    iovec vectors[kMaxBatch][2];
    int32_t used = 0;
    for (; used < count && items[used].buffer && items[used].capacity > 0; ++used) {
        Datagram& item = items[used];
        vectors[used][0].iov_base = item.buffer;
        vectors[used][0].iov_len = static_cast<size_t>(item.capacity);
        const bool rest = item.rest && item.restCapacity > 0;
        if (rest) {
            vectors[used][1].iov_base = item.rest;
            vectors[used][1].iov_len = static_cast<size_t>(item.restCapacity);
        }
        std::memset(&messages[used], 0, sizeof messages[used]);
        messages[used].msg_hdr.msg_name = &item.from;
        messages[used].msg_hdr.msg_namelen = sizeof(sockaddr_storage);
        messages[used].msg_hdr.msg_iov = vectors[used];
        messages[used].msg_hdr.msg_iovlen = rest ? 2 : 1;
    }
    if (used == 0)
        return -1;
    // MSG_TRUNC: each msg_len is the datagram's real length, as in RecvFrom.
    int received =
        recvmmsg(m_socket, messages, static_cast<unsigned>(used), MSG_DONTWAIT | MSG_TRUNC, nullptr);
    if (received <= 0)
        return -1;
    for (int32_t i = 0; i < received; ++i) {
        Datagram& item = items[i];
        const size_t length = messages[i].msg_len;
        item.fromLength = static_cast<int32_t>(messages[i].msg_hdr.msg_namelen);
        const int32_t room = item.capacity + (item.rest && item.restCapacity > 0 ? item.restCapacity : 0);
        if (length > static_cast<size_t>(room) || (messages[i].msg_hdr.msg_flags & MSG_TRUNC)) {
            ++m_nTruncated;
            AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG,
                        "udp: datagram of %zu bytes over a %d-byte buffer dropped", length, room);
            item.length = kRecvTruncated;
        } else {
            item.length = static_cast<int32_t>(length);
        }
    }
    return received;
}

int64_t ITPObject::GetTruncatedCount()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return m_nTruncated;
}

int32_t ITPObject::GetLocalPort()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket < 0)
        return -1;
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return -1;
    int32_t port = 0;
    char text[kAddressTextSize];
    if (AddressToText(reinterpret_cast<sockaddr*>(&address), static_cast<int32_t>(length), text, &port) != 0)
        return -1;
    return port;
}

int32_t ITPObject::ResolveAddress(const char* host, int32_t port, sockaddr_storage* address, int32_t* length)
{
    if (!host || !address || !length)
        return -1;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* result = nullptr;
    int error = getaddrinfo(host, nullptr, &hints, &result);
    if (error != 0 || !result) {
        errno = error == EAI_SYSTEM ? errno : EHOSTUNREACH;
        return -1;
    }
    size_t size = result->ai_addrlen;
    if (size > sizeof(sockaddr_storage)) {
        freeaddrinfo(result);
        errno = EAFNOSUPPORT;
        return -1;
    }
    memset(address, 0, sizeof(sockaddr_storage));
    memcpy(address, result->ai_addr, size);
    *length = static_cast<int32_t>(size);
    if (address->ss_family == AF_INET)
        reinterpret_cast<sockaddr_in*>(address)->sin_port = htons(static_cast<uint16_t>(port));
    else if (address->ss_family == AF_INET6)
        reinterpret_cast<sockaddr_in6*>(address)->sin6_port = htons(static_cast<uint16_t>(port));
    freeaddrinfo(result);
    return 0;
}

int32_t ITPObject::AddressToText(const sockaddr* address, int32_t length, char* text, int32_t* port)
{
    if (!address || !text || length <= 0)
        return -1;
    if (getnameinfo(address, static_cast<socklen_t>(length), text, kAddressTextSize, nullptr, 0,
                    NI_NUMERICHOST) != 0)
        return -1;
    if (port) {
        if (address->sa_family == AF_INET)
            *port = ntohs(reinterpret_cast<const sockaddr_in*>(address)->sin_port);
        else if (address->sa_family == AF_INET6)
            *port = ntohs(reinterpret_cast<const sockaddr_in6*>(address)->sin6_port);
        else
            return -1;
    }
    return 0;
}

int32_t ITPObject::CompareAddress(const sockaddr* a, const sockaddr* b)
{
    if (!a || !b || a->sa_family != b->sa_family)
        return -1;
    if (a->sa_family == AF_INET) {
        auto* x = reinterpret_cast<const sockaddr_in*>(a);
        auto* y = reinterpret_cast<const sockaddr_in*>(b);
        return x->sin_port == y->sin_port && x->sin_addr.s_addr == y->sin_addr.s_addr ? 0 : -1;
    }
    if (a->sa_family == AF_INET6) {
        auto* x = reinterpret_cast<const sockaddr_in6*>(a);
        auto* y = reinterpret_cast<const sockaddr_in6*>(b);
        return x->sin6_port == y->sin6_port && memcmp(&x->sin6_addr, &y->sin6_addr, 16) == 0 ? 0 : -1;
    }
    return -1;
}

int32_t ITPObject::SetNonBlocking(int32_t socket)
{
    int flags = fcntl(socket, F_GETFL, 0);
    if (flags < 0 || fcntl(socket, F_SETFL, flags | O_NONBLOCK) < 0)
        return -1;
    return 0;
}

int32_t ITPObject::ApplyBufferSizes(int32_t socket) const
{
    int32_t result = 0;
    if (m_nReceiveSize > 0) {
        int value = m_nReceiveSize;
        if (setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &value, sizeof(value)) != 0)
            result = -1;
    }
    if (m_nSendSize > 0) {
        int value = m_nSendSize;
        if (setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &value, sizeof(value)) != 0)
            result = -1;
    }
    return result;
}

int32_t ITPObject::ApplyNoDelay(int32_t socket) const
{
    if (!m_nNoDelay)
        return 0;
    int value = 1;
    return setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value)) == 0 ? 0 : -1;
}

int32_t ITPObject::CloseSocket()
{
    if (m_socket < 0)
        return 0;
    int result = close(m_socket);
    m_socket = TP_INVALID_SOCKET;
    return result;
}

int32_t ITPObject::NextSendId()
{
    if (++m_nNextSendId > kMaxId)
        m_nNextSendId = 1;
    return m_nNextSendId;
}

DataRow* ITPObject::MakeRow(int32_t key, const char* data, int32_t length, int32_t socket)
{
    DataRow* row = m_pRowPool->GetRow();
    if (!row)
        return nullptr;
    row->AddRef();
    row->m_nPartlySent = 0;
    row->m_nKey = key;
    row->m_pData = data;
    row->m_nLength = length;
    row->m_nSocket = socket;
    row->m_nSendId = NextSendId();
    return row;
}

int32_t ITPObject::QueueRow(TPSendQueue& queue, int32_t key, const char* data, int32_t length, int32_t socket)
{
    DataRow* row = MakeRow(key, data, length, socket);
    if (!row)
        return TP_ERR_FAILED;
    queue.push_back(row);
    return row->m_nSendId;
}

void ITPObject::CompleteHead(TPSendQueue& queue)
{
    DataRow* row = queue.front();
    queue.pop_front();
    if (m_pListener)
        Unlocked([&] { return m_pListener->OnSendDone(m_nObjectId, row->m_nKey, row->m_nSendId, 0); });
    row->Release();
}

void ITPObject::ReleaseQueue(TPSendQueue& queue)
{
    // Take the items out first: a release may run code that looks at the queue.
    TPSendQueue items;
    items.swap(queue);
    for (DataRow* row : items)
        row->Release();
}

void ITPObject::CheckWatermark(int32_t queueLength)
{
    if (m_nWatermark <= 0 || !m_pListener)
        return;
    if (std::abs(queueLength - m_nLastReportedQueue) > m_nWatermark) {
        m_nLastReportedQueue = queueLength;
        Unlocked([&] { return m_pListener->OnSendQueue(m_nObjectId, 0, 0, queueLength); });
    }
}

void ITPObject::ProcessTimers()
{
    if (!m_pListener)
        return;
    std::vector<std::pair<int32_t, int32_t>> due;
    {
        AX_Guard<CNewMutex> guard(*m_pLock);
        if (m_timers.empty())
            return;
        int64_t now = AX_GetTickMs();
        for (auto it = m_timers.begin(); it != m_timers.end();) {
            Timer& timer = it->second;
            bool isDue = timer.lastFired == 0 ? now - timer.created >= timer.firstDelay
                                              : now - timer.lastFired >= timer.period;
            if (!isDue) {
                ++it;
                continue;
            }
            due.emplace_back(it->first, timer.userValue);
            if (timer.repeat) {
                timer.lastFired = now;
                ++it;
            } else {
                it = m_timers.erase(it);
            }
        }
    }
    for (const auto& [timerId, userValue] : due) {
        if (m_pListener->OnTimer(timerId, userValue) == 1)
            RemoveTimer(timerId);
    }
}
