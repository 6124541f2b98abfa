// Media transit's talk against a talking device played by GStreamer: its tone
// reaches the callback, and the audio we send is decoded by its receiver.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/MediaSession.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ScsTestHost.h"
#include "Module/TransitGstServer.h"
#include "Module/TransitModule.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPPacketPool.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "Src/msg/TalkMsg.h"
#include "net/socket/SocketTestUtil.h"
#include "support/Process.h"
#include "support/WaitUntil.h"

namespace {

using namespace RWSdk;

// The CMS queue, logged in: a closed talk is told to it.
class LoggedInCms : public rwsdktest::CollectingModule, public IRWSDKCmsState {
public:
    // The queue's worker stops before this part goes: it calls the module's own functions.
    ~LoggedInCms() override { Stop(); }
    bool IsLogined() const override { return true; }
    void GetLocalIp(char* buffer, int size) override { snprintf(buffer, size_t(size), "127.0.0.1"); }
    void TakeServerAddrs(std::list<std::string>&) override {}
    void RemoveFollowUp(int) override {}
    void AppendFollowUp(int) override {}
};

// Answers the module's lookups by kind: the CMS queue, the module under test, and null for any
// other kind. The transit pointer is borrowed, so the fixture sets it before the module starts and
// clears it before dropping its own reference.
class TalkHost : public rwsdktest::ScsTestHost {
public:
    IRWSDKModule* GetModule(int kind) const override
    {
        if (kind == RWSDK_MDL_CMS)
            return cms.get();
        if (kind == RWSDK_MDL_TRANSIT)
            return transit;
        return nullptr;
    }
    wbl::DRefPtr<LoggedInCms> cms{new LoggedInCms};
    IRWSDKModule* transit = nullptr;
};

// Guards g_blocks and g_data together. Audio is delivered while the test thread polls, so neither
// is touched without this lock, and because the mutex is not recursive Blocks() must not be called
// while it is held.
std::mutex g_mutex;
std::vector<int> g_blocks;  // the length of each delivery
std::vector<std::string> g_data;
int OnAudio(int, int mediaType, const char*, int, const unsigned char* data, int length, void*)
{
    // Other media kinds and empty deliveries are left out, so a rising count always means talk
    // audio with at least one byte. g_blocks and g_data grow in step: entry n of one describes
    // entry n of the other.
    if (mediaType != RWSDK_MEDIA_TALK || !data || length <= 0)
        return 0;
    std::lock_guard<std::mutex> guard(g_mutex);
    g_blocks.push_back(length);
    g_data.emplace_back(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    return 0;
}

size_t Blocks()
{
    std::lock_guard<std::mutex> guard(g_mutex);
    return g_blocks.size();
}

// G.711 mu-law of one 16-bit sample.
uint8_t MuLaw(int16_t sample)
{
    // Widened to int before the sign is dropped, because 32768, the magnitude of the lowest 16-bit
    // sample, does not fit in int16_t.
    int s = sample;
    const int sign = s < 0 ? 0x80 : 0;
    if (s < 0)
        s = -s;
    // The bias of 132 puts a set bit at 0x80 or higher, so the search below finds a segment even
    // for silence, and the clip to 32635 keeps the sum at 32767. Sample 0 becomes 132: exponent 0,
    // mantissa 0, code 0xFF.
    s = std::min(s, 32635) + 132;
    int exponent = 7;
    // The exponent is the position of the highest set bit, counted down from 7 at 0x4000 to 0 at
    // 0x80. For sample 8000 the biased value is 8132, whose top bit is 0x1000, so the exponent is
    // 5.
    for (int mask = 0x4000; (s & mask) == 0 && exponent > 0; mask >>= 1)
        --exponent;
    const int mantissa = (s >> (exponent + 3)) & 0x0F;
    // Mu-law sends the bits inverted. Sample 8000 has exponent 5 and mantissa 15, which makes 0x5F
    // and goes out as 0xA0; expanding that code gives 7932, close enough for the peak checks in
    // the tests.
    return static_cast<uint8_t>(~(sign | (exponent << 4) | mantissa));
}

// Runs the talking device as a separate Python process and watches what it heard through a file.
// The process writes its decoded audio to out, so a test learns about received audio from the size
// and contents of that file, not from a call.
class TalkPeer {
public:
    bool Start()
    {
        out = dir.File("heard.raw");
        std::string script = std::string(KVA_SOURCE_DIR) + "/tests/Module/talk_rtsp_peer.py";
        // Ports 0: the peer takes its own and names the RTSP one.
        if (!process.Start({"/usr/bin/python3", script, "0", "0", out}))
            return false;
        // The port is known only after the child reports it, so Url() is meaningful only once
        // Start() has returned true. A port of zero or less counts as a failed start.
        port = process.WaitForListening(60000);
        return port > 0;
    }
    long Heard() const
    {
        // The file may not exist until the device has decoded something. A failed stat therefore
        // reads as zero bytes heard, which lets callers poll from the start.
        struct stat st {};
        return stat(out.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
    }
    std::string Url() const { return "rtsp://127.0.0.1:" + std::to_string(port) + "/talk/dev1"; }

    // Members are destroyed in reverse order, so the process goes before the directory that holds
    // its output file. Keep dir declared first.
    kva_test::TempDir dir;
    kva_test::Process process;
    int port = 0;
    std::string out;
};

class TransitTalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This is a static call, so what it clears belongs to the class and would otherwise carry
        // over from an earlier test in the same run.
        CRTSPClientCommMdl::ClearReachableCache();
        transittest::SpreadRtpPorts();
        transit.reset(new TransitModule(&host));
        // The host must be able to find the module before Start() sets it running, since lookups
        // can come from the module's own thread.
        host.transit = transit.get();
        transit->SetThreadName("transitMdl");
        ASSERT_EQ(0, transit->Start());
        std::lock_guard<std::mutex> guard(g_mutex);
        g_blocks.clear();
        g_data.clear();
    }
    void TearDown() override
    {
        // The module is stopped before the host forgets it and before the last fixture reference
        // goes, so its worker does not look itself up through a cleared pointer.
        transit->Stop();
        host.transit = nullptr;
        transit.reset();
    }

    // Starts a talk; the CMS answers with url and the audio parameters given.
    int Start(const std::string& url, int audioType = 1, int bits = 8, int rate = 8000, int transport = 0,
              int talkType = RWSDK_TALK_DEVICE, bool speaker = false, bool group = false,
              fMediaDataCallBack callback = OnAudio)
    {
        // Start() plays both the caller and the CMS. The caller's request is fixed at type 1, 8
        // bits, 8000 Hz and transport 0; the arguments for those values go only into the CMS
        // answer, which is how a test makes the answer differ from what was asked.
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_START_TALK_EX));
        auto* p = msg->Payload<StartTalkExMsg>();
        // The request's sequence number becomes the talk's session id, so seq is what
        // GetTalkSession() and Request() use afterwards. A second Start() overwrites it; a test
        // with two talks has to save each value.
        seq = host.NewSequence();
        p->m_nSequence = seq;
        snprintf(p->m_szId, sizeof p->m_szId, "dev1");
        p->m_nAudioType = 1;
        p->m_nAudioBits = 8;
        p->m_nSampleRate = 8000;
        p->m_nTransportType = 0;
        p->m_nTalkType = talkType;
        p->m_bBroadcastOpt1 = speaker ? 1 : 0;
        p->m_bBroadcastOpt2 = group ? 1 : 0;
        p->m_pDataCallback = callback;
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        // The module passes the request on under the same sequence number, which is how the test
        // recognises it. If it never reaches the CMS the result is -900, and if the caller gets no
        // final answer it is -901, so the two failures can be told apart.
        auto asked = host.cms->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
        if (!asked)
            return -900;
        auto* q = asked->Payload<StartTalkExMsg>();
        q->m_strUrl = url;
        // This is the CMS's own number for the talk, distinct from seq. StopAsked() looks for it
        // in the stop message, and the server's stop notice names the talk by it.
        q->m_nCmsSession = 5151;
        q->m_nToken = -1;
        q->m_nAudioType = audioType;
        q->m_nAudioBits = bits;
        q->m_nSampleRate = rate;
        q->m_nTransportType = transport;
        // The CMS always answers with success here, so an error that Start() returns comes from
        // the module's handling of the answer or from the RTSP setup that follows.
        ReturnMsg(asked.get(), 0);
        auto back = host.Callback().Take([&](RWSDKMessage& m) {
            return m.GetPayload()->m_nTypeId == RWSDK_CMD_START_TALK_EX && m.GetPayload()->m_nSequence == seq;
        });
        return back ? back->GetPayload()->m_nResult : -901;
    }

    template <class T>
    int Request(int type)
    {
        // Sends a request about the talk in seq under a fresh sequence number of its own, so its
        // answer cannot be mistaken for that of the start. T must be a payload with m_nSessionId.
        // A missing answer gives -902.
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(type));
        auto* p = msg->Payload<T>();
        const int s = host.NewSequence();
        p->m_nSequence = s;
        p->m_nSessionId = seq;
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        auto back = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
        return back ? back->GetPayload()->m_nResult : -902;
    }

    bool StopAsked()
    {
        // Matching on 5151 rather than seq proves that the module translated its session id back
        // into the CMS's number before telling it.
        auto stop = host.cms->Take([](RWSDKMessage& m) {
            return m.GetPayload()->m_nTypeId == RWSDK_CMD_STOP_TALK_EX &&
                   m.Payload<StopTalkExMsg>()->m_nSessionId == 5151;
        });
        return static_cast<bool>(stop);
    }

    template <class F>
    static bool WaitFor(F done)
    {
        // The condition is evaluated once more after the wait and that value is returned, so it
        // has to stay true once reached. Growing counts and settled states qualify; a passing
        // moment does not.
        kva_test::WaitUntil([&] { return done(); }, 60000);
        return done();
    }

    // The module is built with the host's address, so the host is declared first and destroyed
    // last.
    TalkHost host;
    wbl::DRefPtr<TransitModule> transit;
    int seq = 0;
};

