/*
 * Checks how CRTPSession carries RTP over a TCP byte stream, where the packet borders have to come
 * from a length word in the header extension. Framed builds such packets and Feed hands chosen
 * slices of them to OnData, so the framing tests set the read borders without a socket. Sending
 * goes through SendFrame, which queues, and Poll, which pushes the packets out to a loopback
 * connection. The TcpPair fixture adds a listening receiver and a Recorder of its callbacks, to
 * check which peer is let in and when its media is handed on.
 */
#include <gtest/gtest.h>
#include <netinet/tcp.h>

#include <string>
#include <vector>

#include "AX_API/AX_Log.h"
#include "RTP/CRTPPacketPool.h"
#include "RTP/CRTPSession.h"
#include "RtpTestUtil.h"
#include "net/socket/SocketTestUtil.h"

namespace {

using rtp_test::PlainSocket;
using rtp_test::Recorder;
using rtp_test::Seq;

// An RTP-over-TCP packet: one-word extension (profile 1) whose first 16 bits
// hold the packet length, little-endian.
std::vector<uint8_t> Framed(uint16_t sequence, int payload, int lengthField = -1)
{
    // The 20 bytes are the 12-byte RTP header, 4 bytes of extension header and the one extension
    // word. A payload of 96 makes a packet of 116 bytes.
    std::vector<uint8_t> v(20 + static_cast<size_t>(payload), 0xCD);
    v[0] = 0x90;
    v[1] = 97;
    v[2] = static_cast<uint8_t>(sequence >> 8);
    v[3] = static_cast<uint8_t>(sequence);
    for (int i = 4; i < 12; ++i)
        v[i] = 0;
    v[12] = 0;
    v[13] = 1;
    v[14] = 0;
    v[15] = 1;
    // A negative lengthField stands for the true size, which leaves 0 usable as a false length:
    // Framed(1, 30, 0) is 50 bytes long but claims none.
    uint32_t length = lengthField < 0 ? static_cast<uint32_t>(v.size()) : static_cast<uint32_t>(lengthField);
    // The low byte comes first, unlike the big-endian fields before it: 116 is stored as 0x74
    // 0x00. With 16 bits, 65535 is the largest size that fits.
    v[16] = static_cast<uint8_t>(length);
    v[17] = static_cast<uint8_t>(length >> 8);
    v[18] = 0;
    v[19] = 0;
    return v;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

int32_t Feed(CRTPSession& session, const std::vector<uint8_t>& bytes, size_t from = 0,
             size_t count = SIZE_MAX)
{
    // from must not lie past the end, or the unsigned subtraction wraps. The default count takes
    // all the rest, and a last slice that would run over is cut to what is left.
    count = std::min(count, bytes.size() - from);
    return session.OnData(RTP_CHANNEL_REMOTE_RTP, 5, reinterpret_cast<const char*>(bytes.data() + from),
                          static_cast<int32_t>(count));
}

TEST(CRTPSessionTcp, PacketSplitOverTwoReadsIsDeliveredOnce)
{
    Recorder recorder;
    CRTPSession session(1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_TCP);
    session.SetRTPListener(&recorder);
    auto packet = Framed(5, 96);
    ASSERT_EQ(packet.size(), 116u);
    // These 50 bytes already hold the length at offsets 16 and 17, so the size can be known, but
    // the packet has to be held back until the other 66 bytes arrive.
    Feed(session, packet, 0, 50);
    EXPECT_EQ(recorder.rtp.size(), 0u);
    Feed(session, packet, 50, 66);
    ASSERT_EQ(recorder.rtp.size(), 1u);
    EXPECT_EQ(recorder.rtp[0].channel, RTP_CHANNEL_REMOTE_RTP);
    // The payload length leaves out the 20 header bytes, while the recorded bytes below include
    // them.
    EXPECT_EQ(recorder.rtp[0].payloadLength, 96);
    EXPECT_EQ(recorder.rtp[0].bytes, packet);
}

TEST(CRTPSessionTcp, BadLengthsResetTheStreamAndResync)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> garbage;
    };
    std::vector<uint8_t> noExtension = Framed(1, 30);
    // With the extension bit cleared the length bytes are still in place, but they no longer
    // belong to an extension.
    noExtension[0] = 0x80;
    const Case cases[] = {
        {"length 0", Framed(1, 30, 0)},
        {"length below the header", Framed(1, 30, 19)},
        {"no extension", noExtension},
        {"random bytes", std::vector<uint8_t>(300, 0x5A)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        CRTPSession session(1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_TCP);
        session.SetRTPListener(&recorder);
        // Bad packet, then two good ones: the stream recovers at the first.
        Feed(session, Join({c.garbage, Framed(2, 40), Framed(3, 10)}));
        // The number of resets that one piece of garbage takes is left open. The exact packet
        // count below also shows that no part of the garbage was delivered.
        EXPECT_GE(session.GetResetCount(), 1);
        ASSERT_EQ(recorder.rtp.size(), 2u);
        EXPECT_EQ(Seq(recorder.rtp[0].bytes), 2);
        EXPECT_EQ(Seq(recorder.rtp[1].bytes), 3);
    }
}

// A packet longer than a packet block, up to the longest length the framing
// holds, is delivered whole, and so are the packets around it.
TEST(CRTPSessionTcp, LongPacketsArriveWhole)
{
    for (int total : {5121, 8000, 65535}) {
        SCOPED_TRACE(total);
        Recorder recorder;
        CRTPSession session(1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_TCP);
        session.SetRTPListener(&recorder);
        auto big = Framed(2, total - 20);
        // The headers stay intact, so the pattern starts at 20. Without i / 251 it would repeat
        // every 256 bytes; with it, offset 20 holds 108 and offset 276 holds 109, so a shift by
        // 256 shows.
        for (size_t i = 20; i < big.size(); ++i)
            big[i] = static_cast<uint8_t>(i * 31 + i / 251);
        auto stream = Join({Framed(1, 40), big, Framed(3, 10)});
        // For 5121 the stream is 60 + 5121 + 30 = 5211 bytes, fed as 3000 and 2211, so the read
        // border falls inside the long packet.
        for (size_t at = 0; at < stream.size(); at += 3000)
            Feed(session, stream, at, 3000);
        ASSERT_EQ(recorder.rtp.size(), 3u);
        EXPECT_EQ(Seq(recorder.rtp[0].bytes), 1);
        EXPECT_TRUE(recorder.rtp[1].bytes == big);
        EXPECT_EQ(Seq(recorder.rtp[2].bytes), 3);
        EXPECT_EQ(session.GetOversizedCount(), 0);
        EXPECT_EQ(session.GetResetCount(), 0);
    }
}

TEST(CRTPSessionTcp, HugeReadsAndOverflowDoNotStall)
{
    Recorder recorder;
    CRTPSession session(1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_TCP);
    session.SetRTPListener(&recorder);
    std::vector<uint8_t> stream;
    for (int i = 0; i < 3000; ++i) {
        // Each packet is 20 + 180 = 200 bytes, and all of them go into a single OnData call.
        auto p = Framed(static_cast<uint16_t>(i), 180);
        stream.insert(stream.end(), p.begin(), p.end());
    }
    Feed(session, stream);  // 600000 bytes, handed on in pieces
    EXPECT_EQ(recorder.rtp.size(), 3000u);
    EXPECT_EQ(session.GetResetCount(), 0);
}

TEST(CRTPSessionTcp, FrameCutWithLengthExtensionOverARealConnection)
{
    PlainSocket server(SOCK_STREAM);
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_TCP);
    session.SetSelectTimeout(2);
    ASSERT_EQ(session.SetRemoteAddress("127.0.0.1", server.Port()), 0);
    // The kernel completes the handshake from the listen backlog, so the session can connect
    // before this accept is reached.
    int peer = accept(server.Fd(), nullptr, nullptr);
    ASSERT_GE(peer, 0);
    session.SetSelectTimeout(0);
    std::vector<uint8_t> frame(3000, 0x42);
    ASSERT_EQ(session.SendFrame(frame.data(), 3000), 0);
    session.SetSendInterval(0);
    // SendFrame has only queued the packets. Both counters must reach zero before the sent count
    // is checked.
    ASSERT_TRUE(
        rtp_test::PollUntil([&] { return session.Poll(); },
                            [&] { return session.GetQueueLength() == 0 && session.GetPendingCount() == 0; }));
    EXPECT_EQ(session.GetPacketsSent(), 3);
    std::vector<uint8_t> got;
    // 3060 is 3000 bytes of frame plus three times 20 bytes of headers. TCP may split or join
    // packets in any way, so bytes are gathered until the total is there; the poll timeout turns
    // missing bytes into a failure, not a hang.
    while (got.size() < 3060) {
        pollfd p{peer, POLLIN, 0};
        ASSERT_GT(poll(&p, 1, 1000), 0);
        uint8_t buffer[4096];
        ssize_t n = recv(peer, buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0);
        got.insert(got.end(), buffer, buffer + n);
    }
    close(peer);
    // A read takes up to 4096 bytes, so the loop can also end with too many; this catches surplus
    // data.
    ASSERT_EQ(got.size(), 3060u);
    // A full packet carries 1452 payload bytes, 1472 with headers. Two of them take 2904 of the
    // 3000, and the last holds 96 + 20 = 116.
    const uint32_t words[] = {1472, 1472, 116};
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const uint8_t* p = got.data() + at;
        EXPECT_EQ(p[0], 0x90);
        EXPECT_EQ((p[1] & 0x80) != 0, i == 2);
        EXPECT_EQ((p[12] << 8) | p[13], 1);  // profile
        EXPECT_EQ((p[14] << 8) | p[15], 1);  // one word
        uint32_t word = p[16] | (p[17] << 8) | (p[18] << 16) | (static_cast<uint32_t>(p[19]) << 24);
        EXPECT_EQ(word, words[i]);
        // The length word counts the headers too, so it leads straight to the next packet: 0,
        // 1472, 2944.
        at += word;
    }
}

