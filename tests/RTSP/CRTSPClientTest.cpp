#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AX_API/AX_Log.h"
#include "RTSP/CRTSPBuffer.h"
#include "RTSP/CRTSPClient.h"
#include "RTSPTestUtil.h"
#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"

using namespace rtsptest;

namespace {

// Feeds bytes as if the transport had received them.
void Feed(CRTSPClient& client, const std::string& bytes)
{
    client.OnData(0, 9, bytes.data(), static_cast<int32_t>(bytes.size()));
}

CRTSPRequestPdu* MakeRequest(int32_t method, const char* uri, const char* cseq)
{
    auto* unit = new CRTSPRequestPdu();
    unit->AddRef();
    HTTPRequest* request = unit->GetRequest();
    request->m_nMethod = method;
    snprintf(request->m_szRequestURI, sizeof(request->m_szRequestURI), "%s", uri);
    snprintf(request->m_szCSeq, sizeof(request->m_szCSeq), "%s", cseq);
    return unit;
}

}  // namespace

TEST(CRTSPBuffer, AppendConsumeAndOverflow)
{
    CRTSPBuffer buffer;
    std::string chunk(511000, 'a');
    ASSERT_EQ(buffer.Append(chunk.data(), static_cast<int32_t>(chunk.size())), 0);
    EXPECT_EQ(buffer.ReadPointer()[buffer.Available()], 0);
    // 511000 unread + 1000 exceeds the 511999 the buffer can hold: all is lost.
    std::string more(1000, 'b');
    EXPECT_EQ(buffer.Append(more.data(), 1000), -1);
    EXPECT_EQ(buffer.Available(), 0);

    // After consuming, a tail that fits once moved to the front is kept.
    ASSERT_EQ(buffer.Append(chunk.data(), static_cast<int32_t>(chunk.size())), 0);
    ASSERT_EQ(buffer.Consume(510000), 0);
    EXPECT_EQ(buffer.Append(more.data(), 1000), 0);
    EXPECT_EQ(buffer.Available(), 2000);
    EXPECT_EQ(std::string(buffer.ReadPointer(), 2000), std::string(1000, 'a') + more);
    EXPECT_EQ(buffer.ReadPointer()[2000], 0);

    EXPECT_EQ(buffer.Consume(-1), -1);
    EXPECT_EQ(buffer.Consume(2001), -1);  // past the unread bytes
    EXPECT_EQ(buffer.Append(nullptr, 3), -1);
    EXPECT_EQ(buffer.Append("x", -1), -1);
    EXPECT_EQ(buffer.Consume(2000), 0);
    EXPECT_EQ(buffer.Available(), 0);
}

