// The per-stream RTSP module: its requests, and its steps against
// GStreamer's RTSP server on 127.0.0.1.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Module/RTSPClientCommMdl.h"
#include "Module/ScsTestHost.h"
#include "Module/TransitGstServer.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPSessStdTcp.h"
#include "RTP/IRTPListener.h"
#include "RTSP/RTSPTestUtil.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/RtstMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "net/socket/SocketTestUtil.h"
#include "support/BlockedThread.h"
#include "support/Process.h"
#include "support/WaitUntil.h"

namespace {

using namespace RWSdk;

// Longer than 64 characters, which LiveOverUdpFromALongMount asserts before relying on it.
const char kLongMount[] = "/media/site-0001/region-north/building-a/floor-3/camera-0042/main-stream/live";

using transittest::GstServer;

// Counts the RTP packets of payload type 96 and ignores others. The counter is atomic because the
// module's thread delivers packets while the test polls it.
class Counter : public IRTPListener {
public:
    int32_t OnRTPPacket(int32_t, int32_t, CRTPPacket* packet) override
    {
        if (packet && packet->GetPayloadType() == 96)
            ++packets;
        return 0;
    }
    int32_t OnPeerAddress(int32_t, int32_t, const char*, int32_t) override { return 0; }
    std::atomic<int> packets{0};
};

// Each test makes its module with Make and drives it with Step, which posts to the module's thread
// and waits for the answer in the host's callback queue.
class RTSPClientCommMdlTest : public ::testing::Test {
protected:
    // The cache belongs to the class, not to one module, so what an earlier test learned about an
    // address would otherwise carry over into this one.
    void SetUp() override { CRTSPClientCommMdl::ClearReachableCache(); }
    void TearDown() override
    {
        // The null check serves tests that made no module or have already released it. Some tests
        // call Stop themselves and leave the module set, so Stop has to bear a second call.
        if (module)
            module->Stop();
        module.reset();
    }

    // Transport 0 asks for RTP over UDP and 2 for RTP interleaved on the RTSP connection, as the
    // cases in RequestForms show. Only the first of the four address slots is filled, so a
    // successful connect reports index 0.
    void Make(int transport, const std::string& host, int port, bool multicast = false)
    {
        module.reset(new CRTSPClientCommMdl(&host_, 1, transport, true, multicast));
        const char* hosts[4] = {host.c_str(), "", "", ""};
        int ports[4] = {port, 0, 0, 0};
        module->SetServerAddrs(hosts, ports);
        module->SetThreadName("realRtspMdl");
        ASSERT_EQ(0, module->Start());
    }

    // Posts one step and waits for its answer; the answered step, or null.
    wbl::DRefPtr<RWSDKMessage> Step(int step, const std::string& url, uint32_t token,
                                    const std::function<void(RtstMsg&)>& fill = nullptr)
    {
        // The defaults are set first and fill runs last, so a test can override any of them except
        // m_nSequence: the wait below looks for the number taken here.
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_RTST));
        auto* p = msg->Payload<RtstMsg>();
        const int seq = host_.NewSequence();
        p->m_nSequence = seq;
        p->m_nStep = step;
        p->m_strUrl = url;
        p->m_nToken = token;
        p->m_nSessionId = 77;
        p->m_strSession = session;
        if (fill)
            fill(*p);
        if (PostMsg(&host_.Callback(), msg.get(), module.get(), true) != 0)
            return nullptr;
        // Matching type and sequence keeps a notice, or the answer to another step, from being
        // taken for this one.
        return host_.Callback().Take([&](RWSDKMessage& m) {
            return m.GetPayload()->m_nTypeId == RWSDK_CMD_RTST && m.GetPayload()->m_nSequence == seq;
        });
    }
    // A missing answer becomes -999, so a comparison with 0 or with an expected error code fails
    // instead of dereferencing null.
    static int Result(const wbl::DRefPtr<RWSDKMessage>& m) { return m ? m->GetPayload()->m_nResult : -999; }
    // Returns once a whole tick has run after the call, and what it pushed to
    // the callback queue has been taken in there (a marker sent behind it came back).
    bool TickedAndSettled()
    {
        // With 10 ticks done, tick 11 may already have been under way at the call, but tick 12
        // must have started after it, so the wait is for 12.
        const int64_t ticks = module->GetTicksDone();
        // The first may have read the clock before the call.
        if (!kva_test::WaitUntil([&] { return module->GetTicksDone() >= ticks + 2; }, 30000, 1))
            return false;
        wbl::DRefPtr<RWSDKMessage> marker(new RWSDKMessage(RWSDK_CMD_CHECK_NET));
        const int seq = host_.NewSequence();
        if (!marker->GetPayload())
            return false;
        // The marker carries a fresh sequence, so one left from an earlier call cannot end the
        // wait too soon.
        marker->GetPayload()->m_nSequence = seq;
        if (PostMsg(nullptr, marker.get(), &host_.Callback(), true) != 0)
            return false;
        return bool(host_.Callback().Take([&](RWSDKMessage& m) {
            return m.GetPayload()->m_nTypeId == RWSDK_CMD_CHECK_NET && m.GetPayload()->m_nSequence == seq;
        }));
    }

    // Declared before module, which is given its address, so that it is destroyed after it.
    rwsdktest::ScsTestHost host_;
    wbl::DRefPtr<CRTSPClientCommMdl> module;
    // Sent with each Step. It is empty until a test stores the Session value of its SETUP answer,
    // cut at the first semicolon: "abc;timeout=60" becomes "abc".
    std::string session;
};

