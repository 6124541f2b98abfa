#include "wbl/net/DNetEngine.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "wbl/str/DStr.h"

namespace wbl {

struct DNetEngine::Socket {
    explicit Socket(int socketId, DSocketHandler* h) : id(socketId), handler(h) {}
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    const int id;
    DRefPtr<DSocketHandler> handler;
    std::mutex mutex;      // fd and sendBuf
    std::mutex sendMutex;  // one send at a time, so buffers never interleave
    int fd = -1;
    int sendBuf = 0;
    std::atomic<bool> closed{false};
    std::chrono::steady_clock::time_point lingerUntil{};  // under the engine's mutex
};

namespace {
using Clock = std::chrono::steady_clock;

int RemainingMs(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}
}  // namespace

DNetEngine::DNetEngine()
{
    m_epoll = epoll_create1(EPOLL_CLOEXEC);
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_epoll < 0 || m_wake < 0)
        return;
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = 0;
    epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &ev);
    m_thread.Start([this] { Run(); }, "netEngine");
}

DNetEngine::~DNetEngine()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_bQuit = true;
    }
    if (m_wake >= 0) {
        uint64_t one = 1;
        ssize_t n = ::write(m_wake, &one, sizeof one);
        (void)n;
    }
    m_thread.Join();
    std::map<int, std::shared_ptr<Socket>> sockets;
    std::map<int, std::shared_ptr<Socket>> lingering;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        sockets.swap(m_sockets);
        lingering.swap(m_lingering);
    }
    for (auto& entry : sockets)
        entry.second->closed = true;
    sockets.clear();
    lingering.clear();
    if (m_epoll >= 0)
        ::close(m_epoll);
    if (m_wake >= 0)
        ::close(m_wake);
}

std::shared_ptr<DNetEngine::Socket> DNetEngine::Find(int socketId)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_sockets.find(socketId);
    return it == m_sockets.end() ? nullptr : it->second;
}

int DNetEngine::SocketCount()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return static_cast<int>(m_sockets.size());
}

int DNetEngine::CreateSocket(DSocketHandler* handler)
{
    if (!handler)
        return ERR_BAD_ARG;
    std::lock_guard<std::mutex> guard(m_mutex);
    int id = m_nNextId++;
    if (m_nNextId <= 0)
        m_nNextId = 1;
    m_sockets[id] = std::make_shared<Socket>(id, handler);
    return id;
}

int DNetEngine::SetSendBufSize(int socketId, int bytes)
{
    std::shared_ptr<Socket> socket = Find(socketId);
    if (!socket)
        return ERR_BAD_SOCKET;
    if (bytes < 0)
        return ERR_BAD_ARG;
    std::lock_guard<std::mutex> guard(socket->mutex);
    socket->sendBuf = bytes;
    if (socket->fd >= 0 && bytes > 0)
        setsockopt(socket->fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
    return 0;
}

int DNetEngine::StartTcpClient(int socketId, const char* ip, int port, int timeoutMs)
{
    if (!ip || port <= 0 || port > 65535 || timeoutMs < 0)
        return ERR_BAD_ARG;
    std::shared_ptr<Socket> socket = Find(socketId);
    if (!socket || socket->closed)
        return ERR_BAD_SOCKET;
    {
        std::lock_guard<std::mutex> guard(socket->mutex);
        if (socket->fd >= 0)
            return ERR_BAD_SOCKET;  // one connection per socket
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    char service[16];
    snprintf(service, sizeof service, "%d", port);
    addrinfo* found = nullptr;
    if (getaddrinfo(ip, service, &hints, &found) != 0 || !found)
        return ERR_CONNECT;

    int fd = -1;
    int result = ERR_CONNECT;
    for (addrinfo* ai = found; ai; ai = ai->ai_next) {
        fd = ::socket(ai->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            result = ERR_RESOURCE;
            continue;
        }
        int sendBuf;
        {
            std::lock_guard<std::mutex> guard(socket->mutex);
            sendBuf = socket->sendBuf;
        }
        if (sendBuf > 0)
            setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuf, sizeof sendBuf);
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(fd, ai->ai_addr, ai->ai_addrlen) == 0) {
            result = 0;
            break;
        }
        if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int ready;
            do {
                ready = ::poll(&p, 1, RemainingMs(deadline));
            } while (ready < 0 && errno == EINTR);
            if (ready == 1) {
                int error = 0;
                socklen_t len = sizeof error;
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
                if (error == 0) {
                    result = 0;
                    break;
                }
                result = ERR_CONNECT;
            } else {
                result = ERR_TIMEOUT;
            }
        }
        ::close(fd);
        fd = -1;
        if (result == ERR_TIMEOUT)
            break;
    }
    freeaddrinfo(found);
    if (result != 0)
        return result;

    std::lock_guard<std::mutex> guard(socket->mutex);
    if (socket->closed) {  // closed while connecting
        ::close(fd);
        return ERR_BAD_SOCKET;
    }
    socket->fd = fd;
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP;
    ev.data.u64 = static_cast<uint64_t>(socketId);
    if (epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &ev) != 0)
        return ERR_RESOURCE;
    return 0;
}

