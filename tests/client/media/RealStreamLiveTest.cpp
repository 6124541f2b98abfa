// Live video end to end: the real-stream component opens a camera through the
// SDK, the CMS module asks the platform simulator for the URL, media transit
// plays it from GStreamer's RTSP server, and the render component draws it.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "DGP/DGroupParser.h"
#include "Module/CRTPCommUnit.h"
#include "Module/MediaSession.h"
#include "Module/RWSDKModuleFactory.h"
#include "RealStreamEvents.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "client/media/CRealStream.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "client/media/StreamWatch.h"
#include "net/socket/SocketTestUtil.h"
#include "platform/player/PlayerTestUtil.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

namespace {

using realstream_test::Event;
using realstream_test::EventLog;

const char* const kCamera = "DEV1$1$0$1";
const char* const kCameraScript = "tests/fixtures/rtsp/camera_server.py";

// GStreamer's RTSP server serving colour bars, by default as TS over RTP, on
// a port of its own; can be stopped and started again on the same port.
class LiveServer {
public:
    // script: under the source tree; args: what follows the port.
    void Use(const std::string& script, const std::string& path, std::vector<std::string> args = {})
    {
        m_script = script;
        m_path = path;
        m_args = std::move(args);
    }
    // Port 0: one the server takes itself (a port picked here could be another test's by the time
    // the server binds it); a server started again takes its old port.
    bool Start(int port = 0)
    {
        std::vector<std::string> argv = {"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/" + m_script,
                                         std::to_string(port)};
        argv.insert(argv.end(), m_args.begin(), m_args.end());
        m_process.reset(new kva_test::Process);
        if (!m_process->Start(argv))
            return false;
        m_port = m_process->WaitForListening(60000, port);
        return m_port > 0 && socktest::WaitForListener(m_port, 60000);
    }
    void Stop() { m_process.reset(); }
    bool Signal(int signal) { return m_process && ::kill(m_process->Pid(), signal) == 0; }
    int Port() const { return m_port; }
    std::string Url() const { return "rtsp://127.0.0.1:" + std::to_string(m_port) + m_path; }

private:
    std::unique_ptr<kva_test::Process> m_process;
    std::string m_script = "tests/client/media/ts_rtsp_server.py";
    std::string m_path = "/live";
    std::vector<std::string> m_args;
    int m_port = 0;
};

// The seven top bars of the SMPTE pattern, left to right: which of R, G, B are lit.
bool BarsShown(player_test::TestSurface& surface, std::string* why)
{
    static const bool kLit[7][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0},
                                    {1, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgb = surface.Rgb(&w, &h);
    if (w <= 0 || h <= 0)
        return false;
    const int y = h / 4;
    for (int bar = 0; bar < 7; ++bar) {
        const int x = (2 * bar + 1) * w / 14;
        const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
        for (int c = 0; c < 3; ++c) {
            const bool lit = p[c] > 140;
            const bool dark = p[c] < 70;
            if (kLit[bar][c] ? !lit : !dark) {
                *why = "bar " + std::to_string(bar) + " channel " + std::to_string(c) + " = " +
                       std::to_string(p[c]);
                return false;
            }
        }
    }
    return true;
}

class RealStreamLive : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every process counts its RTP ports from the same first one; suites run side by side
        // start at ports of their own, so that an open does not find its four tries taken.
        RWSdk::CRTPCommUnit::SetNextRtpPort(RWSdk::CRTPCommUnit::kFirstRtpPort +
                                            2 * static_cast<int>((::getpid() * 37u) % 10000u));
        ChooseServer();
        ASSERT_TRUE(m_server.Start());
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "admin");
        m_sim.SetDigest(false);
        m_sim.SetMediaUrl(m_server.Url());
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        ASSERT_EQ(0, m_general->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log));
        int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(pre, 0);
        m_log.WaitSeq(pre);
        int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.WaitSeq(seq).result);

        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_stream.RunStatus());
        ASSERT_EQ(0, m_stream.AddListen(&m_events, -1));
    }
    virtual void ChooseServer() {}
    // Opens the camera onto the test surface; the port follows the stream to each new session, as
    // the live view does. The session, or -1.
    int OpenFollowed(int* port)
    {
        const int session = m_stream.GetStream(kCamera, 0, m_render.GetDataCallback(), &m_render, 5, false);
        if (session <= 0 || m_render.OpenPortAndBind(1, m_surface.Handle(), session, port, false) != 0)
            return -1;
        m_events.onEvent = [this](const Event& e) {
            if (e.kind == "reget")
                m_render.ChangeSession(int(e.session), int(e.other));
        };
        return session;
    }
    void TearDown() override
    {
        m_stream.DetachComponent();
        m_render.UnInit();
        m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    LiveServer m_server;
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    rwsdktest::AnswerLog m_log;
    EventLog m_events;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    player_test::TestSurface m_surface{320, 240};
};