TEST(CRTSPClient, DispatchByMethodAndKind)
{
    struct Case {
        const char* text;
        const char* notice;
    };
    const Case cases[] = {
        {"RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n", "message"},
        {"RTSP/1.0 454 Session Not Found\r\nCSeq: 2\r\n\r\n", "message"},
        {"OPTIONS * RTSP/1.0\r\nCSeq: 3\r\n\r\n", "options"},
        {"DESCRIBE rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "describe"},
        {"ANNOUNCE rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "announce"},
        {"SETUP rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "setup"},
        {"PLAY rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "play"},
        {"PAUSE rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "pause"},
        {"TEARDOWN rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "teardown"},
        {"GET_PARAMETER rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "get_parameter"},
        {"SET_PARAMETER rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "set_parameter"},
        {"RECORD rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "record"},
        {"REDIRECT rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\n\r\n", "message"},
    };
    for (const Case& c : cases) {
        RecordingRTSPListener listener;
        CRTSPClient client(&listener);
        Feed(client, c.text);
        auto notices = listener.Notices();
        ASSERT_EQ(notices.size(), 1u) << c.text;
        EXPECT_EQ(notices[0].kind, c.notice) << c.text;
        EXPECT_EQ(notices[0].socket, 9);
    }
}

TEST(CRTSPClient, UnitsAreRtspAndLiveOnlyAsLongAsHeld)
{
    RecordingRTSPListener listener;
    CRTSPPdu* kept = nullptr;
    listener.m_onUnit = [&](CRTSPPdu* unit) {
        EXPECT_EQ(unit->GetVersionType(), HTTP_VERSION_RTSP);
        EXPECT_EQ(unit->RefCount(), 1);
        unit->AddRef();
        kept = unit;
    };
    CRTSPClient client(&listener);
    Feed(client, "RTSP/1.0 200 OK\r\nCSeq: 7\r\nSession: 12345678;timeout=60\r\n\r\n");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->RefCount(), 1);
    EXPECT_EQ(kept->GetMessageKind(), HTTP_MESSAGE_RESPONSE);
    EXPECT_STREQ(kept->GetMessage()->m_szCSeq, "7");
    EXPECT_EQ(kept->Release(), 0);
}

TEST(CRTSPClient, CutsMessagesAcrossReceives)
{
    RecordingRTSPListener listener;
    CRTSPClient client(&listener);
    Feed(client, "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\nRTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n");
    ASSERT_EQ(listener.Count(), 2u);
    EXPECT_EQ(listener.Notices()[0].cseq, "1");
    EXPECT_EQ(listener.Notices()[1].cseq, "2");

    const std::string sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=x\r\n";
    const std::string describe =
        "RTSP/1.0 200 OK\r\nCSeq: 3\r\nContent-Type: application/sdp\r\nContent-Length: " +
        std::to_string(sdp.size()) + "\r\n\r\n" + sdp;
    Feed(client, describe.substr(0, 10));
    Feed(client, describe.substr(10, describe.size() - 20));
    EXPECT_EQ(listener.Count(), 2u);  // head or body still incomplete
    Feed(client, describe.substr(describe.size() - 10));
    ASSERT_EQ(listener.Count(), 3u);
    EXPECT_EQ(listener.Notices()[2].body, sdp);
}

// A received block that does not fit beside the unread bytes is dropped with
// them, even when it would have completed a message; the next one starts afresh.
TEST(CRTSPClient, BlockBeyondTheUnreadRoomIsDroppedWithTheUnreadBytes)
{
    RecordingRTSPListener listener;
    CRTSPClient client(&listener);
    const std::string head = "RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: 511500\r\n\r\n";
    const std::string bodyPart(511000 - head.size(), 'a');
    Feed(client, head + bodyPart);
    const std::string next = "RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n";
    const size_t rest = 511500 - bodyPart.size();
    std::string block = std::string(rest, 'b') + next;
    block += std::string(1000 - block.size(), ' ');

    AX_Log::Instance().SetConsole(true);
    AX_Log::Instance().SetLevel(AX_LOG_DEBUG);
    testing::internal::CaptureStderr();
    Feed(client, block);
    const std::string err = testing::internal::GetCapturedStderr();
    AX_Log::Instance().SetConsole(false);
    AX_Log::Instance().SetLevel(AX_LOG_INFO);
    EXPECT_EQ(listener.Count(), 0u);
    EXPECT_NE(err.find("warning: drop rtsp data, due to length-exceed."), std::string::npos) << err;
    EXPECT_NE(err.find("rtsp pdu len too large, drop!"), std::string::npos) << err;

    Feed(client, "RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n");
    ASSERT_EQ(listener.Count(), 1u);
    EXPECT_EQ(listener.Notices()[0].cseq, "3");
}

// A complete head that makes no message is dropped, so the connection goes on.
TEST(CRTSPClient, UnreadableHeadIsDroppedNotStuck)
{
    RecordingRTSPListener listener;
    CRTSPClient client(&listener);
    Feed(client, "GARBAGE here\r\nX: y\r\n\r\n");
    Feed(client, "RTSP/1.0 200 OK\r\nContent-Length: 12x\r\n\r\n");
    Feed(client, "RTSP/1.0 200 OK\r\nCSeq: 9\r\n\r\n");
    ASSERT_EQ(listener.Count(), 1u);
    EXPECT_EQ(listener.Notices()[0].cseq, "9");
    // Text without any head end waits.
    Feed(client, "RTSP/1.0 200 OK\r\nCSeq: 10\r\n");
    EXPECT_EQ(listener.Count(), 1u);
}

TEST(CRTSPClient, SendRequestRefusals)
{
    RecordingRTSPListener listener;
    CRTSPClient client(&listener);
    EXPECT_EQ(client.SendRequest(0, nullptr), -1);
    auto* empty = new CRTSPRequestPdu(static_cast<HTTPRequest*>(nullptr));
    empty->AddRef();
    EXPECT_EQ(client.SendRequest(0, empty), -2);
    empty->Release();

    CRTSPRequestPdu* big = MakeRequest(HTTP_METHOD_SET_PARAMETER, "rtsp://h/s", "1");
    big->GetRequest()->m_nContentLength = HTTPCommon::kBodySize;
    EXPECT_EQ(client.SendRequest(0, big), -3);
    EXPECT_EQ(big->RefCount(), 1);
    big->Release();

    CRTSPRequestPdu* options = MakeRequest(HTTP_METHOD_OPTIONS, "*", "1");
    client.GetTransport()->SetQueueLimit(1);
    EXPECT_EQ(client.SendRequest(0, options), 1);
    EXPECT_EQ(client.SendRequest(0, options), -1);  // the transport's full queue
    EXPECT_EQ(options->RefCount(), 2);
    options->Release();

    EXPECT_EQ(client.SetTimeout(-1, 0), -1);
    EXPECT_EQ(client.SetTimeout(0, -1), -1);
    EXPECT_EQ(client.SendData(0, "x", 1, options), 0);
}

// Send ids reported out of order: an entry 1000 below the reported id goes
// with it, one 1001 below stays, and nothing above it is touched.
TEST(CRTSPClient, PendingSendsReleasedWithinWindow)
{
    RecordingRTSPListener listener;
    CRTSPClient client(&listener);
    CRTSPRequestPdu* unit = MakeRequest(HTTP_METHOD_OPTIONS, "*", "1");
    for (int i = 1; i <= 1003; ++i)
        ASSERT_EQ(client.SendRequest(0, unit), i);
    EXPECT_EQ(client.GetPendingCount(), 1003);
    EXPECT_EQ(unit->RefCount(), 1004);

    client.OnSendDone(0, 0, 1002, 100);  // partial: the bytes are still in use
    EXPECT_EQ(client.GetPendingCount(), 1003);

    client.OnSendDone(0, 0, 1002, 0);
    EXPECT_EQ(client.GetPendingCount(), 2);  // id 1 (1001 below) and 1003
    client.OnSendDone(0, 0, 1003, 0);
    EXPECT_EQ(client.GetPendingCount(), 1);
    client.OnSendDone(0, 0, 5000, 0);  // more than 1000 above id 1
    EXPECT_EQ(client.GetPendingCount(), 1);
    EXPECT_EQ(unit->RefCount(), 2);
    client.GetTransport()->ClearSendQueue();
    unit->Release();
}

TEST(CRTSPClient, ExchangeOverLoopback)
{
    RawServer server;
    RecordingRTSPListener listener;
    CRTSPClient client(&listener);
    ASSERT_EQ(client.SetTimeout(5, 0), 0);
    int32_t socket = client.Connect("127.0.0.1", server.Port());
    ASSERT_GE(socket, 0);
    ASSERT_GE(server.Accept(), 0);
    ASSERT_EQ(client.SetTimeout(0, 0), 0);

    CRTSPRequestPdu* options = MakeRequest(HTTP_METHOD_OPTIONS, "rtsp://127.0.0.1/test", "1");
    ASSERT_EQ(client.SendRequest(0, options), 1);
    options->Release();  // the client keeps its own reference until the send is done
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return client.GetPendingCount() == 0; }));
    const std::string expected =
        "OPTIONS rtsp://127.0.0.1/test RTSP/1.0\r\nContent-Length: 0\r\nCSeq: 1\r\n\r\n";
    EXPECT_EQ(server.Read(expected.size()), expected);

    server.Write("RTSP/1.0 200 OK\r\nCSeq: 1\r\nPublic: OPTIONS, DESCRIBE\r\n\r\n");
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Count() == 1; }));
    EXPECT_EQ(listener.Notices()[0].status, 200);
    EXPECT_EQ(listener.Notices()[0].socket, socket);

    server.ClosePeer();
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return listener.Count() == 2; }));
    EXPECT_EQ(listener.Notices()[1].kind, "disconnect");
    EXPECT_EQ(client.Poll(), -1);
    EXPECT_EQ(client.Close(), 0);
}

