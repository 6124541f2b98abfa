// The engine against a real loopback peer: connect, both directions, the
// close reports, would-block, the probe.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "wbl/net/DNetEngine.h"
#include "wbl/net/DNetUtil.h"

namespace {

using namespace std::chrono_literals;

// A listening socket on 127.0.0.1 with a port the system picked.
class LoopbackListener {
public:
    LoopbackListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(0, ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a));
        EXPECT_EQ(0, ::listen(m_fd, 16));
        socklen_t len = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~LoopbackListener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Accept() { return ::accept(m_fd, nullptr, nullptr); }
    void Close()
    {
        ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
    int m_port = 0;
};

class RecordingHandler : public wbl::DSocketHandler {
public:
    void OnData(int, const char* data, int length) override
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_data.append(data, static_cast<size_t>(length));
        m_cond.notify_all();
    }
    void OnClose(int socketId, int error) override
    {
        std::lock_guard<std::mutex> g(m_mutex);
        ++m_closes;
        m_closedId = socketId;
        m_error = error;
        m_cond.notify_all();
    }
    bool WaitData(size_t bytes)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cond.wait_for(l, 30s, [&] { return m_data.size() >= bytes; });
    }
    bool WaitClose()
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cond.wait_for(l, 30s, [&] { return m_closes > 0; });
    }
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::string m_data;
    int m_closes = 0;
    int m_closedId = 0;
    int m_error = -1;
};

TEST(DNetEngine, ConnectsSendsReceivesAndReportsThePeersClose)
{
    LoopbackListener listener;
    wbl::DNetEngine engine;
    wbl::DRefPtr<RecordingHandler> handler(new RecordingHandler);
    int id = engine.CreateSocket(handler.get());
    ASSERT_GT(id, 0);
    ASSERT_EQ(0, engine.SetSendBufSize(id, 0x200000));
    ASSERT_EQ(0, engine.StartTcpClient(id, "127.0.0.1", listener.m_port, 5000));
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);

    ASSERT_EQ(0, engine.Send(id, "ping", 4));
    char got[4];
    ASSERT_EQ(4, ::recv(peer, got, 4, MSG_WAITALL));
    EXPECT_EQ("ping", std::string(got, 4));

    ASSERT_EQ(5, ::send(peer, "pong!", 5, 0));
    ASSERT_TRUE(handler->WaitData(5));
    EXPECT_EQ("pong!", handler->m_data);

    char ip[46];
    int port = 0;
    ASSERT_EQ(0, engine.GetSockAddr(id, ip, sizeof ip, &port));
    EXPECT_STREQ("127.0.0.1", ip);
    EXPECT_GT(port, 0);
    ASSERT_EQ(0, engine.GetSockAddr(id, ip, sizeof ip, &port, false));
    EXPECT_EQ(listener.m_port, port);

    ::close(peer);
    ASSERT_TRUE(handler->WaitClose());
    EXPECT_EQ(id, handler->m_closedId);
    EXPECT_EQ(0, handler->m_error);
    EXPECT_EQ(wbl::DNetEngine::ERR_BAD_SOCKET, engine.Send(id, "x", 1));
    EXPECT_EQ(0, engine.SocketCount());
}

TEST(DNetEngine, ACloseFromThisSideIsNotReported)
{
    LoopbackListener listener;
    wbl::DNetEngine engine;
    wbl::DRefPtr<RecordingHandler> handler(new RecordingHandler);
    int id = engine.CreateSocket(handler.get());
    ASSERT_EQ(0, engine.StartTcpClient(id, "127.0.0.1", listener.m_port, 5000));
    int peer = listener.Accept();
    EXPECT_EQ(0, engine.CloseSocket(id));
    EXPECT_EQ(wbl::DNetEngine::ERR_BAD_SOCKET, engine.CloseSocket(id));
    char c;
    EXPECT_EQ(0, ::recv(peer, &c, 1, 0));  // the peer sees the end
    ::close(peer);
    // A second socket's report proves the engine went past the first one.
    int id2 = engine.CreateSocket(handler.get());
    ASSERT_EQ(0, engine.StartTcpClient(id2, "127.0.0.1", listener.m_port, 5000));
    ::close(listener.Accept());
    ASSERT_TRUE(handler->WaitClose());
    EXPECT_EQ(1, handler->m_closes);
    EXPECT_EQ(id2, handler->m_closedId);
}

TEST(DNetEngine, ConnectFailuresAndBadArguments)
{
    LoopbackListener listener;
    int port = listener.m_port;
    listener.Close();
    wbl::DNetEngine engine;
    wbl::DRefPtr<RecordingHandler> handler(new RecordingHandler);
    EXPECT_EQ(wbl::DNetEngine::ERR_BAD_ARG, engine.CreateSocket(nullptr));
    int id = engine.CreateSocket(handler.get());
    EXPECT_EQ(wbl::DNetEngine::ERR_CONNECT, engine.StartTcpClient(id, "127.0.0.1", port, 5000));
    EXPECT_EQ(wbl::DNetEngine::ERR_BAD_ARG, engine.StartTcpClient(id, nullptr, port, 5000));
    EXPECT_EQ(wbl::DNetEngine::ERR_BAD_ARG, engine.StartTcpClient(id, "127.0.0.1", 0, 5000));
    EXPECT_EQ(wbl::DNetEngine::ERR_CONNECT, engine.StartTcpClient(id, "no such host.invalid", 80, 5000));
    EXPECT_EQ(wbl::DNetEngine::ERR_BAD_SOCKET, engine.StartTcpClient(12345, "127.0.0.1", port, 5000));
    EXPECT_EQ(wbl::DNetEngine::ERR_BAD_SOCKET, engine.Send(id, "x", 1));  // never connected
    EXPECT_EQ(wbl::DNetEngine::ERR_BAD_SOCKET, engine.GetSockAddr(id, nullptr, 0, nullptr));
    EXPECT_EQ(0, handler->m_closes);
}

