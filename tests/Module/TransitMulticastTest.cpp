// Media transit's multicast reception, in a private network namespace where
// GStreamer's RTSP server offers its stream to a group on the loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Module/MediaSession.h"
#include "Module/MulticastServerbase.h"
#include "Module/MulticastSession.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ScsTestHost.h"
#include "Module/TransitModule.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/OpenVideoMsg.h"
#include "net/socket/SocketTestUtil.h"
#include "support/BlockedThread.h"
#include "support/Process.h"
#include "support/WaitUntil.h"

namespace {

using namespace RWSdk;

// Tests multicast reception at two levels: through a whole TransitModule fed by a camera process,
// and directly on MulticastServerbase and MulticastSession over loopback sockets. For the first,
// the test binary runs itself again in a private network namespace; the outer run only checks the
// inner one's exit code, and the variable KVA_IN_NETNS tells the two apart. In the direct tests
// datagrams pass from the socket through Poll to the session's listener, and the test itself
// decides when Poll runs.
int RunInNamespace(const std::string& filter)
{
    // readlink writes no terminator; the zeroed buffer, read into up to its size less one,
    // supplies it.
    char exe[4096] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        return -1;
    // A new namespace starts with its loopback down and no route for groups, so both are set up
    // before the binary starts. The && chain stops at the first failing step, and exec makes the
    // test's exit code that of the shell. The filter goes into the quoted text as it is, so it has
    // to be a plain test name.
    std::string command =
        "unshare -n sh -c 'ip link set lo up && ip route add 224.0.0.0/4 dev lo src 127.0.0.1 && "
        "KVA_IN_NETNS=1 exec \"" +
        std::string(exe) + "\" --gtest_filter=" + filter + "'";
    int status = std::system(command.c_str());
    // system returns a wait status and not an exit code: an exit code of 1 arrives as 256 and is
    // unpacked to 1. A shell ended by a signal gives -1, which cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Only the CMS has a module here, a collector whose requests the test answers. Other kinds give
// null, the transit module's own included.
class McastHost : public rwsdktest::ScsTestHost {
public:
    IRWSDKModule* GetModule(int kind) const override
    {
        if (kind == RWSDK_MDL_CMS)
            return cms.get();
        return nullptr;
    }
    wbl::DRefPtr<rwsdktest::CollectingModule> cms{new rwsdktest::CollectingModule};
};

// Raised in the callback while the test polls them, hence atomic. Nothing resets them, so a second
// case using this callback would have to work from the counts it finds.
std::atomic<int> g_datagrams{0};
std::atomic<int> g_notRtp{0};
int OnData(int, int, const char*, int, const unsigned char* data, int length, void*)
{
    // 12 bytes is the length of the fixed RTP header; anything shorter shows up in neither
    // counter.
    if (!data || length < 12)
        return 0;
    // The top two bits of an RTP packet hold version 2, so a first byte of 0x80 passes. The junk
    // sent below begins with 'r', 0x72, whose top bits give 0x40, and would be counted here if it
    // got through.
    if ((data[0] & 0xC0) != 0x80)
        ++g_notRtp;
    ++g_datagrams;
    return 0;
}

TEST(TransitMulticastTest, LiveMulticastArrivesWholeAndCloses)
{
    // Without the variable this run only starts the inner one and returns; with it, the code below
    // does the real work and no further run is started.
    if (!getenv("KVA_IN_NETNS")) {
        if (geteuid() != 0 || std::system("command -v unshare >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs root and unshare for a private network namespace";
        // The filter has to follow any change of the test's name, or the inner run would not reach
        // the code below.
        EXPECT_EQ(RunInNamespace("TransitMulticastTest.LiveMulticastArrivesWholeAndCloses"), 0);
        return;
    }
    // A camera whose SETUP answer names the group; GStreamer sends to it.
    kva_test::TempDir dir;
    kva_test::Process camera;
    // The group and port given here are repeated in sendFrom below and have to change together
    // with it.
    ASSERT_TRUE(
        camera.Start({"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/tests/Module/talk_rtsp_peer.py",
                      "0", "0", dir.File("unused.raw"), "239.7.7.1:25000"}));
    const int port = camera.WaitForListening(60000);
    ASSERT_GT(port, 0) << camera.Errors();
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/live/multicast";
    CRTSPClientCommMdl::ClearReachableCache();
    McastHost host;
    wbl::DRefPtr<TransitModule> transit(new TransitModule(&host));
    ASSERT_EQ(0, transit->Start());

    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_OPEN_VIDEO));
    auto* p = msg->Payload<OpenVideoExMsg>();
    const int seq = host.NewSequence();
    p->m_nSequence = seq;
    snprintf(p->m_szCameraId, sizeof p->m_szCameraId, "dev1$1$0$0");
    p->m_nNoCheck = 1;
    p->m_nTransportType = 0;
    p->m_bMulticast = 1;
    p->m_pDataCallback = OnData;
    ASSERT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
    auto asked = host.cms->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
    ASSERT_TRUE(asked);
    asked->Payload<OpenVideoExMsg>()->m_strUrl = url;
    asked->Payload<OpenVideoExMsg>()->m_nCmsSession = 99;
    ReturnMsg(asked.get(), 0);
    auto back = host.Callback().Take([&](RWSDKMessage& m) {
        return m.GetPayload()->m_nTypeId == RWSDK_CMD_OPEN_VIDEO && m.GetPayload()->m_nSequence == seq;
    });
    ASSERT_TRUE(back);
    ASSERT_EQ(back->GetPayload()->m_nResult, 0);
    kva_test::WaitUntil([&] { return g_datagrams >= 100; }, 60000);
    EXPECT_GE(g_datagrams.load(), 100);
    EXPECT_EQ(g_notRtp.load(), 0);  // handed on as they came: whole RTP packets

    // Another sender on the group, and a datagram over the poller's buffer
    // from the camera's own address: both dropped and counted, neither
    // reaches the callback.
    wbl::DRefPtr<RealSession> session = transit->GetRealSession(seq);
    ASSERT_TRUE(session);
    // A plain pointer, used only while session holds its reference, up to the reset further down.
    MulticastSession* receiver = session->GetRtpUnit()->GetMulticastSession();
    ASSERT_NE(receiver, nullptr);
    auto sendFrom = [](const char* sourceIp, size_t length) {
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, sourceIp, &local.sin_addr);
        bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        sockaddr_in group{};
        group.sin_family = AF_INET;
        group.sin_port = htons(25000);
        inet_pton(AF_INET, "239.7.7.1", &group.sin_addr);
        std::string junk(length, 'r');
        ssize_t sent =
            sendto(fd, junk.data(), junk.size(), 0, reinterpret_cast<sockaddr*>(&group), sizeof group);
        close(fd);
        return sent == static_cast<ssize_t>(length);
    };
    // Each kind has a single reason to be dropped: the 200 bytes would fit but come from the wrong
    // address, the long one has the right address but not the size. Exactly 5 and 5 afterwards
    // means that no datagram was counted twice or in the wrong counter.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(sendFrom("127.0.0.2", 200));
        ASSERT_TRUE(sendFrom("127.0.0.1", MulticastServerbase::kBufferSize + 880));
    }
    kva_test::WaitUntil(
        [&] { return receiver->GetDroppedCount() >= 5 && receiver->GetOversizedCount() >= 5; }, 60000);
    EXPECT_EQ(receiver->GetDroppedCount(), 5);
    EXPECT_EQ(receiver->GetOversizedCount(), 5);
    const int before = g_datagrams.load();
    kva_test::WaitUntil([&] { return g_datagrams >= before + 20; }, 60000);
    EXPECT_GE(g_datagrams.load(), before + 20) << "the camera's stream goes on";
    EXPECT_EQ(g_notRtp.load(), 0);
    // Dropped before the close, so that the test's own reference does not keep the session alive
    // past it. receiver must not be used from here on.
    session.reset();

