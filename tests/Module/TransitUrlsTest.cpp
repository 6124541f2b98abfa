// Media transit's stream URLs: built for other players, asked of the CMS and
// given back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/IMediaGatewayAddrs.h"
#include "Module/ScsTestHost.h"
#include "Module/TransitGstServer.h"
#include "Module/TransitModule.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/ExtraAMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "net/socket/SocketTestUtil.h"
#include "support/Process.h"
#include "support/WaitUntil.h"

namespace {

using namespace RWSdk;

// Stands in for the CMS and supplies the gateway's address. The hosts and the port are plain
// members that tests change to steer the module: an empty host makes it answer that no gateway was
// found.
class GatewayCms : public rwsdktest::CollectingModule, public IMediaGatewayAddrs {
public:
    int GetModuleKind() const override { return RWSDK_MDL_CMS; }
    std::string GetCmsServerHost() override { return cmsHost; }
    std::string GetGatewayHost() override { return gatewayHost; }
    int GetGatewayPort() override { return gatewayPort; }
    int gatewayPort = 9554;
    std::string cmsHost = "10.1.2.3";
    std::string gatewayHost = "10.1.2.9";
};

class UrlHost : public rwsdktest::ScsTestHost {
public:
    UrlHost()
    {
        // The organisation holds exactly one device with one channel. An id such as 1001$1$0$5 is
        // therefore unknown, which the gateway test uses for its refusal.
        org.AddDevice("1001", 1);
        org.AddChannel("1001$1$0$2", "1001", DGP::EncChannelInfo());
    }
    // Every group id gets the same parser, and the host keeps ownership of it.
    DGP::DGroupParser* GetGroupParser(int) override { return &org; }
    IRWSDKModule* GetModule(int kind) const override
    {
        if (kind == RWSDK_MDL_CMS)
            return cms.get();
        return kind == RWSDK_MDL_TRANSIT ? transit : nullptr;
    }
    wbl::DRefPtr<GatewayCms> cms{new GatewayCms};
    IRWSDKModule* transit = nullptr;
    DGP::DGroupParser org;
};

class TransitUrlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        transittest::SpreadRtpPorts();
        transit.reset(new TransitModule(&host));
        host.transit = transit.get();
        ASSERT_EQ(0, transit->Start());
    }
    void TearDown() override
    {
        transit->Stop();
        // The module itself is not released here. It is declared after the host, so it is
        // destroyed first and the address it was built with stays valid throughout.
        host.transit = nullptr;
    }

    // Posts a request and waits for its answer.
    wbl::DRefPtr<RWSDKMessage> Ask(wbl::DRefPtr<RWSDKMessage> msg)
    {
        // Any sequence number the caller had set is replaced. The answer carries the new one,
        // which is also the id of a session the request opened. The pointer is empty if no answer
        // comes, so callers check it before use.
        const int s = host.NewSequence();
        msg->GetPayload()->m_nSequence = s;
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        return host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
    }

    UrlHost host;
    wbl::DRefPtr<TransitModule> transit;
};

TEST(TransitCameraIdTest, GatewayFormOfChannelIds)
{
    // The first and last fields are kept, the two in the middle are dropped, and the result is
    // percent-encoded. Read 1001%242 as 1001, then %24 for the dollar sign, then channel 2;
    // likewise @ becomes %40.
    EXPECT_EQ(TransitModule::GatewayCameraId("1001$1$0$2"), "1001%242");
    EXPECT_EQ(TransitModule::GatewayCameraId("dev@site$1$0$13"), "dev%40site%2413");
}

TEST_F(TransitUrlsTest, ExternalStreamUrls)
{
    // Codec and resolution reach the URL only when vcs is set: 2 gives mpeg4 and 0 gives CIF. The
    // device dev@a is not in the organisation and still gets a URL, so no lookup is involved,
    // while an id without channel fields fails with -1.
    struct Case {
        const char* channel;
        bool vcs;
        int codec, resolution;
        int result;
        const char* url;
    } cases[] = {
        {"1001$1$0$2", false, 1, 1, 0,
         "rtsp://10.1.2.3:9554/kva/monitor/param?cameraid=1001%242&substream=0&trackID=701"},
        {"dev@a$1$0$3", true, 2, 0, 0,
         "rtsp://10.1.2.3:9554/kva/monitor/param?cameraid=dev%40a%243&substream=0&vcsvideocodec=mpeg4"
         "&vcsresolution=CIF&vcsfps=25&vcsbps=512000&usedvcs=1&trackID=701"},
        {"1001", false, 1, 1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GET_EXTERNAL_STREAM_URL));
        auto* p = msg->Payload<GetExternalStreamUrlMsg>();
        snprintf(p->m_szCameraId, sizeof p->m_szCameraId, "%s", c.channel);
        p->m_bUseVcs = c.vcs;
        p->m_nVideoCodec = c.codec;
        p->m_nResolution = c.resolution;
        p->m_nFrameRate = 25;
        p->m_nBitRate = 512000;
        auto back = Ask(msg);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetPayload()->m_nResult, c.result);
        if (c.result == 0) {
            EXPECT_STREQ(back->Payload<GetExternalStreamUrlMsg>()->m_szUrl, c.url);
        }
    }
    // The external URL is built from the CMS host and the gateway port, so clearing the CMS host
    // alone is enough to make the request fail.
    host.cms->cmsHost.clear();
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GET_EXTERNAL_STREAM_URL));
    snprintf(msg->Payload<GetExternalStreamUrlMsg>()->m_szCameraId, 64, "1001$1$0$2");
    auto back = Ask(msg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPayload()->m_nResult, RWSDK_RET_NO_FOUND_MGW);
}

