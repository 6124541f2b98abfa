// Media transit's live road against GStreamer's RTSP server: the test plays
// the CMS queue, answering the media-URL request with the server's URL.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Module/CRTPCommUnit.h"
#include "Module/H264Probe.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ScsTestHost.h"
#include "Module/TransitGstServer.h"
#include "Module/TransitModule.h"
#include "RTP/CRTPSession.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/ServerInfoMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "Src/msg/StartPbByFileMsg.h"
#include "support/Process.h"
#include "support/WaitUntil.h"

namespace {

using namespace RWSdk;

// Drives a TransitModule through real RTSP exchanges and checks what reaches the caller and the
// data callback. A request is posted to the module with the host's callback as the place to
// answer; the module's question to the CMS lands in a collecting module, where the test fills in a
// URL and returns it, and the final answer is taken from the host's callback. Media bytes come
// separately through OnData, which counts and stores them in globals shared with the tests. The
// sequence number of the opening request serves as the session id, so opening comes first and
// later controls name that number.
class TransitHost : public rwsdktest::ScsTestHost {
public:
    IRWSDKModule* GetModule(int kind) const override
    {
        // The CMS and the PCS are collectors: a request sent to them stays queued until the test
        // takes it and returns it with a result of its choice.
        if (kind == RWSDK_MDL_CMS)
            return cms.get();
        if (kind == RWSDK_MDL_TRANSIT)
            return transit;
        if (kind == RWSDK_MDL_PCS)
            return pcs.get();
        // Other kinds have no module in this host, and a lookup for them gives null.
        return nullptr;
    }
    wbl::DRefPtr<rwsdktest::CollectingModule> cms{new rwsdktest::CollectingModule};
    wbl::DRefPtr<rwsdktest::CollectingModule> pcs{new rwsdktest::CollectingModule};
    // Not owned. The fixture sets it once the module exists and clears it before dropping its
    // reference, so GetModule does not hand out a pointer to a released module.
    IRWSDKModule* transit = nullptr;
};

// Raised in the callback while the test thread polls it, hence atomic. Only payloads with data
// count.
std::atomic<int> g_payloads{0};
// SetUp alone clears this, so a case that opens several streams can check the sum over all of them
// at its end.
std::atomic<int> g_wrongSession{0};
// The media type OnData expects. The playback case changes it before opening, or each of its
// payloads would count as wrong.
std::atomic<int> g_mediaType{RWSDK_MEDIA_REAL};
std::mutex g_collectMutex;
// One string per callback, in order of arrival, guarded by g_collectMutex because delivery goes on
// while a test reads. SetUp does not clear it, so cases that probe the picture empty it
// themselves.
std::vector<std::string> g_collected;
// The callback given to the module on each open. A mismatch is counted, not asserted, and its
// payload is still stored, so a test learns of it only by checking g_wrongSession.
int OnData(int sessionId, int mediaType, const char* channel, int, const unsigned char* data, int length,
           void* user)
{
    // The user pointer leads to the fixture's seq, read afresh on each call. A late payload from
    // an earlier session would therefore show as a mismatch once the next open has changed seq.
    if (mediaType != g_mediaType || std::string(channel) != "dev1$1$0$0" ||
        sessionId != *static_cast<int*>(user))
        ++g_wrongSession;
    if (data && length > 0) {
        // The count rises after the append and under the same lock, so a test that sees the new
        // count also finds the bytes in the list.
        std::lock_guard<std::mutex> guard(g_collectMutex);
        g_collected.emplace_back(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
        ++g_payloads;
    }
    return 0;
}

// ffprobe's reading of the collected H.264 payloads: "codec,width,height,frames".
std::string ProbeCollected()
{
    std::vector<std::string> payloads;
    {
        // The swap empties the shared list and keeps the lock short: the probe then works on a
        // private list, and OnData is not held up by it.
        std::lock_guard<std::mutex> guard(g_collectMutex);
        payloads.swap(g_collected);
    }
    return transittest::ProbeH264(payloads);
}

// Gives each case a freshly started module and helpers that play both sides of a request: the
// caller who posts and waits, and the CMS that answers in between. seq ties them together as the
// number of the last open request and the id by which tests look up, control and close the
// session.
class TransitModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This state is static and outlives a case, while each case's server takes a new port, so
        // nothing learned about an earlier server should carry over.
        CRTSPClientCommMdl::ClearReachableCache();
        // Has to come before the first open, which draws its ports from this counter. For process
        // id 100, 3700 % 10000 is 3700, so the count starts 7400 above kFirstRtpPort.
        transittest::SpreadRtpPorts();
        transit.reset(new TransitModule(&host));
        // The host knows the module before Start, so a lookup from the module's thread already
        // finds it.
        host.transit = transit.get();
        transit->SetThreadName("transitMdl");
        // A failure here skips the body of the case, but TearDown still runs.
        ASSERT_EQ(0, transit->Start());
        g_payloads = 0;
        g_wrongSession = 0;
        g_mediaType = RWSDK_MEDIA_REAL;
    }
    void TearDown() override
    {
        // Stop comes first, while the host can still name the module; only then is the raw pointer
        // cleared and the reference dropped.
        transit->Stop();
        host.transit = nullptr;
        transit.reset();
    }