// Builds a request and returns its text without any connection. The CSeq is fixed at 9, and fill
// overrides the default URL and token. An empty string means that BuildRequest refused the step;
// result, if given, then holds the error.
std::string Build(CRTSPClientCommMdl& module, const std::function<void(RtstMsg&)>& fill,
                  int* result = nullptr)
{
    RtstMsg step;
    step.m_strUrl = "rtsp://10.1.1.1:554/cam";
    step.m_nToken = RtstMsg::NO_TOKEN;
    fill(step);
    HTTPRequest request;
    int r = module.BuildRequest(step, 9, &request);
    if (result)
        *result = r;
    if (r != 0)
        return "";
    // The length is read in a later statement, once Serialize has run.
    char* wire = request.Serialize();
    return wire ? std::string(wire, static_cast<size_t>(request.m_nOutputLength)) : "";
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The three modules are never started: BuildRequest needs only the transport and multicast
// settings they were constructed with, so the whole test runs without a network.
TEST_F(RTSPClientCommMdlTest, RequestForms)
{
    CRTSPClientCommMdl udp(&host_, 1, 0, true, false);
    CRTSPClientCommMdl tcp(&host_, 2, 2, true, false);
    CRTSPClientCommMdl multi(&host_, 3, 0, true, true);
    // The parts are looked up one by one in the request text, so a case says nothing about their
    // order or about other headers.
    struct Case {
        const char* name;
        CRTSPClientCommMdl* module;
        std::function<void(RtstMsg&)> fill;
        std::vector<std::string> parts;
    };
    // The second port of a pair is the first plus one: 40000 gives 40000-40001. Reverse play turns
    // the Speed header into a negative Scale, so speed 2 becomes -2.000, and a reverse download
    // gets -16.000. Tokens 0 and 4294967294 must appear in the URL, because NO_TOKEN is the value
    // that stands for none.
    const Case cases[] = {
        {"udp setup",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 3, s.m_nLocalRtpPort = 40000; },
         {"SETUP rtsp://10.1.1.1:554/cam RTSP/1.0\r\n",
          "Transport: RTP/AVP/UDP;unicast;client_port=40000-40001;playmode=playback\r\n", "CSeq: 9\r\n"}},
        {"interleaved setup",
         &tcp,
         [](RtstMsg& s) { s.m_nStep = 3; },
         {"Transport: RTP/AVP/TCP; interleaved=0-1;playmode=playback\r\n"}},
        {"interleaved download",
         &tcp,
         [](RtstMsg& s) { s.m_nStep = 3, s.m_nPlayMode = 2; },
         {"Transport: RTP/AVP/TCP; interleaved=0-1;playmode=download\r\n"}},
        {"multicast",
         &multi,
         [](RtstMsg& s) { s.m_nStep = 3; },
         {"Transport: RTP/AVP/UDP;multicast;playmode"}},
        {"multicast 901",
         &multi,
         [](RtstMsg& s) { s.m_nStep = 3, s.m_strUrlSuffix = "901"; },
         {"Transport: NONE/AVP/UDP;multicast;playmode"}},
        {"extended",
         &udp,
         [](RtstMsg& s) {
             // In the extended form the client_port pair comes from m_nDestPort, not from the
             // local port, and the suffix is appended to the URL as it stands, without "trackID=".
             s.m_nStep = 3, s.m_bExtended = 1, s.m_strDestAddr = "10.2.2.2", s.m_nDestPort = 6000,
             s.m_nDestTransport = 3, s.m_strUrlSuffix = "&x=1";
         },
         {"SETUP rtsp://10.1.1.1:554/cam&x=1 RTSP",
          "RTP/AVP/SIP;unicast;destination=10.2.2.2;client_port=6000-6001"}},
        {"token 0",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 1, s.m_nToken = 0; },
         {"OPTIONS rtsp://10.1.1.1:554/cam?token=0 RTSP"}},
        {"token 4294967294",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 6, s.m_nToken = 4294967294u; },
         {"TEARDOWN rtsp://10.1.1.1:554/cam?token=4294967294 RTSP"}},
        {"track",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 9, s.m_nToken = 5, s.m_strUrlSuffix = "t1"; },
         {"SETUP rtsp://10.1.1.1:554/cam?token=5&trackID=t1 RTSP"}},
        {"speed 2",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 4, s.m_nStreamKind = 2, s.m_fSpeed = 2.0f; },
         {"Speed: 2.000\r\n", "Range: 0\r\n"}},
        {"reverse 2",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 4, s.m_nStreamKind = 2, s.m_fSpeed = 2.0f, s.m_bReverse = 1; },
         {"Scale: -2.000\r\n"}},
        {"download",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 4, s.m_nStreamKind = 2, s.m_nPlayMode = 2; },
         {"Speed: full\r\n"}},
        {"download reverse",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 4, s.m_nStreamKind = 2, s.m_nPlayMode = 2, s.m_bReverse = 1; },
         {"Scale: -16.000\r\n"}},
        {"offset", &udp, [](RtstMsg& s) { s.m_nStep = 7, s.m_nStart = 123456; }, {"Range: byte=123456-\r\n"}},
        {"session",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 5, s.m_strSession = "abc"; },
         {"PAUSE ", "Session: abc\r\n"}},
        // A long Session id goes back whole, as the server gave it.
        {"long session",
         &udp,
         [](RtstMsg& s) { s.m_nStep = 4, s.m_strSession = std::string(1000, 'S'); },
         {"PLAY ", "Session: " + std::string(1000, 'S') + "\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string wire = Build(*c.module, c.fill);
        // An empty text means the step was refused, and no part could be found in it.
        ASSERT_FALSE(wire.empty());
        for (const std::string& part : c.parts)
            EXPECT_TRUE(Has(wire, part)) << wire;
    }
    // Only one end of the span: no Range; live PLAY carries neither.
    std::string one = Build(udp, [](RtstMsg& s) { s.m_nStep = 4, s.m_nStreamKind = 2, s.m_nStart = 100; });
    // A start of 100 with no end must leave the header out rather than send half a span.
    EXPECT_FALSE(Has(one, "Range")) << one;
    // The stream kind is left at its default here, while the playback cases above set it to 2;
    // that is what separates live PLAY from playback.
    std::string live = Build(udp, [](RtstMsg& s) { s.m_nStep = 4; });
    EXPECT_FALSE(Has(live, "Range") || Has(live, "Speed") || Has(live, "Scale")) << live;

    // Step 2, unknown steps and text that would add lines are refused.
    struct Refused {
        const char* name;
        std::function<void(RtstMsg&)> fill;
    };
    // The two length cases mark limits. A Session of exactly kLongValueSize characters is already
    // refused, while the one of 1,000 above passes. The URL is 9 + 1020 = 1029 characters long,
    // over the 1023 allowed.
    const Refused refused[] = {
        {"step 2", [](RtstMsg& s) { s.m_nStep = 2; }},
        {"step 10", [](RtstMsg& s) { s.m_nStep = 10; }},
        {"CRLF in the URL", [](RtstMsg& s) { s.m_nStep = 1, s.m_strUrl = "rtsp://h/a\r\nX: 1"; }},
        {"blank in the URL", [](RtstMsg& s) { s.m_nStep = 1, s.m_strUrl = "rtsp://h/a b"; }},
        {"LF in the session", [](RtstMsg& s) { s.m_nStep = 4, s.m_strSession = "1\nX: y"; }},
        {"CR in the track", [](RtstMsg& s) { s.m_nStep = 9, s.m_strUrlSuffix = "t\r"; }},
        {"session over the longest kept",
         [](RtstMsg& s) { s.m_nStep = 4, s.m_strSession = std::string(HTTPCommon::kLongValueSize, 'S'); }},
        {"URI over 1023",
         [](RtstMsg& s) { s.m_nStep = 1, s.m_strUrl = "rtsp://h/" + std::string(1020, 'a'); }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        // Starts as success, so a request that is built after all fails the comparison.
        int result = 0;
        Build(udp, r.fill, &result);
        EXPECT_EQ(result, RWSDK_RET_RTSPMSG_INVALID_CMD);
    }
}

// A scripted camera gives a Session id of 1,000 characters: the next request
// carries it whole, and the camera answers it.
TEST_F(RTSPClientCommMdlTest, LongSessionGoesBackWhole)
{
    rtsptest::RawServer camera;
    const std::string id(1000, 'S');
    std::string play;
    // The script plays the camera on its own thread because Step blocks the test thread until the
    // answer is there.
    std::thread script([&] {
        // The module probes the camera with a connection of its own first.
        bool connected = false;
        // Two answers are due, to SETUP and to PLAY. The limit of 20 tries ends the thread when a
        // request never comes, so that join() cannot hang on this loop.
        for (int answered = 0, tries = 0; answered < 2 && tries < 20; ++tries) {
            if (!connected && camera.Accept() < 0)
                return;
            connected = true;
            std::string request;
            auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            // A request may arrive in pieces, so reading goes on to the blank line that ends its
            // headers, for one second at most.
            while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < end)
                request += camera.Read(1, 100);
            const size_t at = request.find("CSeq: ");
            if (at == std::string::npos) {
                // No bytes at all is taken as the end of that connection, as with the probe, and
                // the next round accepts a new one. After a partial request the same connection is
                // read again.
                connected = !request.empty();
                continue;
            }
            // From "CSeq: 3\r\n" this takes "3": six characters past the match, up to the carriage
            // return. The answer has to repeat that number to be matched with its request.
            const std::string cseq = request.substr(at + 6, request.find('\r', at) - at - 6);
            if (request.rfind("PLAY", 0) == 0)
                play = request;
            camera.Write("RTSP/1.0 200 OK\r\nCSeq: " + cseq + "\r\nSession: " + id +
                         ";timeout=60\r\nTransport: RTP/AVP/UDP;unicast;client_port=40000-40001;"
                         "server_port=6970-6971\r\n\r\n");
            ++answered;
        }
    });
    Make(0, "127.0.0.1", camera.Port());
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(camera.Port()) + "/cam";
    auto setup = Step(3, url, RtstMsg::NO_TOKEN, [](RtstMsg& s) { s.m_nLocalRtpPort = 40000; });
    // EXPECT rather than ASSERT up to the join: returning early would destroy a std::thread that
    // is still joinable, which terminates the process. That is also why setup is tested for null
    // below.
    EXPECT_EQ(0, Result(setup));
    const std::string given = setup ? setup->Payload<RtstMsg>()->m_strSession : "";
    // The step hands over the header value whole, parameters included; cutting off ";timeout=60"
    // is left to the caller.
    EXPECT_EQ(given, id + ";timeout=60");
    EXPECT_NE(
        setup ? setup->Payload<RtstMsg>()->m_strTransport.find("server_port=6970-6971") : std::string::npos,
        std::string::npos);
    session = given.substr(0, given.find(';'));
    EXPECT_EQ(0, Result(Step(4, url, RtstMsg::NO_TOKEN)));
    // The join comes before play is read, since the script writes it without a lock.
    script.join();
    EXPECT_NE(play.find("\r\nSession: " + id + "\r\n"), std::string::npos) << play;
}

