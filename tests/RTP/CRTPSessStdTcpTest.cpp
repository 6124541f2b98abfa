#include <gtest/gtest.h>

#include <vector>

#include "RTP/CRTPSessStdTcp.h"
#include "RtpTestUtil.h"

namespace {

TEST(CRTPSessStdTcp, FramesWithoutAWholePacketAreDropped)
{
    rtp_test::Recorder recorder;
    CRTPSessStdTcp session(4);
    EXPECT_EQ(session.GetRole(), RTP_ROLE_RECEIVER);
    EXPECT_EQ(session.GetTransport(), RTP_TRANSPORT_INTERLEAVED);
    session.SetRTPListener(&recorder);
    auto cc15 = rtp_test::RtpBytes(1, 8, 0x8F);
    auto ext = rtp_test::RtpBytes(2, 100, 0x90);
    ext[14] = 0xFF;
    ext[15] = 0xFF;
    std::vector<uint8_t> huge(5121, 0);
    huge[0] = 0x80;
    const std::vector<uint8_t> bad[] = {{}, {0x80, 96, 0, 1}, cc15, ext, huge};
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

}  // namespace