    // Opens live video; the CMS answers with url (or result when not 0).
    int Open(int transport, const std::string& url, int cmsResult = 0)
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_OPEN_VIDEO));
        auto* p = msg->Payload<OpenVideoExMsg>();
        // seq changes even when the open then fails, so a test can look up the failed session and
        // expect to find none.
        seq = host.NewSequence();
        p->m_nSequence = seq;
        // OnData compares with this same channel text; the two have to change together.
        snprintf(p->m_szCameraId, sizeof p->m_szCameraId, "dev1$1$0$0");
        p->m_nTransportType = transport;
        // The host has no organisation: unchecked channels still open.
        p->m_nNoCheck = 1;
        p->m_pDataCallback = OnData;
        // The address is passed, not the value, so seq must outlive the stream. As a fixture
        // member it does: TearDown stops the module before the fixture goes.
        p->m_pUserData = &seq;
        // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function that
        // returns void.
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        auto asked = host.cms->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
        // A code of the test's own: the request was not seen at the CMS. The -901 below means that
        // the CMS was asked but the caller got no answer, so a failed comparison tells which half
        // broke down.
        if (!asked)
            return -900;
        auto* q = asked->Payload<OpenVideoExMsg>();
        // The answer is written into the request itself, which ReturnMsg then sends back to the
        // module with the CMS result.
        q->m_strUrl = url;
        q->m_nCmsSession = 4242;
        q->m_nToken = -1;
        ReturnMsg(asked.get(), cmsResult);
        // Matched by type as well as number, since notices nobody asked for, such as the one for
        // first data, land in the same queue.
        auto back = host.Callback().Take([&](RWSDKMessage& m) {
            return m.GetPayload()->m_nTypeId == RWSDK_CMD_OPEN_VIDEO && m.GetPayload()->m_nSequence == seq;
        });
        return back ? back->GetPayload()->m_nResult : -901;
    }

    // Closes the session opened last. The request has a number of its own, by which its answer is
    // found, and names the session through seq. Gives -902 when no answer comes.
    int Close()
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_CLOSE_VIDEO));
        auto* p = msg->Payload<CloseVideoMsg>();
        const int s = host.NewSequence();
        p->m_nSequence = s;
        p->m_nSessionId = seq;
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        auto back = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
        return back ? back->GetPayload()->m_nResult : -902;
    }

    // count is a total and not an increase: to wait for 20 more, a caller passes the present count
    // plus 20. False when the wait ends without reaching it.
    bool WaitPayloads(int count)
    {
        return kva_test::WaitUntil([&] { return g_payloads >= count; });
    }

    // Declared before transit and so destroyed after it, because the module is built with a
    // pointer to this host.
    TransitHost host;
    wbl::DRefPtr<TransitModule> transit;
    int seq = 0;
};