// A SETUP answer whose Session is over the longest kept is refused unread, and its step ends
// with the error at once rather than waiting for a time-out; the connection serves on.
TEST_F(RTSPClientCommMdlTest, ARefusedAnswerEndsItsStepAtOnce)
{
    rtsptest::RawServer camera;
    std::thread script([&] {
        bool connected = false;
        // The same accept and read loop as in LongSessionGoesBackWhole. Its two answers go to the
        // SETUP, which must fail, and to the OPTIONS that follows.
        for (int answered = 0, tries = 0; answered < 2 && tries < 20; ++tries) {
            if (!connected && camera.Accept() < 0)
                return;
            connected = true;
            std::string request;
            auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < end)
                request += camera.Read(1, 100);
            const size_t at = request.find("CSeq: ");
            if (at == std::string::npos) {
                connected = !request.empty();
                continue;
            }
            const std::string cseq = request.substr(at + 6, request.find('\r', at) - at - 6);
            // Just the SETUP answer gets the 1,024-character id; the next one gets a short id, so
            // that step can succeed.
            const std::string id = request.rfind("SETUP", 0) == 0 ? std::string(1024, 'S') : "77";
            camera.Write("RTSP/1.0 200 OK\r\nCSeq: " + cseq + "\r\nSession: " + id + "\r\n\r\n");
            ++answered;
        }
    });
    Make(0, "127.0.0.1", camera.Port());
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(camera.Port()) + "/cam";
    auto setup = Step(3, url, RtstMsg::NO_TOKEN, [](RtstMsg& s) { s.m_nLocalRtpPort = 40000; });
    // The answer's error, not a time-out's.
    EXPECT_EQ(RWSDK_RET_RTSP_RET_ERROR, Result(setup)) << "answered by the refusal, not by a time-out";
    // The script accepts anew only after a read that brought no bytes, so this OPTIONS normally
    // travels on the connection that carried the refused answer.
    EXPECT_EQ(0, Result(Step(1, url, RtstMsg::NO_TOKEN)));
    script.join();
}