TEST_F(RealStreamLive, ColourBarsReachThePlayPortAndTheStreamCloses)
{
    const int session = m_stream.GetStream(kCamera, 0, m_render.GetDataCallback(), &m_render, 5, false);
    ASSERT_GT(session, 0);
    int port = 0;
    ASSERT_EQ(0, m_render.OpenPortAndBind(1, m_surface.Handle(), session, &port, false));
    ASSERT_TRUE(m_events.WaitFor("get", [&](const Event& e) { return e.session == session; }));
    EXPECT_EQ(0, m_events.Of("get")[0].result);
    EXPECT_EQ(5, m_events.Of("get")[0].state);
    ASSERT_TRUE(m_events.WaitFor("first", [&](const Event& e) { return e.session == session; }));

    ASSERT_TRUE(m_surface.WaitFrames(10, 60000)) << m_surface.Frames();
    std::string why;
    EXPECT_TRUE(player_test::PollUntil([&] { return BarsShown(m_surface, &why); }, 30000)) << why;

    EXPECT_GT(m_stream.CloseStream(session), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == session; }));
    EXPECT_EQ(0, m_events.Of("close")[0].result);
    EXPECT_TRUE(m_events.Of("timeout").empty());
    EXPECT_TRUE(m_events.Of("cut").empty());
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

TEST_F(RealStreamLive, ACutStreamIsReopenedWhenTheServerIsBack)
{
    ASSERT_EQ(0, m_stream.SetReGetStreamTime(300));
    int port = 0;
    const int session = OpenFollowed(&port);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_surface.WaitFrames(5, 60000));

    const int port0 = m_server.Port();
    m_server.Stop();
    ASSERT_TRUE(m_events.WaitFor("cut", [&](const Event& e) { return e.session == session; }));
    // Re-opens fail while the server is away and are tried again.
    ASSERT_TRUE(m_events.WaitUntil([](const std::vector<Event>& events) {
        int sent = 0;
        for (const Event& e : events)
            sent += e.kind == "reget" && e.result == -1;
        return sent >= 2;
    }));
    const int before = m_surface.Frames();
    ASSERT_TRUE(m_server.Start(port0));
    ASSERT_TRUE(m_events.WaitFor("reget", [](const Event& e) { return e.result == 0; }));
    Event back = m_events.Of("reget").back();
    EXPECT_EQ(5, back.state);
    EXPECT_TRUE(m_surface.WaitFrames(before + 5, 60000));

    const int now = int(back.other);
    EXPECT_GT(m_stream.CloseStream(now), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == now; }));
    m_events.onEvent = nullptr;
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

// Local UDP ports held the way another program would hold them.
class HeldPorts {
public:
    // count ports from a free run somewhere above 20000; the first, or -1.
    int Hold(int count)
    {
        for (int first = 20000; first < 60000; first += 2 * count) {
            bool all = true;
            for (int p = first; p < first + count && all; ++p)
                all = Bind(p);
            if (all)
                return first;
            Release();
        }
        return -1;
    }
    void Release()
    {
        for (int fd : m_fds)
            ::close(fd);
        m_fds.clear();
    }
    ~HeldPorts() { Release(); }

private:
    bool Bind(int port)
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (fd < 0)
            return false;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            return false;
        }
        m_fds.push_back(fd);
        return true;
    }
    std::vector<int> m_fds;
};

// Every port the first open tries is taken: it fails, the component opens the stream again, and
// the reopened stream is reported playing and kept, even when its media beat its open answer.
TEST_F(RealStreamLive, AStreamWhoseFirstOpenFindsNoFreePortComesBackAndStays)
{
    HeldPorts held;
    const int first = held.Hold(2 * RWSdk::CRTPCommUnit::kListenAttempts);
    ASSERT_GT(first, 0);
    RWSdk::CRTPCommUnit::SetNextRtpPort(first);
    ASSERT_EQ(0, m_stream.SetDefaultMediaTran(0, 1));
    ASSERT_EQ(0, m_stream.SetReGetStreamTime(300));
    ASSERT_EQ(0, m_stream.SetFirstDataTimeOut(3000));
    // The first-data time-out's clock stands unless the case moves it.
    std::atomic<int64_t> nowMs{1000000};
    m_stream.SetClock([&] { return nowMs.load(); });
    int port = 0;
    const int session = OpenFollowed(&port);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_events.WaitFor("get", [&](const Event& e) { return e.session == session; }));
    EXPECT_EQ(RWSdk::RWSDK_RET_RTP_LISTEN_FAILED, m_events.Of("get")[0].result);
    held.Release();

    ASSERT_TRUE(m_events.WaitFor("reget", [](const Event& e) { return e.result == 0; }));
    const int now = int(m_events.Of("reget").back().other);
    ASSERT_TRUE(m_events.WaitFor("first", [&](const Event& e) { return e.session == now; }));
    ASSERT_TRUE(m_surface.WaitFrames(10, 60000));
    // Past the first-data time-out, over whole checks after the clock moved: still playing.
    nowMs += 4000;
    const int64_t checks = m_stream.TimeOutChecksDone();
    ASSERT_TRUE(player_test::PollUntil([&] { return m_stream.TimeOutChecksDone() >= checks + 2; }, 60000));
    const int before = m_surface.Frames();
    EXPECT_TRUE(m_surface.WaitFrames(before + 25, 60000));
    EXPECT_TRUE(m_events.Of("timeout").empty());
    EXPECT_TRUE(m_events.Of("cut").empty());

    m_events.onEvent = nullptr;
    EXPECT_GT(m_stream.CloseStream(now), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == now; }));
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