// The requests a stream owner sends, read back by tshark's RTSP dissector.
TEST(CRTSPClient, TsharkReadsOurRequests)
{
    if (!kva_test::Tshark::Available())
        GTEST_SKIP() << "tshark is not installed";
    RawServer server;
    RecordingRTSPListener listener;
    CRTSPClient client(&listener);
    client.SetTimeout(5, 0);
    ASSERT_GE(client.Connect("127.0.0.1", server.Port()), 0);
    ASSERT_GE(server.Accept(), 0);
    client.SetTimeout(0, 0);

    const char* url = "rtsp://127.0.0.1:8554/test";
    struct Step {
        int32_t method;
        const char* word;
        const char* transport;
        const char* session;
    };
    const Step steps[] = {
        {HTTP_METHOD_OPTIONS, "OPTIONS", "", ""},
        {HTTP_METHOD_DESCRIBE, "DESCRIBE", "", ""},
        {HTTP_METHOD_SETUP, "SETUP", "RTP/AVP;unicast;client_port=5000-5001", ""},
        {HTTP_METHOD_SETUP, "SETUP", "RTP/AVP/TCP;unicast;interleaved=0-1", "12345678"},
        {HTTP_METHOD_PLAY, "PLAY", "", "12345678"},
        {HTTP_METHOD_GET_PARAMETER, "GET_PARAMETER", "", "12345678"},
        {HTTP_METHOD_TEARDOWN, "TEARDOWN", "", "12345678"},
    };
    std::vector<std::string> wire;
    int cseq = 1;
    for (const Step& step : steps) {
        std::string number = std::to_string(cseq++);
        CRTSPRequestPdu* unit = MakeRequest(step.method, url, number.c_str());
        HTTPRequest* request = unit->GetRequest();
        snprintf(request->m_szTransport, sizeof(request->m_szTransport), "%s", step.transport);
        snprintf(request->m_szSession, sizeof(request->m_szSession), "%s", step.session);
        if (step.method == HTTP_METHOD_DESCRIBE)
            snprintf(request->m_szAccept, sizeof(request->m_szAccept), "application/sdp");
        if (step.method == HTTP_METHOD_PLAY)
            snprintf(request->m_szRange, sizeof(request->m_szRange), "npt=0.000-");
        ASSERT_GT(client.SendRequest(0, unit), 0);
        unit->Release();
        ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return client.GetPendingCount() == 0; }));
        // Each request ends with the blank line and carries no body.
        std::string bytes = server.Read(1);
        while (bytes.size() < 4 || bytes.compare(bytes.size() - 4, 4, "\r\n\r\n") != 0) {
            std::string more = server.Read(1, 200);
            ASSERT_FALSE(more.empty()) << bytes;
            bytes += more;
        }
        wire.push_back(bytes);
    }

    kva_test::TempDir dir;
    kva_test::PcapWriter pcap;
    ASSERT_TRUE(pcap.Open(dir.File("rtsp.pcap")));
    int flow = pcap.OpenTcp(40000, 554);
    for (const std::string& request : wire)
        ASSERT_TRUE(pcap.SendTcp(flow, kva_test::kToServer, request));
    pcap.CloseTcp(flow);
    pcap.Close();

    kva_test::Tshark tshark(dir.File("rtsp.pcap"));
    tshark.DecodeAs("tcp.port==554,rtsp");
    auto rows = tshark.Fields("rtsp.request", {"rtsp.method", "rtsp.url", "rtsp.transport", "rtsp.session"});
    ASSERT_EQ(rows.size(), std::size(steps)) << tshark.Error() << tshark.Verbose();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], steps[i].word);
        EXPECT_EQ(rows[i][1], url);
        EXPECT_EQ(rows[i][2], steps[i].transport);
        EXPECT_EQ(rows[i][3], steps[i].session);
    }
    EXPECT_EQ(tshark.Problems(), std::vector<std::string>{}) << tshark.Verbose();
}