// Runs a stream's whole life once per transport against one server. One RTSP module while open and
// none after the close show that each round starts with nothing left from the last.
TEST_F(TransitModuleTest, LiveOverEachTransportPlaysAndCloses)
{
    transittest::GstServer server;
    ASSERT_TRUE(
        server.Start("/media/site-0001/region-north/building-a/floor-3/camera-0042/main-stream/live"));
    // 0 RTP over UDP, 1 (carried interleaved), 2 interleaved.
    for (int transport : {0, 1, 2}) {
        SCOPED_TRACE(transport);
        // Count and list both start again in each round, or the wait and the probe could pass on
        // the previous transport's payloads.
        g_payloads = 0;
        {
            std::lock_guard<std::mutex> guard(g_collectMutex);
            g_collected.clear();
        }
        ASSERT_EQ(0, Open(transport, server.Url()));
        // This reference lasts beyond the close below, so the failed lookup there tells that the
        // module has dropped the session from its table, not that the object is gone.
        wbl::DRefPtr<RealSession> session = transit->GetRealSession(seq);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->m_mediaStep, MediaSession::MEDIA_STEP_PLAY);
        EXPECT_EQ(transit->GetRtspMdlCount(), 1u);
        EXPECT_TRUE(WaitPayloads(100));
        auto first = host.Callback().Take(
            [&](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_VIDEO_FIRST_DATA; });
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Payload<VideoReceiveFirstDataMsg>()->m_nSessionId, seq);
        EXPECT_EQ(0, Close());
        EXPECT_FALSE(transit->GetRealSession(seq));
        EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
        // What reached the callback decodes as the served picture.
        std::string probe = ProbeCollected();
        char codec[16] = {};
        int width = 0, height = 0, frames = 0;
        // A reading such as "h264,320,240,50" splits into four fields; fewer mean that the probe
        // gave no usable text. The limit of 15 leaves room for the terminator in codec.
        ASSERT_EQ(4, sscanf(probe.c_str(), "%15[^,],%d,%d,%d", codec, &width, &height, &frames)) << probe;
        EXPECT_STREQ(codec, "h264");
        EXPECT_EQ(width, 320);
        EXPECT_EQ(height, 240);
        // A loose lower bound: one frame can span several payloads, so 100 payloads need not hold
        // 100 frames.
        EXPECT_GE(frames, 10) << probe;
    }
    EXPECT_EQ(g_wrongSession.load(), 0);
}

// True when a socket with address reuse, as another program may open one,
// binds the UDP port.
bool ReuseBindSucceeds(int port)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    int one = 1;
    // On Linux two UDP sockets can share a port when both set this option, so a refused bind
    // points to a holder that did not set it.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // Closed at once: a true result says that the port could be bound a moment ago and reserves
    // nothing.
    close(fd);
    return bound;
}