    wbl::DRefPtr<RWSDKMessage> close(new RWSDKMessage(RWSDK_CMD_CLOSE_VIDEO));
    close->Payload<CloseVideoMsg>()->m_nSessionId = seq;
    const int c = host.NewSequence();
    close->GetPayload()->m_nSequence = c;
    ASSERT_EQ(0, PostMsg(&host.Callback(), close.get(), transit.get(), true));
    ASSERT_TRUE(host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == c; }));
    EXPECT_FALSE(transit->GetRealSession(seq));
    transit->Stop();
}

// Slots are given out in order from 0, and a full table answers -1. A single session can fill the
// whole table because AddSession accepts the same one again.
TEST(MulticastServerbaseTest, SlotsFillAndFreeAndAnEmptyTablePollsNothing)
{
    MulticastServerbase server;
    EXPECT_EQ(server.Poll(), 1);
    MulticastSession session(1);
    for (int i = 0; i < MulticastServerbase::kMaxSessions; ++i)
        ASSERT_EQ(server.AddSession(&session), i);
    EXPECT_EQ(server.AddSession(&session), -1);
    EXPECT_EQ(server.RemoveSession(10), 0);
    // Slot 10 is empty by now, while the others are still taken, so the refusals of 1024 and -1
    // that follow can only come from their lying outside the table.
    EXPECT_EQ(server.RemoveSession(10), -1);
    EXPECT_EQ(server.RemoveSession(1024), -1);
    EXPECT_EQ(server.RemoveSession(-1), -1);
    // The freed slot is the only one left, so it has to be the one reused.
    EXPECT_EQ(server.AddSession(&session), 10);
    EXPECT_EQ(session.Open("", 5000), -1);
    EXPECT_EQ(session.Open("239.1.1.1", 0), -1);
}