// A step waiting on a connection that its keep-alive then drops ends failed, before media transit
// hears of the loss, so that the stream it belongs to gets its result.
TEST_F(RTSPClientCommMdlTest, AStepOnADroppedConnectionEndsFailed)
{
    // Nobody calls accept on this socket. The kernel completes the connection from the backlog and
    // buffers what is sent, so the client is connected to a peer that never answers.
    int listener = socktest::RawSocket(SOCK_STREAM);
    ASSERT_EQ(0, listen(listener, 4));
    Make(0, "127.0.0.1", socktest::BoundPort(listener));
    // Posted by hand because Step would block here for the answer, while the test still has to
    // move the keep-alive along.
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_RTST));
    auto* p = msg->Payload<RtstMsg>();
    const int seq = host_.NewSequence();
    p->m_nSequence = seq;
    p->m_nStep = RtstMsg::STEP_SETUP;
    p->m_strUrl = "rtsp://127.0.0.1:" + std::to_string(socktest::BoundPort(listener)) + "/cam";
    p->m_nToken = RtstMsg::NO_TOKEN;
    p->m_nLocalRtpPort = 40000;
    ASSERT_EQ(0, PostMsg(&host_.Callback(), msg.get(), module.get(), true));
    kva_test::WaitUntil([&] { return module->IsConnected(); }, 30000, 10);
    ASSERT_TRUE(module->IsConnected());

    // Dating the last keep-alive one full period back makes the next one due at the module's next
    // tick.
    module->SetLastKeepAlive(static_cast<int64_t>(time(nullptr)) - CRTSPClientCommMdl::kKeepAliveSeconds);
    kva_test::WaitUntil([&] { return module->GetKeepAliveCount() != 0; }, 30000, 10);
    ASSERT_EQ(module->GetKeepAliveCount(), 1);
    // Moved only after the count has reached 1: now a keep-alive is awaiting its answer, and the
    // older time makes that answer overdue.
    module->SetLastKeepAlive(static_cast<int64_t>(time(nullptr)) -
                             CRTSPClientCommMdl::kKeepAliveAnswerSeconds);
    auto answered = host_.Callback().Take([&](RWSDKMessage& m) {
        return m.GetPayload()->m_nTypeId == RWSDK_CMD_RTST && m.GetPayload()->m_nSequence == seq;
    });
    EXPECT_EQ(RWSDK_RET_RTSP_CONNECT_FAILED, Result(answered));
    EXPECT_TRUE(host_.Callback().Take(
        [](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_VIDEO_RTSP_DISCONNECT; }));
    // Closed at the very end, because closing it earlier would itself break the connection, and
    // the step would fail for that reason instead.
    close(listener);
}