// The local RTP and RTCP ports of a UDP stream are the stream's alone: a
// second socket bound to them with address reuse would take every datagram.
// A port already held that way is skipped by the listen tries.
TEST_F(TransitModuleTest, UdpStreamPortsCannotBeTakenByAnotherSocket)
{
    transittest::GstServer server;
    ASSERT_TRUE(server.Start("/live"));
    int port = 0;
    // Runs side by side tend to start their search apart: process id 1234 gives 1234 % 400 = 34,
    // so the first candidate is 30000 + 4 * 34 = 30136. Steps of 2 keep the candidates even.
    const int first = 30000 + 4 * static_cast<int>(getpid() % 400);
    for (int candidate = first; candidate < first + 1600 && port == 0; candidate += 2) {
        // Four ports in a row are needed: the pair whose first port will be held, and the next
        // pair, to which the stream is expected to move.
        if (ReuseBindSucceeds(candidate) && ReuseBindSucceeds(candidate + 1) &&
            ReuseBindSucceeds(candidate + 2) && ReuseBindSucceeds(candidate + 3))
            port = candidate;
    }
    ASSERT_NE(port, 0);
    // Another program holds the first port with address reuse.
    int holder = socket(AF_INET, SOCK_DGRAM, 0);
    int one = 1;
    setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(0, bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address));
    // Replaces the start chosen in SetUp, so that the first listen try meets the held port.
    CRTPCommUnit::SetNextRtpPort(port);
    ASSERT_EQ(0, Open(0, server.Url()));
    ASSERT_TRUE(WaitPayloads(20));
    close(holder);
    // The stream went to the next pair, which nobody else can bind now.
    EXPECT_FALSE(ReuseBindSucceeds(port + 2));
    EXPECT_FALSE(ReuseBindSucceeds(port + 3));
    const int before = g_payloads.load();
    // The two bind attempts must not have drawn the stream away: 20 more payloads have to arrive
    // after them.
    EXPECT_TRUE(WaitPayloads(before + 20));
    EXPECT_EQ(0, Close());
}

// The failures follow the path of an open: the CMS answer, the RTSP exchange, the connection. Each
// has to come back as the result of the open request, and lookups of the session, the RTSP modules
// or both then show that nothing was kept.
TEST_F(TransitModuleTest, FailuresAnswerTheCallerAndLeaveNothingOpen)
{
    transittest::GstServer server;
    ASSERT_TRUE(server.Start("/live"));
    // The CMS refuses: its code.
    EXPECT_EQ(9, Open(0, server.Url(), 9));
    EXPECT_FALSE(transit->GetRealSession(seq));
    // An unknown mount: SETUP's 404.
    std::string missing = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/none";
    // The RTSP status stays readable in the last three digits of the result.
    EXPECT_EQ(1003404, Open(2, missing));
    EXPECT_FALSE(transit->GetRealSession(seq));
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
    // No server on the port: 11.
    const socktest::RefusingPort closed;
    EXPECT_EQ(RWSDK_RET_RTSP_CONNECT_FAILED,
              Open(0, "rtsp://127.0.0.1:" + std::to_string(closed.Port()) + "/x"));
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
    // Requests it does not serve.
    wbl::DRefPtr<RWSDKMessage> odd(new RWSDKMessage(RWSDK_CMD_RESUME_VIDEO));
    odd->GetPayload()->m_nSequence = host.NewSequence();
    const int s = odd->GetPayload()->m_nSequence;
    // The message names no session, so it has to be answered with an error and not left without a
    // reply.
    ASSERT_EQ(0, PostMsg(&host.Callback(), odd.get(), transit.get(), true));
    auto back = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPayload()->m_nResult, RWSDK_RET_UNKNOWN_SESSION);
}

