#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "SocketTestUtil.h"
#include "net/TPTCPClient.h"
#include "net/TPTCPServer.h"
#include "support/BlockedThread.h"

using namespace socktest;

namespace {

// Reaches the send-id counter, which a test cannot otherwise move near its wrap.
class ProbeClient : public TPTCPClient {
public:
    using TPTCPClient::TPTCPClient;
    void SetNextSendId(int32_t id) { m_nNextSendId = id; }
};

struct RawListener {
    explicit RawListener(int receiveBuffer = 0)
    {
        fd = RawSocket(SOCK_STREAM, 0, receiveBuffer);
        listen(fd, 4);
        port = BoundPort(fd);
    }
    ~RawListener()
    {
        if (peer >= 0)
            close(peer);
        close(fd);
    }
    int Accept()
    {
        peer = accept(fd, nullptr, nullptr);
        return peer;
    }
    int fd = -1;
    int peer = -1;
    int32_t port = 0;
};

}  // namespace

TEST(TPTCPClient, ConnectExchangeAndIdlePoll)
{
    RawListener server;
    RecordingListener listener;
    TPTCPClient client(&listener);
    EXPECT_EQ(client.GetObjectId(), 100);
    EXPECT_EQ(client.Poll(), -1);  // no socket yet
    client.SetTimeout(2, 0);
    int32_t socket = client.Connect("127.0.0.1", server.port);
    ASSERT_GE(socket, 0);
    EXPECT_EQ(client.GetSocket(), socket);
    ASSERT_GE(server.Accept(), 0);

    client.SetTimeout(0, 1000);
    EXPECT_EQ(client.Poll(), 1);  // nothing to do

    const std::string hello = "OPTIONS * RTSP/1.0\r\n\r\n";
    EXPECT_EQ(client.Send(7, hello.data(), static_cast<int32_t>(hello.size())), 1);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Count("sent") == 1; }));
    auto sent = listener.Events("sent");
    EXPECT_EQ(sent[0].conn, 7);  // key handed back
    EXPECT_EQ(sent[0].a, 1);     // send id
    EXPECT_EQ(sent[0].b, 0);     // whole
    EXPECT_EQ(ReadSome(server.peer), hello);

    ASSERT_EQ(write(server.peer, "RTSP/1.0 200 OK\r\n", 17), 17);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Received().size() == 17; }));
    EXPECT_EQ(listener.Events("data")[0].conn, socket);
}

TEST(TPTCPClient, RefusedConnectLeavesNoSocket)
{
    RecordingListener listener;
    TPTCPClient client(&listener);
    client.SetTimeout(2, 0);
    EXPECT_EQ(client.Connect("127.0.0.1", FreePort()), TP_ERR_FAILED);
    EXPECT_EQ(client.GetSocket(), TP_INVALID_SOCKET);
    EXPECT_EQ(client.Poll(), -1);
    EXPECT_EQ(client.Connect("", 80), TP_ERR_FAILED);
    EXPECT_EQ(client.Listen("127.0.0.1", 0), TP_ERR_NOT_SUPPORTED);
    EXPECT_EQ(client.Disconnect(1), TP_ERR_NOT_SUPPORTED);
}

TEST(TPTCPClient, HalfCloseGivesOneOnClose)
{
    RawListener server;
    RecordingListener listener;
    TPTCPClient client(&listener);
    client.SetTimeout(2, 0);
    int32_t socket = client.Connect("127.0.0.1", server.port);
    ASSERT_GE(socket, 0);
    ASSERT_GE(server.Accept(), 0);
    shutdown(server.peer, SHUT_WR);
    client.SetTimeout(0, 1000);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Count("close") == 1; }));
    EXPECT_EQ(listener.Events("close")[0].conn, socket);
    EXPECT_EQ(client.GetSocket(), TP_INVALID_SOCKET);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(client.Poll(), -1);
    EXPECT_EQ(listener.Count("close"), 1u);

    // After Close the object can connect again.
    RawListener again;
    EXPECT_GE(client.Connect("127.0.0.1", again.port), 0);
}