TEST(CRTPSessionTcp, QueueLimitRefusesWithMinusTwo)
{
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_TCP);
    // Listening gives the session a socket, without which sending is refused. No peer connects and
    // nothing is polled, so the queue can only grow.
    ASSERT_EQ(session.Listen("127.0.0.1", rtp_test::FreePort(SOCK_STREAM)), 0);
    session.SetQueueLimit(3);
    // Three full payloads of 1452 bytes fill the limit of 3 exactly, so the next single byte is
    // one packet too many.
    std::vector<uint8_t> frame(3 * 1452, 1);
    ASSERT_EQ(session.SendFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
    EXPECT_EQ(session.GetQueueLength(), 3);
    EXPECT_EQ(session.SendFrame("x", 1), -2);
    session.SetQueueLimit(0);  // no limit
    EXPECT_EQ(session.SendFrame("x", 1), 0);
}

TEST(CRTPSessionTcp, SendDoneBookkeeping)
{
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_TCP);
    // The message is checked through stderr, so console output and the debug level must be on
    // before the capture starts.
    AX_Log::Instance().SetConsole(true);
    AX_Log::Instance().SetLevel(AX_LOG_DEBUG);
    testing::internal::CaptureStderr();
    EXPECT_EQ(session.OnSendDone(100, 1, 77, 0), 0);
    std::string err = testing::internal::GetCapturedStderr();
    // The log instance is shared by the whole test program, so the settings are put back for the
    // tests that follow.
    AX_Log::Instance().SetConsole(false);
    AX_Log::Instance().SetLevel(AX_LOG_INFO);
    EXPECT_NE(err.find("what the ??"), std::string::npos);
    EXPECT_EQ(session.OnConnect(101, 1, "127.0.0.1", 5), 0);  // not an RTP channel
}