TEST(DNetEngine, AFullSocketAnswersWouldBlockAndNeverRepeatsBytes)
{
    LoopbackListener listener;
    wbl::DNetEngine engine;
    wbl::DRefPtr<RecordingHandler> handler(new RecordingHandler);
    int id = engine.CreateSocket(handler.get());
    engine.SetSendBufSize(id, 4096);
    ASSERT_EQ(0, engine.StartTcpClient(id, "127.0.0.1", listener.m_port, 5000));
    int peer = listener.Accept();
    int rcv = 4096;
    setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &rcv, sizeof rcv);
    // Fill until the engine says would-block; count what went out.
    std::string chunk(1000, 'a');
    size_t sent = 0;
    int r = 0;
    for (int i = 0; i < 100000; ++i) {
        chunk[0] = static_cast<char>('a' + i % 26);
        r = engine.Send(id, chunk.data(), static_cast<int>(chunk.size()));
        if (r != 0)
            break;
        sent += chunk.size();
    }
    ASSERT_EQ(wbl::DNetEngine::ERR_WOULD_BLOCK, r);
    // The peer reads exactly the accepted bytes.
    std::string all;
    char buf[65536];
    while (all.size() < sent) {
        ssize_t n = ::recv(peer, buf, sizeof buf, 0);
        ASSERT_GT(n, 0);
        all.append(buf, static_cast<size_t>(n));
    }
    EXPECT_EQ(sent, all.size());
    ::close(peer);
}

// The last request before a close (a log-out) can still sit in the send
// queue when the peer answers an earlier one. All of it reaches the peer, and
// the peer's late bytes go nowhere.
TEST(DNetEngine, BytesQueuedAtACloseReachThePeerThatAnswersMeanwhile)
{
    LoopbackListener listener;
    wbl::DNetEngine engine;
    wbl::DRefPtr<RecordingHandler> handler(new RecordingHandler);
    int id = engine.CreateSocket(handler.get());
    ASSERT_EQ(0, engine.StartTcpClient(id, "127.0.0.1", listener.m_port, 5000));
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    int rcv = 4096;
    setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &rcv, sizeof rcv);
    // The peer reads nothing yet: most of the accepted bytes are still unsent.
    std::string sent;
    std::string chunk;
    for (int i = 0; i < 80; ++i) {
        chunk.assign(1000, static_cast<char>('a' + i % 26));
        if (engine.Send(id, chunk.data(), static_cast<int>(chunk.size())) != 0)
            break;
        sent += chunk;
    }
    ASSERT_GT(sent.size(), 65536u);
    ASSERT_EQ(0, engine.CloseSocket(id));
    const std::string answer(300, 'z');
    ASSERT_EQ(static_cast<ssize_t>(answer.size()), ::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL));

    rcv = 1 << 20;  // a wide window again, so the rest comes quickly
    setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &rcv, sizeof rcv);
    std::string all;
    char buf[65536];
    ssize_t n;
    while ((n = ::recv(peer, buf, sizeof buf, 0)) > 0)
        all.append(buf, static_cast<size_t>(n));
    EXPECT_EQ(0, n) << "errno " << errno;
    EXPECT_EQ(sent.size(), all.size());
    EXPECT_TRUE(all == sent) << "the bytes differ";
    ::close(peer);
    std::lock_guard<std::mutex> g(handler->m_mutex);
    EXPECT_TRUE(handler->m_data.empty());
    EXPECT_EQ(0, handler->m_closes);
}

TEST(DNetUtil, ProbeMarksOnlyListeningAddresses)
{
    LoopbackListener open;
    LoopbackListener closed;
    int closedPort = closed.m_port;
    closed.Close();
    std::vector<wbl::RemoteAddrStat> addrs(4);
    snprintf(addrs[0].szIp, sizeof addrs[0].szIp, "127.0.0.1");
    addrs[0].nPort = closedPort;
    snprintf(addrs[1].szIp, sizeof addrs[1].szIp, "127.0.0.1");
    addrs[1].nPort = open.m_port;
    snprintf(addrs[2].szIp, sizeof addrs[2].szIp, "not an address");
    addrs[2].nPort = open.m_port;
    addrs[3].nPort = open.m_port;  // empty address
    EXPECT_EQ(1, wbl::DNetUtil::CheckTcpConnect(addrs, 3000));
    EXPECT_FALSE(addrs[0].bReachable);
    EXPECT_TRUE(addrs[1].bReachable);
    EXPECT_FALSE(addrs[2].bReachable);
    EXPECT_FALSE(addrs[3].bReachable);
}

TEST(DNetUtil, AdapterAddressesAreDottedIpv4)
{
    for (const std::string& a : wbl::DNetUtil::GetAdapterAddresses()) {
        in_addr parsed{};
        EXPECT_EQ(1, inet_pton(AF_INET, a.c_str(), &parsed)) << a;
        EXPECT_NE("127.0.0.1", a);
    }
}

}  // namespace