// A send to a peer that is gone is an error code, never SIGPIPE.
TEST(TPTCPClient, SendToClosedPeerIsAnErrorNotASignal)
{
    RawListener server;
    RecordingListener listener;
    TPTCPClient client(&listener);
    client.SetTimeout(2, 0);
    ASSERT_GE(client.Connect("127.0.0.1", server.port), 0);
    ASSERT_GE(server.Accept(), 0);
    linger hard{1, 0};  // close with a reset
    setsockopt(server.peer, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
    close(server.peer);
    server.peer = -1;
    int32_t result = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (result >= 0 && std::chrono::steady_clock::now() < deadline) {
        result = client.SendRaw(0, "data", 4);
        usleep(1000);
    }
    EXPECT_EQ(result, TP_ERR_FAILED);
}

// A peer that does not read fills its small window; the client resumes
// from the next unsent byte once it reads again.
TEST(TPTCPClient, PartialSendResumesFromNextByte)
{
    RawListener server(4096);
    RecordingListener listener;
    TPTCPClient client(&listener);
    client.SetSocketBufferSize(4096, TP_BUFFER_SEND);
    client.SetTimeout(2, 0);
    ASSERT_GE(client.Connect("127.0.0.1", server.port), 0);
    ASSERT_GE(server.Accept(), 0);
    client.SetTimeout(0, 1000);

    std::string big(2 * 1024 * 1024, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 131 + i / 7);
    std::string tail = "tail";
    ASSERT_EQ(client.Send(1, big.data(), static_cast<int32_t>(big.size())), 1);
    ASSERT_EQ(client.Send(2, tail.data(), static_cast<int32_t>(tail.size())), 2);
    for (int i = 0; i < 50; ++i)
        client.Poll();
    auto partial = listener.Events("sent");
    ASSERT_FALSE(partial.empty());
    EXPECT_GT(partial[0].b, 0);
    EXPECT_LT(partial[0].b, static_cast<int32_t>(big.size()));

    std::string got;
    ASSERT_TRUE(PollUntil(
        [&] {
            client.Poll();
            got += ReadSome(server.peer, 5);
        },
        [&] { return got.size() >= big.size() + tail.size(); }, 10000));
    EXPECT_TRUE(got == big + tail);
    auto sent = listener.Events("sent");
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].conn, 1);
    EXPECT_EQ(sent[sent.size() - 2].b, 0);
    EXPECT_EQ(sent.back().conn, 2);
    EXPECT_EQ(client.GetQueuedCount(), 0);
}

TEST(TPTCPClient, PartialSendAnsweredOneDropsTheQueue)
{
    RawListener server(4096);
    RecordingListener listener;
    listener.m_sendDoneAnswer = [](int32_t, int32_t, int32_t sent) { return sent > 0 ? 1 : 0; };
    TPTCPClient client(&listener);
    client.SetSocketBufferSize(4096, TP_BUFFER_SEND);
    client.SetTimeout(2, 0);
    ASSERT_GE(client.Connect("127.0.0.1", server.port), 0);
    ASSERT_GE(server.Accept(), 0);
    client.SetTimeout(0, 1000);
    std::string big(1024 * 1024, 'b');
    client.Send(1, big.data(), static_cast<int32_t>(big.size()));
    client.Send(2, "x", 1);
    client.Send(3, "y", 1);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return client.GetQueuedCount() == 0; }));
    EXPECT_EQ(listener.Count("sent"), 1u);
}

TEST(TPTCPClient, QueueLimitAndSendIdWrap)
{
    RecordingListener listener;
    ProbeClient client(&listener);
    client.SetQueueLimit(3);
    EXPECT_EQ(client.Send(0, "a", 1), 1);
    EXPECT_EQ(client.Send(0, "b", 1), 2);
    EXPECT_EQ(client.Send(0, "c", 1), 3);
    EXPECT_EQ(client.Send(0, "d", 1), TP_ERR_FAILED);
    client.SetQueueLimit(0);
    client.SetNextSendId(ITPObject::kMaxId - 1);
    EXPECT_EQ(client.Send(0, "e", 1), ITPObject::kMaxId);
    EXPECT_EQ(client.Send(0, "f", 1), 1);
    EXPECT_EQ(client.Send(0, nullptr, 5), TP_ERR_FAILED);
    EXPECT_EQ(client.Send(0, "g", -1), TP_ERR_FAILED);
    EXPECT_EQ(client.GetQueuedCount(), 5);
    EXPECT_EQ(client.Close(), 0);
    EXPECT_EQ(client.GetQueuedCount(), 0);
}