TEST_F(RTSPClientCommMdlTest, NoServerAnswersEleven)
{
    // Kept as an object for the whole test so that the port stays refused. Only Make names this
    // port; the URL in the step carries none.
    const socktest::RefusingPort closed;
    Make(0, "127.0.0.1", closed.Port());
    EXPECT_EQ(RWSDK_RET_RTSP_CONNECT_FAILED, Result(Step(1, "rtsp://127.0.0.1/x", RtstMsg::NO_TOKEN)));
    EXPECT_FALSE(module->IsConnected());
}

// The probe and the connect run without the module's lock: while one waits
// on a server that never answers, the state getters answer at once.
TEST_F(RTSPClientCommMdlTest, StateAnswersWhileAConnectWaits)
{
    socktest::SilentPort silent;
    ASSERT_TRUE(silent.IsSilent());
    Make(0, "127.0.0.1", silent.Port());
    std::atomic<bool> done{false};
    int result = 0;
    std::atomic<pid_t> tid{0};
    std::thread connecting([&] {
        // The id is published so that the test thread can watch this one until it sleeps in a
        // socket wait; CheckConnection runs on this thread, not on the module's.
        tid = kva_test::ThisThreadId();
        result = module->CheckConnection();
        done = true;
    });
    // The probe waits for the silent port's answer.
    ASSERT_TRUE(kva_test::WaitUntilSleepingIn(tid, kva_test::SocketWaits(), [&] { return done.load(); }));
    // The same check stands before and after the getters. The first shows that the probe was still
    // waiting when they were called, the second that it was still waiting when they had returned.
    EXPECT_FALSE(done.load());
    EXPECT_FALSE(module->IsConnected());
    EXPECT_EQ(-1, module->GetConnectedIndex());
    // They answered while the probe still waited (CRTSPClientCommMdl::kProbeMs): calls that
    // waited for it would answer only after it had ended.
    EXPECT_FALSE(done.load()) << "the calls answered during the probe";
    // result is a plain int, so it may be read only after the join.
    connecting.join();
    EXPECT_EQ(-1, result);
    EXPECT_FALSE(module->IsConnected());
}

