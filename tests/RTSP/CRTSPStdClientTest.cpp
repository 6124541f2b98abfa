#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RTP/CRTPSessStdTcp.h"
#include "RTP/IRTPListener.h"
#include "RTSP/CRTSPStdClient.h"
#include "RTSPTestUtil.h"
#include "support/BlockedThread.h"

using namespace rtsptest;

namespace {

std::string Frame(uint8_t channel, const std::string& payload)
{
    std::string frame = "$";
    frame += static_cast<char>(channel);
    frame += static_cast<char>((payload.size() >> 8) & 0xff);
    frame += static_cast<char>(payload.size() & 0xff);
    return frame + payload;
}

std::string FrameHeader(uint8_t channel, uint32_t length)
{
    std::string frame = "$";
    frame += static_cast<char>(channel);
    frame += static_cast<char>((length >> 8) & 0xff);
    frame += static_cast<char>(length & 0xff);
    return frame;
}

// An RTP packet of `size` bytes: version 2, sequence seq.
std::string Rtp(uint16_t seq, size_t size = 100)
{
    std::string packet(size, '\0');
    packet[0] = static_cast<char>(0x80);
    packet[1] = 96;
    packet[2] = static_cast<char>(seq >> 8);
    packet[3] = static_cast<char>(seq & 0xff);
    for (size_t i = 12; i < size; ++i)
        packet[i] = static_cast<char>(i);
    return packet;
}

void Feed(CRTSPStdClient& client, const std::string& bytes)
{
    client.OnData(0, 9, bytes.data(), static_cast<int32_t>(bytes.size()));
}

const char kOk[] = "RTSP/1.0 200 OK\r\nCSeq: 5\r\n\r\n";

}  // namespace

TEST(CRTSPStdClient, ChannelZeroToSinkOthersSkipped)
{
    RecordingRTSPListener listener;
    CapturingClient client(&listener);
    Feed(client, Frame(0, Rtp(1)) + Frame(1, std::string(28, 'r')) + Frame(0, Rtp(2)));
    ASSERT_EQ(client.m_frames.size(), 2u);
    EXPECT_EQ(client.m_frames[0], Rtp(1));
    EXPECT_EQ(client.m_frames[1], Rtp(2));
    EXPECT_EQ(listener.Count(), 0u);
}

TEST(CRTSPStdClient, IncompleteFrameWaits)
{
    RecordingRTSPListener listener;
    CapturingClient client(&listener);
    std::string frame = Frame(0, Rtp(3, 1400));
    Feed(client, frame.substr(0, 2));
    Feed(client, frame.substr(2, 500));
    EXPECT_TRUE(client.m_frames.empty());
    Feed(client, frame.substr(502));
    ASSERT_EQ(client.m_frames.size(), 1u);
    EXPECT_EQ(client.m_frames[0].size(), 1400u);
}

// A frame right behind a message is handed on at the next receive.
TEST(CRTSPStdClient, FrameAfterMessageWaitsForNextReceive)
{
    RecordingRTSPListener listener;
    CapturingClient client(&listener);
    Feed(client, Frame(0, Rtp(1)) + kOk + Frame(0, Rtp(2)));
    EXPECT_EQ(client.m_frames.size(), 1u);
    EXPECT_EQ(listener.Count(), 1u);
    Feed(client, Frame(0, Rtp(3)));
    ASSERT_EQ(client.m_frames.size(), 3u);
    EXPECT_EQ(client.m_frames[1], Rtp(2));
    EXPECT_EQ(client.m_frames[2], Rtp(3));
}

// Lengths that cannot be an RTP packet reset the stream instead of being
// delivered or waited for; the stream picks up again at the next real frame
// or response.
TEST(CRTSPStdClient, BadInterleavedLengthResetsTheStream)
{
    struct Case {
        const char* name;
        std::string bad;
    };
    const Case cases[] = {
        {"length 0", FrameHeader(0, 0)},
        {"below the RTP header", FrameHeader(0, 11) + std::string(11, 'x')},
        {"length 0 on channel 1", FrameHeader(1, 0)},
    };
    for (const Case& c : cases) {
        RecordingRTSPListener listener;
        CapturingClient client(&listener);
        Feed(client, Frame(0, Rtp(1)) + c.bad);
        EXPECT_EQ(client.GetResetCount(), 1) << c.name;
        ASSERT_EQ(client.m_frames.size(), 1u) << c.name;
        // Leftovers of the broken frame, then a good frame and a response.
        Feed(client, std::string(40, 'y') + Frame(0, Rtp(2)));
        Feed(client, std::string(kOk) + Frame(0, Rtp(3)));
        Feed(client, Frame(0, Rtp(4)));
        ASSERT_EQ(client.m_frames.size(), 4u) << c.name;
        EXPECT_EQ(client.m_frames[1], Rtp(2)) << c.name;
        EXPECT_EQ(client.m_frames[3], Rtp(4)) << c.name;
        EXPECT_EQ(listener.Count(), 1u) << c.name;
    }
}

