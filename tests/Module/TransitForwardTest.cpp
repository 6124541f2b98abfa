// Media transit end to end: the SDK logged in to the platform simulator, the
// real transit module and GStreamer's RTSP server behind the record-server
// relay. Streams the server sends to a destination the caller names, the
// playback OPTIONS, and the stream failures the CMS pushes.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Module/CmsSimFixture.h"
#include "Module/TransitGstServer.h"
#include "Module/TransitModule.h"
#include "Src/IRWSDKPlayback.h"
#include "Src/IRWSDKReal.h"
#include "Src/IRWSDKTalk.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/StartPbByFileMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "Src/msg/TalkMsg.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUStopPlayBack.h"
#include "cfl/client/CFLCUStopVideo.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "cfl/client/CFLCUVideo.h"
#include "support/Process.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

const char* const kLive = "DEV1$1$0$1";
const char* const kRecorded = "DEV1$1$0$3";  // live, playback and download rights
const int64_t kBegin = 1797490000;

// A UDP socket on an even port of 127.0.0.1: the destination the caller names.
class RtpSink {
public:
    RtpSink()
    {
        for (int tries = 0; tries < 50 && m_fd < 0; ++tries) {
            int port = socktest::FreePort(SOCK_DGRAM) & ~1;
            int fd = socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                m_fd = fd;
                m_port = port;
            } else {
                close(fd);
            }
        }
        timeval wait{20, 0};
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~RtpSink() { close(m_fd); }
    int Port() const { return m_port; }
    // The SSRC of the next RTP packet that arrives, or 0 after 20 s.
    uint32_t NextSsrc()
    {
        unsigned char packet[2048];
        for (;;) {
            ssize_t n = recv(m_fd, packet, sizeof packet, 0);
            if (n < 0)
                return 0;
            if (n >= 12 && (packet[0] >> 6) == 2)
                return uint32_t(packet[8]) << 24 | uint32_t(packet[9]) << 16 | uint32_t(packet[10]) << 8 |
                       packet[11];
        }
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

class TransitForward : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        transittest::SpreadRtpPorts();
        CmsSimFixture::SetUp();
        DGP::DGroupParser* org = m_entity->GetGroupParser(2);
        rwsdktest::AddOrganisation(org);
        DGP::EncChannelInfo all;
        all.m_nRight = 1 | 2 | 4;
        org->AddChannel(kRecorded, "DEV1", all);
        m_real = Facade<IRWSDKReal>(RWSDK_FUNC_MDL_REAL);
        m_playback = Facade<IRWSDKPlayback>(RWSDK_FUNC_MDL_PLAYBACK);
        m_transit = dynamic_cast<TransitModule*>(m_entity->GetModule(RWSDK_MDL_TRANSIT));
        ASSERT_TRUE(m_real && m_playback && m_transit);
        ASSERT_TRUE(StartRecordServer());
        m_sim.SetMediaUrl(ServerUrl() + "/test");
        m_sim.SetRecordUrl(ServerUrl() + "/rec/{begintime}");

        m_log.SetReader(RWSDK_CMD_OPEN_VIDEO_EX,
                        ReaderOf<OpenVideoExMsgEx>([](OpenVideoExMsgEx& m, Fields& f) {
                            f["session"] = std::to_string(m.m_nSessionId);
                            f["ssrc"] = m.m_szSsrc;
                            f["host"] = m.m_szSourceHost;
                            f["port"] = std::to_string(m.m_nSourcePort);
                        }));
        auto pbEx = [](auto& m, Fields& f) {
            f["session"] = std::to_string(m.m_nSessionId);
            f["ssrc"] = m.m_szSsrc;
            f["host"] = m.m_szSourceAddr;
            f["port"] = std::to_string(m.m_nServerRtpPort);
        };
        m_log.SetReader(RWSDK_CMD_START_PB_BY_FILE_EX_EX, ReaderOf<StartPbByFileExMsgEx>(pbEx));
        m_log.SetReader(RWSDK_CMD_START_PB_BY_TIME_EX_EX, ReaderOf<StartPbByTimeExMsgEx>(pbEx));
        m_log.SetReader(
            RWSDK_CMD_OPTION_PLAYBACK,
            ReaderOf<OptionPlaybackMsg>([](OptionPlaybackMsg& m, Fields& f) { f["range"] = m.m_szRange; }));
        m_log.SetReader(RWSDK_CMD_VIDEO_EXCEPTION,
                        ReaderOf<VideoExpctionMsg>([](VideoExpctionMsg& m, Fields& f) {
                            f["camera"] = m.m_szCameraId;
                            f["form"] = std::to_string(m.m_nForm);
                        }));
        m_log.SetReader(RWSDK_CMD_SS_EXPCTION, ReaderOf<SSExpctionMsg>([](SSExpctionMsg& m, Fields& f) {
                            f["camera"] = m.m_szCameraId;
                            f["kind"] = std::to_string(m.m_nSessionKind);
                        }));
    }