// Two callers at once: the second takes the first one's connection instead
// of connecting the client again (one probe and one connect reach the server).
TEST_F(RTSPClientCommMdlTest, ConcurrentChecksConnectOnce)
{
    int listener = socktest::RawSocket(SOCK_STREAM);
    // The connections stay in the backlog until the test accepts them, so they can be counted
    // after both callers are done.
    ASSERT_EQ(0, listen(listener, 16));
    Make(0, "127.0.0.1", socktest::BoundPort(listener));
    int results[2] = {-1, -1};
    std::thread first([&] { results[0] = module->CheckConnection(); });
    std::thread second([&] { results[1] = module->CheckConnection(); });
    first.join();
    second.join();
    EXPECT_EQ(0, results[0]);
    EXPECT_EQ(0, results[1]);
    EXPECT_TRUE(module->IsConnected());
    EXPECT_EQ(0, module->GetConnectedIndex());
    // Linux reports twice the size asked for.
    EXPECT_EQ(2 * CRTSPClientCommMdl::kSocketReceiveBytes, module->GetSocketReceiveBuffer());
    int accepted = 0;
    pollfd p{listener, POLLIN, 0};
    // Drains the backlog and stops after 200 ms without a new connection. One probe and one
    // connect make 2; a second connect would make at least 3. The accepted sockets are closed
    // here, so the checks of the connected state have to come before this loop.
    while (poll(&p, 1, 200) > 0) {
        int fd = accept(listener, nullptr, nullptr);
        if (fd < 0)
            break;
        close(fd);
        ++accepted;
    }
    EXPECT_EQ(2, accepted);
    module->Stop();
    module.reset();
    close(listener);
}