TEST_F(TransitTalkTest, TalkBothWaysPausesResumesAndStops)
{
    TalkPeer peer;
    ASSERT_TRUE(peer.Start());
    ASSERT_EQ(0, Start(peer.Url()));
    // This reference keeps the session object readable for the state check after the pause. It
    // does not keep the talk registered: after the stop GetTalkSession() finds nothing although
    // this pointer is still held.
    wbl::DRefPtr<TalkSession> session = transit->GetTalkSession(seq);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->m_mediaStep, MediaSession::MEDIA_STEP_PLAY);

    // The device's tone: first one block of 1200 to 3000 bytes, then packets.
    ASSERT_TRUE(WaitFor([] { return Blocks() >= 5; }));
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        EXPECT_GE(g_blocks[0], TalkSession::kPreMin);
        EXPECT_LE(g_blocks[0], TalkSession::kPreMax);
    }

    // Our 1 kHz tone in mu-law, 20 ms a frame, decoded by the device.
    std::vector<uint8_t> frame(160);
    long sent = 0;
    // The target is 6400 bytes, which is 3200 samples of 16 bits or twenty 20 ms frames. The loop
    // stops as soon as the device has that much, and 3000 rounds of 20 ms bound it at about a
    // minute.
    for (int i = 0; i < 3000 && peer.Heard() < 2 * 160 * 20; ++i) {
        // i * 160 + k is the running sample index, so the phase continues from frame to frame. At
        // 8000 Hz a 1 kHz tone repeats every 8 samples, and sample 2 of each period sits on the
        // peak of 8000.
        for (size_t k = 0; k < frame.size(); ++k)
            frame[k] = MuLaw(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 1000 * (i * 160 + k) / 8000.0)));
        ASSERT_EQ(0, transit->SendAudioData(frame.data(), static_cast<int>(frame.size())));
        sent += 160;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_GE(peer.Heard(), 2 * 160 * 20) << "sent " << sent;
    {
        std::ifstream in(peer.out, std::ios::binary);
        std::vector<int16_t> samples(160 * 20);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        int16_t peak = 0;
        for (int16_t s : samples)
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        // The tone peaks at 8000 and mu-law rounds that to about 7932. Silence fails the lower
        // bound, and data decoded as something much louder fails the upper one.
        EXPECT_GT(peak, 6000);
        EXPECT_LT(peak, 10000);
    }

    // Pause quiets delivery; resume brings it back.
    EXPECT_EQ(0, Request<PauseTalkMsg>(RWSDK_CMD_PAUSE_TALK));
    ASSERT_TRUE(WaitFor([&] { return session->GetState() == MediaSession::STATE_PAUSED; }));
    // The count is read only after the session reports the paused state. Asking for more than five
    // further deliveries keeps one already on its way at that moment from passing for a resume.
    const size_t paused = Blocks();
    EXPECT_EQ(0, Request<ResumeTalkMsg>(RWSDK_CMD_RESUME_TALK));
    ASSERT_TRUE(WaitFor([&] { return Blocks() > paused + 5; }));

    // The stop gives the device 300 ms before it answers: the wait is the case's, taken at once.
    std::vector<int> waited;
    std::mutex waitedMutex;
    // The hook replaces the real sleep and records the time asked for, so the stop does not hold
    // up the test. It captures two locals by reference, so it must be removed before they go out
    // of scope; an ASSERT between here and the removal would return with it still set.
    transit->SetSleep([&](int ms) {
        std::lock_guard<std::mutex> lock(waitedMutex);
        waited.push_back(ms);
    });
    EXPECT_EQ(0, Request<StopTalkExMsg>(RWSDK_CMD_STOP_TALK_EX));
    {
        std::lock_guard<std::mutex> lock(waitedMutex);
        EXPECT_EQ((std::vector<int>{300}), waited);
    }
    transit->SetSleep(nullptr);
    EXPECT_FALSE(transit->GetTalkSession(seq));
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
    EXPECT_TRUE(StopAsked());
    // Nobody talking: nothing is sent, and that is no error.
    EXPECT_EQ(0, transit->SendAudioData(frame.data(), static_cast<int>(frame.size())));
    EXPECT_EQ(Request<StopTalkExMsg>(RWSDK_CMD_STOP_TALK_EX), RWSDK_RET_UNKNOWN_SESSION);
}