TEST(TPTCPClient, WatermarkReportsQueueMoves)
{
    RawListener server(4096);
    RecordingListener listener;
    TPTCPClient client(&listener);
    client.SetSocketBufferSize(4096, TP_BUFFER_SEND);
    client.SetWatermark(2);
    client.SetTimeout(2, 0);
    ASSERT_GE(client.Connect("127.0.0.1", server.port), 0);
    ASSERT_GE(server.Accept(), 0);
    std::string big(1024 * 1024, 'w');
    for (int i = 0; i < 5; ++i)
        client.Send(i, big.data(), static_cast<int32_t>(big.size()));
    client.SetTimeout(0, 1000);
    client.Poll();
    auto reports = listener.Events("queue");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].a, 5);
    client.Poll();
    EXPECT_EQ(listener.Count("queue"), 1u);  // unchanged length, no report
}

TEST(TPTCPClient, TimersFireOnPollAndRemove)
{
    RecordingListener listener;
    TPTCPClient client(&listener);
    EXPECT_EQ(client.AddTimer(-1, 0), -1);
    EXPECT_EQ(client.AddRepeatTimer(10, -1, 0), -1);
    int32_t once = client.AddTimer(0, 7);
    int32_t repeat = client.AddRepeatTimer(0, 0, 8);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 2);
    int32_t later = client.AddTimer(60000, 9);
    client.Poll();  // no socket: -1, timers still run
    client.Poll();
    auto fired = listener.Events("timer");
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0].conn, once);
    EXPECT_EQ(fired[0].a, 7);
    EXPECT_EQ(fired[1].conn, repeat);
    EXPECT_EQ(fired[2].conn, repeat);
    EXPECT_EQ(client.GetTimerCount(), 2);
    listener.m_timerAnswer = 1;  // the repeating timer asks to go
    client.Poll();
    EXPECT_EQ(client.GetTimerCount(), 1);
    EXPECT_EQ(client.RemoveTimer(later), 0);
    EXPECT_EQ(client.RemoveTimer(later), -1);
}

TEST(TPTCPClient, SettersRefuseBadValues)
{
    RecordingListener listener;
    TPTCPClient client(&listener);
    EXPECT_EQ(client.SetTimeout(-1, 0), -1);
    EXPECT_EQ(client.SetTimeout(0, -1), -1);
    EXPECT_EQ(client.SetSocketBufferSize(-5, TP_BUFFER_SEND), -2);
    EXPECT_EQ(client.SetSocketBufferSize(100, 3), -1);
    EXPECT_EQ(client.SetReceiveBufferSize(0), -1);
    EXPECT_EQ(client.SetReceiveBufferSize(1048576), -1);
    EXPECT_EQ(client.SetReceiveBufferSize(1048575), 0);
    EXPECT_EQ(client.GetBufferLength(), 1048575);
}

// Sends from another thread while the owner polls, as the RTSP client does.
TEST(TPTCPClient, SendFromAnotherThreadWhilePolling)
{
    RawListener server;
    RecordingListener listener;
    CThreadMutex* lock = new CThreadMutex();
    TPTCPClient client(&listener, lock);
    EXPECT_EQ(client.GetObjectId(), 0);
    client.SetTimeout(2, 0);
    ASSERT_GE(client.Connect("127.0.0.1", server.port), 0);
    ASSERT_GE(server.Accept(), 0);
    client.SetTimeout(0, 1000);
    static const char kChunk[] = "0123456789";
    std::atomic<bool> done{false};
    std::thread sender([&] {
        for (int i = 0; i < 500; ++i)
            while (client.Send(i, kChunk, 10) < 0) {
            }
        done = true;
    });
    std::string got;
    ASSERT_TRUE(PollUntil(
        [&] {
            client.Poll();
            got += ReadSome(server.peer, 1);
        },
        [&] { return done && got.size() == 5000; }, 10000));
    sender.join();
    EXPECT_EQ(listener.Count("sent"), 500u);
}