// A burst of several batches' worth of datagrams is read dry in one poll, in
// the order sent; those over the buffer are dropped and counted, the rest go on.
TEST(MulticastServerbaseTest, ABurstIsReadInBatchesInOrder)
{
    // Keeps a copy of each datagram in order of delivery, to be compared with the sent ones later.
    // It needs no lock, as the test calls Poll on its own thread.
    struct Collector : IMulticastSessionListener {
        int OnMulticastData(int, const char* data, int length) override
        {
            got.emplace_back(data, size_t(length));
            return 0;
        }
        std::vector<std::string> got;
    } collector;
    MulticastSession session(3);
    session.SetListener(&collector);
    session.SetLargeSockBuf(false);  // room for the whole burst
    const int port = socktest::FreePort(SOCK_DGRAM);
    ASSERT_EQ(0, session.Open("127.0.0.1", port));
    MulticastServerbase server;
    ASSERT_EQ(0, server.AddSession(&session));
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    std::vector<std::string> sent;
    // Three full batches and 5 more, so reading has to carry on past full batches and finish with
    // a partly filled one.
    const int kCount = 3 * MulticastServerbase::kBatch + 5;
    for (int i = 0; i < kCount; ++i) {
        // One oversized datagram is at index 7, the other at index kBatch, the first place of the
        // second batch.
        const bool oversized = i == 7 || i == MulticastServerbase::kBatch;
        // Each good datagram differs in text and length, so a swap or a wrong length shows: number
        // 3 is "datagram 3" and 21 letters, 31 bytes. The oversized ones are a single byte over
        // the buffer.
        std::string datagram = oversized ? std::string(MulticastServerbase::kBufferSize + 1, 'x')
                                         : "datagram " + std::to_string(i) + std::string(size_t(i * 7), 'p');
        ASSERT_EQ(ssize_t(datagram.size()), sendto(fd, datagram.data(), datagram.size(), 0,
                                                   reinterpret_cast<sockaddr*>(&to), sizeof to));
        if (!oversized)
            sent.push_back(datagram);
    }
    close(fd);
    // The whole burst has been sent before the first poll. The deadline ends the loop if a
    // datagram never arrives.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (collector.got.size() < sent.size() && std::chrono::steady_clock::now() < deadline)
        server.Poll();
    // Fatal on a mismatch, because the loop below reads both lists with the same index.
    ASSERT_EQ(sent.size(), collector.got.size());
    for (size_t k = 0; k < sent.size(); ++k)
        EXPECT_EQ(sent[k], collector.got[k]) << k;
    EXPECT_EQ(2, session.GetOversizedCount());
    EXPECT_EQ(0, server.RemoveSession(0));
}