TEST_F(TransitUrlsTest, StreamUrlAskedThenGivenBackOnce)
{
    wbl::DRefPtr<RWSDKMessage> get(new RWSDKMessage(RWSDK_CMD_GET_STREAM_URL));
    snprintf(get->Payload<GetStreamUrlMsg>()->m_szCameraId, 64, "1001$1$0$2");
    const int s = host.NewSequence();
    get->GetPayload()->m_nSequence = s;
    ASSERT_EQ(0, PostMsg(&host.Callback(), get.get(), transit.get(), true));
    // The test plays the CMS here: it takes the forwarded request by its unchanged sequence
    // number, writes in the CMS's session number 777 and returns it. The module then keeps a
    // session under s that remembers 777.
    auto asked = host.cms->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
    ASSERT_TRUE(asked);
    asked->Payload<GetStreamUrlMsg>()->m_nCmsSession = 777;
    ReturnMsg(asked.get(), 0);
    auto back = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == s; });
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPayload()->m_nResult, 0);
    ASSERT_TRUE(transit->GetRealSession(s));

    // The first give-back carries the CMS number and removes the session;
    // a second one carries the session id unchanged.
    for (int expected : {777, s}) {
        wbl::DRefPtr<RWSDKMessage> close(new RWSDKMessage(RWSDK_CMD_CLOSE_STREAM_URL));
        close->Payload<CloseStreamUrlMsg>()->m_nSessionId = s;
        const int c = host.NewSequence();
        close->GetPayload()->m_nSequence = c;
        ASSERT_EQ(0, PostMsg(&host.Callback(), close.get(), transit.get(), true));
        auto posted = host.cms->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == c; });
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->Payload<CloseStreamUrlMsg>()->m_nSessionId, expected);
        // Checked before the CMS has answered: the session is removed when the give-back is
        // forwarded, not when it is confirmed.
        EXPECT_FALSE(transit->GetRealSession(s));
        ReturnMsg(posted.get(), 0);
        auto answer = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == c; });
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->GetPayload()->m_nResult, 0);
    }
}

// Counts non-empty payloads for all the streaming tests. It is atomic because the test thread
// polls it during delivery, and global, so each test or pass sets it to zero before it starts a
// stream.
std::atomic<int> g_payloads{0};
int OnData(int, int, const char*, int, const unsigned char* data, int length, void*)
{
    if (data && length > 0)
        ++g_payloads;
    return 0;
}

// Shared URLs come from other clients: anything but RTSP URLs of plain text
// is refused before a session or module is made.
TEST_F(TransitUrlsTest, SharedUrlsOtherThanRtspAreRefused)
{
    // The cases are an empty string, another scheme, a line break that would start an extra header
    // line in an RTSP request, a second URL after a bar, and a scheme with no host.
    for (const char* url : {"", "http://10.0.0.1/live", "rtsp://10.0.0.1/a\r\nX-Added: 1",
                            "rtsp://10.0.0.1/a|file:///etc/passwd", "rtsp://"}) {
        SCOPED_TRACE(url);
        wbl::DRefPtr<RWSDKMessage> play(new RWSDKMessage(RWSDK_CMD_PLAY_RTSP_URL));
        auto* p = play->Payload<PlayRtspUrlMsg>();
        p->m_nValue1 = 32;
        snprintf(p->m_szUrl, sizeof p->m_szUrl, "%s", url);
        auto back = Ask(play);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetPayload()->m_nResult, RWSDK_RET_RTSPMSG_INVALID_CMD);
        EXPECT_FALSE(transit->GetRealSession(back->GetPayload()->m_nSequence));
        EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
    }
}