// Live video over UDP from a mount path longer than 64 characters: SETUP
// gives the session and the server's ports, PLAY starts the RTP that a
// plain socket on the client port receives, TEARDOWN ends it.
TEST_F(RTSPClientCommMdlTest, LiveOverUdpFromALongMount)
{
    GstServer server;
    ASSERT_TRUE(server.Start(kLongMount));
    ASSERT_GT(strlen(kLongMount), 64u);
    int rtp = -1;
    int port = 0;
    // RTP takes an even port with the next one for RTCP, so the free port is rounded down: 40001
    // becomes 40000. That one may be in use, hence the check of the port really bound and up to 50
    // tries.
    for (int i = 0; i < 50 && rtp < 0; ++i) {
        port = (socktest::FreePort(SOCK_DGRAM) & ~1);
        rtp = socktest::RawSocket(SOCK_DGRAM, port, 1 << 20);
        if (socktest::BoundPort(rtp) != port) {
            close(rtp);
            rtp = -1;
        }
    }
    ASSERT_GE(rtp, 0);
    Make(0, "127.0.0.1", server.Port());

    auto options = Step(1, server.Url(), RtstMsg::NO_TOKEN);
    ASSERT_EQ(0, Result(options));
    EXPECT_EQ(0, module->GetConnectedIndex());
    auto setup = Step(3, server.Url(), RtstMsg::NO_TOKEN, [&](RtstMsg& s) { s.m_nLocalRtpPort = port; });
    ASSERT_EQ(0, Result(setup));
    auto* answered = setup->Payload<RtstMsg>();
    // The 1 is the id that Make gives the module.
    EXPECT_EQ(answered->m_nRtspMdlId, 1);
    EXPECT_NE(answered->m_strTransport.find("server_port="), std::string::npos) << answered->m_strTransport;
    ASSERT_FALSE(answered->m_strSession.empty());
    // PLAY and TEARDOWN below send this value, so it must be stored before either step.
    session = answered->m_strSession.substr(0, answered->m_strSession.find(';'));
    ASSERT_EQ(0, Result(Step(4, server.Url(), RtstMsg::NO_TOKEN)));

    int packets = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    char buffer[2048];
    // The one-second poll wakes the loop even when nothing arrives, so the 60-second deadline is
    // noticed.
    while (packets < 100 && std::chrono::steady_clock::now() < deadline) {
        pollfd p{rtp, POLLIN, 0};
        // Twelve bytes is the fixed RTP header. The low seven bits of its second byte are the
        // payload type and the top bit is the marker: 0xE0 masked with 0x7f gives 0x60, which is
        // 96.
        if (poll(&p, 1, 1000) > 0 && recv(rtp, buffer, sizeof buffer, 0) >= 12 &&
            (static_cast<uint8_t>(buffer[1]) & 0x7f) == 96)
            ++packets;
    }
    EXPECT_GE(packets, 100);
    EXPECT_EQ(0, Result(Step(6, server.Url(), RtstMsg::NO_TOKEN)));
    close(rtp);
}

// Live video interleaved on the RTSP connection: the module's tick reads
// the frames into the linked session.
TEST_F(RTSPClientCommMdlTest, LiveInterleavedToTheLinkedSession)
{
    GstServer server;
    ASSERT_TRUE(server.Start(kLongMount, "h265"));
    Make(2, "127.0.0.1", server.Port());
    Counter counter;
    CRTPSessStdTcp rtp(77);
    rtp.SetRTPListener(&counter);
    // Linked before SETUP and PLAY, with its listener already set, so that the first frames after
    // PLAY have somewhere to go. The 77 is the session id that Step puts into its messages.
    ASSERT_EQ(0, module->LinkTcpSession(&rtp));

    auto setup = Step(3, server.Url(), RtstMsg::NO_TOKEN);
    ASSERT_EQ(0, Result(setup));
    EXPECT_NE(setup->Payload<RtstMsg>()->m_strTransport.find("interleaved=0-1"), std::string::npos);
    std::string value = setup->Payload<RtstMsg>()->m_strSession;
    session = value.substr(0, value.find(';'));
    ASSERT_EQ(0, Result(Step(4, server.Url(), RtstMsg::NO_TOKEN)));

    kva_test::WaitUntil([&] { return counter.packets >= 100; }, 60000);
    EXPECT_GE(counter.packets.load(), 100);
    EXPECT_EQ(0, Result(Step(6, server.Url(), RtstMsg::NO_TOKEN)));
    // The tick reads into rtp, so the module stops before the unlink. Both have to happen here:
    // rtp and counter are locals and are gone by the time TearDown runs.
    module->Stop();
    EXPECT_EQ(0, module->UnlinkTcpSession());
}