std::mutex g_bySessionMutex;
std::map<int, int> g_bySession;  // deliveries per session id
int OnAudioBySession(int sessionId, int, const char*, int, const unsigned char*, int length, void*)
{
    std::lock_guard<std::mutex> guard(g_bySessionMutex);
    // Counts are kept per session id because the relay tests run two talks on one callback and
    // need to know which of them delivered.
    if (length > 0)
        ++g_bySession[sessionId];
    return 0;
}
// Session ids start again in every test: counts of an earlier one go first.
void ForgetDeliveries()
{
    std::lock_guard<std::mutex> guard(g_bySessionMutex);
    g_bySession.clear();
}
int DeliveredTo(int sessionId)
{
    std::lock_guard<std::mutex> guard(g_bySessionMutex);
    // An id that never delivered is not in the map yet; indexing creates it with zero, which is
    // the answer the relay checks expect.
    return g_bySession[sessionId];
}

// A relay talk: the first device's tone is not handed to the caller but sent
// on to the other talk, whose device decodes it, with no audio of ours sent.
TEST_F(TransitTalkTest, RelayForwardsOneDevicesAudioToTheOther)
{
    TalkPeer speaker;
    TalkPeer listener;
    ASSERT_TRUE(speaker.Start());
    ASSERT_TRUE(listener.Start());
    // The listener's talk is started first, so the relay has somewhere to send its audio from its
    // first packet on. Each seq is saved at once, because the next Start() replaces it.
    ASSERT_EQ(0, Start(listener.Url(), 1, 8, 8000, 0, RWSDK_TALK_DEVICE, false, false, OnAudioBySession));
    const int plain = seq;
    ASSERT_EQ(0, Start(speaker.Url(), 1, 8, 8000, 0, RWSDK_TALK_BROADCAST, true, false, OnAudioBySession));
    const int relay = seq;
    wbl::DRefPtr<TalkSession> session = transit->GetTalkSession(relay);
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->m_relay);
    // The talk was requested as a broadcast, but the session runs as a device talk with the relay
    // flag set.
    EXPECT_EQ(session->m_talkType, RWSDK_TALK_DEVICE);
    ASSERT_TRUE(WaitFor([&] { return listener.Heard() >= 2 * 160 * 20; })) << listener.Heard();
    EXPECT_EQ(DeliveredTo(relay), 0) << "a relay session's audio does not reach the caller";
    EXPECT_GT(DeliveredTo(plain), 0);
    // What the listener decoded is the speaker's tone, not silence.
    std::ifstream in(listener.out, std::ios::binary);
    std::vector<int16_t> samples(160 * 20);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    int16_t peak = 0;
    for (int16_t v : samples)
        peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
    // Only a low bound is checked: the level of this tone is chosen by the peer, unlike the 8000
    // peak of the tone the tests generate themselves.
    EXPECT_GT(peak, 1000);
    // The module's queue for a relay session with no other relay session is bounded.
    EXPECT_LE(transit->RelayQueuedCount(relay), 256u);
    // A session empties its relay queue when it is destroyed, so the test gives up its own
    // reference first; otherwise the object could outlive the stop that the next checks look at.
    session.reset();
    seq = relay;
    EXPECT_EQ(0, Request<StopTalkExMsg>(RWSDK_CMD_STOP_TALK_EX));
    EXPECT_EQ(transit->RelayQueuedCount(relay), 0u);
    seq = plain;
    EXPECT_EQ(0, Request<StopTalkExMsg>(RWSDK_CMD_STOP_TALK_EX));
}