int DNetEngine::Send(int socketId, const char* data, int length)
{
    if (!data || length < 0)
        return ERR_BAD_ARG;
    std::shared_ptr<Socket> socket = Find(socketId);
    if (!socket)
        return ERR_BAD_SOCKET;
    std::lock_guard<std::mutex> sendGuard(socket->sendMutex);
    int fd;
    {
        std::lock_guard<std::mutex> guard(socket->mutex);
        fd = socket->fd;
    }
    if (fd < 0 || socket->closed)
        return ERR_BAD_SOCKET;
    int sent = 0;
    Clock::time_point deadline{};
    while (sent < length) {
        ssize_t n = ::send(fd, data + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (sent == 0)
                return ERR_WOULD_BLOCK;
            if (deadline == Clock::time_point{})
                deadline = Clock::now() + std::chrono::milliseconds(kSendWaitMs);
            pollfd p{fd, POLLOUT, 0};
            int ready = ::poll(&p, 1, RemainingMs(deadline));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 1 && !(p.revents & (POLLERR | POLLHUP | POLLNVAL)))
                continue;
        }
        // A part went out and the rest cannot: the stream is broken, so the
        // connection ends and reports its close.
        ::shutdown(fd, SHUT_RDWR);
        return ERR_SEND;
    }
    return 0;
}

int DNetEngine::CloseSocket(int socketId)
{
    std::shared_ptr<Socket> socket;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_sockets.find(socketId);
        if (it == m_sockets.end())
            return ERR_BAD_SOCKET;
        socket = it->second;
        m_sockets.erase(it);
    }
    socket->closed = true;
    {
        std::lock_guard<std::mutex> guard(socket->mutex);
        if (socket->fd < 0)
            return 0;
        // Only the sending side ends, behind the bytes still queued. A closed
        // reading side, or a descriptor closed with the peer's answers still
        // coming, makes the system reset the connection and drop those bytes.
        ::shutdown(socket->fd, SHUT_WR);
    }
    // The engine keeps the socket, reading and dropping, until the peer
    // closes or the time is up. The descriptor closes with the last holder,
    // so a send or a read still running on it never touches a reused number.
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        socket->lingerUntil = Clock::now() + std::chrono::milliseconds(kLingerMs);
        m_lingering[socketId] = socket;
    }
    if (m_wake >= 0) {
        uint64_t one = 1;
        ssize_t n = ::write(m_wake, &one, sizeof one);  // the thread's wait learns the new deadline
        (void)n;
    }
    return 0;
}

int DNetEngine::GetSockAddr(int socketId, char* ip, size_t ipSize, int* port, bool local)
{
    std::shared_ptr<Socket> socket = Find(socketId);
    if (!socket)
        return ERR_BAD_SOCKET;
    int fd;
    {
        std::lock_guard<std::mutex> guard(socket->mutex);
        fd = socket->fd;
    }
    if (fd < 0)
        return ERR_BAD_SOCKET;
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    int r = local ? getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len)
                  : getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    if (r != 0)
        return ERR_BAD_SOCKET;
    char text[INET6_ADDRSTRLEN] = {};
    int p = 0;
    if (addr.ss_family == AF_INET) {
        auto* in = reinterpret_cast<sockaddr_in*>(&addr);
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        p = ntohs(in->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
        p = ntohs(in6->sin6_port);
    }
    if (ip && ipSize > 0)
        DStr::strcpy_x(ip, ipSize, text);
    if (port)
        *port = p;
    return 0;
}

