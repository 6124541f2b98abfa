#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>

#include "SocketTestUtil.h"
#include "net/TPUDPClient.h"
#include "net/TPUDPServer.h"
#include "support/SocketQueue.h"

using namespace socktest;

TEST(TPUDPServer, SameSenderIsOnePeer)
{
    RecordingListener listener;
    TPUDPServer server(&listener, 102);
    ASSERT_GE(server.Listen("127.0.0.1", 0, 1), 0);
    int32_t port = server.GetLocalPort();
    server.SetTimeout(0, 1000);
    int sender = RawSocket(SOCK_DGRAM);
    SendTo(sender, port, "one");
    SendTo(sender, port, "two");
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Count("data") == 2; }));
    auto connects = listener.Events("connect");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].text, "127.0.0.1");
    EXPECT_EQ(connects[0].a, BoundPort(sender));
    auto data = listener.Events("data");
    EXPECT_EQ(data[0].conn, connects[0].conn);
    EXPECT_EQ(data[1].conn, connects[0].conn);
    EXPECT_EQ(data[1].text, "two");

    // Answer the peer through the queue.
    int32_t peer = connects[0].conn;
    EXPECT_EQ(server.Send(peer + 99, "x", 1), TP_ERR_UNKNOWN_ID);
    EXPECT_GE(server.Send(peer, "back", 4), 1);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Count("sent") == 1; }));
    EXPECT_EQ(ReadSome(sender), "back");

    EXPECT_EQ(server.Disconnect(peer), 0);
    EXPECT_EQ(server.Disconnect(peer), TP_ERR_UNKNOWN_ID);
    EXPECT_EQ(server.GetPeerCount(), 0);
    close(sender);
}

// A refused sender's datagram is dropped, and the sender is asked again.
TEST(TPUDPServer, RefusedSenderIsAskedAgainAndGetsNoData)
{
    RecordingListener listener;
    listener.m_connectAnswer = 1;
    TPUDPServer server(&listener, 103);
    ASSERT_GE(server.Listen("127.0.0.1", 0, 1), 0);
    server.SetTimeout(0, 1000);
    int sender = RawSocket(SOCK_DGRAM);
    SendTo(sender, server.GetLocalPort(), "a");
    SendTo(sender, server.GetLocalPort(), "b");
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Count("connect") == 2; }));
    EXPECT_EQ(listener.Count("data"), 0u);
    EXPECT_EQ(server.GetPeerCount(), 0);
    EXPECT_EQ(server.GetDroppedCount(), 2);
    close(sender);
}

// Senders are told apart by their whole address, and the table is bounded.
// Under the parallel run another suite's datagrams may reach a port it used
// before: an attempt that saw a sender not its own starts over on a new port.
TEST(TPUDPServer, PeersKeyedByAddressAndBounded)
{
    for (int attempt = 1;; ++attempt) {
        RecordingListener listener;
        TPUDPServer server(&listener, 102);
        EXPECT_EQ(server.SetPeerLimit(0), -1);
        ASSERT_EQ(server.SetPeerLimit(2), 0);
        ASSERT_GE(server.Listen("127.0.0.1", 0, 1), 0);
        server.SetTimeout(0, 1000);
        int senders[3] = {RawSocket(SOCK_DGRAM), RawSocket(SOCK_DGRAM), RawSocket(SOCK_DGRAM)};
        for (int i = 0; i < 3; ++i) {
            SendTo(senders[i], server.GetLocalPort(), std::string(1, static_cast<char>('0' + i)));
            // The first two are taken; the third, past the limit, is counted as dropped.
            PollUntil([&] { server.Poll(); },
                      [&] {
                          return i < 2 ? listener.Count("data") == static_cast<size_t>(i + 1)
                                       : server.GetDroppedCount() >= 1;
                      });
        }
        bool foreign = server.GetDroppedCount() > 1;
        for (const auto& c : listener.Events("connect"))
            foreign = foreign || (c.a != BoundPort(senders[0]) && c.a != BoundPort(senders[1]) &&
                                  c.a != BoundPort(senders[2]));
        if (foreign && attempt < 3) {
            for (int fd : senders)
                close(fd);
            continue;
        }
        EXPECT_EQ(listener.Count("connect"), 2u);
        EXPECT_EQ(listener.Count("data"), 2u);
        EXPECT_EQ(server.GetPeerCount(), 2);
        EXPECT_EQ(server.GetDroppedCount(), 1);
        auto data = listener.Events("data");
        ASSERT_GE(data.size(), 2u);
        EXPECT_NE(data[0].conn, data[1].conn);
        for (int fd : senders)
            close(fd);
        return;
    }
}