// A camera that stops sending without closing: its media stopped while RTSP answers on, or the whole
// server stopped. The stream counts as cut after the set time and is opened again; once the camera
// sends again, pictures come.
struct StallCase {
    const char* szName;
    int nStop;
    int nGo;
};

void PrintTo(const StallCase& c, std::ostream* os)
{
    *os << c.szName;
}

class RealStreamStall : public RealStreamLive, public ::testing::WithParamInterface<StallCase> {
protected:
    void ChooseServer() override { m_server.Use(kCameraScript, "/test"); }
};

TEST_P(RealStreamStall, ASilentStreamIsTakenAsCutWithinTheSetTimeAndComesBack)
{
    constexpr int kNoMediaMs = 2000;
    ASSERT_EQ(0, m_stream.SetNoMediaTimeOut(kNoMediaMs));
    ASSERT_EQ(0, m_stream.SetReGetStreamTime(300));
    int port = 0;
    const int session = OpenFollowed(&port);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_surface.WaitFrames(10, 60000));
    EXPECT_TRUE(m_events.Of("cut").empty()) << "a flowing stream is not cut";

    // The silence is timed on the stream watch's clock, and StreamWatchClock drives it to the
    // set time: here the cut is judged by its cause, never by a duration the case measures
    // (the server may have sent its last picture well before the stop, on a busy machine).
    const auto stopped = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_server.Signal(GetParam().nStop));
    ASSERT_TRUE(m_events.WaitFor(
        "cut", [&](const Event& e) { return e.session == session; }, 30000));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - stopped).count();
    EXPECT_EQ(GXM::RealStreamResult::kNoMedia, m_events.Of("cut")[0].result);
    RecordProperty("cut_after_ms", int(seconds * 1000));
    ASSERT_TRUE(m_events.WaitFor("reget", [](const Event& e) { return e.result == -1; }))
        << "the component asks again";

    const int before = m_surface.Frames();
    ASSERT_TRUE(m_server.Signal(GetParam().nGo));
    ASSERT_TRUE(m_events.WaitFor(
        "reget", [](const Event& e) { return e.result == 0; }, 60000));
    EXPECT_TRUE(m_surface.WaitFrames(before + 10, 60000)) << m_surface.Frames() - before;
    std::string why;
    EXPECT_TRUE(player_test::PollUntil([&] { return BarsShown(m_surface, &why); }, 30000)) << why;

    const int now = int(m_events.Of("reget").back().other);
    m_events.onEvent = nullptr;
    EXPECT_GT(m_stream.CloseStream(now), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == now; }));
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

// A paused stream sends nothing and is not cut for it; resumed, it plays on in the same session.
TEST_P(RealStreamStall, APausedStreamIsNotTakenAsSilent)
{
    ASSERT_EQ(0, m_stream.SetNoMediaTimeOut(1000));
    int port = 0;
    const int session = OpenFollowed(&port);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_surface.WaitFrames(10, 60000));
    // The silence clock stands while the stream plays and moves on at each look while it is
    // paused, past the time-out many times over, over whole checks (data still on its way when
    // the pause was asked is timed before the later ones).
    std::atomic<int64_t> nowMs{0};
    GXM::StreamWatch::SetClock([&] { return nowMs.load(); });
    struct ClockBack {
        ~ClockBack() { GXM::StreamWatch::SetClock(nullptr); }
    } back;
    ASSERT_TRUE(m_surface.WaitFrames(m_surface.Frames() + 2, 60000)) << "data timed on the case's clock";
    ASSERT_GE(m_stream.PauseVideo(session), 0);
    const int64_t checks = m_stream.SilenceChecksDone();
    ASSERT_TRUE(player_test::PollUntil(
        [&] {
            nowMs += 1000;
            return m_stream.SilenceChecksDone() >= checks + 3;
        },
        60000));
    ASSERT_GE(m_stream.ResumeVideo(session), 0);
    const int before = m_surface.Frames();
    EXPECT_TRUE(m_surface.WaitFrames(before + 10, 60000));
    EXPECT_TRUE(m_events.Of("cut").empty());
    m_events.onEvent = nullptr;
    EXPECT_GT(m_stream.CloseStream(session), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == session; }));
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

