#include "Module/MulticastSession.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "net/TPUDPServer.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

MulticastSession::MulticastSession(int sessionId) : m_nSessionId(sessionId) {}

MulticastSession::~MulticastSession()
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    m_pListener = nullptr;
    m_gate.WaitIdle(lock);
    m_pSocket.reset();
}

void MulticastSession::SetDataListener(IMulticastSessionListener* listener)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    m_pListener = listener;
    m_gate.WaitIdle(lock);
}

void MulticastSession::RemoveDataListener()
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    m_pListener = nullptr;
    m_gate.WaitIdle(lock);
}

int MulticastSession::Deliver(std::unique_lock<wbl::DMutex>& lock, const char* data, int length)
{
    IMulticastSessionListener* listener = m_pListener;
    if (!listener)
        return -1;
    return m_gate.Run(lock, [&] { return listener->OnMulticastData(m_nSessionId, data, length); });
}

void MulticastSession::SetLargeSockBuf(bool sendSide)
{
    wbl::DMutexGuard guard(m_mutex);
    (sendSide ? m_nSendBufSize : m_nRecvBufSize) = kLargeBuffer;
}

void MulticastSession::SetBufferSizes(int sendSize, int receiveSize)
{
    wbl::DMutexGuard guard(m_mutex);
    if (sendSize > 0)
        m_nSendBufSize = sendSize;
    if (receiveSize > 0)
        m_nRecvBufSize = receiveSize;
}

int MulticastSession::SetNoWait()
{
    return SetWait(0);
}

int MulticastSession::SetWait(int seconds)
{
    if (seconds < 0)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    m_nWaitSec = seconds;
    m_nWaitUsec = 0;
    if (m_pSocket)
        m_pSocket->SetTimeout(seconds, 0);
    return 0;
}

void MulticastSession::SetSource(const std::string& sourceIp)
{
    wbl::DMutexGuard guard(m_mutex);
    m_strSource = sourceIp;
}

int MulticastSession::StartMulticast(const char* groupIp, int port)
{
    if (!groupIp || !*groupIp || port <= 0)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    wbl::DStr::strcpy_x(m_szGroup, sizeof m_szGroup, groupIp);
    m_nPort = port;
    ++m_nOpens;
    if (m_pSocket) {
        m_pSocket->Close();
        m_pSocket.reset();
    }
    m_pSocket.reset(new TPUDPServer(this, m_nSessionId));
    m_pSocket->SetSocketBufferSize(m_nRecvBufSize, TP_BUFFER_RECEIVE);
    m_pSocket->SetSocketBufferSize(m_nSendBufSize, TP_BUFFER_SEND);
    m_pSocket->SetTimeout(m_nWaitSec, m_nWaitUsec);
    return m_pSocket->Listen(m_szGroup, m_nPort, 1);
}

int MulticastSession::GetSocket()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_pSocket ? m_pSocket->GetSocket() : -1;
}

int MulticastSession::OnRecvData(const char* data, int length)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    return Deliver(lock, data, length);
}

bool MulticastSession::FromSource(const void* from, int fromLength)
{
    if (m_strSource.empty())
        return true;
    char text[INET6_ADDRSTRLEN] = {};
    const auto* address = static_cast<const sockaddr*>(from);
    if (address->sa_family == AF_INET && fromLength >= static_cast<int>(sizeof(sockaddr_in)))
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(from)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6 && fromLength >= static_cast<int>(sizeof(sockaddr_in6)))
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(from)->sin6_addr, text, sizeof text);
    return m_strSource == text;
}

int MulticastSession::PollRecv()
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    const int fd = m_pSocket ? m_pSocket->GetSocket() : -1;
    if (fd < 0)
        return 1;
    const int opens = m_nOpens;
    // The wait in milliseconds, rounded up so a short wait still waits.
    const int64_t waitMs = static_cast<int64_t>(m_nWaitSec) * 1000 + (m_nWaitUsec + 999) / 1000;
    lock.unlock();
    pollfd readable{fd, POLLIN, 0};
    const int ready =
        poll(&readable, 1, static_cast<int>(std::min<int64_t>(std::max<int64_t>(waitMs, 0), INT32_MAX)));
    lock.lock();
    // A socket reopened during the wait: the readiness was another socket's.
    if (ready <= 0 || !(readable.revents & POLLIN) || opens != m_nOpens || !m_pSocket)
        return 1;
    char data[kDatagramSize] = {};
    sockaddr_storage from{};
    int32_t fromLength = sizeof from;
    m_nLastLength = m_pSocket->RecvFrom(data, kDatagramSize, &from, &fromLength);
    if (m_nLastLength < 0)
        return 1;
    if (!FromSource(&from, fromLength)) {
        ++m_nDropped;
        return 1;
    }
    if (!m_pListener)
        return 1;
    Deliver(lock, data, m_nLastLength);
    return 0;
}

int MulticastSession::ReceiveInto(unsigned char* buffer, int size)
{
    if (!buffer || size <= 0)
        return -1;
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    const int fd = m_pSocket ? m_pSocket->GetSocket() : -1;
    if (fd < 0)
        return -1;
    sockaddr_storage from{};
    socklen_t fromLength = sizeof from;
    const ssize_t n = recvfrom(fd, buffer, static_cast<size_t>(size), MSG_DONTWAIT | MSG_TRUNC,
                               reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (n <= 0)
        return -1;
    if (n > size) {
        ++m_nOversized;  // handed on cut it would be a broken packet
        return 0;
    }
    if (!FromSource(&from, static_cast<int>(fromLength))) {
        ++m_nDropped;
        return 0;
    }
    m_nLastLength = static_cast<int>(n);
    const int length = m_nLastLength;
    Deliver(lock, reinterpret_cast<const char*>(buffer), length);
    return length;
}

int MulticastSession::ReceiveBatch(ITPObject::Datagram* items, int count)
{
    if (!items || count <= 0)
        return -1;
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    if (!m_pSocket || m_pSocket->GetSocket() < 0)
        return -1;
    const int received = m_pSocket->RecvBatch(items, count);
    if (received <= 0)
        return -1;
    for (int i = 0; i < received; ++i) {
        const ITPObject::Datagram& item = items[i];
        if (item.length == ITPObject::kRecvTruncated) {
            ++m_nOversized;  // handed on cut it would be a broken packet
            continue;
        }
        if (item.length <= 0)
            continue;
        if (!FromSource(&item.from, item.fromLength)) {
            ++m_nDropped;
            continue;
        }
        m_nLastLength = item.length;
        Deliver(lock, item.buffer, item.length);
    }
    return received;
}

int32_t MulticastSession::OnData(int32_t, int32_t, const char*, int32_t)
{
    return 0;
}

int32_t MulticastSession::OnClose(int32_t, int32_t)
{
    return 0;
}

int32_t MulticastSession::OnConnect(int32_t, int32_t, const char*, int32_t)
{
    return 0;
}

int32_t MulticastSession::OnSendDone(int32_t, int32_t, int32_t, int32_t)
{
    return 0;
}

}  // namespace RWSdk