TEST(TPUDPServer, SharedSelectDrainsEveryDatagram)
{
    RecordingListener listener;
    TPUDPServer server(&listener, 102);
    ASSERT_GE(server.Listen("127.0.0.1", 0, 1), 0);
    int sender = RawSocket(SOCK_DGRAM);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(kva_test::SentAndQueued(
            server.GetSocket(), [&] { SendTo(sender, server.GetLocalPort(), "d" + std::to_string(i)); }))
            << "datagram " << i;
    TPSocketSet readSet;
    TPSocketSet writeSet;
    int32_t maxSocket = 0;
    server.AddToSets(maxSocket, readSet, writeSet);
    EXPECT_EQ(maxSocket, server.GetSocket());
    int32_t count = TPSelect(&readSet, &writeSet, nullptr, 0, 10000);
    ASSERT_EQ(count, 2);  // readable and writable
    int32_t changed = 0;
    EXPECT_EQ(server.PollSets(count, readSet, writeSet, changed), 5);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(listener.Count("data"), 5u);
    EXPECT_EQ(listener.Count("connect"), 1u);
    close(sender);
}

TEST(TPUDPClient, SendsToRemoteAndReceivesReplies)
{
    int receiver = RawSocket(SOCK_DGRAM);
    RecordingListener listener;
    TPUDPClient client(&listener, 100);
    EXPECT_EQ(client.Listen("127.0.0.1", 1), TP_ERR_NOT_SUPPORTED);
    int32_t socket = client.Connect("127.0.0.1", BoundPort(receiver));
    ASSERT_GE(socket, 0);
    client.SetTimeout(0, 1000);
    EXPECT_EQ(client.Send(5, "rtp!", 4), 1);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Count("sent") == 1; }));
    EXPECT_EQ(listener.Events("sent")[0].conn, 5);

    sockaddr_in from{};
    socklen_t fromLength = sizeof(from);
    char buffer[16];
    ASSERT_EQ(recvfrom(receiver, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromLength),
              4);
    sendto(receiver, "rtcp", 4, 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Received() == "rtcp"; }));
    EXPECT_EQ(listener.Events("data")[0].conn, socket);
    EXPECT_EQ(client.SendRaw(0, "raw", 3), 3);
    close(receiver);
}

TEST(TPUDPClient, ConnectFromBindsTheLocalPort)
{
    int receiver = RawSocket(SOCK_DGRAM);
    RecordingListener listener;
    TPUDPClient client(&listener, 101);
    int32_t localPort = FreePort(SOCK_DGRAM);
    ASSERT_GE(client.ConnectFrom(nullptr, localPort, "127.0.0.1", BoundPort(receiver)), 0);
    EXPECT_EQ(client.GetLocalPort(), localPort);
    close(receiver);
}

// Close without a socket must leave a shared lock free for other threads.
TEST(TPUDPClient, CloseWithoutSocketLeavesLockFree)
{
    RecordingListener listener;
    CThreadMutex* lock = new CThreadMutex();
    lock->AddRef();
    {
        TPUDPClient client(&listener, lock, 100);
        EXPECT_EQ(client.Close(), 0);
        bool locked = false;
        std::thread other([&] {
            lock->Lock();
            locked = true;
            lock->Unlock();
        });
        other.join();
        EXPECT_TRUE(locked);
    }
    EXPECT_EQ(lock->Release(), 0);
}