TEST(TPTCPServer, AcceptReceiveSendAndDisconnectAtNextPoll)
{
    RecordingListener listener;
    TPTCPServer server(&listener);
    EXPECT_EQ(server.GetObjectId(), 102);
    EXPECT_EQ(server.Poll(), -1);
    EXPECT_EQ(server.Connect("127.0.0.1", 1), TP_ERR_NOT_SUPPORTED);
    ASSERT_GE(server.Listen("127.0.0.1", 0), 0);
    int32_t port = server.GetLocalPort();
    server.SetTimeout(0, 1000);

    uint32_t before = TPTCPServer::LastConnectionId();
    int peer = RawConnect(port);
    ASSERT_GE(peer, 0);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Count("connect") == 1; }));
    auto connect = listener.Events("connect")[0];
    EXPECT_EQ(static_cast<uint32_t>(connect.conn), before + 1);
    EXPECT_EQ(connect.text, "127.0.0.1");
    EXPECT_GT(connect.a, 0);
    int32_t id = connect.conn;

    ASSERT_EQ(write(peer, "hello", 5), 5);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Received() == "hello"; }));
    EXPECT_EQ(listener.Events("data")[0].conn, id);

    EXPECT_EQ(server.Send(id + 1000, "x", 1), TP_ERR_UNKNOWN_ID);
    EXPECT_EQ(server.SendRaw(id + 1000, "x", 1), TP_ERR_UNKNOWN_ID);
    EXPECT_EQ(server.GetSendQueue(id + 1000), nullptr);
    EXPECT_GE(server.Send(id, "answer", 6), 1);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Count("sent") == 1; }));
    EXPECT_EQ(ReadSome(peer), "answer");

    EXPECT_EQ(server.Disconnect(id), 0);
    EXPECT_EQ(server.GetConnectionCount(), 1);  // only queued
    server.Poll();
    EXPECT_EQ(server.GetConnectionCount(), 0);
    EXPECT_EQ(ReadSome(peer), "");  // end of stream
    EXPECT_EQ(listener.Count("close"), 0u);
    close(peer);
}

TEST(TPTCPServer, RefusedConnectionIsClosedAndPeerCloseReported)
{
    RecordingListener listener;
    listener.m_connectAnswer = 1;
    TPTCPServer server(&listener, nullptr, 55);
    ASSERT_GE(server.Listen(nullptr, 0), 0);
    int32_t port = server.GetLocalPort();
    server.SetTimeout(0, 1000);
    int refused = RawConnect(port);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Count("connect") == 1; }));
    EXPECT_EQ(listener.Events("connect")[0].objectId, 55);
    EXPECT_EQ(server.GetConnectionCount(), 0);
    EXPECT_EQ(ReadSome(refused), "");
    close(refused);

    listener.m_connectAnswer = 0;
    int peer = RawConnect(port);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return server.GetConnectionCount() == 1; }));
    close(peer);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Count("close") == 1; }));
    server.Poll();
    EXPECT_EQ(server.GetConnectionCount(), 0);
    EXPECT_EQ(listener.Count("close"), 1u);
}

// A partly sent item survives ClearSendQueue, so the peer never sees half a
// message followed by the start of another.
TEST(TPTCPServer, ClearSendQueueKeepsPartlySentItems)
{
    RecordingListener listener;
    TPTCPServer server(&listener);
    server.SetSocketBufferSize(4096, TP_BUFFER_SEND);
    ASSERT_GE(server.Listen("127.0.0.1", 0), 0);
    server.SetTimeout(0, 1000);
    int small = 4096;
    int peer = socket(AF_INET, SOCK_STREAM, 0);
    setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
    sockaddr_in address = Loopback(server.GetLocalPort());
    ASSERT_EQ(connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return server.GetConnectionCount() == 1; }));
    int32_t id = listener.Events("connect")[0].conn;
    std::string big(1024 * 1024, 'p');
    server.Send(id, big.data(), static_cast<int32_t>(big.size()));
    server.Send(id, "q", 1);
    server.Send(id, "r", 1);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Count("sent") >= 1; }));
    EXPECT_EQ(server.ClearSendQueue(), 0);
    EXPECT_EQ(server.GetQueuedCount(), 1);
    close(peer);
}