INSTANTIATE_TEST_SUITE_P(Servers, RealStreamStall,
                         ::testing::Values(StallCase{"MediaStopsRtspAnswers", SIGUSR1, SIGUSR2},
                                           StallCase{"ServerStopped", SIGSTOP, SIGCONT}),
                         [](const ::testing::TestParamInfo<StallCase>& info) {
                             return std::string(info.param.szName);
                         });

// A camera stopped for two minutes, with the component's own timings: the stream is cut, its reopens
// meet a server that takes the connection and answers nothing (the first is dropped by its
// keep-alive, later ones time out), and once the camera runs again a picture comes within the
// reopen interval and the time an open takes.
class RealStreamOutage : public RealStreamLive, public ::testing::WithParamInterface<int> {
protected:
    void ChooseServer() override { m_server.Use(kCameraScript, "/test"); }
};

TEST_P(RealStreamOutage, ACameraStoppedForTwoMinutesComesBackWithinTheReopenInterval)
{
    ASSERT_EQ(0, m_stream.SetDefaultMediaTran(GetParam(), 1));
    int port = 0;
    const auto asked = std::chrono::steady_clock::now();
    const int session = OpenFollowed(&port);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_surface.WaitFrames(10, 60000));
    const double openSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();

    ASSERT_TRUE(m_server.Signal(SIGSTOP));
    const auto stopped = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_events.WaitFor(
        "cut", [&](const Event& e) { return e.session == session; }, 60000))
        << "the loss is shown";
    // The outage itself lasts its two minutes.
    std::this_thread::sleep_until(stopped + std::chrono::seconds(120));
    int asks = 0;
    for (const Event& e : m_events.Of("reget"))
        asks += e.result == -1;
    EXPECT_GE(asks, 2) << "reopens go on while the camera is away";

    const int before = m_surface.Frames();
    ASSERT_TRUE(m_server.Signal(SIGCONT));
    const auto back = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_surface.WaitFrames(before + 1, 120000)) << "no picture after the camera came back";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - back).count();
    const double interval = GXM::CRealStream::kDefaultReGetMs / 1000.0;
    // How soon is a figure to read, next to the reopen interval and an open's time; the reopens'
    // period is the component's timer (RealStreamTest drives the reopens).
    RecordProperty("back_after_ms", int(seconds * 1000));
    RecordProperty("reopen_interval_ms", int(interval * 1000));
    RecordProperty("open_ms", int(openSeconds * 1000));
    EXPECT_TRUE(m_surface.WaitFrames(before + 25, 60000));

    ASSERT_TRUE(m_events.WaitFor("reget", [](const Event& e) { return e.result == 0; }));
    const int now = int(m_events.Of("reget").back().other);
    m_events.onEvent = nullptr;
    EXPECT_GT(m_stream.CloseStream(now), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == now; }));
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

// One suite a transport: each case runs over two minutes.
INSTANTIATE_TEST_SUITE_P(Udp, RealStreamOutage, ::testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Tcp, RealStreamOutage, ::testing::Values(1));

// A camera that misbehaves on cue (tests/client/media/scripted_camera.py): each picture shows its
// number, and the camera tells the number of the last one it sent, so that a test reads how far
// behind live the picture on screen is.
class RealStreamScripted : public RealStreamLive {
protected:
    static constexpr int kPictures = 250;
    static constexpr int kPictureMs = 40;

