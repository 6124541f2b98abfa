// Live video end to end: the real-stream component opens a camera through the
// SDK, the CMS module asks the platform simulator for the URL, media transit
// plays it from GStreamer's RTSP server, and the render component draws it.
#include <gtest/gtest.h>

#include <memory>

#include "DGP/DGroupParser.h"
#include "Module/RWSDKModuleFactory.h"
#include "RealStreamEvents.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "net/socket/SocketTestUtil.h"
#include "platform/player/PlayerTestUtil.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

namespace {

using realstream_test::Event;
using realstream_test::EventLog;

const char* const kCamera = "DEV1$1$0$1";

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
    bool Start(int port = 0)
    {
        m_port = port ? port : socktest::FreePort(SOCK_STREAM);
        std::vector<std::string> argv = {"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/" + m_script,
                                         std::to_string(m_port)};
        argv.insert(argv.end(), m_args.begin(), m_args.end());
        m_process.reset(new kva_test::Process);
        if (!m_process->Start(argv))
            return false;
        return socktest::WaitForListener(m_port, 60000);
    }
    void Stop() { m_process.reset(); }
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
    const int session = m_stream.GetStream(kCamera, 0, m_render.GetDataCallback(), &m_render, 5, false);
    ASSERT_GT(session, 0);
    int port = 0;
    ASSERT_EQ(0, m_render.OpenPortAndBind(1, m_surface.Handle(), session, &port, false));
    // The window follows the stream to each new session, as the live view does.
    m_events.onEvent = [&](const Event& e) {
        if (e.kind == "reget")
            m_render.ChangeSession(int(e.session), int(e.other));
    };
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
    const int session = m_stream.GetStream(kCamera, 0, m_render.GetDataCallback(), &m_render, 5, false);
    ASSERT_GT(session, 0);
    int port = 0;
    ASSERT_EQ(0, m_render.OpenPortAndBind(1, m_surface.Handle(), session, &port, false));
    ASSERT_TRUE(m_events.WaitFor("first", [&](const Event& e) { return e.session == session; }));
    ASSERT_TRUE(m_surface.WaitFrames(10, 60000)) << m_surface.Frames();
    std::string why;
    EXPECT_TRUE(player_test::PollUntil([&] { return BarsShown(m_surface, &why); }, 30000)) << why;
    // About five seconds of pictures at 25 a second, well past where a stream used to drop.
    const int seen = m_surface.Frames();
    EXPECT_TRUE(m_surface.WaitFrames(seen + 125, 60000)) << m_surface.Frames() - seen;
    EXPECT_TRUE(m_events.Of("cut").empty());
    EXPECT_TRUE(m_events.Of("timeout").empty());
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
        LiveCase{"MovingTs", "tests/client/media/ts_rtsp_server.py", "/live", {"320", "240", "moving"}}),
    [](const ::testing::TestParamInfo<LiveCase>& info) { return std::string(info.param.szName); });

}  // namespace