// A frame longer than a packet block, up to the longest the framing holds,
// reaches the sink whole; the frames and answers after it go on.
TEST(CRTSPStdClient, LongFramesArriveWhole)
{
    for (size_t size : {size_t{5121}, size_t{8000}, size_t{65535}}) {
        SCOPED_TRACE(size);
        RecordingRTSPListener listener;
        CapturingClient client(&listener);
        std::string bytes = Frame(0, Rtp(1)) + Frame(0, Rtp(2, size)) + Frame(0, Rtp(3)) + kOk;
        // In uneven pieces, so the big frame waits across receives.
        for (size_t at = 0; at < bytes.size(); at += 1999)
            Feed(client, bytes.substr(at, 1999));
        ASSERT_EQ(client.m_frames.size(), 3u);
        EXPECT_EQ(client.m_frames[0], Rtp(1));
        EXPECT_EQ(client.m_frames[1], Rtp(2, size));
        EXPECT_EQ(client.m_frames[2], Rtp(3));
        EXPECT_EQ(client.GetOversizedCount(), 0);
        EXPECT_EQ(client.GetResetCount(), 0);
        EXPECT_EQ(listener.Count(), 1u);
    }
}

TEST(CRTSPStdClient, ResyncFindsAResponseToo)
{
    RecordingRTSPListener listener;
    CapturingClient client(&listener);
    Feed(client, FrameHeader(0, 3) + "abc");
    Feed(client, std::string("garbage") + kOk);
    EXPECT_EQ(listener.Count(), 1u);
}

TEST(CRTSPStdClient, SendDataNeedsAHolder)
{
    RecordingRTSPListener listener;
    CRTSPStdClient client(&listener);
    EXPECT_EQ(client.SendData(0, "x", 1, nullptr), -1);
    auto* holder = new CRTSPRequestPdu();
    holder->AddRef();
    EXPECT_EQ(client.SendData(0, "$\0\0\1x", 5, holder), 1);
    EXPECT_EQ(holder->RefCount(), 2);
    EXPECT_EQ(client.GetPendingCount(), 1);
    client.OnSendDone(0, 0, 1, 0);
    EXPECT_EQ(holder->RefCount(), 1);
    holder->Release();
    EXPECT_EQ(client.GetInterleavedSink(), nullptr);
}

// Frames received inside Poll reach the sink after the transport lock is
// released, and a sender thread may queue through the client meanwhile.
TEST(CRTSPStdClient, FramesOverLoopbackWhileAnotherThreadSends)
{
    RawServer server;
    RecordingRTSPListener listener;
    CapturingClient client(&listener);
    ASSERT_TRUE(ConnectTo(client, server));

    std::string stream;
    for (uint16_t i = 0; i < 200; ++i)
        stream += Frame(0, Rtp(i, 1000 + i));
    stream += kOk;
    auto* holder = new CRTSPRequestPdu();
    holder->AddRef();
    static const char kUp[] = "$\x00\x00\x0cRTPRTPRTPRTP";
    std::thread sender([&] {
        for (int i = 0; i < 100; ++i)
            while (client.SendData(0, kUp, 16, holder) < 0) {
            }
    });
    server.Write(stream);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return client.m_frames.size() == 200; }, 5000));
    sender.join();
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return client.GetPendingCount() == 0; }));
    std::string up = server.Read(1600);
    EXPECT_EQ(up.size(), 1600u);
    for (uint16_t i = 0; i < 200; ++i)
        ASSERT_EQ(client.m_frames[i], Rtp(i, 1000 + i));
    server.Write(Frame(0, Rtp(999)));
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Count() == 1; }));
    holder->Release();
}

namespace {

class CountingRTPListener : public IRTPListener {
public:
    int32_t OnRTPPacket(int32_t, int32_t, CRTPPacket*) override { return ++m_nPackets, 0; }
    int32_t OnPeerAddress(int32_t, int32_t, const char*, int32_t) override { return 0; }
    std::atomic<int> m_nPackets{0};
};

}  // namespace