// The poll waits and reads without the table's lock: the table answers at
// once during the wait and during a delivery, and RemoveSession returns only
// once the removed session is no longer read.
TEST(MulticastServerbaseTest, TheWaitAndTheReadsLeaveTheTableFree)
{
    // Stops inside a delivery until the test sets open, so that the table can be examined in the
    // middle of one. inside and left mark the way in and out; all three are atomic because the
    // poller and the test share them.
    struct Held : IMulticastSessionListener {
        int OnMulticastData(int, const char*, int) override
        {
            inside = true;
            while (!open)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            left = true;
            return 0;
        }
        std::atomic<bool> inside{false};
        std::atomic<bool> open{false};
        std::atomic<bool> left{false};
    } held;
    MulticastSession session(4);
    session.SetListener(&held);
    const int port = socktest::FreePort(SOCK_DGRAM);
    ASSERT_EQ(0, session.Open("127.0.0.1", port));
    MulticastServerbase server;
    // A long wait: a call that took the lock during it would answer only once the wait had ended.
    server.SetTimeout(30, 0);
    const int slot = server.AddSession(&session);
    ASSERT_EQ(0, slot);
    std::atomic<pid_t> pollerId{0};
    std::atomic<bool> polled{false};
    std::thread poller([&] {
        pollerId = kva_test::ThisThreadId();
        server.Poll();
        polled = true;
    });
    // Goes on only when the poller sleeps in its socket wait; otherwise the count below could be
    // answered before Poll had begun, which would prove nothing.
    ASSERT_TRUE(kva_test::WaitUntilSleepingIn(pollerId, kva_test::SocketWaits()));
    EXPECT_EQ(1, server.GetSessionCount());
    EXPECT_FALSE(polled.load()) << "the table answered during the wait";
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    // This datagram ends the long wait and takes the poller into the held listener.
    ASSERT_EQ(5, sendto(fd, "frame", 5, 0, reinterpret_cast<sockaddr*>(&to), sizeof to));
    close(fd);
    kva_test::WaitUntil([&] { return held.inside.load(); }, 10000, 1);
    ASSERT_TRUE(held.inside.load());
    // The delivery is held until the case opens it: a call that waited for it would never return.
    EXPECT_EQ(1, server.GetSessionCount()) << "during the delivery";
    std::atomic<bool> removed{false};
    std::atomic<pid_t> removerId{0};
    // Needs a thread of its own: the removal should block until open is set, and this thread is
    // the one that sets it.
    std::thread remover([&] {
        removerId = kva_test::ThisThreadId();
        server.RemoveSession(slot);
        removed = true;
    });
    // The removal waits for the held delivery.
    EXPECT_TRUE(
        kva_test::WaitUntilSleepingIn(removerId, kva_test::LockWaits(), [&] { return removed.load(); }));
    EXPECT_FALSE(removed.load());
    // Has to come before the joins: it lets the poller leave the delivery, which in turn lets the
    // removal finish. Joining first would wait forever.
    held.open = true;
    remover.join();
    poller.join();
    EXPECT_TRUE(held.left.load());
}

}  // namespace