TEST_F(TransitUrlsTest, SharedRtspUrlPlaysAndIsTornDown)
{
    transittest::GstServer server;
    ASSERT_TRUE(server.Start("/shared/camera-7?profile=main"));
    g_payloads = 0;
    wbl::DRefPtr<RWSDKMessage> play(new RWSDKMessage(RWSDK_CMD_PLAY_RTSP_URL));
    auto* p = play->Payload<PlayRtspUrlMsg>();
    // Two numbers identify this stream. The module files the session under the request's sequence
    // number s, while the later teardown knows it only by this handle, so the module has to map 31
    // back to s.
    p->m_nValue1 = 31;  // the central server's handle
    snprintf(p->m_szUrl, sizeof p->m_szUrl, "%s", server.Url().c_str());
    p->m_nToken = -1;
    p->m_pDataCallback = OnData;
    const int s = host.NewSequence();
    p->m_nSequence = s;
    ASSERT_EQ(0, PostMsg(&host.Callback(), play.get(), transit.get(), true));
    // Once it plays, the request goes to the CMS module, which reports it.
    auto playing = host.cms->Take([&](RWSDKMessage& m) {
        return m.GetPayload()->m_nTypeId == RWSDK_CMD_PLAY_RTSP_URL && m.GetPayload()->m_nSequence == s;
    });
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->Payload<PlayRtspUrlMsg>()->m_nSessionId, s);
    kva_test::WaitUntil([&] { return g_payloads >= 50; }, 60000);
    EXPECT_GE(g_payloads.load(), 50);

    for (int pass = 0; pass < 2; ++pass) {  // the second: a handle no longer known
        wbl::DRefPtr<RWSDKMessage> down(new RWSDKMessage(RWSDK_CMD_TEARDOWN_RTSP_URL));
        down->Payload<TeardownRtspUrlMsg>()->m_nValue1 = 31;
        const int t = host.NewSequence();
        down->GetPayload()->m_nSequence = t;
        ASSERT_EQ(0, PostMsg(&host.Callback(), down.get(), transit.get(), true));
        // The teardown reaches the CMS in both passes, so a handle that is no longer known is
        // still passed on. By the time the CMS has it, the session and its RTSP module are already
        // gone.
        ASSERT_TRUE(host.cms->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == t; }));
        EXPECT_FALSE(transit->GetRealSession(s));
        EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
    }
}

// The server of a shared URL goes away mid-stream: its stream ends and the
// caller hears a disconnect notice for that live session.
TEST_F(TransitUrlsTest, SharedRtspUrlServerGoneEndsItsStream)
{
    // Held by pointer so that the server can be destroyed in the middle of the stream. Twenty
    // payloads are awaited first, which makes this the loss of a running stream and not a failed
    // start.
    auto server = std::make_unique<transittest::GstServer>();
    ASSERT_TRUE(server->Start("/shared/camera-8"));
    g_payloads = 0;
    wbl::DRefPtr<RWSDKMessage> play(new RWSDKMessage(RWSDK_CMD_PLAY_RTSP_URL));
    auto* p = play->Payload<PlayRtspUrlMsg>();
    p->m_nValue1 = 32;
    snprintf(p->m_szUrl, sizeof p->m_szUrl, "%s", server->Url().c_str());
    p->m_nToken = -1;
    p->m_pDataCallback = OnData;
    const int s = host.NewSequence();
    p->m_nSequence = s;
    ASSERT_EQ(0, PostMsg(&host.Callback(), play.get(), transit.get(), true));
    ASSERT_TRUE(host.cms->Take([&](RWSDKMessage& m) {
        return m.GetPayload()->m_nTypeId == RWSDK_CMD_PLAY_RTSP_URL && m.GetPayload()->m_nSequence == s;
    }));
    kva_test::WaitUntil([&] { return g_payloads >= 20; }, 60000);
    ASSERT_GE(g_payloads.load(), 20);
    server.reset();
    auto notice = host.Callback().Take(
        [](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_VIDEO_RTSP_DISCONNECT; }, 60000);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Payload<VideoRtspDisconnectMsg>()->m_nSessionId, s);
    // The kind separates this from a lost talk, which is reported by the same message with
    // RWSDK_MEDIA_TALK.
    EXPECT_EQ(notice->Payload<VideoRtspDisconnectMsg>()->m_nSessionKind, RWSDK_MEDIA_REAL);
    EXPECT_FALSE(transit->GetRealSession(s));
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
}