// Two sessions on loopback: one sends over its TCP connection to the
// other's local listener, which accepts one peer for its whole life.
struct TcpPair : testing::Test {
    // Declared before receiver, which is given a pointer to it: members are destroyed in reverse
    // order, so the recorder outlives the session.
    Recorder recorder;
    CRTPSession receiver{2, RTP_ROLE_RECEIVER, RTP_TRANSPORT_TCP};
    int32_t port = 0;

    void SetUp() override
    {
        receiver.SetRTPListener(&recorder);
        // FreePort has closed its probe by the time it returns, so another program may take the
        // port before Listen does. A failed attempt leaves port at 0 and tries another.
        for (int attempt = 0; attempt < 50 && port == 0; ++attempt) {
            int32_t candidate = rtp_test::FreePort(SOCK_STREAM);
            if (receiver.Listen("127.0.0.1", candidate) == 0)
                port = candidate;
        }
        ASSERT_GT(port, 0);
    }

    bool PollBoth(CRTPSession& sender, const std::function<bool()>& done)
    {
        return rtp_test::PollUntil(
            [&] {
                // Both results are stored first, since calling Poll inside the || would skip the
                // receiver whenever the sender returned 0. PollUntil sleeps only when neither
                // returned 0.
                int32_t a = sender.Poll();
                int32_t b = receiver.Poll();
                return a == 0 || b == 0 ? 0 : 1;
            },
            done);
    }
};