// Two relay sessions at once: each device hears the other's tone, neither
// relay's audio reaches the caller, and each session's queue stays bounded and
// goes with its session.
TEST_F(TransitTalkTest, TwoRelaySessionsCarryEachOthersAudio)
{
    ForgetDeliveries();
    TalkPeer first;
    TalkPeer second;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(second.Start());
    ASSERT_EQ(0, Start(first.Url(), 1, 8, 8000, 0, RWSDK_TALK_BROADCAST, true, false, OnAudioBySession));
    const int one = seq;
    ASSERT_EQ(0, Start(second.Url(), 1, 8, 8000, 0, RWSDK_TALK_BROADCAST, true, false, OnAudioBySession));
    const int two = seq;
    // The session pointer lives only inside the loop body, so no reference from here keeps a
    // session alive when the talks are stopped further down.
    for (int id : {one, two}) {
        wbl::DRefPtr<TalkSession> session = transit->GetTalkSession(id);
        ASSERT_TRUE(session);
        EXPECT_TRUE(session->m_relay);
    }
    ASSERT_TRUE(WaitFor([&] { return first.Heard() >= 2 * 160 * 20 && second.Heard() >= 2 * 160 * 20; }))
        << first.Heard() << " " << second.Heard();
    EXPECT_EQ(DeliveredTo(one), 0);
    EXPECT_EQ(DeliveredTo(two), 0);
    for (TalkPeer* peer : {&first, &second}) {
        std::ifstream in(peer->out, std::ios::binary);
        std::vector<int16_t> samples(160 * 20);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        int16_t peak = 0;
        for (int16_t v : samples)
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
        EXPECT_GT(peak, 1000) << "a tone, not silence";
    }
    EXPECT_LE(transit->RelayQueuedCount(one), 256u);
    EXPECT_LE(transit->RelayQueuedCount(two), 256u);
    seq = one;
    EXPECT_EQ(0, Request<StopTalkExMsg>(RWSDK_CMD_STOP_TALK_EX));
    EXPECT_EQ(transit->RelayQueuedCount(one), 0u);
    EXPECT_FALSE(transit->GetTalkSession(one));
    // Stopping one relay must remove only its own session and queue, so the second talk is checked
    // before it is stopped itself.
    ASSERT_TRUE(transit->GetTalkSession(two)) << "the other relay goes on";
    seq = two;
    EXPECT_EQ(0, Request<StopTalkExMsg>(RWSDK_CMD_STOP_TALK_EX));
    EXPECT_EQ(transit->RelayQueuedCount(two), 0u);
}