TEST(TPTCPServer, SharedSelectAcceptsReceivesAndReportsClose)
{
    RecordingListener listener;
    TPTCPServer server(&listener);
    ASSERT_GE(server.Listen("127.0.0.1", 0), 0);
    RecordingListener clientListener;
    TPTCPClient client(&clientListener);
    client.SetTimeout(2, 0);
    ASSERT_GE(client.Connect("127.0.0.1", server.GetLocalPort()), 0);

    auto pass = [&](int32_t* changed) {
        TPSocketSet readSet;
        TPSocketSet writeSet;
        int32_t maxSocket = 0;
        server.AddToSets(maxSocket, readSet, writeSet);
        client.AddToSets(maxSocket, readSet, writeSet);
        EXPECT_GE(maxSocket, server.GetSocket());
        int32_t count = TPSelect(&readSet, &writeSet, nullptr, 0, 10000);
        int32_t events = 0;
        if (count > 0) {
            events += server.PollSets(count, readSet, writeSet, *changed);
            events += client.PollSets(count, readSet, writeSet, *changed);
            EXPECT_GE(count, 0);
        }
        return events;
    };
    int32_t changed = 0;
    ASSERT_TRUE(PollUntil([&] { pass(&changed); }, [&] { return server.GetConnectionCount() == 1; }));
    EXPECT_EQ(changed, 1);

    client.Send(0, "ping", 4);
    ASSERT_TRUE(PollUntil([&] { pass(&changed); }, [&] { return listener.Received() == "ping"; }));
    int32_t id = listener.Events("connect")[0].conn;
    server.Send(id, "pong", 4);
    ASSERT_TRUE(PollUntil([&] { pass(&changed); }, [&] { return clientListener.Received() == "pong"; }));

    changed = 0;
    client.Close();
    ASSERT_TRUE(PollUntil([&] { pass(&changed); }, [&] { return listener.Count("close") == 1; }));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(server.GetConnectionCount(), 0);
}

