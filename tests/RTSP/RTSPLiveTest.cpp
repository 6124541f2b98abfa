// The RTSP client and the RTP receive paths against GStreamer's RTSP server
// serving a live H.264 picture on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RTP/CRTPPacket.h"
#include "RTP/CRTPSessStdTcp.h"
#include "RTP/CRTPSession.h"
#include "RTP/IRTPListener.h"
#include "RTSP/CRTSPClient.h"
#include "RTSP/CRTSPStdClient.h"
#include "RTSPTestUtil.h"
#include "support/H264Depacketizer.h"
#include "support/Process.h"

using namespace rtsptest;

namespace {

// Starts a GStreamer server as a child process, walks an RTSP client through OPTIONS, DESCRIBE,
// SETUP, PLAY, GET_PARAMETER and TEARDOWN, and checks the media that arrives meanwhile. Owner
// sends one request at a time and, while it waits, polls both the client and the media path, so
// packets flow through MediaListener into Collected during requests as well as between them.
// Collected orders the packets by sequence number, counts pictures and gaps, and rebuilds the
// H.264 stream, which ffprobe then decodes as an independent check. The media path has to be ready
// before PLAY: a listening UDP session, or a sink bound to the RTSP connection.
constexpr int kWidth = 352;
constexpr int kHeight = 288;
constexpr size_t kWantedFrames = 50;  // two seconds at 25 frames/s

// An even UDP port whose successor is free too, for RTP and RTCP.
int32_t FreeUdpPair()
{
    // Clearing the lowest bit makes the port even: 45677 becomes 45676, and the probes then try
    // 45676 and 45677. The successor may be taken although the first port was free, hence the
    // repeated attempts. Both probes are closed before returning, so the caller can bind the pair
    // itself. After 50 failures the result is -1, which callers must check.
    for (int attempt = 0; attempt < 50; ++attempt) {
        int32_t port = socktest::FreePort(SOCK_DGRAM) & ~1;
        int probe = socket(AF_INET, SOCK_DGRAM, 0);
        int probe2 = socket(AF_INET, SOCK_DGRAM, 0);
        bool ok = socktest::BindLoopback(probe, port) == 0;
        ok = ok && socktest::BindLoopback(probe2, port + 1) == 0;
        close(probe);
        close(probe2);
        if (ok && port > 1024)
            return port;
    }
    return -1;
}

// GStreamer's RTSP server on a port of its own; killed on destruction.
class GstServer {
public:
    // options: the script's --mtu=, --path=, --audio.
    bool Start(const std::vector<std::string>& options = {})
    {
        // The path given to the script is also kept in m_path, so that Url() names the stream the
        // server really mounts; 7 is the length of "--path=". Without that option "/test" stays in
        // force.
        std::string script = std::string(KVA_FIXTURES_DIR) + "/rtsp/h264_server.py";
        for (const std::string& option : options) {
            if (option.rfind("--path=", 0) == 0)
                m_path = option.substr(7);
        }
        // Port 0: the server takes one itself and names it, so no other program can hold it.
        std::vector<std::string> argv = {"/usr/bin/python3", script};
        argv.insert(argv.end(), options.begin(), options.end());
        // The positional arguments follow the options: port, width, height.
        argv.insert(argv.end(), {"0", std::to_string(kWidth), std::to_string(kHeight)});
        m_process.reset(new kva_test::Process);
        if (!m_process->Start(argv))
            return false;
        // The port is known only once the child listens, so Port() and Url() are meaningful only
        // after Start returned true. A listening port is not enough: the server must also answer
        // RTSP, otherwise m_port goes back to 0 and Start fails.
        m_port = m_process->WaitForListening(60000);
        if (m_port <= 0 || !socktest::AnswersRtsp(m_port))
            m_port = 0;
        return m_port != 0;
    }
    int32_t Port() const { return m_port; }
    std::string Url() const { return "rtsp://127.0.0.1:" + std::to_string(m_port) + m_path; }

private:
    std::unique_ptr<kva_test::Process> m_process;
    int32_t m_port = 0;
    std::string m_path = "/test";
};

// The value of `key=` in a header such as Transport, up to ';'.
std::string Param(const std::string& header, const std::string& key)
{
    // With key "server_port", the header "RTP/AVP;unicast;server_port=6970-6971;ssrc=1" gives
    // "6970-6971". The last parameter has no ';' after it and runs to the end of the header. A
    // missing key gives an empty string, the same as an empty value.
    size_t at = header.find(key + "=");
    if (at == std::string::npos)
        return "";
    at += key.size() + 1;
    size_t end = header.find(';', at);
    return header.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Acts as the stream owner: builds the requests, numbers them and waits for
// each answer, polling the client and the media path meanwhile.
class Owner : public RecordingRTSPListener {
public:
    explicit Owner(std::function<void()> pollMedia) : m_pollMedia(std::move(pollMedia)) {}
    // The client takes its listener in the constructor, so the owner has to exist first and learns
    // of the client afterwards. Request and Run dereference the pointer and may be called only
    // after this.
    void SetClient(CRTSPClient* client) { m_pClient = client; }

    // Sends one request and returns the newest notice once the count has grown. If nothing comes
    // within 10 seconds, a default Notice is returned, whose status 0 fails the caller's
    // comparison with 200.
    Notice Request(int32_t method, const std::string& url, const std::string& transport = "")
    {
        auto* unit = new CRTSPRequestPdu();
        // The owner's reference spans the filling of the unit and the SendRequest call, and is
        // given back right after it.
        unit->AddRef();
        HTTPRequest* request = unit->GetRequest();
        request->m_nMethod = method;
        // The copies into the message are bounded by their fields, so a longer URL would be cut
        // short rather than overrun the array. Test URLs must therefore fit the request URI, track
        // suffix included.
        snprintf(request->m_szRequestURI, sizeof(request->m_szRequestURI), "%s", url.c_str());
        snprintf(request->m_szCSeq, sizeof(request->m_szCSeq), "%d", ++m_nCSeq);
        snprintf(request->m_szUserAgent, sizeof(request->m_szUserAgent), "KVAClient test");
        // Empty until the first SETUP is answered; from then on each request carries the session,
        // a second track's SETUP included.
        snprintf(request->m_szSession, sizeof(request->m_szSession), "%s", m_session.c_str());
        snprintf(request->m_szTransport, sizeof(request->m_szTransport), "%s", transport.c_str());
        if (method == HTTP_METHOD_DESCRIBE)
            snprintf(request->m_szAccept, sizeof(request->m_szAccept), "application/sdp");
        if (method == HTTP_METHOD_PLAY)
            snprintf(request->m_szRange, sizeof(request->m_szRange), "npt=0.000-");
        // Noted before sending, so a request that is never answered still shows up as a difference
        // in CheckAnswersInOrder.
        m_sent.push_back(m_nCSeq);
        EXPECT_GT(m_pClient->SendRequest(0, unit), 0);
        unit->Release();
        size_t before = Count();
        PollUntil(
            [&] {
                m_pClient->Poll();
                m_pollMedia();
            },
            [&] { return Count() > before; }, 10000);
        if (Count() == before)
            return Notice();
        Notice answer = Notices().back();
        // Parameters after the identifier are dropped: "abc;timeout=60" is kept as "abc". Without
        // a ';' find returns npos and substr keeps the whole value.
        if (method == HTTP_METHOD_SETUP)
            m_session = answer.session.substr(0, answer.session.find(';'));
        return answer;
    }

    // Polls for a while or until done() holds.
    void Run(const std::function<bool()>& done, int timeoutMs)
    {
        PollUntil(
            [&] {
                m_pClient->Poll();
                m_pollMedia();
            },
            done, timeoutMs);
    }

    std::vector<int> m_sent;
    std::string m_session;

private:
    CRTSPClient* m_pClient = nullptr;
    std::function<void()> m_pollMedia;
    int m_nCSeq = 0;
};

// RTP packets by sequence number, joined into Annex-B in order.
struct Collected {
    std::map<uint32_t, std::string> payloads;  // extended sequence -> payload
    size_t frames = 0;                         // marker bits seen
    uint32_t last = 0;
    // Stays 0 until a marker arrives. Extended numbers start at about 0x10000, so AnnexB then adds
    // no packet at all.
    uint32_t lastFrameEnd = 0;  // the highest sequence that carried a marker bit
    bool any = false;

    void Add(const uint8_t* rtp, size_t length)
    {
        if (length < 12 || (rtp[0] >> 6) != 2)
            return;
        // The payload begins after 12 fixed bytes, 4 for each contributing source and, if the
        // extension bit is set, 4 more plus the extension's length in 32-bit words. One source and
        // a two-word extension give 12 + 4 + 4 + 8 = 28. The length is checked before the
        // extension's own length field is read, and again once the full header size is known.
        size_t header = 12 + 4 * (rtp[0] & 0x0f);
        if (rtp[0] & 0x10) {
            if (length < header + 4)
                return;
            header += 4 + 4 * ((rtp[header + 2] << 8) | rtp[header + 3]);
        }
        if (header > length)
            return;
        uint16_t seq = static_cast<uint16_t>((rtp[2] << 8) | rtp[3]);
        // The signed 16-bit difference to the previous packet carries the number across a wrap:
        // after 0x1ffff, sequence 0 differs by +1 and becomes 0x20000. A late packet gives a
        // negative difference and lands in its proper place. Starting at 0x10000 leaves room below
        // the first packet: if that one has sequence 0, an earlier 65535 becomes 0xffff instead of
        // dropping below zero.
        uint32_t extended =
            any ? last + static_cast<int16_t>(seq - static_cast<uint16_t>(last)) : 0x10000u + seq;
        any = true;
        last = extended;
        // A repeated sequence number replaces the stored payload, so duplicates do not enlarge the
        // map and cannot hide a gap.
        payloads[extended].assign(reinterpret_cast<const char*>(rtp + header), length - header);
        if (rtp[1] & 0x80) {
            ++frames;
            lastFrameEnd = std::max(lastFrameEnd, extended);
        }
    }

    size_t Gaps() const
    {
        if (payloads.empty())
            return 0;
        // Numbers 10 to 14 with four payloads stored give 5 - 4 = 1. Only holes between the lowest
        // and the highest number count; packets lost before the first or after the last one do not
        // show.
        return (payloads.rbegin()->first - payloads.begin()->first + 1) - payloads.size();
    }

    // Whole pictures only: what came after the last one's marker (the next
    // picture's parameter sets, its first packets) is cut off.
    std::string AnnexB() const
    {
        // The map iterates in ascending order, so packets that arrived out of order reach the
        // depacketizer in sequence.
        H264Depacketizer depacketizer;
        for (const auto& entry : payloads) {
            if (entry.first > lastFrameEnd)
                break;
            depacketizer.Add(reinterpret_cast<const uint8_t*>(entry.second.data()), entry.second.size());
        }
        return depacketizer.Stream();
    }
};

// ffprobe's view of an Annex-B stream: "codec width height frames".
std::string Probe(const std::string& annexB)
{
    kva_test::TempDir dir;
    std::string path = dir.File("stream.h264");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before ffprobe opens it.
    std::ofstream(path, std::ios::binary) << annexB;
    std::string output;
    std::string errors;
    int rc = kva_test::RunProgram(
        {"ffprobe", "-v", "error", "-f", "h264", "-count_frames", "-select_streams", "v:0", "-show_entries",
         "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", path},
        &output, &errors);
    // With "-v error" ffprobe prints only errors, so text there counts as failure even when the
    // exit code is 0. The message goes back in place of the result and is shown by the assertion
    // in CheckProbe.
    if (rc != 0 || !errors.empty())
        return "ffprobe failed: " + errors;
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return output;
}

void CheckProbe(const Collected& media)
{
    std::string probe = Probe(media.AnnexB());
    char codec[32] = {};
    int width = 0;
    int height = 0;
    int frames = 0;
    // A good answer looks like "h264,352,288,50". The width 31 leaves room for the terminator in
    // codec. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(sscanf(probe.c_str(), "%31[^,],%d,%d,%d", codec, &width, &height, &frames), 4) << probe;
    EXPECT_STREQ(codec, "h264");
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    // Allows five pictures fewer than were waited for, so at least 45 must decode.
    EXPECT_GE(frames, static_cast<int>(kWantedFrames) - 5);
}

void CheckAnswersInOrder(Owner& owner)
{
    std::vector<int> answered;
    for (const Notice& notice : owner.Notices()) {
        ASSERT_EQ(notice.kind, "message");
        EXPECT_EQ(notice.status, 200) << "CSeq " << notice.cseq;
        answered.push_back(std::stoi(notice.cseq));
    }
    // Comparing the whole lists catches a missing, repeated or reordered answer at once.
    EXPECT_EQ(answered, owner.m_sent);
}

bool HaveTools()
{
    return !kva_test::FindProgram("ffprobe").empty() && access("/usr/bin/python3", X_OK) == 0;
}

// The owner's side of an RTP session: collects what it delivers.
class MediaListener : public IRTPListener, public IRTCPListener {
public:
    int32_t OnRTPPacket(int32_t, int32_t channel, CRTPPacket* packet) override
    {
        // Counts every delivery, before Collected decides whether to keep the packet. Comparing
        // this count with the number of stored payloads therefore reveals duplicates and packets
        // that Collected turned down.
        m_channels[channel]++;
        m_media.Add(packet->GetRTPData(), static_cast<size_t>(packet->GetPacketLength()));
        // The length of the whole RTP packet, header included; the set-up test compares it with
        // the 5120-byte block.
        m_nLongest = std::max(m_nLongest, static_cast<size_t>(packet->GetPacketLength()));
        return 0;
    }
    int32_t OnPeerAddress(int32_t, int32_t channel, const char* ip, int32_t port) override
    {
        m_peers.push_back(std::to_string(channel) + " " + ip + ":" + std::to_string(port));
        return 0;
    }
    int32_t OnRTCPPacket(int32_t, int32_t, CRTCPPacket*) override
    {
        ++m_nReports;
        return 0;
    }

    Collected m_media;
    std::map<int32_t, int> m_channels;
    std::vector<std::string> m_peers;
    int m_nReports = 0;
    size_t m_nLongest = 0;
};

}  // namespace

TEST(RTSPLive, UdpThroughRtpSession)
{
    ASSERT_TRUE(HaveTools()) << "ffprobe and /usr/bin/python3 are needed";
    GstServer server;
    ASSERT_TRUE(server.Start()) << "GStreamer RTSP server did not start";

    MediaListener media;
    CRTPSession session(1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&media);
    session.SetRTCPListener(&media);
    session.EnlargeBuffer(2);
    int32_t clientPort = FreeUdpPair();
    ASSERT_GT(clientPort, 0);
    // Listening comes before SETUP, because the transport header promises this pair of ports to
    // the server.
    ASSERT_GE(session.Listen("127.0.0.1", clientPort), 0);

    Owner owner([&] {
        // Takes all that is waiting before RTSP is polled again; the first non-zero result ends
        // the loop.
        while (session.Poll() == 0) {
        }
    });
    CRTSPClient rtsp(&owner);
    owner.SetClient(&rtsp);
    ASSERT_EQ(rtsp.SetTimeout(5, 0), 0);
    ASSERT_GE(rtsp.Connect("127.0.0.1", server.Port()), 0);
    // The 5 seconds are for connecting only. From here a poll waits 2 ms at most, so an idle RTSP
    // connection does not hold up the media.
    ASSERT_EQ(rtsp.SetTimeout(0, 2000), 0);

    ASSERT_EQ(owner.Request(HTTP_METHOD_OPTIONS, server.Url()).status, 200);
    Notice describe = owner.Request(HTTP_METHOD_DESCRIBE, server.Url());
    ASSERT_EQ(describe.status, 200);
    ASSERT_NE(describe.body.find("m=video"), std::string::npos) << describe.body;
    ASSERT_NE(describe.body.find("H264/90000"), std::string::npos) << describe.body;

    Notice setup = owner.Request(
        HTTP_METHOD_SETUP, server.Url() + "/stream=0",
        "RTP/AVP;unicast;client_port=" + std::to_string(clientPort) + "-" + std::to_string(clientPort + 1));
    ASSERT_EQ(setup.status, 200);
    ASSERT_FALSE(owner.m_session.empty());
    std::string serverPorts = Param(setup.transport, "server_port");
    ASSERT_FALSE(serverPorts.empty()) << setup.transport;
    // stoi stops at the '-', so "6970-6971" gives 6970, the RTP port.
    int32_t serverRtp = std::stoi(serverPorts);
    // Media only from the server's host; receiver reports go to its RTCP port.
    ASSERT_EQ(session.SetExpectedPeer("127.0.0.1", 0), 0);
    ASSERT_GE(session.SetRemoteAddress("127.0.0.1", serverRtp), 0);

    ASSERT_EQ(owner.Request(HTTP_METHOD_PLAY, server.Url()).status, 200);
    // Ends at 50 marker bits or after 15 seconds. Packets keep arriving during the two requests
    // below, since Request polls the media too, and they count in the checks.
    owner.Run([&] { return media.m_media.frames >= kWantedFrames; }, 15000);
    EXPECT_EQ(owner.Request(HTTP_METHOD_GET_PARAMETER, server.Url()).status, 200);
    EXPECT_EQ(owner.Request(HTTP_METHOD_TEARDOWN, server.Url()).status, 200);

    CheckAnswersInOrder(owner);
    EXPECT_GE(media.m_media.frames, kWantedFrames);
    EXPECT_EQ(media.m_media.Gaps(), 0u);
    // Equality means that each packet came in on this channel, was stored, and arrived once.
    EXPECT_EQ(media.m_channels[RTP_CHANNEL_LOCAL_RTP], static_cast<int>(media.m_media.payloads.size()));
    ASSERT_FALSE(media.m_peers.empty());
    EXPECT_EQ(media.m_peers[0], "102 127.0.0.1:" + std::to_string(serverRtp));
    EXPECT_EQ(session.GetRejectedCount(), 0);
    CheckProbe(media.m_media);
}

TEST(RTSPLive, InterleavedThroughRtpSession)
{
    ASSERT_TRUE(HaveTools()) << "ffprobe and /usr/bin/python3 are needed";
    GstServer server;
    ASSERT_TRUE(server.Start()) << "GStreamer RTSP server did not start";
    MediaListener media;
    CRTPSessStdTcp session(2);
    session.SetRTPListener(&media);
    // Nothing to poll for media here: the frames come in on the RTSP connection, which Owner polls
    // anyway.
    Owner owner([] {});
    CRTSPStdClient rtsp(&owner);
    owner.SetClient(&rtsp);
    ASSERT_EQ(rtsp.SetTimeout(5, 0), 0);
    ASSERT_GE(rtsp.Connect("127.0.0.1", server.Port()), 0);
    ASSERT_EQ(rtsp.SetTimeout(0, 2000), 0);

    ASSERT_EQ(owner.Request(HTTP_METHOD_OPTIONS, server.Url()).status, 200);
    ASSERT_EQ(owner.Request(HTTP_METHOD_DESCRIBE, server.Url()).status, 200);
    Notice setup =
        owner.Request(HTTP_METHOD_SETUP, server.Url() + "/stream=0", "RTP/AVP/TCP;unicast;interleaved=0-1");
    ASSERT_EQ(setup.status, 200);
    EXPECT_EQ(Param(setup.transport, "interleaved"), "0-1") << setup.transport;
    // Bound before the media flows, as the owner does.
    rtsp.SetInterleavedSink(&session);
    session.SetSender(&rtsp, 0);
    ASSERT_EQ(owner.Request(HTTP_METHOD_PLAY, server.Url()).status, 200);
    owner.Run([&] { return media.m_media.frames >= kWantedFrames; }, 15000);
    // The keep-alive answer arrives between interleaved frames.
    EXPECT_EQ(owner.Request(HTTP_METHOD_GET_PARAMETER, server.Url()).status, 200);
    EXPECT_EQ(owner.Request(HTTP_METHOD_TEARDOWN, server.Url()).status, 200);
    // Client and session point at each other, so both links are cut before either object is
    // destroyed.
    rtsp.SetInterleavedSink(nullptr);
    session.SetSender(nullptr, 0);

    CheckAnswersInOrder(owner);
    EXPECT_GE(media.m_media.frames, kWantedFrames);
    EXPECT_EQ(media.m_media.Gaps(), 0u);
    EXPECT_EQ(media.m_channels[RTP_CHANNEL_REMOTE_RTP], static_cast<int>(media.m_media.payloads.size()));
    EXPECT_EQ(rtsp.GetResetCount(), 0);
    EXPECT_EQ(session.GetMalformedCount(), 0);
    CheckProbe(media.m_media);
}

// Server set-ups a camera may have: packets past the 5120-byte block (a
// payloader MTU of 8000) and two tracks under a long path, so that RTP-Info
// holds two track URLs of nearly 1,000 characters each. Every answer
// arrives, and so does every packet, whole.
TEST(RTSPLive, ServerSetups)
{
    ASSERT_TRUE(HaveTools()) << "ffprobe and /usr/bin/python3 are needed";
    // The SETUP URI of the second track stays within the request URI.
    const std::string longPath = "/" + std::string(960, 'p');
    struct Setup {
        const char* name;
        std::vector<std::string> options;
        bool interleaved;
        bool twoTracks;
    };
    const Setup setups[] = {
        {"MTU 8000 over UDP", {"--mtu=8000"}, false, false},
        {"MTU 8000 interleaved", {"--mtu=8000"}, true, false},
        {"two tracks, long RTP-Info, interleaved", {"--audio", "--path=" + longPath}, true, true},
        {"two tracks, long RTP-Info, MTU 8000 over UDP",
         {"--audio", "--mtu=8000", "--path=" + longPath},
         false,
         true},
    };
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.name);
        GstServer server;
        ASSERT_TRUE(server.Start(setup.options)) << "GStreamer RTSP server did not start";
        // Finds the rows with large packets by position: the MTU option comes first in the
        // one-track rows, and the last row is the only one with three options. A new row has to
        // fit this pattern, or its packet size goes unchecked.
        const bool bigPackets = setup.options[0] == "--mtu=8000" || setup.options.size() > 2;