// The server list: the CMS's part first; only a CMS success goes on to the
// PCS, whose own result never reaches the caller.
TEST_F(TransitModuleTest, ServerListAsksTheCmsThenThePcs)
{
    // The first two fields are what the collectors return, the others what should follow. In {0,
    // 7, true, 0} the PCS fails and the caller still gets 0; in {9, 0, false, 9} the CMS fails and
    // its 9 is the answer.
    struct Case {
        int cmsResult;
        int pcsResult;
        bool pcsAsked;
        int answer;
    } cases[] = {{0, 0, true, 0}, {0, 7, true, 0}, {9, 0, false, 9}};
    for (const Case& c : cases) {
        // Marks the row in a failure message: {0, 7} shows as 7 and {9, 0} as 900.
        SCOPED_TRACE(c.cmsResult * 100 + c.pcsResult);
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_QUERY_SERVER_LIST));
        const int s = host.NewSequence();
        msg->GetPayload()->m_nSequence = s;
        // Neither step expects a 5, so the checks for 0 and 1 below prove that the module sets the
        // stage itself.
        msg->Payload<QueryServerListMsg>()->m_nStage = 5;
        ASSERT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        auto atCms = host.cms->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
        ASSERT_TRUE(atCms);
        EXPECT_EQ(atCms->Payload<QueryServerListMsg>()->m_nStage, 0);
        // This count has to travel on with the request: it is looked for at the PCS and again in
        // the caller's answer, also when the CMS fails.
        atCms->Payload<QueryServerListMsg>()->m_nServerCount = 3;
        ReturnMsg(atCms.get(), c.cmsResult);
        if (c.pcsAsked) {
            auto atPcs = host.pcs->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
            ASSERT_TRUE(atPcs);
            EXPECT_EQ(atPcs->Payload<QueryServerListMsg>()->m_nStage, 1);
            EXPECT_EQ(atPcs->Payload<QueryServerListMsg>()->m_nServerCount, 3);
            ReturnMsg(atPcs.get(), c.pcsResult);
        }
        auto back = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetPayload()->m_nResult, c.answer);
        EXPECT_EQ(back->Payload<QueryServerListMsg>()->m_nServerCount, 3);
    }
    // A request wrongly sent on after the refused CMS answer would still lie in this queue.
    EXPECT_EQ(host.pcs->Count(), 0u);
}

// A payloader MTU of 8000: packets longer than a packet block arrive whole
// (UDP and interleaved), none is dropped, and the picture decodes.
TEST_F(TransitModuleTest, PacketsOverThePacketBlockArriveWhole)
{
    transittest::GstServer server;
    ASSERT_TRUE(server.Start("/live", "h264", 8000));
    for (int transport : {0, 2}) {
        SCOPED_TRACE(transport);
        g_payloads = 0;
        {
            std::lock_guard<std::mutex> guard(g_collectMutex);
            g_collected.clear();
        }
        ASSERT_EQ(0, Open(transport, server.Url()));
        wbl::DRefPtr<RealSession> session = transit->GetRealSession(seq);
        ASSERT_TRUE(session);
        // A plain pointer into what the module keeps, and the lambda below reads through it, so
        // its last use has to come before Close.
        CRTSPClientCommMdl* rtsp = transit->GetRtspMdl(session->m_rtspMdlId);
        ASSERT_NE(rtsp, nullptr);
        // The counter sits where packets are received: in the RTP session for UDP, in the RTSP
        // module for interleaved data.
        auto oversized = [&] {
            return transport == 0 ? session->GetRtpUnit()->GetRtpSession()->GetOversizedCount()
                                  : rtsp->GetOversizedCount();
        };
        // Takes the lock on each call because delivery goes on meanwhile; it must not be called
        // with g_collectMutex already held.
        auto longest = [&] {
            std::lock_guard<std::mutex> guard(g_collectMutex);
            size_t most = 0;
            for (const std::string& p : g_collected)
                most = std::max(most, p.size());
            return most;
        };
        // Both conditions are needed, since the first 60 payloads could all be short ones. The
        // result is not used: the checks below tell which half was missed.
        kva_test::WaitUntil([&] { return g_payloads >= 60 && longest() > 5120; }, 60000);
        EXPECT_GE(g_payloads.load(), 60);
        EXPECT_GT(longest(), 5120u) << "payloads past a packet block";
        EXPECT_EQ(oversized(), 0);
        if (transport == 2) {
            EXPECT_EQ(transit->GetRtspMdlCount(), 1u) << "no reset, no disconnect";
        }
        EXPECT_EQ(0, Close());
        const std::string probe = ProbeCollected();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(probe.rfind("h264,", 0), 0u) << probe;
    }
}