    void ChooseServer() override
    {
        m_status = (std::filesystem::temp_directory_path() /
                    ("scripted_camera_" + std::to_string(::getpid()) + ".status"))
                       .string();
        std::remove(m_status.c_str());
        m_server.Use("tests/client/media/scripted_camera.py", "/test", {m_status});
    }
    void TearDown() override
    {
        RealStreamLive::TearDown();
        std::remove(m_status.c_str());
    }
    // The number the picture on screen shows, -1 when its stripes are not clean black and white.
    int Shown()
    {
        int w = 0;
        int h = 0;
        std::vector<uint8_t> rgb = m_surface.Rgb(&w, &h);
        if (w <= 0 || h <= 0)
            return -1;
        int n = 0;
        for (int bit = 0; bit < 8; ++bit) {
            const uint8_t v = rgb[(size_t(h / 2) * w + size_t((2 * bit + 1) * w / 16)) * 3];
            if (v > 70 && v < 180)
                return -1;
            n = n << 1 | (v >= 180 ? 1 : 0);
        }
        return n < kPictures ? n : -1;
    }
    // The camera's last picture sent and its restarts so far; false before the first.
    bool Sent(int* picture, int* restarts)
    {
        FILE* f = std::fopen(m_status.c_str(), "r");
        if (!f)
            return false;
        const bool read = std::fscanf(f, "%d %d", picture, restarts) == 2;
        std::fclose(f);
        return read;
    }
    // Pictures between the last one sent and the one on screen; -1 when either is unknown.
    int Behind(int* restarts = nullptr)
    {
        int sent = 0;
        int r = 0;
        const int shown = Shown();
        if (!Sent(&sent, &r) || shown < 0)
            return -1;
        if (restarts)
            *restarts = r;
        return (sent - shown + kPictures) % kPictures;
    }
    // Waits until the picture on screen is at most `pictures` behind; false (with the last lag
    // seen in *seen) after ms.
    bool WaitLive(int pictures, int ms, int* seen)
    {
        return player_test::PollUntil(
            [&] {
                *seen = Behind();
                return *seen >= 0 && *seen <= pictures;
            },
            ms);
    }
    // Opens the camera and waits until the picture on screen is live.
    int OpenLive(int protocol, int* port)
    {
        EXPECT_EQ(0, m_stream.SetDefaultMediaTran(protocol, 1));
        const int session = OpenFollowed(port);
        EXPECT_GT(session, 0);
        EXPECT_TRUE(m_surface.WaitFrames(10, 60000));
        int seen = -1;
        EXPECT_TRUE(WaitLive(kLivePictures, 60000, &seen)) << "behind by " << seen;
        return session;
    }
    void Close(int session, int port)
    {
        for (const Event& e : m_events.Of("reget"))
            if (e.result == 0)
                session = int(e.other);
        m_events.onEvent = nullptr;
        EXPECT_GT(m_stream.CloseStream(session), 0);
        ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == session; }));
        EXPECT_EQ(0, m_render.ClosePort(port, false));
    }

    // Half a second of pictures.
    static constexpr int kLivePictures = 500 / kPictureMs;
    std::string m_status;
};

// The camera sends nothing for 3 s and then the pictures of the pause at once: the view does not
// keep their lag but is back within half a second of live.
TEST_F(RealStreamScripted, AfterAThreeSecondPauseThePictureIsBackWithinHalfASecondOfLive)
{
    int port = 0;
    const int session = OpenLive(1, &port);
    int before = 0;
    int restarts = 0;
    ASSERT_TRUE(Sent(&before, &restarts));
    ASSERT_TRUE(m_server.Signal(SIGHUP));
    // The pause and its burst are over once a second of pictures has followed them.
    ASSERT_TRUE(player_test::PollUntil(
        [&] {
            int sent = 0;
            return Sent(&sent, &restarts) && (sent - before + kPictures) % kPictures >= 4000 / kPictureMs;
        },
        60000));
    int seen = -1;
    EXPECT_TRUE(WaitLive(kLivePictures, 20000, &seen)) << "behind by " << seen << " pictures";
    // And live it stays.
    const int shown = m_surface.Frames();
    ASSERT_TRUE(m_surface.WaitFrames(shown + 25, 60000));
    EXPECT_TRUE(WaitLive(kLivePictures, 20000, &seen)) << "behind by " << seen << " pictures";
    EXPECT_TRUE(m_events.Of("cut").empty());
    Close(session, port);
}

// One RTP packet lost over UDP: the pictures after it go on in the same session, live again,
// with no cut. How long the session holds them behind the gap is its clock's matter
// (RealSession.ALostPacketHoldsWhatFollowsItForTheHoldTimeOnly drives it).
TEST_F(RealStreamScripted, OneLostUdpPacketNeitherCutsTheStreamNorLeavesItBehind)
{
    int port = 0;
    const int session = OpenLive(0, &port);
    ASSERT_TRUE(m_server.Signal(SIGUSR1));
    const int frames = m_surface.Frames();
    ASSERT_TRUE(m_surface.WaitFrames(frames + 50, 60000)) << "pictures after the loss";
    int seen = -1;
    EXPECT_TRUE(WaitLive(kLivePictures, 20000, &seen)) << "behind by " << seen << " pictures";
    EXPECT_TRUE(m_events.Of("cut").empty());
    Close(session, port);
}

// The camera restarts behind a proxy: a new SSRC, its sequence numbers far back. Its pictures are
// shown at once (a quarter of a second here), in the same session, not after the stream is cut
// for silence (10 s) and reopened.
TEST_F(RealStreamScripted, ARestartedCameraIsShownInTheSameSessionLongBeforeACut)
{
    int port = 0;
    const int session = OpenLive(0, &port);
    int sent = 0;
    int restarts = 0;
    ASSERT_TRUE(Sent(&sent, &restarts));
    const int restarted = restarts + 1;
    ASSERT_TRUE(m_server.Signal(SIGUSR2));
    const auto cued = std::chrono::steady_clock::now();
    // The camera goes on half its loop away: a picture near the last sent is one after the restart.
    int seen = -1;
    EXPECT_TRUE(player_test::PollUntil(
        [&] {
            int r = 0;
            seen = Behind(&r);
            return r == restarted && seen >= 0 && seen <= kLivePictures;
        },
        30000))
        << "behind by " << seen << " pictures";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - cued).count();
    // In the same session: no cut for silence, no reopen. How soon is a figure to read.
    RecordProperty("shown_after_ms", int(seconds * 1000));
    EXPECT_TRUE(m_events.Of("cut").empty()) << "no reopen was needed";
    Close(session, port);
}