    // The server binds a port of its own and names it ("listening PORT"): a
    // port picked here could be another test's by the time the server binds.
    bool StartRecordServer()
    {
        const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/fixtures/rtsp/playback_server.py";
        m_server.reset(new kva_test::Process);
        if (!m_server->Start({"/usr/bin/python3", script, "0", m_dir.Path(), std::to_string(kBegin),
                              m_dir.File("requests.log")}))
            return false;
        m_port = m_server->WaitForListening(120000);
        return m_port > 0 && socktest::AnswersRtsp(m_port);
    }
    std::string ServerUrl() const { return "rtsp://127.0.0.1:" + std::to_string(m_port); }
    // The record server's log: one line per request and answer.
    std::vector<std::string> ServerLog() const
    {
        std::ifstream in(m_dir.File("requests.log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string FirstLogged(const std::string& method) const
    {
        for (const std::string& line : ServerLog())
            if (line == method || line.compare(0, method.size() + 1, method + " ") == 0)
                return line;
        return std::string();
    }

    // Plays a channel's recording by time into m_frames: the session id, or
    // the failure's result.
    int PlayByTime(const char* camera)
    {
        int seq = m_playback->StartPlaybackByTime(camera, 3, kBegin, kBegin + 30, RWSDK_PLAY_PLAYBACK,
                                                  &rwsdktest::FrameLog::OnData, &m_frames, 0, 0, "", 2, 0, 0);
        EXPECT_GT(seq, 0);
        Delivered answer = m_log.WaitSeq(seq);
        return answer.result == 0 ? seq : -answer.result;
    }
    int OpenLive(const char* camera)
    {
        int seq = m_real->OpenVideo(camera, 0, 0, 2, &rwsdktest::FrameLog::OnData, &m_frames, 0, nullptr);
        EXPECT_GT(seq, 0);
        Delivered answer = m_log.WaitSeq(seq);
        return answer.result == 0 ? seq : -answer.result;
    }
    bool PushNotice(int code, const std::string& msg1, uint64_t param1 = 0)
    {
        auto* push = new CFLCUMessageRequest;
        push->m_nCode = static_cast<uint32_t>(code);
        push->m_nParam1 = param1;
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", msg1.c_str());
        return Push(push);
    }

    kva_test::TempDir m_dir;
    std::unique_ptr<kva_test::Process> m_server;
    int m_port = 0;
    IRWSDKReal* m_real = nullptr;
    IRWSDKPlayback* m_playback = nullptr;
    TransitModule* m_transit = nullptr;
    rwsdktest::FrameLog m_frames;
};

// Whether done() holds within 30 s.
template <class Done>
bool Eventually(Done done)
{
    for (int i = 0; i < 600 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

// The SSRC text of a SETUP answer, as the number the RTP packets carry.
uint32_t SsrcOf(const std::string& text)
{
    return static_cast<uint32_t>(strtoul(text.c_str(), nullptr, 16));
}

// Live video and both playbacks sent to another destination: the caller is
// answered once PLAY is through, with the SSRC, source host and server port
// of the SETUP answer, and the server's RTP arrives at the destination with
// that SSRC.
TEST_F(TransitForward, StreamsSentToTheCallersDestination)
{
    struct Case {
        const char* name;
        int typeId;
        std::function<int(int destPort)> start;
        const char* playmode;
    };
    const Case cases[] = {
        {"OpenVideoEx", RWSDK_CMD_OPEN_VIDEO_EX,
         [&](int port) { return m_real->OpenVideoEx(kLive, 0, 0, 1, "127.0.0.1", uint16_t(port), "", 1); },
         "playmode=playback"},
        {"StartPlaybackByFileEx", RWSDK_CMD_START_PB_BY_FILE_EX_EX,
         [&](int port) {
             PlaybackSourceInfoEx record;
             record.nSource = 3;
             snprintf(record.szFileName, sizeof record.szFileName, "rec_%lld.mp4", (long long)kBegin);
             record.nBeginTime = kBegin;
             record.nEndTime = kBegin + 30;
             snprintf(record.szDestAddr, sizeof record.szDestAddr, "127.0.0.1");
             record.nDestPort = port;
             return m_playback->StartPlaybackByFileEx(kRecorded, &record);
         },
         "playmode=download"},
        {"StartPlaybackByTimeEx", RWSDK_CMD_START_PB_BY_TIME_EX_EX,
         [&](int port) {
             return m_playback->StartPlaybackByTimeEx(kRecorded, 3, kBegin, kBegin + 30, RWSDK_PLAY_PLAYBACK,
                                                      "127.0.0.1", uint16_t(port), "", 0, 1, 2.0f);
         },
         "playmode=download"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RtpSink sink;
        ASSERT_GT(sink.Port(), 0);
        const size_t logged = ServerLog().size();
        const int seq = c.start(sink.Port());
        ASSERT_GT(seq, 0);
        Delivered answer = m_log.WaitSeq(seq);
        ASSERT_EQ(c.typeId, answer.typeId);
        ASSERT_EQ(0, answer.result);
        EXPECT_EQ(std::to_string(seq), answer.fields["session"]);
        EXPECT_EQ("127.0.0.1", answer.fields["host"]);
        EXPECT_GT(atoi(answer.fields["port"].c_str()), 0);
        ASSERT_FALSE(answer.fields["ssrc"].empty());
        EXPECT_EQ(SsrcOf(answer.fields["ssrc"]), sink.NextSsrc());
        // The SETUP named the destination.
        std::vector<std::string> lines = ServerLog();
        std::string setup;
        for (size_t i = logged; i < lines.size() && setup.empty(); ++i)
            if (lines[i].compare(0, 6, "SETUP ") == 0)
                setup = lines[i];
        EXPECT_NE(std::string::npos,
                  setup.find("Transport=RTP/AVP/UDP;unicast;destination=127.0.0.1;client_port=" +
                             std::to_string(sink.Port()) + "-" + std::to_string(sink.Port() + 1) + ";" +
                             c.playmode))
            << setup;
        if (c.typeId == RWSDK_CMD_OPEN_VIDEO_EX) {
            EXPECT_TRUE(m_transit->GetRealSession(seq));
            EXPECT_GT(m_real->CloseVideo(seq), 0);
            ASSERT_TRUE(m_sim.WaitForCount(CFLCUStopVideoRequest::kOperation, 1));
        } else {
            EXPECT_TRUE(m_transit->GetPbSession(seq));
            const int stop = m_playback->StopPlayback(seq);
            ASSERT_GT(stop, 0);
            EXPECT_EQ(0, m_log.WaitSeq(stop).result);
        }
        EXPECT_TRUE(Eventually([&] { return m_transit->GetRtspMdlCount() == 0; }));
    }
}

// The extended forms check the channel whatever the caller asks.
TEST_F(TransitForward, ExtendedStartsCheckTheChannel)
{
    struct Case {
        const char* name;
        std::function<int()> start;
        int result;
    } cases[] = {
        {"live, unknown channel",
         [&] { return m_real->OpenVideoEx("DEV9$1$0$1", 0, 0, 1, "127.0.0.1", 6000, "", 1); },
         RWSDK_RET_UNKNOW_CHANNEL},
        {"live, no right",
         [&] { return m_real->OpenVideoEx("DEV1$1$0$2", 0, 0, 1, "127.0.0.1", 6000, "", 1); },
         RWSDK_RET_NODE_NO_RIGHT},
        {"playback by time, no playback right",
         [&] {
             return m_playback->StartPlaybackByTimeEx(kLive, 3, kBegin, kBegin + 30, RWSDK_PLAY_PLAYBACK,
                                                      "127.0.0.1", 6000, "", 0, 1, 1.0f);
         },
         RWSDK_RET_NODE_NO_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int seq = c.start();
        ASSERT_GT(seq, 0);
        EXPECT_EQ(c.result, m_log.WaitSeq(seq).result);
    }
    EXPECT_EQ(0u, m_transit->GetRtspMdlCount());
}

// OPTIONS on a playing session: the caller gets the Range of the answer;
// an unknown session is 16.
TEST_F(TransitForward, OptionPlaybackAsksTheServer)
{
    EXPECT_EQ(RWSDK_RET_UNKNOWN_SESSION, m_log.WaitSeq(m_playback->OptionPlayback(4711)).result);
    const int session = PlayByTime(kRecorded);
    ASSERT_GT(session, 0);
    const int option = m_playback->OptionPlayback(session);
    ASSERT_GT(option, 0);
    Delivered answer = m_log.WaitSeq(option);
    EXPECT_EQ(RWSDK_CMD_OPTION_PLAYBACK, answer.typeId);
    EXPECT_EQ(0, answer.result);
    EXPECT_EQ("npt=0.000-30.000", answer.fields["range"]);
    EXPECT_NE("", FirstLogged("OPTIONS"));
    EXPECT_EQ(0, m_log.WaitSeq(m_playback->StopPlayback(session)).result);
}

// A media server fails (live) or a storage server (playback): every stream
// it served ends, each caller hears of its own session, and the RTSP modules
// go; a notice naming another server changes nothing.
TEST_F(TransitForward, FailedServerEndsItsStreams)
{
    struct Case {
        const char* name;
        std::function<int(const char*)> open;
        int code;
        std::string path;
        int noticeType;
        std::function<bool(int)> alive;
        const char* field;
        std::string value;
    };
    const Case cases[] = {
        {"media server", [&](const char* c) { return OpenLive(c); }, 72, "/test", RWSDK_CMD_VIDEO_EXCEPTION,
         [&](int s) { return bool(m_transit->GetRealSession(s)); }, "form", "0"},
        {"storage server", [&](const char* c) { return PlayByTime(c); }, 73,
         "/rec/" + std::to_string(kBegin) + "/playback", RWSDK_CMD_SS_EXPCTION,
         [&](int s) { return bool(m_transit->GetPbSession(s)); }, "kind",
         std::to_string(RWSDK_MEDIA_PLAYBACK)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int first = c.open(kRecorded);
        const int second = c.open(kRecorded);
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        ASSERT_EQ(2u, m_transit->GetRtspMdlCount());
        const std::string other =
            "rtsp://127.0.0.1:" + std::to_string(socktest::FreePort(SOCK_STREAM)) + c.path;
        ASSERT_TRUE(PushNotice(c.code, other));
        ASSERT_TRUE(PushNotice(c.code, ServerUrl() + c.path));
        Delivered a = m_log.WaitNotice(c.noticeType, 0);
        Delivered b = m_log.WaitNotice(c.noticeType, 1);
        ASSERT_EQ(c.noticeType, b.typeId);
        if (a.sequence != first)
            std::swap(a, b);
        EXPECT_EQ(first, a.sequence);
        EXPECT_EQ(second, b.sequence);
        for (Delivered* d : {&a, &b}) {
            EXPECT_EQ(kRecorded, d->fields["camera"]);
            EXPECT_EQ(c.value, d->fields[c.field]);
        }
        EXPECT_FALSE(c.alive(first));
        EXPECT_FALSE(c.alive(second));
        EXPECT_EQ(0u, m_transit->GetRtspMdlCount());
        EXPECT_EQ(2u, m_log.CountOfType(c.noticeType));
    }
}

// A media server fails while a talk runs on it: the talk ends, and its
// caller hears a talk exception with the session, the target, the talk type
// and the failed server's text.
TEST_F(TransitForward, MediaServerFailureEndsItsTalks)
{
    kva_test::TempDir dir;
    kva_test::Process peer;
    const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/Module/talk_rtsp_peer.py";
    ASSERT_TRUE(peer.Start({"/usr/bin/python3", script, "0", "0", dir.File("heard.raw")}));
    const int port = peer.WaitForListening(60000);
    ASSERT_GT(port, 0) << peer.Errors();
    const std::string server = "rtsp://127.0.0.1:" + std::to_string(port);
    m_sim.SetMediaUrl(server);
    m_log.SetReader(RWSDK_CMD_TALK_EXPCTION, ReaderOf<TalkExpctionMsg>([](TalkExpctionMsg& m, Fields& f) {
                        f["session"] = std::to_string(m.m_nSessionId);
                        f["id"] = m.m_szId;
                        f["kind"] = std::to_string(m.m_nValue1);
                        f["talkType"] = std::to_string(m.m_nValue2);
                        f["type"] = std::to_string(m.m_nTalkType);
                        f["text"] = m.m_szText;
                    }));
    auto* talk = Facade<IRWSDKTalk>(RWSDK_FUNC_MDL_TALK);
    ASSERT_NE(nullptr, talk);
    const int seq = talk->StartTalk("DEV1", RWSDK_TALK_DEVICE, 1, 16, 16000, 0, &rwsdktest::FrameLog::OnData,
                                    &m_frames, 0, 0);
    ASSERT_GT(seq, 0);
    ASSERT_EQ(0, m_log.WaitSeq(seq).result);
    ASSERT_TRUE(m_transit->GetTalkSession(seq));

    ASSERT_TRUE(PushNotice(72, server + "/talk"));
    Delivered notice = m_log.WaitNotice(RWSDK_CMD_TALK_EXPCTION);
    EXPECT_EQ(seq, notice.sequence);
    EXPECT_EQ(std::to_string(seq), notice.fields["session"]);
    EXPECT_EQ("DEV1", notice.fields["id"]);
    EXPECT_EQ("0", notice.fields["kind"]);
    EXPECT_EQ(std::to_string(RWSDK_TALK_DEVICE), notice.fields["talkType"]);
    EXPECT_EQ(std::to_string(RWSDK_TALK_DEVICE), notice.fields["type"]);
    EXPECT_EQ(server + "/talk", notice.fields["text"]);
    EXPECT_FALSE(m_transit->GetTalkSession(seq));
    EXPECT_EQ(0u, m_transit->GetRtspMdlCount());
}

// The caller closes a live stream: the CMS is told to stop its own media
// session number, and the close answer still names the caller's session.
TEST_F(TransitForward, ClosingALiveStreamStopsTheCmsSessionAndAnswersTheCaller)
{
    m_log.SetReader(RWSDK_CMD_CLOSE_VIDEO, ReaderOf<CloseVideoMsg>([](CloseVideoMsg& m, Fields& f) {
                        f["session"] = std::to_string(m.m_nSessionId);
                    }));
    const int seq = OpenLive(kLive);
    ASSERT_GT(seq, 0);
    wbl::DRefPtr<RealSession> session = m_transit->GetRealSession(seq);
    ASSERT_TRUE(session);
    const int cmsSession = session->m_sessionForCMS;
    ASSERT_NE(0, cmsSession);
    ASSERT_NE(seq, cmsSession);
    const int stops = m_sim.CountOf(CFLCUStopVideoRequest::kOperation);

    const int close = m_real->CloseVideo(seq);
    ASSERT_GT(close, 0);
    Delivered answer = m_log.WaitSeq(close);
    EXPECT_EQ(0, answer.result);
    EXPECT_EQ(std::to_string(seq), answer.fields["session"]);
    platformsim::Received stop = Request(CFLCUStopVideoRequest::kOperation, stops + 1);
    EXPECT_EQ(std::to_string(cmsSession), stop.fields["session"]);
    EXPECT_FALSE(m_transit->GetRealSession(seq));
}

// A CMS media session fails: its stream is closed, the CMS told, and the
// caller hears of it by its session id; an unknown number changes nothing.
TEST_F(TransitForward, CmsSessionFailureClosesItsStream)
{
    const int kept = OpenLive(kLive);
    const int failed = OpenLive(kRecorded);
    ASSERT_GT(kept, 0);
    ASSERT_GT(failed, 0);
    wbl::DRefPtr<RealSession> session = m_transit->GetRealSession(failed);
    ASSERT_TRUE(session);
    const int cmsSession = session->m_sessionForCMS;
    ASSERT_NE(0, cmsSession);

    ASSERT_TRUE(PushNotice(171, "", 987654));
    ASSERT_TRUE(PushNotice(171, "", static_cast<uint64_t>(cmsSession)));
    Delivered notice = m_log.WaitNotice(RWSDK_CMD_VIDEO_EXCEPTION);
    EXPECT_EQ(failed, notice.sequence);
    EXPECT_EQ(kRecorded, notice.fields["camera"]);
    EXPECT_EQ("1", notice.fields["form"]);
    platformsim::Received stop = Request(CFLCUStopVideoRequest::kOperation);
    EXPECT_EQ(std::to_string(cmsSession), stop.fields["session"]);
    EXPECT_FALSE(m_transit->GetRealSession(failed));
    EXPECT_TRUE(m_transit->GetRealSession(kept));
    EXPECT_EQ(1u, m_transit->GetRtspMdlCount());
    EXPECT_EQ(1u, m_log.CountOfType(RWSDK_CMD_VIDEO_EXCEPTION));
}

// A live open of a channel of camera type 1 has the server manager learn
// the device's server from the CMS (a query whose answer only fills its
// cache); other channels ask nothing. A channel the organisation forgets
// while the CMS answers is refused with 8, and the CMS told to close.
TEST_F(TransitForward, LiveOpenChecksTheChannelAgainAndLearnsItsServer)
{
    const char* const kCamera = "DEV3$1$0$1";
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
    ASSERT_EQ(0, org->AddDevice("DEV3", 1));
    DGP::EncChannelInfo camera;
    camera.m_nRight = 1;
    camera.m_nCameraType = 1;
    ASSERT_EQ(0, org->AddChannel(kCamera, "DEV3", camera));
    m_sim.SetDeviceDms("DEV3", "dms-3", "127.0.0.1:9100");
    const uint32_t query = CFLCUGetDevDmsRequest::kOperation;
    const int asked = m_sim.CountOf(query);

    const int plain = OpenLive(kLive);
    ASSERT_GT(plain, 0);
    const int typed = OpenLive(kCamera);
    ASSERT_GT(typed, 0);
    ASSERT_TRUE(m_sim.WaitForCount(query, asked + 1));
    std::vector<platformsim::Received> queries;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == query)
            queries.push_back(r);
    ASSERT_EQ(size_t(asked + 1), queries.size()) << "only the camera of type 1 asks";
    EXPECT_EQ("DEV3", queries.back().fields["devid"]);
    const int closed = m_sim.CountOf(CFLCUStopVideoRequest::kOperation);
    EXPECT_EQ(0, m_log.WaitSeq(m_real->CloseVideo(typed)).result);
    EXPECT_EQ(0, m_log.WaitSeq(m_real->CloseVideo(plain)).result);
    // The closes' own stops reach the CMS after their answers.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStopVideoRequest::kOperation, closed + 2));

    // The device leaves the organisation while the CMS answers.
    const std::string url = ServerUrl() + "/test";
    std::atomic<int> session{0};
    m_sim.SetHandler(CFLCUVideoRequest::kOperation,
                     [&](platformsim::Connection&, CFLMessage* request, platformsim::Received&) {
                         org->DeleteDevice("DEV3");
                         CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
                         if (auto* ok = dynamic_cast<CFLCUVideoResponse*>(answer)) {
                             snprintf(ok->m_szUrl, sizeof ok->m_szUrl, "%s", url.c_str());
                             snprintf(ok->m_szIp, sizeof ok->m_szIp, "127.0.0.1");
                             ok->m_nSession = 777;
                             session = 777;
                         }
                         return answer;
                     });
    const int stops = m_sim.CountOf(CFLCUStopVideoRequest::kOperation);
    EXPECT_EQ(-RWSDK_RET_UNKNOW_DEVICE, OpenLive(kCamera));
    platformsim::Received stop = Request(CFLCUStopVideoRequest::kOperation, stops + 1);
    EXPECT_EQ(std::to_string(session.load()), stop.fields["session"]);
    EXPECT_EQ(0u, m_transit->GetRtspMdlCount());
}

// A talk exception of a media server (kind 0) ends the live streams of that
// server as a media-server failure does, and the storage-server failure of
// its text follows: a playback from the same server ends too, its caller
// told by a stream exception.
TEST_F(TransitForward, TalkExceptionOfAServerEndsItsLiveAndPlaybackStreams)
{
    const int live = OpenLive(kRecorded);
    const int playback = PlayByTime(kRecorded);
    ASSERT_GT(live, 0);
    ASSERT_GT(playback, 0);
    ASSERT_EQ(2u, m_transit->GetRtspMdlCount());

    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_TALK_EXPCTION));
    auto* notice = msg->Payload<TalkExpctionMsg>();
    ASSERT_NE(nullptr, notice);
    notice->m_nValue1 = 0;
    snprintf(notice->m_szText, sizeof notice->m_szText, "%s/test", ServerUrl().c_str());
    ASSERT_EQ(0, PostMsg(nullptr, msg.get(), m_transit, true));

    Delivered video = m_log.WaitNotice(RWSDK_CMD_VIDEO_EXCEPTION);
    EXPECT_EQ(live, video.sequence);
    EXPECT_EQ("0", video.fields["form"]);
    Delivered storage = m_log.WaitNotice(RWSDK_CMD_SS_EXPCTION);
    EXPECT_EQ(playback, storage.sequence);
    EXPECT_EQ(std::to_string(RWSDK_MEDIA_PLAYBACK), storage.fields["kind"]);
    EXPECT_EQ(kRecorded, storage.fields["camera"]);
    EXPECT_FALSE(m_transit->GetRealSession(live));
    EXPECT_FALSE(m_transit->GetPbSession(playback));
    EXPECT_EQ(0u, m_transit->GetRtspMdlCount());
}

// A playback whose channel the organisation forgets while the CMS answers
// is refused with 8 and the CMS told to stop; with the skip flag the same
// channel plays.
TEST_F(TransitForward, PlaybackChecksTheChannelAgainUnlessSkipped)
{
    const char* const kCamera = "DEV3$1$0$1";
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
    ASSERT_EQ(0, org->AddDevice("DEV3", 1));
    DGP::EncChannelInfo camera;
    camera.m_nRight = 1 | 2 | 4;
    ASSERT_EQ(0, org->AddChannel(kCamera, "DEV3", camera));
    m_sim.SetBeforeAnswer(CFLCUTimePlayRequest::kOperation, [&] { org->DeleteDevice("DEV3"); });
    const int stops = m_sim.CountOf(CFLCUStopPlayBackRequest::kOperation);
    EXPECT_EQ(-RWSDK_RET_UNKNOW_DEVICE, PlayByTime(kCamera));
    platformsim::Received stop = Request(CFLCUStopPlayBackRequest::kOperation, stops + 1);
    EXPECT_NE("", stop.fields["session"]);
    EXPECT_EQ(0u, m_transit->GetRtspMdlCount());

    // The skip flag also skips the request's own check.
    const int seq =
        m_playback->StartPlaybackByTime(kCamera, 3, kBegin, kBegin + 30, RWSDK_PLAY_PLAYBACK,
                                        &rwsdktest::FrameLog::OnData, &m_frames, 1, 0, "", 2, 0, 0);
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    EXPECT_TRUE(m_transit->GetPbSession(seq));
    m_sim.SetBeforeAnswer(CFLCUTimePlayRequest::kOperation, nullptr);
    EXPECT_EQ(0, m_log.WaitSeq(m_playback->StopPlayback(seq)).result);
}

}  // namespace
