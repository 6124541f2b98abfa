/*
 * Tests a session that opens no sockets: interleaved frames come in through OnData(), and packets
 * go out through the sender bound with SetSender(). RecordingSender stands in for the connection,
 * keeping each frame and returning a chosen result. Until a sender is bound, and again after it is
 * unbound, sending fails with -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AX_API/AX_IAddRefAble.h"
#include "RTP/CRTPSessStdTcp.h"
#include "RtpTestUtil.h"

namespace {

// Keeps what the session hands over and answers every send with `answer`.
class RecordingSender : public IRTPInterleavedSender {
public:
    int32_t SendData(int32_t key, const char* data, int32_t length, AX_IAddRefAble* holder) override
    {
        keys.push_back(key);
        // Copied, so the frame can be compared after the call has returned.
        frames.emplace_back(data, static_cast<size_t>(length));
        holders.push_back(holder);
        return answer;
    }
    std::vector<int32_t> keys;
    std::vector<std::string> frames;
    std::vector<AX_IAddRefAble*> holders;
    // A positive result lets the send go on; a negative one ends it.
    int32_t answer = 1;
};

TEST(CRTPSessStdTcp, FramesWithoutAWholePacketAreDropped)
{
    rtp_test::Recorder recorder;
    CRTPSessStdTcp session(4);
    EXPECT_EQ(session.GetRole(), RTP_ROLE_RECEIVER);
    EXPECT_EQ(session.GetTransport(), RTP_TRANSPORT_INTERLEAVED);
    session.SetRTPListener(&recorder);
    // The low four bits of 0x8F announce 15 CSRC entries, a header of 12 + 60 = 72 bytes, more
    // than this packet has.
    auto cc15 = rtp_test::RtpBytes(1, 8, 0x8F);
    auto ext = rtp_test::RtpBytes(2, 100, 0x90);
    // Bytes 14 and 15 hold the extension length in 32-bit words: 65535 words are 262140 bytes, far
    // beyond the 100 that follow the header.
    ext[14] = 0xFF;
    ext[15] = 0xFF;
    // Longer than any interleaved frame.
    std::vector<uint8_t> huge(CRTPPacket::kMaxSize + 1, 0);
    huge[0] = 0x80;
    const std::vector<uint8_t> bad[] = {{}, {0x80, 96, 0, 1}, cc15, ext, huge};
    // A dropped frame also returns 0, so the drop shows only in the malformed counter.
    for (const auto& frame : bad)
        EXPECT_EQ(session.OnData(0, 3, reinterpret_cast<const char*>(frame.data()),
                                 static_cast<int32_t>(frame.size())),
                  0);
    EXPECT_EQ(recorder.rtp.size(), 0u);
    EXPECT_EQ(session.GetMalformedCount(), 5);
    auto good = rtp_test::RtpBytes(3, 40);
    session.OnData(0, 3, reinterpret_cast<const char*>(good.data()), static_cast<int32_t>(good.size()));
    ASSERT_EQ(recorder.rtp.size(), 1u);
    EXPECT_EQ(recorder.rtp[0].channel, RTP_CHANNEL_REMOTE_RTP);
    EXPECT_EQ(recorder.rtp[0].payloadLength, 40);
    // Frames past a packet block, up to the longest, arrive whole.
    for (int size : {5121, 8000, CRTPPacket::kMaxSize}) {
        auto frame = rtp_test::PatternedRtpBytes(static_cast<uint16_t>(size), size - 12);
        session.OnData(0, 3, reinterpret_cast<const char*>(frame.data()), size);
        ASSERT_GE(recorder.rtp.size(), 2u);
        EXPECT_TRUE(recorder.rtp.back().bytes == frame) << size;
    }
    // One small frame and three long ones.
    EXPECT_EQ(recorder.rtp.size(), 4u);
}

TEST(CRTPSessStdTcp, UnboundSendsNothing)
{
    CRTPSessStdTcp session(4);
    EXPECT_EQ(session.SendPayload("abc", 3), -1);
    EXPECT_EQ(session.SendPayload("abc", 0), -1);
    CRTPPacket packet;
    EXPECT_EQ(session.SendPacket(&packet), -1);
    EXPECT_EQ(session.Listen("127.0.0.1", 5000), 0);  // opens nothing
    EXPECT_EQ(session.GetSocket(RTP_CHANNEL_LOCAL_RTP), nullptr);
    EXPECT_EQ(session.SetRemoteRTPAddress("127.0.0.1", 5000), -1);
    EXPECT_EQ(session.Poll(), 1);
    session.SetByteFlag(1);
    EXPECT_EQ(session.GetByteFlag(), 1);
}

TEST(CRTPSessStdTcp, SendsPrefixedPacketsThroughTheBoundSender)
{
    CRTPSessStdTcp session(4);
    RecordingSender sender;
    session.SetSender(&sender, 7);
    EXPECT_EQ(session.GetSender(), &sender);
    session.SetMaxPacketSize(112);  // 100 payload bytes a packet
    std::string payload(250, 'p');
    ASSERT_EQ(session.SendPayload(payload.data(), static_cast<int32_t>(payload.size())), 0);
    ASSERT_EQ(sender.frames.size(), 3u);
    const size_t sizes[] = {100, 100, 50};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string& frame = sender.frames[i];
        EXPECT_EQ(sender.keys[i], 7);
        EXPECT_NE(sender.holders[i], nullptr);
        // A 4-byte prefix, the 12-byte RTP header and the payload: 116, 116 and 66 bytes.
        ASSERT_EQ(frame.size(), 4 + 12 + sizes[i]);
        EXPECT_EQ(frame[0], '$');
        EXPECT_EQ(frame[1], 0);
        // The length is big-endian and leaves out the prefix itself: 112 for the full packets and
        // 62 for the last.
        EXPECT_EQ((static_cast<uint8_t>(frame[2]) << 8) | static_cast<uint8_t>(frame[3]), 12 + sizes[i]);
        // The top two bits of the first RTP byte are the version, 2.
        EXPECT_EQ(static_cast<uint8_t>(frame[4]) >> 6, 2);
    }

    // A refused packet ends the send with the sender's code.
    RecordingSender refusing;
    refusing.answer = -5;
    session.SetSender(&refusing, 7);
    EXPECT_EQ(session.SendPayload(payload.data(), static_cast<int32_t>(payload.size())), -5);
    // The first packet is refused, so the remaining two are not offered.
    EXPECT_EQ(refusing.frames.size(), 1u);

    session.SetSender(nullptr, 0);
    EXPECT_EQ(session.SendPayload(payload.data(), 1), -1);
}

}  // namespace