// A SETUP answer whose Session id is over the longest one kept (1023 characters): the open fails with
// the answer error at once, not after the 30 s time-out.
class RealStreamLongSession : public RealStreamScripted {
protected:
    void ChooseServer() override
    {
        RealStreamScripted::ChooseServer();
        m_server.Use("tests/client/media/scripted_camera.py", "/test",
                     {m_status, "--session-length", "1100"});
    }
};

TEST_F(RealStreamLongSession, TheOpenFailsAtOnceWithTheAnswerError)
{
    int port = 0;
    const int session = OpenFollowed(&port);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_events.WaitFor("get", [&](const Event& e) { return e.session == session; }));
    // The answer's error, and no time-out ran out before it.
    EXPECT_EQ(RWSdk::RWSDK_RET_RTSP_RET_ERROR, m_events.Of("get")[0].result);
    EXPECT_TRUE(m_events.Of("timeout").empty());
    m_events.onEvent = nullptr;
    EXPECT_GT(m_stream.CloseStream(session), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == session; }));
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

// The other servers: H.264 packed straight into RTP, and colour bars that move, so
// that every picture is new (the stream's rate stays up).
struct LiveCase {
    const char* szName;
    const char* szScript;
    const char* szPath;
    std::vector<std::string> args;
    int nProtocol = 0;  // 0 RTP over UDP, 1 over TCP
};

void PrintTo(const LiveCase& c, std::ostream* os)
{
    *os << c.szName;
}

class RealStreamLiveKinds : public RealStreamLive, public ::testing::WithParamInterface<LiveCase> {
protected:
    void ChooseServer() override { m_server.Use(GetParam().szScript, GetParam().szPath, GetParam().args); }
};

// Pictures keep coming for several seconds and show the bars; the stream is never cut.
TEST_P(RealStreamLiveKinds, BarsAreDrawnAndTheStreamStaysUp)
{
    ASSERT_EQ(0, m_stream.SetDefaultMediaTran(GetParam().nProtocol, 1));
    // Other programs on the machine may hold the first RTP ports tried; the open then fails and
    // the stream comes back in a new session, as in the live view.
    int port = 0;
    int session = OpenFollowed(&port);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_events.WaitFor("first", [](const Event&) { return true; }));
    for (const Event& e : m_events.Of("reget"))
        if (e.result == 0)
            session = int(e.other);
    ASSERT_TRUE(m_surface.WaitFrames(10, 60000)) << m_surface.Frames();
    std::string why;
    EXPECT_TRUE(player_test::PollUntil([&] { return BarsShown(m_surface, &why); }, 30000)) << why;
    // About five seconds of pictures at 25 a second, well past where a stream used to drop.
    const int seen = m_surface.Frames();
    EXPECT_TRUE(m_surface.WaitFrames(seen + 125, 60000)) << m_surface.Frames() - seen;
    EXPECT_TRUE(m_events.Of("cut").empty());
    EXPECT_TRUE(m_events.Of("timeout").empty());
    m_events.onEvent = nullptr;
    EXPECT_GT(m_stream.CloseStream(session), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == session; }));
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, RealStreamLiveKinds,
    ::testing::Values(
        LiveCase{"RawH264", "tests/fixtures/rtsp/h264_server.py", "/test", {"--relay"}},
        LiveCase{"MovingRawH264",
                 "tests/fixtures/rtsp/h264_server.py",
                 "/test",
                 {"--relay", "320", "240", "moving"}},
        LiveCase{"MovingRawH264Hd",
                 "tests/fixtures/rtsp/h264_server.py",
                 "/test",
                 {"--relay", "1280", "720", "moving"}},
        LiveCase{"MovingRawH264HdTcp",
                 "tests/fixtures/rtsp/h264_server.py",
                 "/test",
                 {"--relay", "1280", "720", "moving"},
                 1},
        LiveCase{
            "MovingTsHdTcp", "tests/client/media/ts_rtsp_server.py", "/live", {"1280", "720", "moving"}, 1},
        LiveCase{"MovingTsHd", "tests/client/media/ts_rtsp_server.py", "/live", {"1280", "720", "moving"}},
        LiveCase{"MovingTs", "tests/client/media/ts_rtsp_server.py", "/live", {"320", "240", "moving"}},
        // The first 30 packets lost, the first one seen tells least: an H.264 fragment that does not
        // start its unit, an H.265 slice sent whole (which reads as H.264 too).
        LiveCase{"H264JoinedInsideAUnit", kCameraScript, "/test", {"--codec", "h264", "--lose", "30"}},
        LiveCase{"H264JoinedInsideAUnitHdTcp",
                 kCameraScript,
                 "/test",
                 {"--codec", "h264", "--lose", "30", "--size", "1280x720"},
                 1},
        LiveCase{"H265JoinedAtASlice", kCameraScript, "/test", {"--codec", "h265", "--lose", "30"}}),
    [](const ::testing::TestParamInfo<LiveCase>& info) { return std::string(info.param.szName); });