TEST_F(TransitUrlsTest, GatewayRedirectsToTheStream)
{
    transittest::GstServer server;
    // The media server sees the token the gateway's SETUP carried.
    ASSERT_TRUE(server.Start("/real/stream?token=0"));
    // The target is given to the gateway without the token. The session must end up with exactly
    // this URL, while the stream itself is served at the path that includes ?token=0.
    const std::string target = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/real/stream";
    kva_test::TempDir dir;
    const std::string log = dir.File("gateway.log");
    kva_test::Process gateway;
    ASSERT_TRUE(
        gateway.Start({"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/tests/Module/rtsp_redirector.py",
                       "0", target, log}));
    // The gateway picks its own port, so the CMS's gateway address can be filled in only after the
    // process is listening, and before the first open asks for it.
    const int port = gateway.WaitForListening(60000);
    ASSERT_GT(port, 0) << gateway.Errors();
    host.cms->gatewayHost = "127.0.0.1";
    host.cms->gatewayPort = port;
    // Each pass opens through the gateway, follows its redirect, plays from the media server and
    // closes. The log checks after the loop depend on there being exactly two passes.
    for (int transport : {0, 2}) {
        SCOPED_TRACE(transport);
        g_payloads = 0;
        wbl::DRefPtr<RWSDKMessage> open(new RWSDKMessage(RWSDK_CMD_OPEN_VIDEO_MGW));
        auto* p = open->Payload<OpenVideoExMgw>();
        snprintf(p->m_szCameraId, sizeof p->m_szCameraId, "1001$1$0$2");
        p->m_nStreamType = 0;
        p->m_nTransportType = transport;
        p->m_pDataCallback = OnData;
        auto back = Ask(open);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->GetPayload()->m_nResult, 0);
        // Ask() chose the sequence number, so it is read back from the answer; it is the id of the
        // session and is needed for the close.
        const int s = back->GetPayload()->m_nSequence;
        wbl::DRefPtr<RealSession> session = transit->GetRealSession(s);
        ASSERT_TRUE(session);
        EXPECT_TRUE(session->m_redirected);
        EXPECT_EQ(session->m_rtspUrl, target);
        kva_test::WaitUntil([&] { return g_payloads >= 50; }, 60000);
        EXPECT_GE(g_payloads.load(), 50);
        wbl::DRefPtr<RWSDKMessage> close(new RWSDKMessage(RWSDK_CMD_CLOSE_VIDEO));
        close->Payload<CloseVideoMsg>()->m_nSessionId = s;
        ASSERT_TRUE(Ask(close));
        EXPECT_FALSE(transit->GetRealSession(s));
    }
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("SETUP rtsp://127.0.0.1:" + std::to_string(port) +
                              "/kva/monitor/param?cameraid=1001%242&substream=0?token=0&trackID= RTSP/1.0"),
              std::string::npos)
        << text.str();
    // The gateway's own stream is torn down once per open, before its module goes.
    const std::string teardown = "TEARDOWN rtsp://127.0.0.1:" + std::to_string(port) +
                                 "/kva/monitor/param?cameraid=1001%242&substream=0";
    // Counts each place where the TEARDOWN line for the gateway's URL starts, moving on one
    // character after every hit. Two opens must give two: fewer means a gateway stream was left
    // open, more means one was torn down twice.
    size_t teardowns = 0;
    for (size_t at = text.str().find(teardown); at != std::string::npos;
         at = text.str().find(teardown, at + 1))
        ++teardowns;
    EXPECT_EQ(teardowns, 2u) << text.str();
    // Polled rather than checked at once, because the RTSP modules may still be going away after
    // the close has been answered.
    kva_test::WaitUntil([&] { return transit->GetRtspMdlCount() == 0; }, 60000);
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);

    // A channel the organisation does not know is refused once redirected.
    {
        // This runs after the log has been read, so whatever this open sends to the gateway cannot
        // disturb the count of two. Even though the open is refused, its RTSP module has to go as
        // well.
        wbl::DRefPtr<RWSDKMessage> unknown(new RWSDKMessage(RWSDK_CMD_OPEN_VIDEO_MGW));
        snprintf(unknown->Payload<OpenVideoExMgw>()->m_szCameraId, 64, "1001$1$0$5");
        auto refused = Ask(unknown);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->GetPayload()->m_nResult, RWSDK_RET_UNKNOW_DEVICE);
        EXPECT_FALSE(transit->GetRealSession(refused->GetPayload()->m_nSequence));
        kva_test::WaitUntil([&] { return transit->GetRtspMdlCount() == 0; }, 60000);
        EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
    }

    // With no gateway host the open fails before any RTSP module is made, so the count can be
    // checked straight away without polling.
    host.cms->gatewayHost.clear();
    wbl::DRefPtr<RWSDKMessage> open(new RWSDKMessage(RWSDK_CMD_OPEN_VIDEO_MGW));
    snprintf(open->Payload<OpenVideoExMgw>()->m_szCameraId, 64, "1001$1$0$2");
    auto back = Ask(open);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPayload()->m_nResult, RWSDK_RET_NO_FOUND_MGW);
    EXPECT_EQ(transit->GetRtspMdlCount(), 0u);
}

}  // namespace
