// The multicast receive session: its guards on a plain socket, and a group
// in a private network namespace with the announced source and a stranger.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/MulticastSession.h"
#include "support/BlockedThread.h"

using RWSdk::IMulticastSessionListener;
using RWSdk::MulticastSession;

namespace {

class Recorder : public IMulticastSessionListener {
public:
    int OnMulticastData(int sessionId, const char* data, int length) override
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_got.emplace_back(std::to_string(sessionId) + ":" + std::string(data, static_cast<size_t>(length)));
        return 0;
    }
    std::vector<std::string> Got()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_got;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_got;
};

int FreeUdpPort()
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

// Sends one datagram from the local address `from` to ip:port.
void SendFrom(const char* from, const char* ip, int port, const std::string& text)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    ASSERT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local));
    in_addr iface{};
    inet_pton(AF_INET, "127.0.0.1", &iface);
    setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &iface, sizeof iface);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, ip, &to.sin_addr);
    ASSERT_EQ(static_cast<ssize_t>(text.size()),
              sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to));
    close(fd);
}

// Polls until pred holds or 30 s pass.
template <class Pred>
bool PollUntil(MulticastSession& session, Pred pred)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        session.PollRecv();
    }
    return true;
}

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

TEST(MulticastSession, BadAddressesKeepTheOpenSocketAndNoListenerDropsData)
{
    MulticastSession session(3);
    EXPECT_EQ(-1, session.OnRecvData("x", 1));
    const int port = FreeUdpPort();
    ASSERT_GE(session.StartMulticast("127.0.0.1", port), 0);
    const int fd = session.GetSocket();
    EXPECT_EQ(-1, session.StartMulticast("127.0.0.1", 0));
    EXPECT_EQ(-1, session.StartMulticast("", port));
    EXPECT_EQ(-1, session.StartMulticast(nullptr, port));
    EXPECT_EQ(fd, session.GetSocket());
    // After a wait longer than any case, no wait: a poll with nothing pending answers at once
    // (one that still waited would hold the case until CTest's time-out).
    EXPECT_EQ(-1, session.SetWait(-1));
    ASSERT_EQ(0, session.SetWait(3600));
    ASSERT_EQ(0, session.SetNoWait());
    EXPECT_EQ(1, session.PollRecv());
}

TEST(MulticastSession, AUnicastAddressIsBoundDirectlyAndItsDatagramsReachTheListener)
{
    MulticastSession session(9);
    Recorder recorder;
    session.SetDataListener(&recorder);
    session.SetLargeSockBuf(true);
    session.SetLargeSockBuf(false);
    const int port = FreeUdpPort();
    ASSERT_GE(session.StartMulticast("127.0.0.1", port), 0);
    SendFrom("127.0.0.1", "127.0.0.1", port, "frame");
    ASSERT_TRUE(PollUntil(session, [&] { return !recorder.Got().empty(); }));
    EXPECT_EQ("9:frame", recorder.Got()[0]);
    EXPECT_EQ(5, session.GetLastLength());
    // A second start replaces the socket.
    const int port2 = FreeUdpPort();
    ASSERT_GE(session.StartMulticast("127.0.0.1", port2), 0);
    SendFrom("127.0.0.1", "127.0.0.1", port2, "again");
    ASSERT_TRUE(PollUntil(session, [&] { return recorder.Got().size() == 2; }));
    EXPECT_EQ("9:again", recorder.Got()[1]);
}

TEST(MulticastSession, ASocketNumberedAbove1023StillReceives)
{
    rlimit limit{};
    ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &limit));
    if (limit.rlim_max < 1100)
        GTEST_SKIP() << "the descriptor limit stays below 1100";
    const rlimit old = limit;
    limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, 1100);
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &limit));
    // Fill the low numbers so the session's socket gets one of 1024 or more.
    std::vector<int> fillers;
    for (int fd = dup(0); fd >= 0 && fd < 1024; fd = dup(0))
        fillers.push_back(fd);
    {
        MulticastSession session(4);
        Recorder recorder;
        session.SetDataListener(&recorder);
        const int port = FreeUdpPort();
        ASSERT_GE(session.StartMulticast("127.0.0.1", port), 0);
        EXPECT_GE(session.GetSocket(), 1024);
        SendFrom("127.0.0.1", "127.0.0.1", port, "high");
        EXPECT_TRUE(PollUntil(session, [&] { return !recorder.Got().empty(); }));
        session.RemoveDataListener();
    }
    for (int fd : fillers)
        close(fd);
    setrlimit(RLIMIT_NOFILE, &old);
}