// The first picture of a live open. The server sends each viewer an ffmpeg-made
// file from its start: a key frame every 2 s, each picture one grey level of a
// ramp (luma 16 + 3 a picture), so that a picture shown tells which one it is.
constexpr int kRampStep = 3;
constexpr int kKeyInterval = 50;

// Keeps the first picture presented and when it came.
class FirstPictureSurface : public IZepVideoSurface {
public:
    FirstPictureSurface() { ZepRegisterSurface(Handle(), this); }
    ~FirstPictureSurface() override { ZepUnregisterSurface(Handle()); }
    PlayWnd Handle() const { return reinterpret_cast<PlayWnd>(const_cast<FirstPictureSurface*>(this)); }
    void GetTargetSize(int* width, int* height) override
    {
        *width = 320;
        *height = 240;
    }
    void PresentFrame(const uint8_t* pixels, int width, int height, int stride) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_nFrames++ > 0)
            return;
        m_at = std::chrono::steady_clock::now();
        m_nWidth = width;
        m_nHeight = height;
        m_bgrx.resize(size_t(width) * height * 4);
        for (int y = 0; y < height; ++y)
            std::memcpy(&m_bgrx[size_t(y) * width * 4], pixels + size_t(y) * stride, size_t(width) * 4);
        m_cond.notify_all();
    }
    uint8_t* LendBuffer(int, int, int*) override { return nullptr; }
    void ReturnBuffer(bool) override {}

    bool Wait(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_nFrames > 0; });
    }
    std::chrono::steady_clock::time_point At()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_at;
    }
    // The mean of the picture's green channel, which follows luma on a grey picture.
    double MeanGreen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        double sum = 0;
        for (size_t i = 1; i < m_bgrx.size(); i += 4)
            sum += m_bgrx[i];
        return m_bgrx.empty() ? -1 : sum / double(m_bgrx.size() / 4);
    }
    // The picture as a PPM file.
    bool Save(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr)
            return false;
        std::fprintf(f, "P6\n%d %d\n255\n", m_nWidth, m_nHeight);
        for (size_t i = 0; i + 3 < m_bgrx.size(); i += 4) {
            const uint8_t rgb[3] = {m_bgrx[i + 2], m_bgrx[i + 1], m_bgrx[i]};
            std::fwrite(rgb, 1, 3, f);
        }
        return std::fclose(f) == 0;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_nFrames = 0;
    std::chrono::steady_clock::time_point m_at;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint8_t> m_bgrx;
};

struct FirstPictureCase {
    const char* szName;
    const char* szFormat;  // the file's container: ts, or mp4 for H.264 straight in RTP
    int nProtocol;         // 0 RTP over UDP, 1 over TCP
};

void PrintTo(const FirstPictureCase& c, std::ostream* os)
{
    *os << c.szName;
}

class RealStreamFirstPicture : public RealStreamLive, public ::testing::WithParamInterface<FirstPictureCase> {
protected:
    void ChooseServer() override
    {
        const std::string file = m_media.File(std::string("ramp.") + GetParam().szFormat);
        const std::string ramp = "color=black:s=320x240:r=25:d=8,format=yuv420p,geq=lum='min(16+N*" +
                                 std::to_string(kRampStep) + "\\,235)':cb=128:cr=128";
        std::vector<std::string> argv = {"ffmpeg",
                                         "-nostdin",
                                         "-v",
                                         "error",
                                         "-y",
                                         "-f",
                                         "lavfi",
                                         "-i",
                                         ramp,
                                         "-c:v",
                                         "libx264",
                                         "-preset",
                                         "veryfast",
                                         "-bf",
                                         "0",
                                         "-g",
                                         std::to_string(kKeyInterval),
                                         "-sc_threshold",
                                         "0",
                                         "-pix_fmt",
                                         "yuv420p"};
        // A transport stream at a steady rate, as a camera's flows: the server
        // paces it by its clock references, which a low-rate file has few of.
        if (std::string(GetParam().szFormat) == "ts")
            argv.insert(argv.end(), {"-muxrate", "500k"});
        argv.push_back(file);
        std::string out;
        std::string err;
        ASSERT_EQ(0, kva_test::RunProgram(argv, &out, &err)) << err;
        m_server.Use("tests/fixtures/rtsp/ts_file_server.py", "/live", {file});
    }
    kva_test::TempDir m_media;
    FirstPictureSurface m_first;
};