// Talk over TCP, carried interleaved on the RTSP connection (transport 1 is
// set up as 2): the device's tone arrives in "$" frames, ours reaches its
// decoder the same way, and the server's stop notice ends the talk.
TEST_F(TransitTalkTest, TalkOverTcpBothWaysUntilTheServerStopsIt)
{
    for (int transport : {1, 2}) {
        SCOPED_TRACE(transport);
        {
            std::lock_guard<std::mutex> guard(g_mutex);
            g_blocks.clear();
            g_data.clear();
        }
        TalkPeer peer;
        ASSERT_TRUE(peer.Start());
        // The talk type changes with the transport, so the check on the notice below shows that
        // the module reports the type of this talk and not a fixed one.
        const int talkType = transport == 1 ? RWSDK_TALK_DEVICE : RWSDK_TALK_CHANNEL;
        ASSERT_EQ(0, Start(peer.Url(), 1, 8, 8000, transport, talkType));
        wbl::DRefPtr<TalkSession> session = transit->GetTalkSession(seq);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->GetRtpUnit()->GetTransport(), 2);
        ASSERT_TRUE(WaitFor([] { return Blocks() >= 5; }));
        {
            std::lock_guard<std::mutex> guard(g_mutex);
            EXPECT_GE(g_blocks[0], TalkSession::kPreMin);
        }
        std::vector<uint8_t> frame(160);
        for (int i = 0; i < 3000 && peer.Heard() < 2 * 160 * 20; ++i) {
            for (size_t k = 0; k < frame.size(); ++k)
                frame[k] =
                    MuLaw(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 1000 * (i * 160 + k) / 8000.0)));
            ASSERT_EQ(0, transit->SendAudioData(frame.data(), static_cast<int>(frame.size())));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_GE(peer.Heard(), 2 * 160 * 20);
        {
            std::ifstream in(peer.out, std::ios::binary);
            std::vector<int16_t> samples(160 * 20);
            in.read(reinterpret_cast<char*>(samples.data()),
                    static_cast<std::streamsize>(samples.size() * 2));
            int16_t peak = 0;
            for (int16_t v : samples)
                peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
            EXPECT_GT(peak, 6000);
            EXPECT_LT(peak, 10000);
        }
        // The server names the talk by its own number, 5151, and the message has no sender. The
        // caller must receive it with seq, the device id and the talk type filled in from the
        // session, and the session must be gone by then.
        wbl::DRefPtr<RWSDKMessage> notice(new RWSDKMessage(RWSDK_CMD_TALK_EXPCTION));
        notice->Payload<TalkExpctionMsg>()->m_nValue1 = 1;
        notice->Payload<TalkExpctionMsg>()->m_nValue2 = 5151;
        ASSERT_EQ(0, PostMsg(nullptr, notice.get(), transit.get(), true));
        auto heard = host.Callback().Take(
            [](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_TALK_EXPCTION; });
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->Payload<TalkExpctionMsg>()->m_nSessionId, seq);
        EXPECT_STREQ(heard->Payload<TalkExpctionMsg>()->m_szId, "dev1");
        EXPECT_EQ(heard->Payload<TalkExpctionMsg>()->m_nTalkType, talkType);
        EXPECT_FALSE(transit->GetTalkSession(seq));
        EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
        EXPECT_TRUE(StopAsked());
    }
}