TEST_F(TcpPair, MediaFlowsOnlyAfterTheOwnerConfirmsThePeer)
{
    CRTPSession sender(1, RTP_ROLE_SENDER, RTP_TRANSPORT_TCP);
    sender.SetSelectTimeout(1);
    ASSERT_EQ(sender.SetRemoteAddress("127.0.0.1", port), 0);
    sender.SetSelectTimeout(0);
    sender.SetSendInterval(0);
    ASSERT_TRUE(PollBoth(sender, [&] { return recorder.peers.size() == 1; }));
    EXPECT_EQ(recorder.peers[0].channel, RTP_CHANNEL_LOCAL_RTP);
    // 4000 bytes are cut into 1452 + 1452 + 1096, sequences 1 to 3; the later frame of 100 bytes
    // becomes sequence 4.
    std::vector<uint8_t> frame(4000, 0x33);
    ASSERT_EQ(sender.SendFrame(frame.data(), 4000), 0);
    PollBoth(sender, [&] { return sender.GetPendingCount() == 0 && sender.GetQueueLength() == 0; });
    for (int i = 0; i < 50; ++i)
        receiver.Poll();
    EXPECT_EQ(recorder.rtp.size(), 0u);  // held until confirmed

    // A confirmation with the wrong port is refused and must not spoil the right one that follows.
    EXPECT_EQ(receiver.SetRemoteRTPAddress("127.0.0.1", recorder.peers[0].port + 1), -1);
    ASSERT_EQ(receiver.SetRemoteRTPAddress("127.0.0.1", recorder.peers[0].port), 0);
    ASSERT_EQ(sender.SendFrame(frame.data(), 100), 0);
    // Four packets mean that the three held ones are handed over, in order, along with the new
    // one.
    ASSERT_TRUE(PollBoth(sender, [&] { return recorder.rtp.size() == 4; }));
    for (const auto& p : recorder.rtp)
        EXPECT_EQ(p.channel, RTP_CHANNEL_LOCAL_RTP);
    EXPECT_EQ(Seq(recorder.rtp[0].bytes), 1);
    EXPECT_EQ(Seq(recorder.rtp[3].bytes), 4);
    EXPECT_EQ(recorder.rtp[3].payloadLength, 100);
    EXPECT_EQ((recorder.rtp[2].bytes[1] & 0x80) != 0, true);  // end of the first frame
}

TEST_F(TcpPair, SecondPeerRefusedAlsoAfterTheFirstLeft)
{
    int a = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to = socktest::Loopback(port);
    ASSERT_EQ(connect(a, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    ASSERT_TRUE(
        rtp_test::PollUntil([&] { return receiver.Poll(); }, [&] { return recorder.peers.size() == 1; }));

    auto refused = [&](int s) {
        // The listener closes a refused connection: the peer reads end of stream.
        for (int i = 0; i < 500; ++i) {
            receiver.Poll();
            pollfd p{s, POLLIN, 0};
            if (poll(&p, 1, 2) > 0) {
                char c;
                // This peer is sent no data, so a readable socket means end of stream or a reset,
                // and recv returns 0 or less for both.
                return recv(s, &c, 1, 0) <= 0;
            }
        }
        return false;
    };
    int b = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(b, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    EXPECT_TRUE(refused(b));
    close(b);
    close(a);
    // The receiver has to notice that the first peer left before the third connects; otherwise
    // this would only repeat the check with a peer still present.
    ASSERT_TRUE(rtp_test::PollUntil([&] { return receiver.Poll(); }, [&] { return recorder.closed >= 1; }));
    int c = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(c, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    EXPECT_TRUE(refused(c));
    close(c);
    // Refused connections are counted but not reported to the listener.
    EXPECT_EQ(recorder.peers.size(), 1u);
    EXPECT_GE(receiver.GetRejectedCount(), 2);
}

TEST_F(TcpPair, PeerFromAnotherHostIsRefused)
{
    ASSERT_EQ(receiver.SetExpectedPeer("127.0.0.2", 0), 0);
    int a = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to = socktest::Loopback(port);
    ASSERT_EQ(connect(a, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    ASSERT_TRUE(rtp_test::PollUntil([&] { return receiver.Poll(); },
                                    [&] { return receiver.GetRejectedCount() == 1; }));
    EXPECT_EQ(recorder.peers.size(), 0u);
    close(a);
}

TEST_F(TcpPair, RefusedByTheOwnerLeavesRoomForTheNextPeer)
{
    // The recorder returns this from OnPeerAddress; a value other than 0 turns the peer away.
    recorder.peerAnswer = 1;
    int a = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to = socktest::Loopback(port);
    ASSERT_EQ(connect(a, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    ASSERT_TRUE(
        rtp_test::PollUntil([&] { return receiver.Poll(); }, [&] { return recorder.peers.size() == 1; }));
    recorder.peerAnswer = 0;
    int b = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(b, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    // A peer turned away by the owner does not use up the single place, unlike one that was
    // accepted and then left.
    ASSERT_TRUE(
        rtp_test::PollUntil([&] { return receiver.Poll(); }, [&] { return recorder.peers.size() == 2; }));
    close(a);
    close(b);
}

}  // namespace
