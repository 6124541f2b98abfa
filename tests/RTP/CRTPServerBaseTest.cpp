/*
 * Runs a poll server over loopback sockets in its two modes, DATAGRAM and SOCKET_OBJECT, and
 * checks what the attached sessions deliver, send and count. A test opens a session, adds it to a
 * numbered slot, gives it traffic through plain sockets and calls Poll(), directly or inside
 * PollUntil, while a Recorder keeps what the listeners receive. The expectations read 0 from
 * Poll() as a pass that did work and 1 as an idle one. The server works on the session object it
 * was given, so a slot has to be emptied before its session is destroyed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "RTP/CRTCPReport.h"
#include "RTP/CRTPServerBase.h"
#include "RTP/CRTPSession.h"
#include "RtpTestUtil.h"
#include "support/SocketQueue.h"

namespace {

using rtp_test::PlainSocket;
using rtp_test::Recorder;

// The descriptor of one of the session's own sockets; -1 when it has none.
int LocalSocket(CRTPSession& session, int32_t channel)
{
    // A session without the requested socket returns null here, which becomes -1, a number no open
    // descriptor has.
    ITPObject* object = session.GetSocket(channel);
    return object ? object->GetSocket() : -1;
}

// Fills the table to its limit of 1024, then checks that every misuse is answered with -1 and that
// a freed slot is handed out again.
TEST(CRTPServerBase, SlotTable)
{
    CRTPServerBase server(nullptr, CRTPServerBase::DATAGRAM);
    std::vector<std::unique_ptr<CRTPSession>> sessions;
    for (int i = 0; i < 1025; ++i)
        sessions.emplace_back(new CRTPSession(i, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP));
    // Slots are given out from the lowest upwards, so session i lands in slot i.
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(server.AddSession(sessions[i].get()), i);
    EXPECT_EQ(server.AddSession(sessions[1024].get()), -1);
    EXPECT_EQ(server.GetSessionCount(), 1024);
    EXPECT_EQ(server.RemoveSession(5), 0);
    EXPECT_EQ(server.RemoveSession(5), -1);
    // The session that was refused a moment ago now fits, because slot 5 is the only free one.
    EXPECT_EQ(server.AddSession(sessions[1024].get()), 5);
    EXPECT_EQ(server.RemoveSession(-1), -1);
    // Valid slots are 0 to 1023, so 1024 is the first number past the end.
    EXPECT_EQ(server.RemoveSession(1024), -1);
    EXPECT_EQ(server.AddSession(nullptr), -1);
    EXPECT_EQ(server.RemoveSession(1023), 0);
    EXPECT_EQ(server.GetHighestSlot(), 1023);  // never lowered
    EXPECT_EQ(server.Poll(), 1);               // no sockets at all
}

TEST(CRTPServerBase, PollWithoutSocketsIsIdleInBothModes)
{
    for (uint8_t mode : {CRTPServerBase::DATAGRAM, CRTPServerBase::SOCKET_OBJECT}) {
        CRTPServerBase server(new CThreadMutex(), mode);
        EXPECT_EQ(server.Poll(), 1);
        CRTPSession session(1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
        server.AddSession(&session);
        // The session is attached but never listened, so it adds no descriptor and the pass stays
        // idle.
        EXPECT_EQ(server.Poll(), 1);
        // The session is declared after the server and so destroyed before it; removing it first
        // keeps the server from holding a dead pointer.
        server.RemoveSession(0);
    }
}

// Queues two RTP and two RTCP datagrams up front and shows the difference in one pass: both RTP
// datagrams are read, but just one RTCP. The second report waits for the next Poll().
TEST(CRTPServerBase, DatagramModeDrainsRtpButReadsOneRtcpPerPass)
{
    Recorder recorder;
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&recorder);
    session.SetRTCPListener(&recorder);
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::DATAGRAM);
    server.SetTimeout(1, 0);
    ASSERT_EQ(server.AddSession(&session), 0);
    // One socket for RTP and one for RTCP.
    EXPECT_EQ(server.GetSocketCount(), 2);
    PlainSocket peer(SOCK_DGRAM);
    const int rtpSocket = LocalSocket(session, RTP_CHANNEL_LOCAL_RTP);
    const int rtcpSocket = LocalSocket(session, RTP_CHANNEL_LOCAL_RTCP);
    // The exact counts after a single Poll() hold only if all four datagrams are already waiting,
    // so each send is confirmed against the receiving descriptor before the test goes on.
    ASSERT_TRUE(kva_test::SentAndQueued(rtpSocket, [&] { peer.SendTo(rtp_test::RtpBytes(1, 10), port); }));
    ASSERT_TRUE(kva_test::SentAndQueued(rtpSocket, [&] { peer.SendTo(rtp_test::RtpBytes(2, 10), port); }));
    CRTCPPacket rr;
    CRTCPReport::BuildReceiverReport(&rr, 1, 2, 3);
    std::vector<uint8_t> rrBytes(rr.GetBuffer(), rr.GetBuffer() + rr.GetLength());
    // RTCP is received on the port after the RTP port.
    ASSERT_TRUE(kva_test::SentAndQueued(rtcpSocket, [&] { peer.SendTo(rrBytes, port + 1); }));
    ASSERT_TRUE(kva_test::SentAndQueued(rtcpSocket, [&] { peer.SendTo(rrBytes, port + 1); }));
    EXPECT_EQ(server.Poll(), 0);
    EXPECT_EQ(recorder.rtp.size(), 2u);
    EXPECT_EQ(recorder.rtcp.size(), 1u);
    EXPECT_EQ(server.Poll(), 0);
    EXPECT_EQ(recorder.rtcp.size(), 2u);
    // Nothing is left to read, so the timeout is set to zero to let the idle pass return at once.
    server.SetTimeout(0, 0);
    EXPECT_EQ(server.Poll(), 1);
    server.RemoveSession(0);
}

// The poll server reads many datagrams a call; each is still checked on its
// own: oversized ones (also at the edges of a read) are dropped and counted,
// a second sender's are refused, and the rest arrive whole and in order.
TEST(CRTPServerBase, DatagramModeChecksEveryDatagramOfABurst)
{
    Recorder recorder;
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    // The burst is sent before the first Poll(), so the socket buffer has to hold a large part of
    // it; the five big datagrams alone add up to 174135 bytes.
    session.SetSocketBufferSizes(1 << 20, 1 << 20);
    session.SetRTPListener(&recorder);
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::DATAGRAM);
    server.SetTimeout(0, 1000);
    ASSERT_EQ(server.AddSession(&session), 0);
    PlainSocket peer(SOCK_DGRAM);
    PlainSocket stranger(SOCK_DGRAM);
    // With the three from the stranger, 44 datagrams go to the RTP socket.
    const int kBurst = 41;
    // Datagrams past a packet block, at the ends of batches too, up to the
    // longest an IPv4 datagram holds.
    const std::vector<std::pair<int, int>> big = {
        {1, 8000}, {15, 5121}, {16, 65507}, {31, 30000}, {40, 65507}};
    // The stranger first sends after datagram 3, when the peer has already sent four, so it is the
    // second sender and the one refused.
    const std::vector<int> strangerAfter = {3, 16, 39};
    std::vector<std::vector<uint8_t>> expected;
    for (int i = 0; i < kBurst; ++i) {
        // A 12-byte RTP header and a payload that grows by one byte each time, so neighbours
        // differ in length and a mix-up shows. Datagram 2 has 34 bytes; an index listed in big
        // takes that size instead, so datagram 1 has 8000 rather than 33.
        int size = 12 + 20 + i;
        for (const auto& b : big)
            size = b.first == i ? b.second : size;
        // Datagram 5 carries 65535 and datagram 6 carries 0.
        const uint16_t sequence = static_cast<uint16_t>(65530 + i);  // across the wrap
        // The big datagrams are expected as well, so all 41 from the peer must be delivered.
        expected.push_back(rtp_test::PatternedRtpBytes(sequence, size - 12));
        ASSERT_TRUE(peer.SendTo(expected.back(), port));
        if (std::find(strangerAfter.begin(), strangerAfter.end(), i) != strangerAfter.end()) {
            ASSERT_TRUE(stranger.SendTo(rtp_test::RtpBytes(7, 20), port));
        }
    }
    // Both conditions are needed: the deliveries and the refusals are counted separately, and
    // stopping on one alone could leave the other short.
    ASSERT_TRUE(rtp_test::PollUntil(
        [&] { return server.Poll(); },
        [&] { return recorder.rtp.size() >= expected.size() && session.GetRejectedCount() >= 3; }, 30000));
    ASSERT_EQ(recorder.rtp.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(recorder.rtp[i].bytes == expected[i]) << i;
        // The payload is what remains after the fixed 12-byte header.
        EXPECT_EQ(recorder.rtp[i].payloadLength, static_cast<int32_t>(expected[i].size()) - 12) << i;
    }
    EXPECT_EQ(session.GetRejectedCount(), 3);
    // Even 65507 bytes is neither oversized nor truncated: it is the 65535-byte IPv4 limit less 20
    // bytes of IP header and 8 of UDP header.
    EXPECT_EQ(session.GetOversizedCount(), 0);
    EXPECT_EQ(session.GetSocket(RTP_CHANNEL_LOCAL_RTP)->GetTruncatedCount(), 0);
    EXPECT_EQ(server.Poll(), 1);
    server.RemoveSession(0);
}

// Many sessions in one wait: each datagram reaches the session whose socket
// it came to, RTCP as well as RTP, also after a slot was freed and its
// descriptors were reused by the session that took it next.
TEST(CRTPServerBase, DatagramModeDeliversToTheSessionOfEachReadySocket)
{
    constexpr int kSessions = 40;
    std::vector<std::unique_ptr<Recorder>> recorders;
    std::vector<std::unique_ptr<CRTPSession>> sessions;
    std::vector<int32_t> ports;
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::DATAGRAM);
    server.SetTimeout(0, 1000);
    for (int i = 0; i < kSessions; ++i) {
        recorders.emplace_back(new Recorder);
        sessions.emplace_back(new CRTPSession(i + 1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP));
        sessions.back()->SetRTPListener(recorders.back().get());
        sessions.back()->SetRTCPListener(recorders.back().get());
        ports.push_back(rtp_test::ListenSomewhere(*sessions.back()));
        ASSERT_GT(ports.back(), 0);
        ASSERT_EQ(server.AddSession(sessions.back().get()), i);
    }
    // Two sockets for each of the 40 sessions, 80 in all.
    EXPECT_EQ(server.GetSocketCount(), 2 * kSessions);
    // Slot 5 goes; a new session takes it, most likely on the freed descriptors.
    ASSERT_EQ(server.RemoveSession(5), 0);
    // The slot is already empty, so the server no longer refers to this session when its sockets
    // close and the object is replaced.
    sessions[5]->CloseLocal();
    sessions[5].reset(new CRTPSession(99, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP));
    // The old recorder goes only after the old session, which had it as its listener.
    recorders[5].reset(new Recorder);
    sessions[5]->SetRTPListener(recorders[5].get());
    sessions[5]->SetRTCPListener(recorders[5].get());
    ports[5] = rtp_test::ListenSomewhere(*sessions[5]);
    ASSERT_GT(ports[5], 0);
    ASSERT_EQ(server.AddSession(sessions[5].get()), 5);

    CRTCPPacket rr;
    CRTCPReport::BuildReceiverReport(&rr, 1, 2, 3);
    const std::vector<uint8_t> rrBytes(rr.GetBuffer(), rr.GetBuffer() + rr.GetLength());
    // Slots 0 and 39 are the two ends of the range, 5 is the reused slot and gets both kinds of
    // traffic, and 22 gets RTCP only. The other slots must stay empty.
    const std::vector<int> rtpTo = {0, 5, 17, 39};
    const std::vector<int> rtcpTo = {5, 22};
    PlainSocket peer(SOCK_DGRAM);
    // The sequence number names the target: slot 17 gets 1700, 1701 and 1702, so a packet
    // delivered to the wrong session is recognised by its number.
    for (int i : rtpTo)
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(peer.SendTo(rtp_test::RtpBytes(static_cast<uint16_t>(100 * i + k), 10), ports[i]));
    for (int i : rtcpTo)
        ASSERT_TRUE(peer.SendTo(rrBytes, ports[i] + 1));
    auto expectedRtp = [&](int i) {
        // An index occurs at most once in the list, so this gives 3 for a listed slot and 0 for
        // the others.
        return static_cast<size_t>(std::count(rtpTo.begin(), rtpTo.end(), i)) * 3;
    };
    auto expectedRtcp = [&](int i) {
        return static_cast<size_t>(std::count(rtcpTo.begin(), rtcpTo.end(), i));
    };
    // Waits for at least the expected numbers; the exact comparison below then also catches
    // packets that reached a session they were not meant for.
    ASSERT_TRUE(rtp_test::PollUntil([&] { return server.Poll(); },
                                    [&] {
                                        for (int i = 0; i < kSessions; ++i)
                                            if (recorders[i]->rtp.size() < expectedRtp(i) ||
                                                recorders[i]->rtcp.size() < expectedRtcp(i))
                                                return false;
                                        return true;
                                    },
                                    30000));
    for (int i = 0; i < kSessions; ++i) {
        ASSERT_EQ(recorders[i]->rtp.size(), expectedRtp(i)) << i;
        EXPECT_EQ(recorders[i]->rtcp.size(), expectedRtcp(i)) << i;
        for (size_t k = 0; k < recorders[i]->rtp.size(); ++k)
            EXPECT_EQ(rtp_test::Seq(recorders[i]->rtp[k].bytes), 100 * i + static_cast<int>(k)) << i;
    }
    for (int i = 0; i < kSessions; ++i)
        server.RemoveSession(i);
}

// Three packets are queued before the server exists, and each Poll() then sends one of them.
TEST(CRTPServerBase, DatagramModePacesSendsAndCountsWholePackets)
{
    PlainSocket sink(SOCK_DGRAM);
    CRTPSession session(3, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    ASSERT_EQ(session.SetRemoteAddress("127.0.0.1", sink.Port()), 0);
    // With no interval between sends, each pass finds the next packet due.
    session.SetSendInterval(0);
    std::vector<uint8_t> payload(388, 1);
    for (int i = 0; i < 3; ++i)
        session.SendPayload(payload.data(), 388);
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::DATAGRAM);
    server.AddSession(&session);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(server.Poll(), 0);  // one packet per pass
    EXPECT_EQ(session.GetQueueLength(), 0);
    EXPECT_EQ(session.GetPacketsSent(), 3);
    // Each packet is 12 header bytes and 388 payload bytes, so three make 3 * 400 = 1200.
    EXPECT_EQ(session.GetBytesSent(), 1200);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sink.Receive().size(), 400u);
    server.RemoveSession(0);
}

// The session joins with no sockets and opens them later. The server has to pick them up, and drop
// them again after a close, without the session being removed and added.
TEST(CRTPServerBase, SocketsOpenedAfterAddingAreSeenWithoutRebuild)
{
    Recorder recorder;
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&recorder);
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::DATAGRAM);
    server.SetTimeout(0, 1000);
    server.AddSession(&session);
    EXPECT_EQ(server.GetSocketCount(), 0);
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    PlainSocket peer(SOCK_DGRAM);
    peer.SendTo(rtp_test::RtpBytes(1, 10), port);
    ASSERT_TRUE(rtp_test::PollUntil([&] { return server.Poll(); }, [&] { return recorder.rtp.size() == 1; }));
    EXPECT_EQ(server.GetSocketCount(), 2);
    // Closed sockets leave the sets as well, so the wait never sees a stale one.
    session.CloseLocal();
    // The count is refreshed by a pass, so one is run before it is read.
    server.Poll();
    EXPECT_EQ(server.GetSocketCount(), 0);
    server.RemoveSession(0);
}

TEST(CRTPServerBase, ListenerClosingItsSessionInsideADeliveryIsSafe)
{
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    Recorder recorder;
    // The close happens on the polling thread, while the server is still in the middle of reading
    // this socket.
    recorder.onPacket = [&](CRTPPacket*) { session.CloseLocal(); };
    session.SetRTPListener(&recorder);
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::DATAGRAM);
    server.SetTimeout(1, 0);
    server.AddSession(&session);
    PlainSocket peer(SOCK_DGRAM);
    const int rtpSocket = LocalSocket(session, RTP_CHANNEL_LOCAL_RTP);
    // All five have to be queued before the pass; otherwise a count of 1 would not show that
    // reading stopped after the close.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(kva_test::SentAndQueued(
            rtpSocket, [&] { peer.SendTo(rtp_test::RtpBytes(static_cast<uint16_t>(i), 10), port); }));
    server.Poll();
    // The first delivery closes the session, so the other four are never handed over.
    EXPECT_EQ(recorder.rtp.size(), 1u);
    EXPECT_EQ(server.Poll(), 1);
    server.RemoveSession(0);
}

// Three threads meet here: one polls, one sends without pause, and this one closes and reopens the
// session's sockets 200 times on the same port. It exercises the locking between Poll() and the
// owner's calls.
TEST(CRTPServerBase, OwnerReplacingSocketsWhileThePollRuns)
{
    Recorder recorder;
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&recorder);
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::DATAGRAM);
    server.SetTimeout(0, 500);
    server.AddSession(&session);
    std::atomic<bool> stop{false};
    std::thread poller([&] {
        while (!stop)
            server.Poll();
    });
    std::thread feeder([&] {
        PlainSocket peer(SOCK_DGRAM);
        for (int i = 0; !stop; ++i) {
            peer.SendTo(rtp_test::RtpBytes(static_cast<uint16_t>(i), 100), port);
            usleep(100);
        }
    });
    for (int i = 0; i < 200; ++i) {
        session.CloseLocal();
        ASSERT_EQ(session.Listen("127.0.0.1", port), 0);
        usleep(500);
    }
    stop = true;
    poller.join();
    feeder.join();
    // Datagrams sent while the port is closed are lost, so just some arrivals can be required. The
    // recorder is read after the joins, when no thread writes to it any more.
    EXPECT_GT(recorder.rtp.size(), 0u);
    server.RemoveSession(0);
}

TEST(CRTPServerBase, DescriptorsAbove1024AreServed)
{
    // Take the low descriptors so that the session's sockets land above 1024,
    // where an fd_set would be overrun.
    std::vector<int> fillers;
    // open() returns the lowest free descriptor, so 1100 fillers use up the numbers below 1024.
    for (int i = 0; i < 1100; ++i) {
        int fd = open("/dev/null", O_RDONLY);
        // The process may reach its descriptor limit before the loop ends.
        if (fd < 0)
            break;
        fillers.push_back(fd);
    }
    Recorder recorder;
    {
        CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
        session.SetRTPListener(&recorder);
        int32_t port = rtp_test::ListenSomewhere(session);
        ASSERT_GT(port, 0);
        ASSERT_GE(session.GetSocket(RTP_CHANNEL_LOCAL_RTP)->GetSocket(), 1024);
        CRTPServerBase server(new CThreadMutex(), CRTPServerBase::DATAGRAM);
        server.SetTimeout(0, 1000);
        server.AddSession(&session);
        PlainSocket peer(SOCK_DGRAM);
        peer.SendTo(rtp_test::RtpBytes(9, 10), port);
        EXPECT_TRUE(
            rtp_test::PollUntil([&] { return server.Poll(); }, [&] { return recorder.rtp.size() == 1; }));
        server.RemoveSession(0);
    }
    for (int fd : fillers)
        close(fd);
}

// Queues ten frames on a TCP session and checks that one pass takes them all, unlike datagram mode
// with its one packet per pass.
TEST(CRTPServerBase, SocketObjectModeHandsOverTheWholeQueue)
{
    PlainSocket tcpServer(SOCK_STREAM);
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_TCP);
    session.SetSelectTimeout(2);
    ASSERT_EQ(session.SetRemoteAddress("127.0.0.1", tcpServer.Port()), 0);
    int peer = accept(tcpServer.Fd(), nullptr, nullptr);
    ASSERT_GE(peer, 0);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(session.SendFrame("0123456789", 10), 0);
    session.SetSendInterval(0);
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::SOCKET_OBJECT);
    server.SetTimeout(0, 100000);
    ASSERT_EQ(server.AddSession(&session), 0);
    // Leaving the queue is not the same as being sent: the session can still hold pending bytes,
    // which the passes below flush.
    EXPECT_EQ(server.Poll(), 0);  // the socket is writable: all ten go
    EXPECT_EQ(session.GetQueueLength(), 0);
    rtp_test::PollUntil([&] { return server.Poll(); }, [&] { return session.GetPendingCount() == 0; });
    EXPECT_EQ(session.GetPendingCount(), 0);
    EXPECT_EQ(session.GetPacketsSent(), 10);
    size_t total = 0;
    // TCP keeps no packet boundaries, so one recv() may return part of a packet or several; the
    // bytes are added up instead.
    while (total < 300) {
        pollfd p{peer, POLLIN, 0};
        ASSERT_GT(poll(&p, 1, 1000), 0);
        char buffer[1024];
        ssize_t n = recv(peer, buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0);
        total += static_cast<size_t>(n);
    }
    EXPECT_EQ(total, 300u);  // ten packets of 20 + 10 bytes

    // The peer closing is seen and the sets are rebuilt.
    Recorder recorder;
    session.SetRTPListener(&recorder);
    // Taken before the close, so that the rebuild it causes is counted.
    int64_t before = server.GetRebuildCount();
    close(peer);
    ASSERT_TRUE(rtp_test::PollUntil([&] { return server.Poll(); }, [&] { return recorder.closed == 1; }));
    EXPECT_GT(server.GetRebuildCount(), before);
    server.RemoveSession(0);
}

// Both ends of one connection hang on the same server, so the accept, the sending and the
// receiving all happen inside its passes.
TEST(CRTPServerBase, SocketObjectModeReceivesRtpOverTcp)
{
    Recorder recorder;
    CRTPSession receiver(2, RTP_ROLE_RECEIVER, RTP_TRANSPORT_TCP);
    receiver.SetRTPListener(&recorder);
    int32_t port = 0;
    // Another process can take the port between finding it free and listening on it, so a new one
    // is tried, up to 50 times.
    for (int attempt = 0; attempt < 50 && port == 0; ++attempt) {
        int32_t candidate = rtp_test::FreePort(SOCK_STREAM);
        if (receiver.Listen("127.0.0.1", candidate) == 0)
            port = candidate;
    }
    ASSERT_GT(port, 0);
    CRTPSession sender(1, RTP_ROLE_SENDER, RTP_TRANSPORT_TCP);
    sender.SetSelectTimeout(1);
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::SOCKET_OBJECT);
    server.SetTimeout(0, 1000);
    server.AddSession(&receiver);
    server.AddSession(&sender);
    ASSERT_EQ(sender.SetRemoteAddress("127.0.0.1", port), 0);
    sender.SetSendInterval(0);
    // The receiver reports the accepted connection to its listener, and the address recorded there
    // is needed for the next call.
    ASSERT_TRUE(
        rtp_test::PollUntil([&] { return server.Poll(); }, [&] { return recorder.peers.size() == 1; }));
    receiver.SetRemoteRTPAddress(recorder.peers[0].ip.c_str(), recorder.peers[0].port);
    std::vector<uint8_t> frame(5000, 7);
    ASSERT_EQ(sender.SendFrame(frame.data(), 5000), 0);
    // The 5000-byte frame does not fit one packet and arrives as four.
    ASSERT_TRUE(rtp_test::PollUntil([&] { return server.Poll(); }, [&] { return recorder.rtp.size() == 4; }));
    server.RemoveSession(0);
    server.RemoveSession(1);
}

}  // namespace