void DNetEngine::Fail(const std::shared_ptr<Socket>& socket, int error)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_sockets.find(socket->id);
        if (it != m_sockets.end() && it->second == socket)
            m_sockets.erase(it);
    }
    {
        std::lock_guard<std::mutex> guard(socket->mutex);
        if (socket->fd >= 0)
            epoll_ctl(m_epoll, EPOLL_CTL_DEL, socket->fd, nullptr);
    }
    if (!socket->closed.exchange(true))
        socket->handler->OnClose(socket->id, error);
}

void DNetEngine::HandleReadable(const std::shared_ptr<Socket>& socket)
{
    static thread_local std::vector<char> buffer(64 * 1024);
    int fd;
    {
        std::lock_guard<std::mutex> guard(socket->mutex);
        fd = socket->fd;
    }
    if (fd < 0)
        return;
    // A few reads per turn, so one busy socket cannot starve the others.
    for (int turn = 0; turn < 16 && !socket->closed; ++turn) {
        ssize_t n = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n > 0) {
            socket->handler->OnData(socket->id, buffer.data(), static_cast<int>(n));
            // A short read emptied the socket: the next wait reports more,
            // so no read is spent on learning that nothing is left.
            if (static_cast<size_t>(n) < buffer.size())
                return;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        Fail(socket, n == 0 ? 0 : errno);
        return;
    }
}

bool DNetEngine::Drain(const std::shared_ptr<Socket>& socket)
{
    static thread_local std::vector<char> buffer(64 * 1024);
    int fd;
    {
        std::lock_guard<std::mutex> guard(socket->mutex);
        fd = socket->fd;
    }
    if (fd < 0)
        return true;
    for (int turn = 0; turn < 16; ++turn) {
        ssize_t n = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n > 0)
            continue;
        if (n < 0 && errno == EINTR)
            continue;
        return !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }
    return false;
}

void DNetEngine::EndLinger(int socketId)
{
    std::shared_ptr<Socket> socket;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_lingering.find(socketId);
        if (it == m_lingering.end())
            return;
        socket = it->second;
        m_lingering.erase(it);
    }
    std::lock_guard<std::mutex> guard(socket->mutex);
    if (socket->fd >= 0)
        epoll_ctl(m_epoll, EPOLL_CTL_DEL, socket->fd, nullptr);
}

int DNetEngine::ExpireLingering()
{
    std::vector<int> due;
    int wait = -1;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const Clock::time_point now = Clock::now();
        for (const auto& entry : m_lingering) {
            if (entry.second->lingerUntil <= now) {
                due.push_back(entry.first);
                continue;
            }
            const int left = RemainingMs(entry.second->lingerUntil) + 1;
            wait = wait < 0 ? left : std::min(wait, left);
        }
    }
    for (int id : due)
        EndLinger(id);
    return wait;
}

void DNetEngine::Run()
{
    epoll_event events[64];
    for (;;) {
        int count = epoll_wait(m_epoll, events, 64, ExpireLingering());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (int i = 0; i < count; ++i) {
            if (events[i].data.u64 == 0) {
                uint64_t wakes;
                ssize_t n = ::read(m_wake, &wakes, sizeof wakes);
                (void)n;
                std::lock_guard<std::mutex> guard(m_mutex);
                if (m_bQuit)
                    return;
                continue;
            }
            const int id = static_cast<int>(events[i].data.u64);
            std::shared_ptr<Socket> socket = Find(id);
            if (socket && !socket->closed) {
                HandleReadable(socket);
                continue;
            }
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                auto it = m_lingering.find(id);
                socket = it == m_lingering.end() ? nullptr : it->second;
            }
            if (socket && Drain(socket))
                EndLinger(id);
        }
    }
}

}  // namespace wbl