// Holds each datagram until let go, calling back into its session meanwhile.
class Gate : public IMulticastSessionListener {
public:
    explicit Gate(MulticastSession& session) : m_session(session) {}
    int OnMulticastData(int, const char*, int) override
    {
        m_session.GetSocket();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_inside = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        m_inside = false;
        m_left = true;
        return 0;
    }
    bool WaitInside()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_inside; });
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    bool Left()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_left;
    }

private:
    MulticastSession& m_session;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_inside = false;
    bool m_open = false;
    bool m_left = false;
};

// The wait for a datagram and the listener run without the session's lock:
// calls from another thread answer at once meanwhile, and removing the
// listener returns only once its call has ended.
TEST(MulticastSession, TheWaitAndTheListenerLeaveTheLockFree)
{
    MulticastSession session(4);
    Gate gate(session);
    session.SetDataListener(&gate);
    const int port = FreeUdpPort();
    // A wait far longer than the case: calls that waited for it would answer only after it.
    ASSERT_EQ(0, session.SetWait(60));
    ASSERT_GE(session.StartMulticast("127.0.0.1", port), 0);
    auto calls = [&] {
        session.SetSource("");
        EXPECT_GE(session.GetSocket(), 0);
    };

    std::atomic<pid_t> pollerId{0};
    std::atomic<bool> polled{false};
    std::thread poller([&] {
        pollerId = kva_test::ThisThreadId();
        session.PollRecv();  // until the frame below
        polled = true;
    });
    ASSERT_TRUE(kva_test::WaitUntilSleepingIn(pollerId, kva_test::SocketWaits()));
    calls();
    EXPECT_FALSE(polled.load()) << "the calls answered during the wait";
    SendFrom("127.0.0.1", "127.0.0.1", port, "frame");
    ASSERT_TRUE(gate.WaitInside());
    // The delivery is held until the gate opens: calls that waited for it would never return.
    calls();

    std::atomic<bool> removed{false};
    std::atomic<pid_t> removerId{0};
    std::thread remover([&] {
        removerId = kva_test::ThisThreadId();
        session.RemoveDataListener();
        removed = true;
    });
    // The removal waits for the held delivery.
    EXPECT_TRUE(
        kva_test::WaitUntilSleepingIn(removerId, kva_test::LockWaits(), [&] { return removed.load(); }));
    EXPECT_FALSE(removed.load());
    gate.Open();
    remover.join();
    EXPECT_TRUE(gate.Left());
    poller.join();
}

TEST(MulticastSession, OnlyTheAnnouncedSourceOfTheGroupIsHeard)
{
    if (!getenv("KVA_IN_NETNS")) {
        if (geteuid() != 0 || std::system("command -v unshare >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs root and unshare for a private network namespace";
        EXPECT_EQ(0, RunInNamespace("MulticastSession.OnlyTheAnnouncedSourceOfTheGroupIsHeard"));
        return;
    }
    MulticastSession session(4);
    Recorder recorder;
    session.SetDataListener(&recorder);
    session.SetNoWait();
    session.SetSource("127.0.0.1");
    const int port = FreeUdpPort();
    ASSERT_GE(session.StartMulticast("239.7.7.7", port), 0);
    SendFrom("127.0.0.2", "239.7.7.7", port, "stranger");
    SendFrom("127.0.0.1", "239.7.7.7", port, "stream");
    ASSERT_TRUE(
        PollUntil(session, [&] { return !recorder.Got().empty() && session.GetDroppedCount() == 1; }));
    EXPECT_EQ(std::vector<std::string>{"4:stream"}, recorder.Got());
    EXPECT_EQ(1, session.GetDroppedCount());
}

}  // namespace