// The device goes away mid-talk: the talk ends, the CMS is told, and the
// caller hears a disconnect notice for a talk session.
TEST_F(TransitTalkTest, DeviceGoneMidTalkEndsTheTalk)
{
    // Held by pointer so that the device can be taken away in mid-test: destroying the TalkPeer
    // destroys its process. Waiting for three blocks first makes sure audio was flowing before
    // that.
    auto peer = std::make_unique<TalkPeer>();
    ASSERT_TRUE(peer->Start());
    ASSERT_EQ(0, Start(peer->Url()));
    ASSERT_TRUE(WaitFor([] { return Blocks() >= 3; }));
    peer.reset();
    auto notice = host.Callback().Take(
        [](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_VIDEO_RTSP_DISCONNECT; }, 60000);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Payload<VideoRtspDisconnectMsg>()->m_nSessionId, seq);
    // The same disconnect message is used for live video, where the kind is RWSDK_MEDIA_REAL, so
    // the kind is what tells the caller which sort of session ended.
    EXPECT_EQ(notice->Payload<VideoRtspDisconnectMsg>()->m_nSessionKind, RWSDK_MEDIA_TALK);
    EXPECT_FALSE(transit->GetTalkSession(seq));
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
    EXPECT_TRUE(StopAsked());
}

TEST_F(TransitTalkTest, AudioParametersOtherThanAskedAreRefused)
{
    // Each case differs from the requested 1, 8 and 8000 in exactly one value, so each of the
    // three comparisons is exercised by itself.
    struct Case {
        int type, bits, rate;
    } cases[] = {{0, 8, 8000}, {1, 16, 8000}, {1, 8, 16000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100000 + c.bits * 1000 + c.rate);
        EXPECT_EQ(RWSDK_RET_TALK_INNVALIDPARAM, Start("rtsp://127.0.0.1:9/x", c.type, c.bits, c.rate));
        EXPECT_FALSE(transit->GetTalkSession(seq));
        // The CMS had already opened its side when it answered, so a refusal must still send it a
        // stop; otherwise session 5151 would stay open there.
        EXPECT_TRUE(StopAsked());
    }
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
}

