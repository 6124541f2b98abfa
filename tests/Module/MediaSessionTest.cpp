// Media sessions, their receive units and the reorder list; the receive path
// against GStreamer's RTSP server.
#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "Module/CRTPCommUnit.h"
#include "Module/H264Probe.h"
#include "Module/MediaSession.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/RtpReorderList.h"
#include "Module/ScsTestHost.h"
#include "Module/TransitGstServer.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPPacketPool.h"
#include "RTP/CRTPSession.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/RtstMsg.h"
#include "net/socket/SocketTestUtil.h"
#include "support/BlockedThread.h"
#include "support/Process.h"
#include "support/WaitUntil.h"

namespace {

using namespace RWSdk;

// A pooled packet with sequence seq, timestamp ts and payload bytes.
CRTPPacket* Packet(uint16_t seq, uint32_t ts, int payload = 4)
{
    std::vector<uint8_t> raw(12 + static_cast<size_t>(payload), 0x11);
    raw[0] = 0x80;
    raw[1] = 96;
    raw[2] = static_cast<uint8_t>(seq >> 8);
    raw[3] = static_cast<uint8_t>(seq);
    for (int i = 0; i < 4; ++i)
        raw[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(ts >> (24 - 8 * i));
    CRTPPacket* p = CRTPPacketPool::Instance()->GetPacket();
    p->AddRef();
    EXPECT_EQ(0, p->SetRaw(raw.data(), static_cast<int32_t>(raw.size())));
    return p;
}

std::vector<uint16_t> Order(const RtpReorderList& list)
{
    std::vector<uint16_t> out;
    for (CRTPPacket* p : list.Packets())
        out.push_back(p->GetSequence());
    return out;
}

void Feed(RtpReorderList& list, uint16_t seq, uint32_t ts, std::vector<uint16_t>* out = nullptr)
{
    CRTPPacket* p = Packet(seq, ts);
    list.Add(p, [&](CRTPPacket* oldest) {
        if (out)
            out->push_back(oldest->GetSequence());
    });
    p->Release();
}

TEST(RtpReorderList, PlacesLatePacketsAndHoldsTwoHundred)
{
    struct Case {
        const char* name;
        std::vector<std::pair<uint16_t, uint32_t>> in;
        std::vector<uint16_t> order;
    };
    const Case cases[] = {
        {"late packet", {{10, 100}, {20, 200}, {30, 300}, {15, 150}}, {10, 15, 20, 30}},
        {"in order", {{1, 9}, {2, 9}, {3, 9}}, {1, 2, 3}},
        {"before the oldest", {{10, 100}, {20, 200}, {5, 50}}, {5, 10, 20}},
        // Sequence and timestamp wrap: 0 and 1 come after 65535.
        {"across the wrap",
         {{65534, 4294967000u}, {65535, 4294967100u}, {1, 60}, {0, 10}},
         {65534, 65535, 0, 1}},
        {"late across the wrap",
         {{65533, 4294967000u}, {0, 10}, {65535, 4294967200u}, {1, 20}},
         {65533, 65535, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RtpReorderList list;
        for (auto& [seq, ts] : c.in)
            Feed(list, seq, ts);
        EXPECT_EQ(Order(list), c.order);
    }

    RtpReorderList list;
    std::vector<uint16_t> out;
    for (uint16_t i = 0; i < 200; ++i)
        Feed(list, static_cast<uint16_t>(65436 + i), 1000u * i, &out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(list.Size(), 200u);
    Feed(list, 100, 200000, &out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], 65436);
    EXPECT_EQ(list.Size(), 200u);
}

// A stream in order is handed out as it comes; a gap holds what follows it
// until the gap fills; a packet older than one handed out is dropped.
TEST(RtpReorderList, HandsOutWhatFollowsWithNoGap)
{
    struct Case {
        const char* name;
        std::vector<uint16_t> in;
        std::vector<uint16_t> out;
        std::vector<uint16_t> held;
    };
    const Case cases[] = {
        {"in order", {7, 8, 9}, {7, 8, 9}, {}},
        {"across the wrap", {65534, 65535, 0, 1}, {65534, 65535, 0, 1}, {}},
        {"a gap holds", {1, 3, 4}, {1}, {3, 4}},
        {"the gap fills", {1, 3, 4, 2, 5}, {1, 2, 3, 4, 5}, {}},
        {"too late", {1, 2, 3, 2, 1, 4}, {1, 2, 3, 4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RtpReorderList list;
        std::vector<uint16_t> out;
        for (uint16_t seq : c.in) {
            CRTPPacket* p = Packet(seq, 90u * seq);
            auto take = [&](CRTPPacket* next) { out.push_back(next->GetSequence()); };
            list.Add(p, take);
            list.TakeInOrder(take);
            p->Release();
        }
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(Order(list), c.held);
    }
}

TEST(CRTPCommUnit, PortsWrapAndListenGivesUpAfterFour)
{
    CRTPCommUnit::SetNextRtpPort(65530);
    EXPECT_EQ(CRTPCommUnit::AllocRtpPort(), 65530);
    EXPECT_EQ(CRTPCommUnit::AllocRtpPort(), 65532);
    EXPECT_EQ(CRTPCommUnit::AllocRtpPort(), 4588);
    EXPECT_EQ(CRTPCommUnit::AllocRtpPort(), 4590);

    // Four ports held by others: four attempts, then failure.
    int base = 0;
    std::vector<int> held;
    for (int attempt = 0; attempt < 100 && held.empty(); ++attempt) {
        base = (socktest::FreePort(SOCK_DGRAM) & ~1);
        if (base < 5000 || base > 65000)
            continue;
        for (int i = 0; i < 8; ++i) {
            int fd = socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<uint16_t>(base + i));
            if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                close(fd);
                for (int h : held)
                    close(h);
                held.clear();
                break;
            }
            held.push_back(fd);
        }
    }
    ASSERT_EQ(held.size(), 8u);
    CRTPCommUnit unit(1, nullptr);
    unit.CreateRtpSession(RTP_TRANSPORT_UDP);
    CRTPCommUnit::SetNextRtpPort(base);
    int last = 0;
    {
        rwsdktest::LogCapture log;
        EXPECT_EQ(-1, CRTPCommUnit::ListenRtpPort(&unit, false, &last));
        // Each failed try names its number and port.
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(log.Contains("[WSDK] listen times[" + std::to_string(i) +
                                     "] on RTP listen failed at: " + std::to_string(base + 2 * i) + ", ret="))
                << i;
    }
    EXPECT_EQ(last, base + 6);
    for (int h : held)
        close(h);
    CRTPCommUnit::SetNextRtpPort(base);
    EXPECT_EQ(base, CRTPCommUnit::ListenRtpPort(&unit, false, &last));
}

TEST(CRTPCommUnit, OpenSendsTheTunnelPacketToTheServer)
{
    int server = socktest::RawSocket(SOCK_DGRAM, 0);
    int serverPort = socktest::BoundPort(server);
    int rtcp = socktest::RawSocket(SOCK_DGRAM, 0);
    CRTPCommUnit unit(1, nullptr);
    EXPECT_EQ(-1, unit.Open("127.0.0.1", serverPort, socktest::BoundPort(rtcp)));  // no RTP session
    unit.CreateRtpSession(RTP_TRANSPORT_UDP);
    ASSERT_GE(CRTPCommUnit::ListenRtpPort(&unit, false), 0);
    ASSERT_GE(unit.Open("127.0.0.1", serverPort, socktest::BoundPort(rtcp)), 0);
    EXPECT_TRUE(unit.IsReceiving());
    EXPECT_EQ(unit.GetRtpSession()->GetPacketsSent(), 1) << unit.GetRtpSession()->GetQueueLength();
    char buffer[64] = {};
    pollfd p{server, POLLIN, 0};
    ASSERT_GT(poll(&p, 1, 30000), 0);
    ssize_t n = recv(server, buffer, sizeof buffer, 0);
    ASSERT_EQ(n, 18);
    EXPECT_EQ(static_cast<uint8_t>(buffer[0]) >> 6, 2);
    EXPECT_EQ(static_cast<uint8_t>(buffer[1]), 0x80);
    EXPECT_EQ(std::string(buffer + 12, 6), "tunnel");
    // A non-positive RTCP port fails and drops the RTP session.
    EXPECT_LT(unit.Open("127.0.0.1", serverPort, 0), 0);
    EXPECT_EQ(unit.GetRtpSession(), nullptr);
    close(server);
    close(rtcp);
}

class Notices : public IMediaSessListener {
public:
    int OnMediaSessNotify(int kind, MediaSession*) override
    {
        kinds.push_back(kind);
        return 0;
    }
    std::vector<int> kinds;
};

std::atomic<int> g_delivered{0};
int CountCallback(int, int, const char*, int, const unsigned char*, int length, void*)
{
    if (length > 0)
        ++g_delivered;
    return 0;
}

TEST(RealSession, EmptyFirstPacketIsEndNotFirstDataAndStoppedDeliversNothing)
{
    Notices notices;
    wbl::DRefPtr<RealSession> session(new RealSession(5));
    session->SetListener(&notices);
    session->SetDirect(true);
    g_delivered = 0;
    session->SetDataCallback(CountCallback, nullptr);
    CRTPPacket* empty = Packet(1, 1, 0);
    session->onRTPData(5, empty->GetRTPData() + 12, 0, empty);
    EXPECT_EQ(notices.kinds, std::vector<int>({1}));
    CRTPPacket* data = Packet(2, 2, 10);
    int32_t n = 0;
    uint8_t* payload = data->GetPayload(&n);
    session->onRTPData(5, payload, n, data);
    session->onRTPData(5, payload, n, data);
    EXPECT_EQ(notices.kinds, std::vector<int>({1, 0}));
    EXPECT_EQ(g_delivered.load(), 2);
    session->SetState(MediaSession::STATE_PAUSED);
    session->onRTPData(5, payload, n, data);
    EXPECT_EQ(g_delivered.load(), 3);
    session->SetState(MediaSession::STATE_STOPPED);
    session->onRTPData(5, payload, n, data);
    EXPECT_EQ(g_delivered.load(), 3);
    empty->Release();
    data->Release();
}

// The data callback runs without the session's lock: while it is held up,
// another thread's state query answers at once; a stop, and replacing the
// callback, wait for the call under way, and nothing is delivered after the
// stop returns.
struct HeldCallback {
    static int Call(int, int, const char*, int, const unsigned char*, int, void* user)
    {
        auto* self = static_cast<HeldCallback*>(user);
        std::unique_lock<std::mutex> lock(self->mutex);
        ++self->calls;
        self->changed.notify_all();
        self->changed.wait(lock, [self] { return self->open; });
        self->left = true;
        return 0;
    }
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    bool open = false;
    bool left = false;
};

TEST(RealSession, TheCallbackRunsWithoutTheSessionLock)
{
    wbl::DRefPtr<RealSession> session(new RealSession(6));
    session->SetDirect(true);
    HeldCallback held;
    session->SetDataCallback(&HeldCallback::Call, &held);
    CRTPPacket* data = Packet(2, 2, 10);
    int32_t n = 0;
    uint8_t* payload = data->GetPayload(&n);
    std::atomic<bool> secondSent{false};
    std::thread receiver([&] {
        session->onRTPData(6, payload, n, data);
        session->onRTPData(6, payload, n, data);
        secondSent = true;
    });
    {
        std::unique_lock<std::mutex> lock(held.mutex);
        ASSERT_TRUE(held.changed.wait_for(lock, std::chrono::seconds(10), [&] { return held.calls == 1; }));
    }
    // On a thread of its own, so that a query held up by the callback fails
    // the test instead of hanging it.
    std::atomic<bool> answered{false};
    std::thread reader([&] { answered = session->GetState() == MediaSession::STATE_RUNNING; });
    kva_test::WaitUntil([&] { return answered.load(); }, 30000, 1);
    EXPECT_TRUE(answered.load());
    reader.join();

    // The stop waits for the held callback.
    std::atomic<bool> stopped{false};
    std::atomic<pid_t> stopperId{0};
    std::thread stopper([&] {
        stopperId = kva_test::ThisThreadId();
        session->SetState(MediaSession::STATE_STOPPED);
        stopped = true;
    });
    EXPECT_TRUE(
        kva_test::WaitUntilSleepingIn(stopperId, kva_test::LockWaits(), [&] { return stopped.load(); }));
    EXPECT_FALSE(stopped.load());
    std::atomic<bool> replaced{false};
    std::atomic<pid_t> replacerId{0};
    std::thread replacer([&] {
        replacerId = kva_test::ThisThreadId();
        session->SetDataCallback(CountCallback, nullptr);
        replaced = true;
    });
    EXPECT_TRUE(
        kva_test::WaitUntilSleepingIn(replacerId, kva_test::LockWaits(), [&] { return replaced.load(); }));
    EXPECT_FALSE(replaced.load());
    {
        std::lock_guard<std::mutex> lock(held.mutex);
        held.open = true;
        held.changed.notify_all();
    }
    stopper.join();
    // Once the stop is back the call under way has ended.
    {
        std::lock_guard<std::mutex> lock(held.mutex);
        EXPECT_TRUE(held.left);
    }
    replacer.join();
    receiver.join();
    EXPECT_TRUE(secondSent.load());
    EXPECT_EQ(1, held.calls);  // the second frame came after the stop
    data->Release();
}

// Live H.264 over UDP from GStreamer whose sequence starts just below the
// wrap, through the RTSP module's steps into a reordering live session.
TEST(RealSession, UdpStreamAcrossTheSequenceWrapArrivesInOrder)
{
    transittest::GstServer server;
    ASSERT_TRUE(server.Start("/live", "h264", 1400, 65500));
    rwsdktest::ScsTestHost host;
    CRTSPClientCommMdl::ClearReachableCache();
    wbl::DRefPtr<CRTSPClientCommMdl> rtsp(new CRTSPClientCommMdl(&host, 1, 0, true, false));
    const char* hosts[4] = {"127.0.0.1", "", "", ""};
    int ports[4] = {server.Port(), 0, 0, 0};
    rtsp->SetServerAddrs(hosts, ports);
    ASSERT_EQ(0, rtsp->Start());

    Notices notices;
    wbl::DRefPtr<RealSession> session(new RealSession(9));
    session->SetListener(&notices);
    g_delivered = 0;
    session->SetDataCallback(CountCallback, nullptr);
    CRTPCommUnit* unit = session->GetRtpUnit();
    unit->CreateRtpSession(RTP_TRANSPORT_UDP);
    int port = CRTPCommUnit::ListenRtpPort(unit, false);
    ASSERT_GT(port, 0);

    auto step = [&](int number, std::function<void(RtstMsg&)> fill) {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_RTST));
        auto* p = msg->Payload<RtstMsg>();
        const int seq = host.NewSequence();
        p->m_nSequence = seq;
        p->m_nStep = number;
        p->m_strUrl = server.Url();
        p->m_nToken = RtstMsg::NO_TOKEN;
        if (fill)
            fill(*p);
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), rtsp.get(), true));
        return host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
    };
    auto setup = step(3, [&](RtstMsg& s) { s.m_nLocalRtpPort = port; });
    ASSERT_TRUE(setup);
    ASSERT_EQ(0, setup->GetPayload()->m_nResult);
    std::string transport = setup->Payload<RtstMsg>()->m_strTransport;
    std::string value = setup->Payload<RtstMsg>()->m_strSession;
    size_t at = transport.find("server_port=");
    ASSERT_NE(at, std::string::npos);
    int serverRtp = atoi(transport.c_str() + at + 12);
    ASSERT_GE(unit->Open("127.0.0.1", serverRtp, serverRtp + 1), 0);
    ASSERT_TRUE(unit->Start());
    auto play = step(4, [&](RtstMsg& s) { s.m_strSession = value.substr(0, value.find(';')); });
    ASSERT_TRUE(play);
    ASSERT_EQ(0, play->GetPayload()->m_nResult);

    // Past the wrap: 100 handed out as they came, in order.
    kva_test::WaitUntil([&] { return g_delivered >= 100; }, 60000);
    unit->Stop();
    EXPECT_GE(g_delivered.load(), 100);
    EXPECT_EQ(notices.kinds.size(), 1u);
    {
        wbl::DMutexGuard guard(session->m_mutex);
        uint16_t previous = 0;
        bool first = true;
        // What is still held runs in order.
        for (CRTPPacket* p : session->GetHeld()) {
            if (!first) {
                EXPECT_TRUE(RtpReorderList::SequenceBefore(previous, p->GetSequence()))
                    << previous << " then " << p->GetSequence();
            }
            previous = p->GetSequence();
            first = false;
        }
        // Loopback keeps the order: nothing waits for the hold limit.
        EXPECT_LT(session->GetHeld().size(), RtpReorderList::kHoldLimit);
    }
    rtsp->Stop();
}