        MediaListener media;
        MediaListener audio;
        CRTPSession udp(1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
        CRTPSession udpAudio(3, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
        CRTPSessStdTcp tcp(2);
        std::unique_ptr<CRTSPClient> rtsp;
        std::string transport[2];
        if (setup.interleaved) {
            tcp.SetRTPListener(&media);
            transport[0] = "RTP/AVP/TCP;unicast;interleaved=0-1";
            transport[1] = "RTP/AVP/TCP;unicast;interleaved=2-3";
        } else {
            int32_t ports[2];
            CRTPSession* sessions[2] = {&udp, &udpAudio};
            MediaListener* listeners[2] = {&media, &audio};
            for (int i = 0; i < 2; ++i) {
                sessions[i]->SetRTPListener(listeners[i]);
                sessions[i]->EnlargeBuffer(2);
                ports[i] = FreeUdpPair();
                ASSERT_GT(ports[i], 0);
                ASSERT_GE(sessions[i]->Listen("127.0.0.1", ports[i]), 0);
                transport[i] = "RTP/AVP;unicast;client_port=" + std::to_string(ports[i]) + "-" +
                               std::to_string(ports[i] + 1);
            }
        }
        Owner owner([&] {
            // The audio session is polled only when the video session has nothing, and the loop
            // ends when neither has. Interleaved rows run this too, with sessions that never
            // listened, so it relies on their Poll returning non-zero.
            while (udp.Poll() == 0 || udpAudio.Poll() == 0) {
            }
        });
        // The casts to CRTSPStdClient further down are valid only because they are made under this
        // same condition.
        if (setup.interleaved)
            rtsp.reset(new CRTSPStdClient(&owner));
        else
            rtsp.reset(new CRTSPClient(&owner));
        owner.SetClient(rtsp.get());
        ASSERT_EQ(rtsp->SetTimeout(5, 0), 0);
        ASSERT_GE(rtsp->Connect("127.0.0.1", server.Port()), 0);
        ASSERT_EQ(rtsp->SetTimeout(0, 2000), 0);

        ASSERT_EQ(owner.Request(HTTP_METHOD_OPTIONS, server.Url()).status, 200);
        Notice describe = owner.Request(HTTP_METHOD_DESCRIBE, server.Url());
        ASSERT_EQ(describe.status, 200);
        EXPECT_EQ(describe.contentBase, server.Url() + "/");
        EXPECT_EQ(describe.body.find("m=audio") != std::string::npos, setup.twoTracks) << describe.body;
        for (int track = 0; track < (setup.twoTracks ? 2 : 1); ++track) {
            Notice answer = owner.Request(
                HTTP_METHOD_SETUP, server.Url() + "/stream=" + std::to_string(track), transport[track]);
            ASSERT_EQ(answer.status, 200) << track;
        }
        if (setup.interleaved) {
            static_cast<CRTSPStdClient*>(rtsp.get())->SetInterleavedSink(&tcp);
            tcp.SetSender(static_cast<CRTSPStdClient*>(rtsp.get()), 0);
        }
        Notice play = owner.Request(HTTP_METHOD_PLAY, server.Url());
        ASSERT_EQ(play.status, 200) << "the PLAY answer arrives";
        if (setup.twoTracks) {
            // With a five-digit port the URL has 17 + 5 + 961 = 983 characters. Two track URLs of
            // 992 exceed twice that, so the check fails if either one was cut or left out.
            EXPECT_GT(play.rtpInfo.size(), 2 * server.Url().size()) << play.rtpInfo;
            EXPECT_NE(play.rtpInfo.find(server.Url() + "/stream=0;"), std::string::npos);
            EXPECT_NE(play.rtpInfo.find(server.Url() + "/stream=1;"), std::string::npos);
        }
        // Large packets need not be among the first 50 pictures, so those rows also wait until one
        // was seen.
        owner.Run(
            [&] { return media.m_media.frames >= kWantedFrames && (!bigPackets || media.m_nLongest > 5120); },
            15000);
        EXPECT_EQ(owner.Request(HTTP_METHOD_GET_PARAMETER, server.Url()).status, 200);
        EXPECT_EQ(owner.Request(HTTP_METHOD_TEARDOWN, server.Url()).status, 200);
        if (setup.interleaved) {
            static_cast<CRTSPStdClient*>(rtsp.get())->SetInterleavedSink(nullptr);
            tcp.SetSender(nullptr, 0);
            EXPECT_EQ(static_cast<CRTSPStdClient*>(rtsp.get())->GetResetCount(), 0);
            EXPECT_EQ(tcp.GetMalformedCount(), 0);
        } else {
            EXPECT_EQ(udp.GetOversizedCount(), 0);
            EXPECT_EQ(udp.GetRejectedCount(), 0);
        }
        EXPECT_EQ(rtsp->GetRefusedCount(), 0);
        CheckAnswersInOrder(owner);
        EXPECT_GE(media.m_media.frames, kWantedFrames);
        EXPECT_EQ(media.m_media.Gaps(), 0u) << "every packet arrives";
        if (bigPackets) {
            // Shows that the row really exercised packets beyond the block size; otherwise the
            // other checks could pass on small packets alone.
            EXPECT_GT(media.m_nLongest, 5120u);
        }
        CheckProbe(media.m_media);
    }
}