// Pause sends PAUSE, and the server stops; resume sends PLAY and the
// payloads come again.
TEST_F(TransitModuleTest, PauseAndResumeLive)
{
    transittest::GstServer server;
    ASSERT_TRUE(server.Start("/live"));
    ASSERT_EQ(0, Open(2, server.Url()));
    ASSERT_TRUE(WaitPayloads(20));
    // Serves both commands: the branch whose payload type fits the message fills in the session
    // id. Gives -903 when no answer comes.
    auto control = [&](int type) {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(type));
        const int s = host.NewSequence();
        msg->GetPayload()->m_nSequence = s;
        if (auto* p = msg->Payload<PauseVideoMsg>())
            p->m_nSessionId = seq;
        if (auto* p = msg->Payload<ResumeVideoMsg>())
            p->m_nSessionId = seq;
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        auto back = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
        return back ? back->GetPayload()->m_nResult : -903;
    };
    EXPECT_EQ(0, control(RWSDK_CMD_PAUSE_VIDEO));
    // The PAUSE went out and the server stopped the stream on it.
    ASSERT_TRUE(kva_test::WaitUntil([&] { return server.Pauses() == 1; }))
        << "the server was not asked to pause";
    // Read only after the server has reported the pause; read earlier, payloads sent before it
    // could make up the 20 awaited after the resume.
    const int before = g_payloads.load();
    EXPECT_EQ(0, control(RWSDK_CMD_RESUME_VIDEO));
    EXPECT_TRUE(WaitPayloads(before + 20));
    EXPECT_EQ(0, Close());
}