// The bound session sends through the client under its own lock while the
// polling thread hands it received frames: neither may wait on the other.
TEST(CRTSPStdClient, BoundSessionSendsWhileFramesArrive)
{
    RawServer server;
    RecordingRTSPListener listener;
    CRTSPStdClient client(&listener);
    CountingRTPListener rtpListener;
    CRTPSessStdTcp session(4);
    session.SetRTPListener(&rtpListener);
    ASSERT_TRUE(ConnectTo(client, server));
    client.SetInterleavedSink(&session);
    session.SetSender(&client, 0);

    std::string stream;
    for (uint16_t i = 0; i < 300; ++i)
        stream += Frame(0, Rtp(i, 200));
    std::atomic<bool> sending{true};
    std::thread talker([&] {
        static const char kAudio[160] = {};
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ(session.SendPayload(kAudio, sizeof(kAudio)), 0);
        sending = false;
    });
    server.Write(stream);
    ASSERT_TRUE(PollUntil(
        [&] { client.Poll(); },
        [&] { return !sending && rtpListener.m_nPackets == 300 && client.GetPendingCount() == 0; }, 10000));
    talker.join();
    // Each packet goes out as '$', channel 0, length 172, then the RTP bytes.
    std::string up = server.Read(300 * 176);
    ASSERT_EQ(up.size(), 300u * 176u);
    for (size_t i = 0; i < 300; ++i) {
        ASSERT_EQ(up[i * 176], '$');
        ASSERT_EQ(up[i * 176 + 1], 0);
        ASSERT_EQ(static_cast<uint8_t>(up[i * 176 + 2]) * 256 + static_cast<uint8_t>(up[i * 176 + 3]), 172);
        ASSERT_EQ(static_cast<uint8_t>(up[i * 176 + 4]) >> 6, 2);
    }
    client.SetInterleavedSink(nullptr);
    session.SetSender(nullptr, 0);
}

namespace {

// Holds each packet until released, to catch the client inside a delivery.
class BlockingRTPListener : public IRTPListener {
public:
    int32_t OnRTPPacket(int32_t, int32_t, CRTPPacket*) override
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_bInside = true;
        m_changed.notify_all();
        m_changed.wait(guard, [this] { return m_bRelease; });
        m_bInside = false;
        return 0;
    }
    int32_t OnPeerAddress(int32_t, int32_t, const char*, int32_t) override { return 0; }
    bool WaitInside()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        return m_changed.wait_for(guard, std::chrono::seconds(10), [this] { return m_bInside; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bRelease = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_bInside = false;
    bool m_bRelease = false;
};

// Unbinds its session from inside the delivery, then polls from there.
class ReentrantListener : public RecordingRTSPListener {
public:
    CRTSPStdClient* m_pClient = nullptr;
    int32_t OnMessage(int32_t objectId, int32_t socket, CRTSPPdu* unit) override
    {
        if (Count() == 0) {
            m_pClient->SetInterleavedSink(nullptr);
            m_pClient->Poll();
        }
        return RecordingRTSPListener::OnMessage(objectId, socket, unit);
    }
};

}  // namespace

// No lock is held while the sink has a frame: the client answers other
// threads meanwhile, and unbinding waits only until the delivery returns.
TEST(CRTSPStdClient, DeliversWithNoLockHeld)
{
    RecordingRTSPListener listener;
    CRTSPStdClient client(&listener);
    BlockingRTPListener rtpListener;
    CRTPSessStdTcp session(4);
    session.SetRTPListener(&rtpListener);
    client.SetInterleavedSink(&session);
    const std::string frame = Frame(0, Rtp(1));
    std::thread receiver([&] { client.OnData(0, 9, frame.data(), static_cast<int32_t>(frame.size())); });
    ASSERT_TRUE(rtpListener.WaitInside());
    auto sink = std::async(std::launch::async, [&] { return client.GetInterleavedSink(); });
    if (sink.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
        ADD_FAILURE() << "the client is locked while its sink has a frame";
        rtpListener.Release();
    }
    EXPECT_EQ(sink.get(), &session);
    // Bytes from another thread meanwhile are cut by the one cutting.
    client.OnData(0, 9, kOk, static_cast<int32_t>(strlen(kOk)));
    std::atomic<bool> unbound{false};
    std::atomic<pid_t> unbinderId{0};
    std::thread unbinder([&] {
        unbinderId = kva_test::ThisThreadId();
        client.SetInterleavedSink(nullptr);
        unbound = true;
    });
    // The unbinding waits for the held delivery.
    EXPECT_TRUE(
        kva_test::WaitUntilSleepingIn(unbinderId, kva_test::LockWaits(), [&] { return unbound.load(); }));
    EXPECT_FALSE(unbound) << "the delivery still runs";
    rtpListener.Release();
    unbinder.join();
    receiver.join();
    EXPECT_TRUE(unbound);
    EXPECT_EQ(client.GetInterleavedSink(), nullptr);
    EXPECT_EQ(listener.Count(), 1u);
}

// A listener may unbind the sink and poll from inside a delivery.
TEST(CRTSPStdClient, ListenerMayUnbindAndPollInsideADelivery)
{
    RawServer server;
    ReentrantListener listener;
    CRTSPStdClient client(&listener);
    listener.m_pClient = &client;
    CRTPSessStdTcp session(4);
    client.SetInterleavedSink(&session);
    ASSERT_TRUE(ConnectTo(client, server));
    server.Write(kOk);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Count() == 1; }));
    EXPECT_EQ(client.GetInterleavedSink(), nullptr);
    server.Write(kOk);
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Count() == 2; }));
}
