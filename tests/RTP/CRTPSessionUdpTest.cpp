/*
 * Runs CRTPSession over UDP against plain loopback sockets, which see the exact datagrams it sends
 * and can send it valid, foreign or malformed ones. On the sending side SendFrame and SendPayload
 * cut data into queued packets, Poll sends them, and sent packets stay in a cache. On the
 * receiving side Poll reads the sockets, and a Recorder logs the RTP, RTCP and peer callbacks.
 * RTCP uses the port after the RTP port, so the report tests need two neighbouring ports. The last
 * test has tshark read the sent stream as an independent check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AX_API/AX_Log.h"
#include "RTP/CRTCPReport.h"
#include "RTP/CRTPPacketPool.h"
#include "RTP/CRTPSession.h"
#include "RtpTestUtil.h"
#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"

namespace {

using rtp_test::PlainSocket;
using rtp_test::Recorder;
using rtp_test::Seq;

// Reads all datagrams that reach sink within the wait.
std::vector<std::vector<uint8_t>> Drain(const PlainSocket& sink, int expected, int waitMs = 1000)
{
    std::vector<std::vector<uint8_t>> got;
    // Reading stops at the expected count, so surplus datagrams stay unread. waitMs applies to
    // each datagram, not to the whole call.
    while (static_cast<int>(got.size()) < expected) {
        auto d = sink.Receive(waitMs);
        if (d.empty())
            break;
        got.push_back(d);
    }
    return got;
}

uint32_t Ts(const std::vector<uint8_t>& d)
{
    // The timestamp is big-endian in bytes 4 to 7. The top byte is widened to unsigned first,
    // because a value of 0x80 or more shifted by 24 does not fit a signed int.
    return (static_cast<uint32_t>(d[4]) << 24) | (d[5] << 16) | (d[6] << 8) | d[7];
}

// Gives the session a remote address at a plain socket; returns its port.
int32_t AimAt(CRTPSession& session, const PlainSocket& sink)
{
    // EXPECT is used because the ASSERT macros return without a value and so work only in void
    // functions.
    EXPECT_EQ(session.SetRemoteAddress("127.0.0.1", sink.Port()), 0);
    return sink.Port();
}

void PushAll(CRTPSession& session)
{
    session.SetSendInterval(0);
    // The poll count is bounded, so a queue that never empties ends in a failed check in the test
    // and not in an endless loop.
    for (int i = 0; i < 1000 && session.GetQueueLength() > 0; ++i)
        session.Poll();
}

TEST(CRTPSessionUdp, FrameCutIntoThreePacketsWithMarkerOnLast)
{
    PlainSocket sink(SOCK_DGRAM);
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    session.SetSSRC(0xFEEDBEEF);
    AimAt(session, sink);
    std::vector<uint8_t> frame(3000, 0x5A);
    ASSERT_EQ(session.SendFrame(frame.data(), 3000), 0);
    // The cutting is done by SendFrame itself; no poll has run yet.
    EXPECT_EQ(session.GetQueueLength(), 3);
    PushAll(session);
    auto got = Drain(sink, 3);
    ASSERT_EQ(got.size(), 3u);
    // With 12 header bytes a full packet is 1472 bytes, so 3000 splits into 1460 + 1460 + 80. Over
    // TCP the extension takes 8 more bytes, and a full payload is 1452.
    const size_t payloads[] = {1460, 1460, 80};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].size(), 12 + payloads[i]);
        EXPECT_EQ(Seq(got[i]), i + 1);
        // All packets of one frame share its timestamp; only the sequence number moves on.
        EXPECT_EQ(Ts(got[i]), 1u);
        EXPECT_EQ(got[i][1] & 0x7f, 97);
        EXPECT_EQ((got[i][1] & 0x80) != 0, i == 2);
        EXPECT_EQ(got[i][8], 0xFE);
    }
    EXPECT_EQ(session.GetPacketsSent(), 3);
    // The byte count includes the three 12-byte headers.
    EXPECT_EQ(session.GetBytesSent(), 3000 + 36);
    EXPECT_EQ(session.GetCacheSize(), 3);
}

TEST(CRTPSessionUdp, SendPayloadNeverMarksAndNoSocketRefuses)
{
    CRTPSession bare(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    // No address was set, so there is no socket to send on and nothing is queued for later.
    EXPECT_EQ(bare.SendFrame("x", 1), -1);
    PlainSocket sink(SOCK_DGRAM);
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    AimAt(session, sink);
    EXPECT_EQ(session.SendFrame("x", 0), -1);
    // 1500 bytes make packets of 1460 and 40. SendFrame would mark the second as the end of a
    // frame; SendPayload must leave both unmarked.
    std::vector<uint8_t> bytes(1500, 1);
    ASSERT_EQ(session.SendPayload(bytes.data(), 1500), 0);
    PushAll(session);
    auto got = Drain(sink, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0][1] & 0x80, 0);
    EXPECT_EQ(got[1][1] & 0x80, 0);
}

TEST(CRTPSessionUdp, TimestampModes)
{
    struct Case {
        int32_t mode;
        uint32_t start;
        uint32_t afterTwo;
    };
    // The last column is the timestamp after two frames: mode 0 counts frames, so 0 becomes 2,
    // while mode 1 reaches 72000 at the frame rate of 25 set below.
    const Case cases[] = {{0, 0, 2}, {1, 0, 72000}, {2, 3, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PlainSocket sink(SOCK_DGRAM);
        CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
        AimAt(session, sink);
        session.SetTimestampMode(c.mode);
        session.SetFrameRate(25);
        session.SetRTPTimestamp(c.start);
        // The timestamp advances when a frame is queued, so no polling is needed here.
        session.SendFrame("ab", 2);
        session.SendFrame("ab", 2);
        EXPECT_EQ(session.GetRTPTimestamp(), c.afterTwo);
    }
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    session.SetRTPTimestamp(1);
    EXPECT_EQ(session.DecreaseTimestamp(), 0u);
    // The timestamp stops at 0 and does not wrap round to 4294967295.
    EXPECT_EQ(session.DecreaseTimestamp(), 0u);
}

TEST(CRTPSessionUdp, SequenceWrapsPast65534AndEmptiesTheCache)
{
    PlainSocket sink(SOCK_DGRAM);
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    AimAt(session, sink);
    session.SendFrame("abc", 3);
    PushAll(session);
    EXPECT_EQ(session.GetCacheSize(), 1);
    // The frame above used sequence 1, so the counter goes on from 2. Calling NextSequence moves
    // it without sending, which is why the cache still holds one packet afterwards.
    for (int i = 2; i <= 65534; ++i)
        ASSERT_EQ(session.NextSequence(), i);
    EXPECT_EQ(session.GetCacheSize(), 1);
    // 65534 is followed by 0, so 65535 is not used. The same call empties the cache, whose packets
    // are from the round before.
    EXPECT_EQ(session.NextSequence(), 0);
    EXPECT_EQ(session.GetCacheSize(), 0);
    EXPECT_EQ(session.NextSequence(), 1);
}

TEST(CRTPSessionUdp, CacheKeepsLimitPlusOne)
{
    PlainSocket sink(SOCK_DGRAM);
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    AimAt(session, sink);
    session.SetCacheLimit(2);
    for (int i = 0; i < 6; ++i)
        session.SendFrame("abc", 3);
    PushAll(session);
    // Six packets were sent with a limit of 2, and three remain.
    EXPECT_EQ(session.GetCacheSize(), 3);
    CRTPSession none(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    AimAt(none, sink);
    // A limit of 0 turns the cache off; the extra packet seen above does not apply.
    none.SetCacheLimit(0);
    none.SendFrame("abc", 3);
    PushAll(none);
    EXPECT_EQ(none.GetCacheSize(), 0);
}

TEST(CRTPSessionUdp, QueueOverLimitIsCleanedOrRefused)
{
    PlainSocket sink(SOCK_DGRAM);
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    AimAt(session, sink);
    // The size is an exact multiple of 1460, so it gives 51 packets with no short one at the end.
    // One large frame is accepted whole, and the overflow takes effect on the next send.
    std::vector<uint8_t> big(51 * 1460, 3);
    ASSERT_EQ(session.SendFrame(big.data(), static_cast<int32_t>(big.size())), 0);
    EXPECT_EQ(session.GetQueueLength(), 51);
    // The notice is read from stderr, so console output and the debug level are on during the
    // capture and are put back after it, as other tests share the log.
    AX_Log::Instance().SetConsole(true);
    AX_Log::Instance().SetLevel(AX_LOG_DEBUG);
    testing::internal::CaptureStderr();
    ASSERT_EQ(session.SendFrame("tail", 4), 0);
    std::string err = testing::internal::GetCapturedStderr();
    AX_Log::Instance().SetConsole(false);
    AX_Log::Instance().SetLevel(AX_LOG_INFO);
    EXPECT_NE(err.find("rtp buffer exceed ,clean all."), std::string::npos);
    // The 51 waiting packets were dropped and only the new one is queued.
    EXPECT_EQ(session.GetQueueLength(), 1);

    // The queue holds one packet here, so the big frame is accepted again and makes 52.
    ASSERT_EQ(session.SendFrame(big.data(), static_cast<int32_t>(big.size())), 0);
    // With this set, a full queue refuses new data with -3 and keeps what it holds.
    session.SetKeepWhenFull(1);
    EXPECT_EQ(session.SendFrame("tail", 4), -3);
    EXPECT_EQ(session.GetQueueLength(), 52);
    session.ClearQueue();
    EXPECT_EQ(session.GetQueueLength(), 0);
}

TEST(CRTPSessionUdp, SetterRanges)
{
    CRTPSession udp(1, 2, RTP_TRANSPORT_UDP);
    CRTPSession tcp(1, 2, RTP_TRANSPORT_TCP);
    EXPECT_EQ(udp.SetPayloadType(0), -1);
    // The payload type is a 7-bit field, so 128 cannot be stored; 127 is the highest value
    // accepted.
    EXPECT_EQ(udp.SetPayloadType(128), -1);
    EXPECT_EQ(udp.SetPayloadType(127), 0);
    EXPECT_EQ(udp.SetMaxPacketSize(12), -1);
    // 13 is the 12-byte header plus one byte of payload, the smallest packet that carries
    // anything.
    EXPECT_EQ(udp.SetMaxPacketSize(13), 0);
    EXPECT_EQ(udp.SetMaxPacketSize(5121), -1);
    EXPECT_EQ(tcp.SetMaxPacketSize(20), -1);
    // Over TCP the headers take 20 bytes, so the smallest size is 21.
    EXPECT_EQ(tcp.SetMaxPacketSize(21), 0);
    EXPECT_EQ(udp.SetFrameRate(0), -1);
    EXPECT_EQ(udp.SetCacheLimit(-1), -1);
    EXPECT_EQ(udp.EnableRTCP(-1), -1);
    EXPECT_EQ(udp.Listen("", 5000), -1);
    EXPECT_EQ(udp.Listen("127.0.0.1", 0), -1);
    EXPECT_EQ(udp.SetRemoteAddress(nullptr, 5000), -1);
    // Closing a side that was not opened is reported as an error.
    EXPECT_EQ(udp.CloseLocal(), -1);
    EXPECT_EQ(udp.CloseRemote(), -1);
    EXPECT_EQ(tcp.SetRemoteRTCPAddress("127.0.0.1", 5001), -1);
    EXPECT_EQ(udp.SendSenderReport(), 0);  // no remote RTCP socket: built, not sent
    EXPECT_EQ(tcp.SendSenderReport(), -1);
}

TEST(CRTPSessionUdp, ReceivesRtpAndCompoundRtcpFromThePeer)
{
    Recorder recorder;
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&recorder);
    session.SetRTCPListener(&recorder);
    // The port returned is even and carries RTP; the session takes RTCP on the port after it.
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    PlainSocket peer(SOCK_DGRAM);
    ASSERT_TRUE(peer.SendTo(rtp_test::RtpBytes(10, 100), port));
    ASSERT_TRUE(peer.SendTo(rtp_test::RtpBytes(11, 50), port));

    CRTCPPacket rr, sdes;
    CRTCPReport::BuildReceiverReport(&rr, 1, 2, 3);
    CRTCPReport::BuildSDES(&sdes, 4);
    // Both reports go into one datagram. Append returns the new end offset, which is passed on to
    // the next call and gives the size to send.
    uint8_t compound[CRTCPReport::kCompoundSize];
    int32_t used = CRTCPReport::Append(compound, sizeof compound, 0, rr);
    used = CRTCPReport::Append(compound, sizeof compound, used, sdes);
    ASSERT_TRUE(peer.SendTo(std::vector<uint8_t>(compound, compound + used), port + 1));

    // The single RTCP datagram leads to two callbacks, one for each report in it.
    ASSERT_TRUE(rtp_test::PollUntil([&] { return session.Poll(); },
                                    [&] { return recorder.rtp.size() == 2 && recorder.rtcp.size() == 2; }));
    EXPECT_EQ(recorder.rtp[0].channel, RTP_CHANNEL_LOCAL_RTP);
    EXPECT_EQ(recorder.rtp[0].payloadLength, 100);
    EXPECT_EQ(recorder.rtp[1].payloadLength, 50);
    EXPECT_EQ(session.GetHighestSequence(), 11);
    EXPECT_EQ(recorder.rtcp[0].channel, RTP_CHANNEL_LOCAL_RTCP);
    EXPECT_EQ(recorder.rtcp[0].type, RTCP_RR);
    // The length of a part runs to the end of the datagram: the receiver report is 32 bytes and
    // the SDES behind it 20, so the first callback shows 52 and the second 20.
    EXPECT_EQ(recorder.rtcp[0].length, 52);
    EXPECT_EQ(recorder.rtcp[1].type, RTCP_SDES);
    EXPECT_EQ(recorder.rtcp[1].length, 20);
    // A peer is reported once for each channel, not for each datagram: the two RTP packets gave
    // one entry and RTCP the other.
    ASSERT_EQ(recorder.peers.size(), 2u);
    EXPECT_EQ(recorder.peers[0].channel, RTP_CHANNEL_LOCAL_RTP);
    EXPECT_EQ(recorder.peers[0].port, peer.Port());
    EXPECT_EQ(recorder.peers[1].channel, RTP_CHANNEL_LOCAL_RTCP);
}

TEST(CRTPSessionUdp, MediaOnlyFromTheExpectedPeer)
{
    Recorder recorder;
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&recorder);
    int32_t port = rtp_test::ListenSomewhere(session, "0.0.0.0");
    // A port of 0 leaves the port open, so the first datagram from the expected host decides it.
    ASSERT_GT(port, 0);
    // The server's host is one no other program on this machine sends from:
    // a stream of another program that reached this port by chance is a
    // stranger too, never the latched peer.
    ASSERT_EQ(session.SetExpectedPeer("127.0.0.3", 0), 0);
    PlainSocket stranger(SOCK_DGRAM, "127.0.0.2");
    ASSERT_TRUE(stranger.Bound());
    PlainSocket server(SOCK_DGRAM, "127.0.0.3");
    PlainSocket serverOtherPort(SOCK_DGRAM, "127.0.0.3");
    ASSERT_TRUE(server.Bound() && serverOtherPort.Bound());
    // A stranger host first, then the server, then another port of the
    // server's host after the peer was latched.
    ASSERT_TRUE(stranger.SendTo(rtp_test::RtpBytes(1, 10), port));
    // This datagram latches the server's port, so the next one, from the same host but another
    // port, is refused.
    ASSERT_TRUE(server.SendTo(rtp_test::RtpBytes(2, 10), port));
    ASSERT_TRUE(serverOtherPort.SendTo(rtp_test::RtpBytes(3, 10), port));
    ASSERT_TRUE(server.SendTo(rtp_test::RtpBytes(4, 10), port));
    // The result is not checked here, so a timeout shows up below as the exact count that is
    // wrong.
    rtp_test::PollUntil([&] { return session.Poll(); },
                        [&] { return session.GetRejectedCount() >= 2 && recorder.rtp.size() >= 2; });
    ASSERT_EQ(recorder.rtp.size(), 2u);
    EXPECT_EQ(Seq(recorder.rtp[0].bytes), 2);
    EXPECT_EQ(Seq(recorder.rtp[1].bytes), 4);
    // Datagrams of other programs may be rejected as well, so only a lower bound is certain.
    EXPECT_GE(session.GetRejectedCount(), 2);
    ASSERT_EQ(recorder.peers.size(), 1u);
    EXPECT_EQ(recorder.peers[0].port, server.Port());
}

TEST(CRTPSessionUdp, RemoteSocketTakesOnlyTheRemoteHost)
{
    Recorder recorder;
    PlainSocket server(SOCK_DGRAM);
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&recorder);
    // The remote socket binds a known local port so that both can reach it.
    int32_t local = rtp_test::FreePort(SOCK_DGRAM);
    // The local address must be set before the remote one, because the next call opens the socket
    // and binds it.
    session.SetLocalAddress("0.0.0.0", local);
    ASSERT_EQ(session.SetRemoteRTPAddress("127.0.0.1", server.Port()), 0);
    PlainSocket stranger(SOCK_DGRAM, "127.0.0.2");
    ASSERT_TRUE(stranger.SendTo(rtp_test::RtpBytes(1, 10), local));
    ASSERT_TRUE(server.SendTo(rtp_test::RtpBytes(2, 10), local));
    rtp_test::PollUntil([&] { return session.Poll(); },
                        [&] { return recorder.rtp.size() >= 1 && session.GetRejectedCount() >= 1; });
    ASSERT_EQ(recorder.rtp.size(), 1u);
    // Media that arrives on the socket opened towards the remote address carries the remote
    // channel, not the local one of a listening socket.
    EXPECT_EQ(recorder.rtp[0].channel, RTP_CHANNEL_REMOTE_RTP);
    EXPECT_EQ(Seq(recorder.rtp[0].bytes), 2);
    EXPECT_EQ(session.GetRejectedCount(), 1);
}

TEST(CRTPSessionUdp, MalformedDatagramsAreDropped)
{
    Recorder recorder;
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&recorder);
    session.SetRTCPListener(&recorder);
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    PlainSocket peer(SOCK_DGRAM);
    auto cc15 = rtp_test::RtpBytes(1, 8, 0x8F);  // 20 bytes, CC 15 claims 72
    auto ext = rtp_test::RtpBytes(2, 200, 0x90);
    // Bytes 14 and 15 are the extension's length in words. 65535 words would be 262140 bytes, in a
    // datagram of 212.
    ext[14] = 0xFF;
    ext[15] = 0xFF;  // extension length 65535 words
    // Three bytes are too few for the 12-byte RTP header.
    std::vector<uint8_t> tiny = {0x80, 0x60, 0};
    std::vector<uint8_t> rtcp31(8, 0);
    // The low five bits claim 31 report blocks. At 24 bytes each they would need 744 bytes, but
    // the packet has 8, which its length field of 1 states correctly.
    rtcp31[0] = 0x9F;
    rtcp31[1] = 201;
    rtcp31[3] = 1;
    std::vector<uint8_t> rtcpHuge(40, 0);
    // One report block is claimed, and the length field of 65535 words stands for 262144 bytes
    // where 40 were sent.
    rtcpHuge[0] = 0x81;
    rtcpHuge[1] = 200;
    rtcpHuge[2] = 0xFF;
    rtcpHuge[3] = 0xFF;
    ASSERT_TRUE(peer.SendTo(cc15, port));
    ASSERT_TRUE(peer.SendTo(ext, port));
    ASSERT_TRUE(peer.SendTo(tiny, port));
    // The one valid packet goes last to the RTP port, so its delivery shows that the bad ones
    // before it did not stop the session.
    ASSERT_TRUE(peer.SendTo(rtp_test::RtpBytes(3, 10), port));
    ASSERT_TRUE(peer.SendTo(rtcp31, port + 1));
    ASSERT_TRUE(peer.SendTo(rtcpHuge, port + 1));
    rtp_test::PollUntil([&] { return session.Poll(); },
                        [&] { return recorder.rtp.size() >= 1 && recorder.rtcp.size() >= 2; });
    ASSERT_EQ(recorder.rtp.size(), 1u);
    EXPECT_EQ(Seq(recorder.rtp[0].bytes), 3);
    ASSERT_EQ(recorder.rtcp.size(), 2u);  // both reach the listener, whose readers stay in bounds
}

// A datagram longer than a packet block, up to the longest an IPv4 datagram
// holds, is delivered whole, and so are the datagrams around it.
TEST(CRTPSessionUdp, DatagramsPastThePacketBlockArriveWhole)
{
    Recorder recorder;
    CRTPSession session(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    // All the datagrams are sent before the first poll, so they must fit into the receive buffer
    // together; the larger size is requested before the socket is opened.
    session.SetSocketBufferSizes(1 << 20, 1 << 20);
    session.SetRTPListener(&recorder);
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    PlainSocket peer(SOCK_DGRAM);
    std::vector<std::vector<uint8_t>> sent;
    uint16_t sequence = 1;
    // The sizes sit on both sides of the block size. 65507 is the IPv4 limit of 65535 less 20
    // bytes of IP header and 8 of UDP header. The small ones at the ends show that long datagrams
    // leave their neighbours intact.
    for (int size : {112, 8000, CRTPPacket::kBlockSize, CRTPPacket::kBlockSize + 1, 65507, 62}) {
        sent.push_back(rtp_test::PatternedRtpBytes(sequence++, size - 12));
        ASSERT_TRUE(peer.SendTo(sent.back(), port));
    }
    ASSERT_TRUE(rtp_test::PollUntil([&] { return session.Poll(); },
                                    [&] { return recorder.rtp.size() >= sent.size(); }));
    ASSERT_EQ(recorder.rtp.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_TRUE(recorder.rtp[i].bytes == sent[i]) << i;
        EXPECT_EQ(recorder.rtp[i].payloadLength, static_cast<int32_t>(sent[i].size()) - 12) << i;
    }
    EXPECT_EQ(session.GetOversizedCount(), 0);
    EXPECT_EQ(session.GetSocket(RTP_CHANNEL_LOCAL_RTP)->GetTruncatedCount(), 0);
}

TEST(CRTPSessionUdp, SenderReportCountsWholeSendsThenResets)
{
    PlainSocket sink(SOCK_DGRAM);
    // SetRemoteAddress aims RTCP at the port after the one it is given, so the second socket needs
    // exactly that port. If another program holds it, the test is skipped.
    PlainSocket rtcpSink(SOCK_DGRAM, "127.0.0.1", sink.Port() + 1);
    if (!rtcpSink.Bound())
        GTEST_SKIP() << "port after the sink is taken";
    CRTPSession session(9, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    session.SetSSRC(0xABCDEF01);
    AimAt(session, sink);
    // With the 12-byte header each packet is 400 bytes, so three of them make the 1200 octets
    // expected below. The count therefore includes headers.
    std::vector<uint8_t> payload(388, 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(session.SendPayload(payload.data(), 388), 0);
    PushAll(session);
    ASSERT_EQ(Drain(sink, 3).size(), 3u);
    ASSERT_EQ(session.SendSenderReport(), 0);
    // Sent with no media in between, the second report must show zero packets and octets, because
    // the first one reset the counters.
    ASSERT_EQ(session.SendSenderReport(), 0);
    auto first = rtcpSink.Receive();
    auto second = rtcpSink.Receive();
    ASSERT_EQ(first.size(), 72u);  // SR 52 + SDES 20
    ASSERT_EQ(second.size(), 72u);
    RTCPSenderInfo info;
    // A sender report with one block is 8 bytes of header and SSRC, 20 of sender info and 24 of
    // report block, 52 in all.
    CRTCPPacket sr1(first.data(), 52), sr2(second.data(), 52);
    ASSERT_EQ(sr1.GetSenderInfo(&info), 0);
    EXPECT_EQ(info.packetCount, 3u);
    EXPECT_EQ(info.octetCount, 1200u);
    EXPECT_EQ(info.rtpTimestamp, 3u);
    ASSERT_EQ(sr2.GetSenderInfo(&info), 0);
    EXPECT_EQ(info.packetCount, 0u);
    EXPECT_EQ(info.octetCount, 0u);
    EXPECT_EQ(sr1.GetRTCPSSRC(), 0xABCDEF01);
    CRTCPPacket sdes(first.data() + 52, 20);
    EXPECT_EQ(sdes.GetType(), RTCP_SDES);
    // Byte 7 is the low byte of the SSRC field in the SDES.
    EXPECT_EQ(sdes.GetBuffer()[7], 9);  // the session id, not the SSRC

    ASSERT_EQ(session.SendAppReport(0x0102), 0);
    auto app = rtcpSink.Receive();
    ASSERT_EQ(app.size(), 68u);  // RR 32 + SDES 20 + APP 16
    EXPECT_EQ(app[1], RTCP_RR);
    EXPECT_EQ(app[52 + 1], RTCP_APP);
    // The APP part starts at 52, after the RR and the SDES. Its type, SSRC and name fields take 12
    // bytes, then the value follows with its high byte first.
    EXPECT_EQ(app[52 + 12], 0x01);
    EXPECT_EQ(app[52 + 13], 0x02);
}

TEST(CRTPSessionUdp, ReceiverReportCarriesTheHighestSequence)
{
    PlainSocket sink(SOCK_DGRAM);
    PlainSocket rtcpSink(SOCK_DGRAM, "127.0.0.1", sink.Port() + 1);
    if (!rtcpSink.Bound())
        GTEST_SKIP() << "port after the sink is taken";
    Recorder recorder;
    CRTPSession session(9, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&recorder);
    session.SetSSRC(0x77);
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    // The session now both listens and has a remote address: media comes in on the first, and its
    // reports go out to the second.
    AimAt(session, sink);
    sink.SendTo(rtp_test::RtpBytes(4321, 10), port);
    ASSERT_TRUE(
        rtp_test::PollUntil([&] { return session.Poll(); }, [&] { return recorder.rtp.size() == 1; }));
    // The periodic report is due only 5000 ms after construction.
    EXPECT_TRUE(rtcpSink.Receive(20).empty());
    ASSERT_EQ(session.SendReceiverReport(), 0);
    auto rr = rtcpSink.Receive();
    ASSERT_EQ(rr.size(), 52u);
    CRTCPPacket part(rr.data(), 32);
    EXPECT_EQ(part.GetType(), RTCP_RR);
    // The report's own SSRC is 0 here, while the value given to SetSSRC is found in the report
    // block.
    EXPECT_EQ(part.GetRTCPSSRC(), 0);
    RTCPReportBlock block;
    ASSERT_EQ(part.GetReportBlock(0, &block), 0);
    EXPECT_EQ(block.ssrc, 0x77u);
    // No sequence wrap has happened, so the upper 16 bits are zero and the field equals the plain
    // sequence number.
    EXPECT_EQ(block.highestSequence, 4321u);
}

TEST(CRTPSessionUdp, TsharkReadsTheRtpStream)
{
    if (!kva_test::Tshark::Available())
        GTEST_SKIP() << "tshark is not installed";
    PlainSocket sink(SOCK_DGRAM);
    CRTPSession session(1, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    session.SetSSRC(0x1234);
    AimAt(session, sink);
    // Each frame makes three packets, so four frames give the 12 that are read back.
    std::vector<uint8_t> frame(3000, 0x11);
    for (int i = 0; i < 4; ++i)
        session.SendFrame(frame.data(), 3000);
    PushAll(session);
    auto got = Drain(sink, 12);
    ASSERT_EQ(got.size(), 12u);
    kva_test::TempDir dir;
    kva_test::PcapWriter pcap;
    ASSERT_TRUE(pcap.Open(dir.File("rtp.pcap")));
    for (const auto& d : got)
        pcap.SendUdp(40000, 40002, d.data(), d.size());
    // The capture must be closed before tshark opens it, so that every packet is in the file.
    ASSERT_TRUE(pcap.Close());
    kva_test::Tshark tshark(dir.File("rtp.pcap"));
    // Nothing in the capture says that this port carries RTP, so tshark has to be told.
    tshark.DecodeAs("udp.port==40002,rtp");
    auto rows = tshark.Fields("rtp", {"rtp.seq", "rtp.timestamp", "rtp.marker", "rtp.p_type", "rtp.ssrc"});
    ASSERT_EQ(rows.size(), 12u) << tshark.Error();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        // Three packets share a timestamp: rows 0 to 2 have 1, rows 3 to 5 have 2, and the marker
        // is set on the third of each group.
        EXPECT_EQ(rows[i][1], std::to_string(i / 3 + 1));
        EXPECT_EQ(rows[i][2], i % 3 == 2 ? "1" : "0") << i;
        EXPECT_EQ(rows[i][3], "97");
        EXPECT_EQ(rows[i][4], "0x00001234");
    }
    EXPECT_EQ(tshark.Problems(), std::vector<std::string>{}) << tshark.Verbose();
}

}  // namespace