// Playback from a file-backed mount: PLAY with a clock range, pause,
// resume, a speed change while playing (PAUSE, then PLAY), seek and stop.
TEST_F(TransitModuleTest, PlaybackByFileWithControls)
{
    kva_test::TempDir dir;
    std::string clip = dir.File("rec.mp4");
    // The clip lasts 20 seconds at 25 frames a second, with a key frame at least every 25 frames,
    // so a seek finds one within about a second.
    ASSERT_EQ(0, kva_test::RunProgram({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                       "testsrc=size=320x240:rate=25", "-t", "20", "-c:v", "libx264", "-g",
                                       "25", "-pix_fmt", "yuv420p", clip},
                                      nullptr));
    transittest::GstServer server;
    ASSERT_TRUE(server.Start("/rec", "file=" + clip));
    g_mediaType = RWSDK_MEDIA_PLAYBACK;

    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_START_PB_BY_FILE_EX));
    auto* p = msg->Payload<StartPbByFileExMsg>();
    seq = host.NewSequence();
    p->m_nSequence = seq;
    snprintf(p->m_szCameraId, sizeof p->m_szCameraId, "dev1$1$0$0");
    // The span is as long as the clip: 1797490020 - 1797490000 = 20 seconds.
    p->m_nBeginTime = 1797490000;
    p->m_nEndTime = 1797490020;
    p->m_nImmediate = 2;
    p->m_nDirectId = 1;  // the host has no organisation
    p->m_pDataCallback = OnData;
    p->m_pUserData = &seq;
    ASSERT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
    auto asked = host.cms->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
    ASSERT_TRUE(asked);
    asked->Payload<StartPbByFileExMsg>()->m_strUrl = server.Url();
    asked->Payload<StartPbByFileExMsg>()->m_nToken = -1;
    ReturnMsg(asked.get(), 0);
    auto back = host.Callback().Take([&](RWSDKMessage& m) {
        return m.GetPayload()->m_nTypeId == RWSDK_CMD_START_PB_BY_FILE_EX &&
               m.GetPayload()->m_nSequence == seq;
    });
    ASSERT_TRUE(back);
    ASSERT_EQ(0, back->GetPayload()->m_nResult);
    ASSERT_TRUE(WaitPayloads(20));

    // speed matters only to resume and set-speed. A seek has its span built in, from 1797490005, 5
    // seconds after the start of the recording, to its end.
    auto control = [&](int type, float speed = 1.0f) {
        wbl::DRefPtr<RWSDKMessage> m(new RWSDKMessage(type));
        const int s = host.NewSequence();
        m->GetPayload()->m_nSequence = s;
        if (auto* q = m->Payload<PausePlaybackMsg>())
            q->m_nSessionId = seq;
        // The comma joins the assignments into one statement, so the condition covers them all
        // without braces.
        if (auto* q = m->Payload<ResumePlaybackMsg>())
            q->m_nSessionId = seq, q->m_fSpeed = speed;
        if (auto* q = m->Payload<SetSpeedPlaybackMsg>())
            q->m_nSessionId = seq, q->m_fSpeed = speed;
        if (auto* q = m->Payload<SeekPlaybackMsg>())
            q->m_nSessionId = seq, q->m_nSeekBegin = 1797490005, q->m_nSeekEnd = 1797490020;
        if (auto* q = m->Payload<StopPlaybackExMsg>())
            q->m_nSessionId = seq;
        EXPECT_EQ(0, PostMsg(&host.Callback(), m.get(), transit.get(), true));
        auto r = host.Callback().Take([&](RWSDKMessage& x) { return x.GetPayload()->m_nSequence == s; });
        return r ? r->GetPayload()->m_nResult : -904;
    };
    EXPECT_EQ(0, control(RWSDK_CMD_PAUSE_PLAYBACK));
    // The PAUSE went out and the server stopped the stream on it.
    ASSERT_TRUE(kva_test::WaitUntil([&] { return server.Pauses() == 1; }))
        << "the server was not asked to pause";
    const int before = g_payloads.load();
    // Held to the end of the case, so the state can be read after each control, while the lookup
    // after the stop has to fail all the same.
    wbl::DRefPtr<PlaybackSession> session = transit->GetPbSession(seq);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->GetState(), MediaSession::STATE_PAUSED);
    // Seek: PLAY with the new span as a clock range; the stream comes again.
    EXPECT_EQ(0, control(RWSDK_CMD_SEEK_PLAYBACK));
    EXPECT_TRUE(WaitPayloads(before + 20));
    // Resume and speed are answered at once; their PLAY carries "Range: 0",
    // which this server refuses, so only the session state is looked at.
    EXPECT_EQ(0, control(RWSDK_CMD_RESUME_PLAYBACK));
    EXPECT_EQ(session->GetState(), MediaSession::STATE_RUNNING);
    EXPECT_EQ(0, control(RWSDK_CMD_SET_SPEED_PLAYBACK, 2.0f));
    EXPECT_EQ(0, control(RWSDK_CMD_STOP_PLAYBACK_EX));
    EXPECT_FALSE(transit->GetPbSession(seq));
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
    // seq still holds the old id: a stopped session can no longer be controlled.
    EXPECT_EQ(RWSDK_RET_UNKNOWN_SESSION, control(RWSDK_CMD_PAUSE_PLAYBACK));
    EXPECT_EQ(g_wrongSession.load(), 0);
}

// The server goes away mid-stream: the session ends and the caller hears a
// disconnect notice with its session id.
TEST_F(TransitModuleTest, ServerGoneMidStreamEndsTheSession)
{
    // Held by pointer so that the case can end the server's life in the middle of the stream.
    auto server = std::make_unique<transittest::GstServer>();
    ASSERT_TRUE(server->Start("/live"));
    ASSERT_EQ(0, Open(2, server->Url()));
    ASSERT_TRUE(WaitPayloads(20));
    server.reset();
    // Matched by type alone, since the notice answers no request whose number could be looked for;
    // the session id is checked afterwards.
    auto notice = host.Callback().Take(
        [](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_VIDEO_RTSP_DISCONNECT; }, 60000);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Payload<VideoRtspDisconnectMsg>()->m_nSessionId, seq);
    EXPECT_EQ(notice->Payload<VideoRtspDisconnectMsg>()->m_nSessionKind, 1);
    // By the time the caller hears the notice, the session and its RTSP module must already be
    // gone; nothing waits here.
    EXPECT_FALSE(transit->GetRealSession(seq));
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
}

}  // namespace