// An RTP packet of H.264 that starts an IDR slice, whole or as the first fragment.
bool StartsKeyFrame(const std::string& packet)
{
    if (packet.size() < 14)
        return false;
    const uint8_t type = static_cast<uint8_t>(packet[12]) & 0x1F;
    const uint8_t fragment = static_cast<uint8_t>(packet[13]);
    return type == 5 || (type == 28 && (fragment & 0x80) != 0 && (fragment & 0x1F) == 5);
}

// The payloads a live session hands out, in order.
struct Payloads {
    static int Call(int, int, const char*, int, const unsigned char* data, int length, void* user)
    {
        auto* self = static_cast<Payloads*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->got.emplace_back(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
        return 0;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return got.size();
    }
    std::mutex mutex;
    std::vector<std::string> got;
};

// Jitter at the start over UDP: GStreamer sends 50 frames of live H.264 (a key frame first), and the
// link hands the first key frame's first slice on before the packets sent ahead of it (its parameter
// sets). The live session still starts at the first packet sent, so the first picture is the first
// key frame's.
TEST(RealSession, TheFirstPacketsSwappedStillGiveTheFirstKeyFrame)
{
    if (kva_test::FindProgram("gst-launch-1.0").empty() || kva_test::FindProgram("ffprobe").empty())
        GTEST_SKIP() << "gst-launch-1.0 and ffprobe";
    const int link = socktest::RawSocket(SOCK_DGRAM);    // where GStreamer sends
    const int server = socktest::RawSocket(SOCK_DGRAM);  // what the session takes for the server
    const int rtcp = socktest::RawSocket(SOCK_DGRAM);
    wbl::DRefPtr<RealSession> session(new RealSession(11));
    ASSERT_GT(RealSession::HoldMs(), 0);
    Payloads payloads;
    session->SetDataCallback(&Payloads::Call, &payloads);
    CRTPCommUnit* unit = session->GetRtpUnit();
    unit->CreateRtpSession(RTP_TRANSPORT_UDP);
    const int port = CRTPCommUnit::ListenRtpPort(unit, false);
    ASSERT_GT(port, 0);
    ASSERT_GE(unit->Open("127.0.0.1", socktest::BoundPort(server), socktest::BoundPort(rtcp)), 0);
    ASSERT_TRUE(unit->Start());

    kva_test::Process sender;
    ASSERT_TRUE(sender.Start({"gst-launch-1.0",
                              "-q",
                              "videotestsrc",
                              "is-live=true",
                              "num-buffers=50",
                              "!",
                              "video/x-raw,width=320,height=240,framerate=25/1",
                              "!",
                              "x264enc",
                              "tune=zerolatency",
                              "speed-preset=ultrafast",
                              "key-int-max=25",
                              "!",
                              "rtph264pay",
                              "config-interval=1",
                              "pt=96",
                              "mtu=1200",
                              "!",
                              "udpsink",
                              "host=127.0.0.1",
                              "port=" + std::to_string(socktest::BoundPort(link))}));
    // The link: what GStreamer sent, in its order, and on to the session with the first slice first.
    std::vector<std::string> sent;
    sockaddr_in to = socktest::Loopback(port);
    auto forward = [&](const std::string& packet) {
        sendto(server, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool ended = false;
    bool turned = false;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{link, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) {
            if (ended)
                break;  // the sender has ended and its last packet is in
            ended = sender.Exited();
            continue;
        }
        char buffer[2048];
        const ssize_t n = recv(link, buffer, sizeof buffer, 0);
        if (n <= 0)
            continue;
        sent.emplace_back(buffer, static_cast<size_t>(n));
        if (turned) {
            forward(sent.back());
        } else if (StartsKeyFrame(sent.back())) {
            turned = true;
            forward(sent.back());
            for (size_t i = 0; i + 1 < sent.size(); ++i)
                forward(sent[i]);
        }
    }
    ASSERT_TRUE(turned) << "a key frame was sent";
    ASSERT_TRUE(ended) << sender.Errors();
    ASSERT_GT(sent.size(), 50u);
    // Each payload sent comes out, in the order sent.
    std::vector<std::string> expected;
    for (const std::string& packet : sent)
        expected.push_back(packet.substr(12));
    kva_test::WaitUntil([&] { return payloads.Count() >= expected.size(); }, 60000);
    unit->Stop();
    std::lock_guard<std::mutex> lock(payloads.mutex);
    ASSERT_FALSE(payloads.got.empty());
    // The key frame's delimiter and parameter sets, sent before its first slice and come after it.
    EXPECT_EQ(payloads.got.front(), expected.front()) << "the first packet sent comes out first";
    EXPECT_TRUE(payloads.got == expected) << payloads.got.size() << " of " << expected.size();
    EXPECT_EQ(transittest::ProbeH264(payloads.got), "h264,320,240,50");
    close(link);
    close(server);
    close(rtcp);
}

// One packet lost over UDP: a live session holds what follows the gap for the live hold time on
// its clock, not until the reorder list is full, and then hands it out in order.
TEST(RealSession, ALostPacketHoldsWhatFollowsItForTheHoldTimeOnly)
{
    const int64_t hold = RealSession::HoldMs();
    ASSERT_GT(hold, 0);
    wbl::DRefPtr<RealSession> session(new RealSession(12));
    int64_t nowMs = 1000;
    session->SetClock([&nowMs] { return nowMs; });
    Payloads payloads;
    session->SetDataCallback(&Payloads::Call, &payloads);
    // Each packet's payload is its sequence number.
    auto feed = [&](uint16_t seq, int64_t atMs) {
        nowMs = atMs;
        CRTPPacket* p = Packet(seq, 3600u * seq, 2);
        int32_t n = 0;
        uint8_t* data = p->GetPayload(&n);
        data[0] = static_cast<uint8_t>(seq >> 8);
        data[1] = static_cast<uint8_t>(seq);
        session->onRTPData(12, data, n, p);
        p->Release();
        std::vector<int> out;
        std::lock_guard<std::mutex> lock(payloads.mutex);
        for (const std::string& got : payloads.got)
            out.push_back(static_cast<uint8_t>(got[0]) << 8 | static_cast<uint8_t>(got[1]));
        return out;
    };
    using Out = std::vector<int>;
    // The first packet waits the hold time too, then the stream runs.
    EXPECT_EQ(feed(100, 1000), Out{});
    EXPECT_EQ(feed(101, 1000 + hold), (Out{100, 101}));
    // 102 is lost: what follows waits while the oldest of it is younger than the hold.
    const int64_t gapAt = 1000 + hold + 1;
    EXPECT_EQ(feed(103, gapAt), (Out{100, 101}));
    uint16_t seq = 104;
    for (; seq < 150; ++seq)
        EXPECT_EQ(feed(seq, gapAt + hold - 1), (Out{100, 101})) << seq;
    Out expected = {100, 101};
    for (int i = 103; i <= 150; ++i)
        expected.push_back(i);
    EXPECT_EQ(feed(150, gapAt + hold), expected);
    expected.push_back(151);
    EXPECT_EQ(feed(151, gapAt + hold), expected);
    EXPECT_EQ(feed(102, gapAt + hold), expected) << "the lost one, come after its gap was let go, is late";
}

}  // namespace