// Covers how a failed answer is reported and one keep-alive that is answered. The status is added
// to 1003000, so 404 gives 1003404, whereas step 2 ends with the invalid-command error that
// BuildRequest gives it.
TEST_F(RTSPClientCommMdlTest, AnswerStatusAndKeepAlive)
{
    GstServer server;
    ASSERT_TRUE(server.Start("/live"));
    Make(2, "127.0.0.1", server.Port());
    CRTPSessStdTcp rtp(77);
    ASSERT_EQ(0, module->LinkTcpSession(&rtp));
    // An unknown mount: 404 reaches the caller as 1003404.
    std::string missing = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/none";
    EXPECT_EQ(1003404, Result(Step(3, missing, RtstMsg::NO_TOKEN)));
    EXPECT_EQ(RWSDK_RET_RTSPMSG_INVALID_CMD, Result(Step(2, missing, RtstMsg::NO_TOKEN)));
    // 40 seconds after the last one, the tick sends the keep-alive OPTIONS.
    EXPECT_EQ(module->GetKeepAliveCount(), 0);
    module->SetLastKeepAlive(static_cast<int64_t>(time(nullptr)) - 40);
    // The result of the wait is ignored, because the line after it checks the same thing and
    // reports the count it found.
    kva_test::WaitUntil([&] { return module->GetKeepAliveCount() != 0; }, 30000, 10);
    EXPECT_EQ(module->GetKeepAliveCount(), 1);
    // Its answer is awaited and taken; the connection stays.
    kva_test::WaitUntil([&] { return !module->IsKeepAliveAwaited(); }, 30000, 10);
    EXPECT_FALSE(module->IsKeepAliveAwaited());
    EXPECT_TRUE(module->IsConnected());
    // The connection still serves steps afterwards.
    EXPECT_EQ(0, Result(Step(1, server.Url(), RtstMsg::NO_TOKEN)));
    module->Stop();
    module->UnlinkTcpSession();
}

// A server that keeps the connection and answers nothing (stopped, wedged): the keep-alive goes
// unanswered, and after the answer wait the connection counts as closed, which media transit hears
// once, as when the server closes it.
TEST_F(RTSPClientCommMdlTest, AnUnansweredKeepAliveDropsTheConnection)
{
    int listener = socktest::RawSocket(SOCK_STREAM);
    ASSERT_EQ(0, listen(listener, 4));
    Make(0, "127.0.0.1", socktest::BoundPort(listener));
    // The module's clock stands still unless the case moves it.
    std::atomic<int64_t> now{1000000};
    // With a clock of its own the test can step to the exact second of the limit instead of
    // waiting for real time to pass.
    module->SetClock([&] { return now.load(); });
    // No step is posted in this test, so the connection is opened directly.
    ASSERT_EQ(0, module->CheckConnection());
    module->SetLastKeepAlive(now - CRTSPClientCommMdl::kKeepAliveSeconds);
    kva_test::WaitUntil([&] { return module->GetKeepAliveCount() != 0; }, 30000, 10);
    ASSERT_EQ(module->GetKeepAliveCount(), 1);
    EXPECT_TRUE(module->IsKeepAliveAwaited());
    // The keep-alive went out at 1000000, as the clock stood still. One second short of the answer
    // wait, the connection must still be there.
    now += CRTSPClientCommMdl::kKeepAliveAnswerSeconds - 1;
    // Without a whole tick at the new time, the checks below could pass simply because the module
    // had not looked at its clock yet.
    ASSERT_TRUE(TickedAndSettled());
    EXPECT_TRUE(module->IsConnected()) << "within the answer wait the connection stays";
    EXPECT_EQ(0u, host_.Callback().Count());
    EXPECT_EQ(module->GetKeepAliveCount(), 1);

    // This second brings the wait to exactly kKeepAliveAnswerSeconds, which already counts as
    // overdue.
    now += 1;
    auto isCut = [](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_VIDEO_RTSP_DISCONNECT; };
    // Take removes the notice it finds, so a match further down would have to be a second one.
    ASSERT_TRUE(host_.Callback().Take(isCut));
    EXPECT_FALSE(module->IsConnected());
    EXPECT_FALSE(module->IsKeepAliveAwaited());
    ASSERT_TRUE(TickedAndSettled());
    // The zero time-out is enough, because TickedAndSettled has already seen the queue take in
    // what the last tick pushed.
    EXPECT_FALSE(host_.Callback().Take(isCut, 0)) << "one notice";
    close(listener);
}

}  // namespace