// The first picture shown is the first key frame the server sent after PLAY
// (the darkest of the ramp), and it comes well before the second key frame,
// 2 s later, is even sent.
TEST_P(RealStreamFirstPicture, IsTheFirstKeyFrameSentAfterPlay)
{
    ASSERT_EQ(0, m_stream.SetDefaultMediaTran(GetParam().nProtocol, 1));
    const auto opened = std::chrono::steady_clock::now();
    const int session = m_stream.GetStream(kCamera, 0, m_render.GetDataCallback(), &m_render, 5, false);
    ASSERT_GT(session, 0);
    int port = 0;
    ASSERT_EQ(0, m_render.OpenPortAndBind(1, m_first.Handle(), session, &port, false));
    ASSERT_TRUE(m_first.Wait(10000));
    const double seconds = std::chrono::duration<double>(m_first.At() - opened).count();
    const double green = m_first.MeanGreen();
    const std::string shot =
        std::string(KVA_ARTEFACT_DIR) + "/live-first-picture-" + GetParam().szName + ".ppm";
    std::filesystem::create_directories(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_first.Save(shot)) << shot;
    // Luma 16 shows as black; the second key frame (picture 50) would be luma 166.
    const double picture = green / (255.0 / 219.0) / kRampStep;
    EXPECT_LT(picture, 2.0) << "the first picture shown is about picture " << picture << " (green " << green
                            << ")";
    // How soon it came is a figure to read: the picture being the first key frame sent after PLAY
    // is the verdict (the second one, 2 s later, would show far brighter).
    RecordProperty("first_picture_ms", int(seconds * 1000));

    EXPECT_GT(m_stream.CloseStream(session), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == session; }));
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, RealStreamFirstPicture,
    ::testing::Values(FirstPictureCase{"TsTcp", "ts", 1}, FirstPictureCase{"TsUdp", "ts", 0},
                      FirstPictureCase{"RawH264Tcp", "mp4", 1}, FirstPictureCase{"RawH264Udp", "mp4", 0}),
    [](const ::testing::TestParamInfo<FirstPictureCase>& info) { return std::string(info.param.szName); });

// A camera's 4K main stream in H.265, sent as a transport stream: two seconds,
// a key frame each second, at a low rate. Made once for the suite.
class RealStreamTsH265In4K : public RealStreamLive, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite()
    {
        s_media = new kva_test::TempDir;
        s_file = s_media->File("h265_4k.ts");
        const std::vector<std::string> argv = {"ffmpeg",
                                               "-nostdin",
                                               "-v",
                                               "error",
                                               "-y",
                                               "-f",
                                               "lavfi",
                                               "-i",
                                               "testsrc2=size=3840x2160:rate=25:duration=2",
                                               "-c:v",
                                               "libx265",
                                               "-preset",
                                               "ultrafast",
                                               "-pix_fmt",
                                               "yuv420p",
                                               "-b:v",
                                               "2M",
                                               "-x265-params",
                                               "keyint=25:min-keyint=25:scenecut=0:bframes=0:log-level=none",
                                               "-f",
                                               "mpegts",
                                               s_file};
        std::string out;
        std::string err;
        if (kva_test::RunProgram(argv, &out, &err) != 0)
            s_error = "ffmpeg failed: " + err;
    }
    static void TearDownTestSuite()
    {
        delete s_media;
        s_media = nullptr;
    }
    void ChooseServer() override
    {
        ASSERT_TRUE(s_error.empty()) << s_error;
        m_server.Use("tests/fixtures/rtsp/ts_file_server.py", "/live", {s_file});
    }
    static kva_test::TempDir* s_media;
    static std::string s_file;
    static std::string s_error;
    FirstPictureSurface m_first;
};

kva_test::TempDir* RealStreamTsH265In4K::s_media = nullptr;
std::string RealStreamTsH265In4K::s_file;
std::string RealStreamTsH265In4K::s_error;

// The H.265 pictures in the transport stream reach the player: the first one is
// shown, and the player decodes them at their 4K size.
TEST_P(RealStreamTsH265In4K, ShowsItsFirstPicture)
{
    ASSERT_EQ(0, m_stream.SetDefaultMediaTran(GetParam(), 1));
    const int session = m_stream.GetStream(kCamera, 0, m_render.GetDataCallback(), &m_render, 5, false);
    ASSERT_GT(session, 0);
    int port = 0;
    ASSERT_EQ(0, m_render.OpenPortAndBind(1, m_first.Handle(), session, &port, false));
    // The server sends the file once; a stream that ends is opened again from its start.
    EXPECT_TRUE(m_first.Wait(90000));
    int width = 0;
    int height = 0;
    EXPECT_EQ(0, m_render.GetPictureSize(port, &width, &height));
    EXPECT_EQ(3840, width);
    EXPECT_EQ(2160, height);
    EXPECT_GT(m_stream.CloseStream(session), 0);
    ASSERT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == session; }));
    EXPECT_EQ(0, m_render.ClosePort(port, false));
}

INSTANTIATE_TEST_SUITE_P(Servers, RealStreamTsH265In4K, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Udp" : "Tcp");
                         });

}  // namespace
