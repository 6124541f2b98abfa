#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/ITPListener.h"
#include "net/ITPObject.h"

namespace socktest {

struct Event {
    std::string kind;
    int32_t objectId = 0;
    int32_t conn = 0;
    int32_t a = 0;
    int32_t b = 0;
    std::string text;
};

// Records every notice; answers are configurable per test.
class RecordingListener : public ITPListener {
public:
    int32_t OnData(int32_t objectId, int32_t connId, const char* data, int32_t length) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back({"data", objectId, connId, length, 0, std::string(data, length)});
        m_received.append(data, length);
        return 0;
    }
    int32_t OnClose(int32_t objectId, int32_t connId) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back({"close", objectId, connId, 0, 0, ""});
        return 0;
    }
    int32_t OnConnect(int32_t objectId, int32_t connId, const char* peerIp, int32_t peerPort) override
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_events.push_back({"connect", objectId, connId, peerPort, 0, peerIp});
        }
        return m_connectAnswer;
    }
    int32_t OnSendDone(int32_t objectId, int32_t key, int32_t sendId, int32_t sentBytes) override
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_events.push_back({"sent", objectId, key, sendId, sentBytes, ""});
        }
        return m_sendDoneAnswer ? m_sendDoneAnswer(key, sendId, sentBytes) : 0;
    }
    int32_t OnSendQueue(int32_t objectId, int32_t, int32_t, int32_t queueLength) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back({"queue", objectId, 0, queueLength, 0, ""});
        return 0;
    }
    int32_t OnTimer(int32_t timerId, int32_t userValue) override
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_events.push_back({"timer", 0, timerId, userValue, 0, ""});
        }
        return m_timerAnswer;
    }

    std::vector<Event> Events(const std::string& kind = "")
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (kind.empty())
            return m_events;
        std::vector<Event> out;
        for (const Event& event : m_events) {
            if (event.kind == kind)
                out.push_back(event);
        }
        return out;
    }
    size_t Count(const std::string& kind) { return Events(kind).size(); }
    std::string Received()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_received;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.clear();
        m_received.clear();
    }

    int32_t m_connectAnswer = 0;
    int32_t m_timerAnswer = 0;
    std::function<int32_t(int32_t key, int32_t sendId, int32_t sentBytes)> m_sendDoneAnswer;

private:
    std::mutex m_lock;
    std::vector<Event> m_events;
    std::string m_received;
};

// Polls until cond holds or the time is up.
inline bool PollUntil(const std::function<void()>& poll, const std::function<bool()>& cond,
                      int timeoutMs = 30000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (cond())
            return true;
        poll();
    }
    return cond();
}

// 127.0.0.1:port (0 = any free port when bound).
inline sockaddr_in Loopback(int32_t port = 0)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

inline int BindLoopback(int fd, int32_t port = 0)
{
    sockaddr_in address = Loopback(port);
    return bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
}

inline int32_t BoundPort(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// A free loopback port: bound once and released, so only the test uses it.
inline int32_t FreePort(int type = SOCK_STREAM)
{
    int fd = socket(AF_INET, type, 0);
    BindLoopback(fd);
    int32_t port = BoundPort(fd);
    close(fd);
    return port;
}

// A loopback TCP port that refuses connections for as long as this lives:
// bound, never listening, so no other test can take it meanwhile.
class RefusingPort {
public:
    RefusingPort() : m_fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        BindLoopback(m_fd);
        m_port = BoundPort(m_fd);
    }
    ~RefusingPort() { close(m_fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int32_t Port() const { return m_port; }

private:
    int m_fd;
    int32_t m_port = 0;
};

// A loopback TCP port that never answers a connect for as long as this
// lives: it listens with a backlog of 0 whose one place is taken, so the
// kernel drops every further SYN and a connect waits out its time-out.
class SilentPort {
public:
    SilentPort() : m_listener(socket(AF_INET, SOCK_STREAM, 0))
    {
        BindLoopback(m_listener);
        listen(m_listener, 0);
        m_port = BoundPort(m_listener);
        sockaddr_in address = Loopback(m_port);
        for (int i = 0; i < 16 && !m_silent; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            m_fillers.push_back(fd);
            if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
                continue;
            pollfd p{fd, POLLOUT, 0};
            m_silent = poll(&p, 1, 300) == 0;
        }
    }
    ~SilentPort()
    {
        for (int fd : m_fillers)
            close(fd);
        close(m_listener);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int32_t Port() const { return m_port; }
    // False when the backlog could not be filled (no test can rely on it).
    bool IsSilent() const { return m_silent; }

private:
    int m_listener;
    int32_t m_port = 0;
    bool m_silent = false;
    std::vector<int> m_fillers;
};

// A plain POSIX socket bound to 127.0.0.1:port (0 = any free port).
inline int RawSocket(int type, int32_t port = 0, int receiveBuffer = 0)
{
    int fd = socket(AF_INET, type, 0);
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    if (receiveBuffer > 0)
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    BindLoopback(fd, port);
    return fd;
}

// A TCP connection to 127.0.0.1:port; -1 when it is refused.
inline int RawConnect(int32_t port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(port);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Waits up to timeoutMs for something to accept connections on
// 127.0.0.1:port (a server process starting up), trying every 50 ms; true
// once it does.
inline bool WaitForListener(int32_t port, int timeoutMs)
{
    for (int waited = 50;; waited += 50) {
        const int fd = RawConnect(port);
        if (fd >= 0) {
            close(fd);
            return true;
        }
        if (waited >= timeoutMs)
            return false;
        usleep(50000);
    }
}

inline void SendTo(int fd, int32_t port, const std::string& bytes)
{
    sockaddr_in address = Loopback(port);
    sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof(address));
}

// Reads what is there within timeoutMs; "" on end of stream or nothing.
inline std::string ReadSome(int fd, int timeoutMs = 1000)
{
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    char buffer[65536];
    ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
    return n > 0 ? std::string(buffer, n) : std::string();
}

// True when what listens on 127.0.0.1:port answers an RTSP request: a port
// picked free and then bound by another test's listener does not.
inline bool AnswersRtsp(int32_t port)
{
    int fd = RawConnect(port);
    if (fd < 0)
        return false;
    const std::string options = "OPTIONS * RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    send(fd, options.data(), options.size(), MSG_NOSIGNAL);
    const std::string answer = ReadSome(fd, 5000);
    close(fd);
    return answer.compare(0, 9, "RTSP/1.0 ") == 0;
}

}  // namespace socktest