TEST(TalkSessionTest, FirstBlockThenPacketsWithTheOffsetForAudioTypeZero)
{
    wbl::DRefPtr<TalkSession> session(new TalkSession(7));
    session->m_audioType = 0;
    session->SetDataCallback(OnAudio, nullptr);
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        g_blocks.clear();
        g_data.clear();
    }
    std::vector<unsigned char> packet(500, 0x00);
    for (int i = 0; i < 3; ++i) {  // 1500 bytes gathered, nothing delivered
        // onRTPData gets a writable pointer, so every call is given a fresh copy; a conversion
        // done in place would otherwise carry over into the next round.
        std::vector<unsigned char> p = packet;
        session->onRTPData(7, p.data(), static_cast<int>(p.size()), nullptr);
    }
    EXPECT_EQ(Blocks(), 0u);
    std::vector<unsigned char> next(100, 0xFF);
    session->onRTPData(7, next.data(), static_cast<int>(next.size()), nullptr);
    std::lock_guard<std::mutex> guard(g_mutex);
    // The fourth packet releases the gathered 1500 bytes as one block and then goes out as a
    // delivery of its own. Every byte is shifted by 128 modulo 256: 0x00 becomes 0x80, and 0xFF
    // becomes 0x7F.
    ASSERT_EQ(g_blocks.size(), 2u);
    EXPECT_EQ(g_data[0], std::string(1500, '\x80'));
    EXPECT_EQ(g_data[1], std::string(100, '\x7F'));
}

// Records what a relay session hands to its module.
class RecordingRelay : public ITalkRelay {
public:
    void QueueRelayPacket(int, CRTPPacket*) override { ++queued; }
    void PostRelayNotice(int) override { ++notices; }
    int RelayFromSession(CRTPPacket*, bool, int, bool) override
    {
        ++forwarded;
        return 0;
    }
    void DropRelayPackets(int) override { ++drops; }
    // Atomic because the test thread polls these counters while calls may arrive from another
    // thread.
    std::atomic<int> queued{0}, notices{0}, forwarded{0}, drops{0};
};

// Which relay sessions pass their audio on: all but a listener of a group
// (group set, speaker clear). None of them hands it to the caller.
TEST(TalkSessionTest, RelayFlagsDecideWhatIsPassedOn)
{
    struct Case {
        bool speaker, group, passed;
    } cases[] = {{false, false, true}, {true, false, true}, {true, true, true}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker * 10 + c.group);
        // Declared outside the inner block so that it outlives the session, which holds its
        // address and calls DropRelayPackets() on it when it goes.
        RecordingRelay relay;
        {
            wbl::DRefPtr<TalkSession> session(new TalkSession(9));
            session->SetDataCallback(OnAudio, nullptr);
            session->StartRelay(&relay, c.speaker, c.group);
            {
                std::lock_guard<std::mutex> guard(g_mutex);
                g_blocks.clear();
            }
            // A 12-byte RTP header and 400 bytes of payload. 0x80 means version 2 with no extras,
            // and payload type 0 is mu-law; the remaining header bytes stay 0x55, so all eight
            // packets share one sequence number.
            std::vector<uint8_t> raw(12 + 400, 0x55);
            raw[0] = 0x80;
            raw[1] = 0;
            for (int i = 0; i < 8; ++i) {
                CRTPPacket* p = CRTPPacketPool::Instance()->GetPacket();
                p->AddRef();
                ASSERT_EQ(0, p->SetRaw(raw.data(), static_cast<int32_t>(raw.size())));
                int32_t length = 0;
                uint8_t* payload = p->GetPayload(&length);
                session->onRTPData(9, payload, length, p);
                p->Release();
            }
            // 1200 bytes gathered first (three packets), then five passed on.
            const int expected = c.passed ? 5 : 0;
            kva_test::WaitUntil([&] { return relay.forwarded >= expected; }, 30000, 5);
            EXPECT_EQ(relay.queued.load(), expected);
            EXPECT_EQ(relay.notices.load(), expected);
            EXPECT_EQ(relay.forwarded.load(), expected);
            EXPECT_EQ(Blocks(), 0u);
        }
        EXPECT_EQ(relay.drops.load(), 1) << "the module's queue is emptied when the session goes";
    }
}

}  // namespace