namespace {

const char kPong[] = "pong";

// Ends the program when a scenario outlives its time, naming the deadlock,
// instead of leaving the suite to hang until ctest's time-out.
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : m_thread([this, seconds] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) {
                  fprintf(stderr, "deadlock: the scenario did not end within %d s\n", seconds);
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// Calls back into the server from every notice, under a lock of its own that
// another thread holds while it calls the server too: a notice made with the
// server's lock held would take the two locks in the other order.
class CallingBackListener : public ITPListener {
public:
    int32_t OnConnect(int32_t, int32_t connId, const char*, int32_t) override
    {
        std::lock_guard<std::mutex> guard(lock);
        server->GetConnectionCount();
        lastId = connId;
        ++connects;
        return 0;
    }
    int32_t OnData(int32_t, int32_t connId, const char* data, int32_t length) override
    {
        std::lock_guard<std::mutex> guard(lock);
        if (closeOnData) {
            server->Close();
            ++closedFromData;
            return 0;
        }
        // A new receive buffer while the bytes are read: they must stay put.
        server->SetReceiveBufferSize(++resizes % 2 ? 32768 : 65536);
        for (int32_t i = 0; i < length; ++i)
            if (!strchr("ping", data[i]))
                ++badBytes;
        server->Send(connId, kPong, 4);
        return 0;
    }
    int32_t OnClose(int32_t, int32_t connId) override
    {
        std::lock_guard<std::mutex> guard(lock);
        server->Disconnect(connId);
        server->Send(connId, kPong, 4);
        ++closes;
        return 0;
    }
    int32_t OnSendDone(int32_t, int32_t, int32_t, int32_t) override
    {
        std::lock_guard<std::mutex> guard(lock);
        server->GetQueuedCount();
        return 0;
    }

    TPTCPServer* server = nullptr;
    std::mutex lock;
    std::atomic<int32_t> lastId{0};
    std::atomic<int> connects{0};
    std::atomic<int> closes{0};
    std::atomic<int> closedFromData{0};
    std::atomic<bool> closeOnData{false};
    int resizes = 0;
    std::atomic<int> badBytes{0};
};

// Reads until want bytes came or a second passed.
std::string ReadBytes(int fd, size_t want)
{
    std::string got;
    for (int i = 0; i < 10 && got.size() < want; ++i)
        got += ReadSome(fd, 100);
    return got;
}

}  // namespace

// Echoes, a peer's close and a close from inside OnData, while another thread
// calls the server under the listener's lock; with the server's own poll and
// with a shared wait.
TEST(TPTCPServer, NoticesCallBackWhileAnotherThreadUsesTheServer)
{
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared wait" : "own poll");
        Watchdog watchdog(30);
        CallingBackListener listener;
        TPTCPServer server(&listener, new CThreadMutex(), 7);
        listener.server = &server;
        ASSERT_GE(server.Listen("127.0.0.1", 0), 0);
        server.SetTimeout(0, 2000);
        std::atomic<bool> stop{false};
        std::thread poller([&] {
            while (!stop) {
                if (!shared) {
                    server.Poll();
                    continue;
                }
                TPSocketSet readSet;
                TPSocketSet writeSet;
                int32_t maxSocket = 0;
                int32_t changed = 0;
                server.AddToSets(maxSocket, readSet, writeSet);
                int32_t count = TPSelect(&readSet, &writeSet, nullptr, 0, 2000);
                if (count > 0)
                    server.PollSets(count, readSet, writeSet, changed);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        std::thread user([&] {
            while (!stop) {
                {
                    std::lock_guard<std::mutex> guard(listener.lock);
                    server.GetConnectionCount();
                    server.Send(listener.lastId, kPong, 0);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });

        // A failure leaves the threads to be joined below; when they are
        // stuck, the watchdog names it.
        auto exchange = [&] {
            int peer = RawConnect(server.GetLocalPort());
            ASSERT_GE(peer, 0);
            for (int i = 0; i < 100; ++i) {
                ASSERT_EQ(write(peer, "ping", 4), 4);
                ASSERT_EQ(ReadBytes(peer, 4), "pong") << "round " << i;
            }
            EXPECT_EQ(listener.connects.load(), 1);
            EXPECT_EQ(listener.badBytes.load(), 0);
            close(peer);
            ASSERT_TRUE(PollUntil([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); },
                                  [&] { return listener.closes == 1 && server.GetConnectionCount() == 0; }));

            listener.closeOnData = true;
            peer = RawConnect(server.GetLocalPort());
            ASSERT_GE(peer, 0);
            ASSERT_EQ(write(peer, "ping", 4), 4);
            EXPECT_TRUE(PollUntil([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); },
                                  [&] { return listener.closedFromData == 1; }));
            EXPECT_EQ(ReadBytes(peer, 1), "");  // end of stream
            EXPECT_EQ(server.GetConnectionCount(), 0);
            EXPECT_LT(server.GetSocket(), 0);
            close(peer);
        };
        exchange();
        stop = true;
        poller.join();
        user.join();
    }
}

// The wait for a connect runs with the client's lock released: another
// thread's calls answer at once, and a Close meanwhile fails the connect.
TEST(TPTCPClient, ConnectWaitLeavesTheLockFree)
{
    SilentPort silent;
    ASSERT_TRUE(silent.IsSilent());
    RecordingListener listener;
    TPTCPClient client(&listener, new CThreadMutex());
    // A long connect wait: a call that waited for it would answer only once it had ended.
    client.SetTimeout(20, 0);
    std::atomic<int32_t> result{0};
    std::atomic<bool> done{false};
    std::atomic<pid_t> tid{0};
    std::thread connecting([&] {
        tid = kva_test::ThisThreadId();
        result = client.Connect("127.0.0.1", silent.Port());
        done = true;
    });
    // The connect waits for the silent port's answer.
    ASSERT_TRUE(kva_test::WaitUntilSleepingIn(tid, kva_test::SocketWaits(), [&] { return done.load(); }));
    ASSERT_FALSE(done.load());
    EXPECT_EQ(client.GetQueuedCount(), 0);
    EXPECT_EQ(client.Poll(), 1);  // the connecting socket is left to the connect
    EXPECT_FALSE(done.load()) << "the calls answered while the connect still waited";
    EXPECT_EQ(client.Close(), 0);
    connecting.join();
    EXPECT_EQ(result.load(), TP_ERR_FAILED);
    EXPECT_LT(client.GetSocket(), 0);
    EXPECT_EQ(listener.Count("close"), 0u);
}