namespace {

// Runs the group case in a fresh network namespace with a multicast route on
// the loopback interface, so nothing leaves the machine.
int RunInNamespace(const char* filter)
{
    std::string self = "/proc/" + std::to_string(getpid()) + "/exe";
    char exe[4096] = {};
    ssize_t n = readlink(self.c_str(), exe, sizeof(exe) - 1);
    if (n <= 0)
        return -1;
    std::string command =
        "unshare -n sh -c 'ip link set lo up && ip route add 224.0.0.0/4 dev lo && "
        "KVA_IN_NETNS=1 exec \"" +
        std::string(exe) + "\" --gtest_filter=" + filter + "' >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(TPUDPServer, ListenOnGroupJoinsIt)
{
    if (!getenv("KVA_IN_NETNS")) {
        if (geteuid() != 0 || std::system("command -v unshare >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs root and unshare for a private network namespace";
        EXPECT_EQ(RunInNamespace("TPUDPServer.ListenOnGroupJoinsIt"), 0);
        return;
    }
    RecordingListener listener;
    TPUDPServer server(&listener, 102);
    int32_t port = FreePort(SOCK_DGRAM);
    ASSERT_GE(server.Listen("239.1.2.3", port, 1), 0);
    sockaddr_in bound{};
    socklen_t length = sizeof(bound);
    getsockname(server.GetSocket(), reinterpret_cast<sockaddr*>(&bound), &length);
    EXPECT_EQ(bound.sin_addr.s_addr, htonl(INADDR_ANY));
    EXPECT_EQ(ntohs(bound.sin_port), port);

    int sender = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in group{};
    group.sin_family = AF_INET;
    group.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "239.1.2.3", &group.sin_addr);
    sendto(sender, "group", 5, 0, reinterpret_cast<sockaddr*>(&group), sizeof(group));
    server.SetTimeout(0, 1000);
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return listener.Received() == "group"; }));
    close(sender);
}

// A batched receive sizes every datagram on its own: one longer than its
// slot is dropped and counted, the ones around it come whole, each with its
// sender; a read with nothing waiting says so.
TEST(TPUDPServer, BatchedReceiveChecksEachDatagram)
{
    RecordingListener listener;
    TPUDPServer server(&listener, 104);
    ASSERT_GE(server.Listen("127.0.0.1", 0, 1), 0);
    const int32_t port = server.GetLocalPort();
    int sender = RawSocket(SOCK_DGRAM);
    int other = RawSocket(SOCK_DGRAM);
    struct Case {
        int fd;
        size_t size;
        int32_t expected;  // length, or kRecvTruncated
    };
    const Case cases[] = {
        {sender, 1, 1},
        {sender, 8, 8},
        {other, 9, ITPObject::kRecvTruncated},
        {sender, 3, 3},
        {sender, 40, ITPObject::kRecvTruncated},
        {other, 5, 5},
    };
    for (const Case& c : cases)
        SendTo(c.fd, port, std::string(c.size, 'x'));
    char buffers[4][8];
    ITPObject::Datagram items[4];
    size_t next = 0;
    int64_t truncated = 0;
    while (next < std::size(cases)) {
        for (int i = 0; i < 4; ++i) {
            items[i].buffer = buffers[i];
            items[i].capacity = 8;
        }
        const int32_t got = server.RecvBatch(items, 4);
        ASSERT_GE(got, 1);
        ASSERT_LE(next + static_cast<size_t>(got), std::size(cases));
        for (int32_t i = 0; i < got; ++i, ++next) {
            const Case& c = cases[next];
            EXPECT_EQ(items[i].length, c.expected) << next;
            EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in&>(items[i].from).sin_port), BoundPort(c.fd))
                << next;
            EXPECT_EQ(items[i].fromLength, static_cast<int32_t>(sizeof(sockaddr_in))) << next;
            if (c.expected == ITPObject::kRecvTruncated)
                ++truncated;
        }
    }
    EXPECT_EQ(server.GetTruncatedCount(), truncated);
    EXPECT_EQ(server.RecvBatch(items, 4), -1);
    EXPECT_EQ(server.RecvBatch(items, 0), -1);
    close(sender);
    close(other);
}
