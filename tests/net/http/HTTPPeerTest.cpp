// Our messages against programs nobody here wrote: tshark must read what we
// serialise as well-formed HTTP, RTSP and SIP, and we must read what curl sends.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/HTTPCommon.h"
#include "net/http/HTTPTestUtil.h"
#include "support/Listener.h"
#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"

namespace {

using namespace http_test;

// A CFL-style request: the private header line comes from the hook.
class AsynchRequest : public HTTPRequest {
public:
    int32_t WriteExtraHeaders() override
    {
        return AppendOutput("CFL_Asynch:operation=cuLogin&session=0&sequence=12&unit=UnKnown&id=0\r\n");
    }
};

// Bytes as the sender puts them on the wire: the head, then a long body.
std::string Wire(HTTPCommon& m)
{
    char* out = m.Serialize();
    if (!out)
        return "";
    if (m.m_nContentLength < HTTPCommon::kBodySize)
        return std::string(out, static_cast<size_t>(m.m_nOutputLength));
    std::string wire(out, static_cast<size_t>(m.m_nOutputLength - m.m_nContentLength));
    wire.append(m.m_body, static_cast<size_t>(m.m_nContentLength));
    return wire;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t at = 0;
    for (size_t next; (next = text.find(separator, at)) != std::string::npos; at = next + 1)
        parts.push_back(text.substr(at, next - at));
    parts.push_back(text.substr(at));
    return parts;
}

// Header lines of a head as tshark lists them: "Name: value" and the line
// end written as the four characters \r\n.
std::vector<std::string> HeadLines(const std::string& wire)
{
    std::vector<std::string> lines;
    size_t at = wire.find("\r\n") + 2;
    for (size_t end; (end = wire.find("\r\n", at)) != std::string::npos && end != at; at = end + 2)
        lines.push_back(wire.substr(at, end - at) + "\\r\\n");
    return lines;
}

class TsharkPeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!kva_test::Tshark::Available())
            GTEST_SKIP() << "tshark is not installed";
        ASSERT_FALSE(m_dir.Path().empty());
        m_pcap = m_dir.File("messages.pcap");
        ASSERT_TRUE(m_writer.Open(m_pcap));
    }

    kva_test::TempDir m_dir;
    kva_test::PcapWriter m_writer;
    std::string m_pcap;
};

TEST_F(TsharkPeer, HttpMessagesAreWellFormed)
{
    const std::string form = "loginType=1&userName=admin&clientType=3&version=1.0.0";
    AsynchRequest login;
    login.m_nMethod = HTTP_METHOD_POST;
    strcpy(login.m_szRequestURI, "/cuLogin");
    strcpy(login.m_szHost, "127.0.0.1:9000");
    strcpy(login.m_szConnection, "keep-alive");
    strcpy(login.m_body, form.c_str());
    const std::string loginWire = Wire(login);

    HTTPResponse answer;
    const std::string xml = "<?xml version=\"1.0\"?>\n<body><result>0</result></body>\n";
    answer.m_nContentType = HTTP_CONTENT_TEXT_XML;
    strcpy(answer.m_szServer, "kva-test");
    strcpy(answer.m_body, xml.c_str());
    const std::string answerWire = Wire(answer);

    // A body of 8192 bytes or more follows the head that counts it.
    HTTPRequest upload;
    upload.m_nMethod = HTTP_METHOD_PUT;
    strcpy(upload.m_szRequestURI, "/upload?name=a.bin");
    upload.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    memset(upload.m_body, 'u', sizeof(upload.m_body));
    upload.m_nContentLength = HTTPCommon::kBodySize;
    const std::string uploadWire = Wire(upload);

    HTTPResponse missing;
    missing.m_nStatusCode = 404;
    strcpy(missing.m_szReason, "Not Found");
    const std::string missingWire = Wire(missing);

    int flow = m_writer.OpenTcp(40000, 8080);
    ASSERT_TRUE(m_writer.SendTcp(flow, kva_test::kToServer, loginWire));
    ASSERT_TRUE(m_writer.SendTcp(flow, kva_test::kToClient, answerWire));
    ASSERT_TRUE(m_writer.SendTcp(flow, kva_test::kToServer, uploadWire));
    ASSERT_TRUE(m_writer.SendTcp(flow, kva_test::kToClient, missingWire));
    ASSERT_TRUE(m_writer.CloseTcp(flow));
    ASSERT_TRUE(m_writer.Close());

    kva_test::Tshark tshark(m_pcap);
    tshark.DecodeAs("tcp.port==8080,http");
    auto requests =
        tshark.Fields("http.request", {"http.request.method", "http.request.uri", "http.request.version",
                                       "http.content_length_header", "http.request.line", "http.content_type",
                                       "http.file_data"});
    ASSERT_EQ(requests.size(), 2u) << tshark.Error();
    EXPECT_EQ(requests[0][0], "POST");
    EXPECT_EQ(requests[0][1], "/cuLogin");
    EXPECT_EQ(requests[0][2], "HTTP/1.1");
    EXPECT_EQ(requests[0][3], std::to_string(form.size()));
    EXPECT_EQ(Split(requests[0][4], kva_test::Tshark::kAggregator), HeadLines(loginWire));
    EXPECT_EQ(requests[0][6], form);
    EXPECT_EQ(requests[1][0], "PUT");
    EXPECT_EQ(requests[1][1], "/upload?name=a.bin");
    EXPECT_EQ(requests[1][3], "8192");
    EXPECT_EQ(requests[1][5], "application/octet-stream");

    auto responses =
        tshark.Fields("http.response", {"http.response.version", "http.response.code", "http.response.phrase",
                                        "http.content_type", "http.server", "http.content_length_header"});
    ASSERT_EQ(responses.size(), 2u) << tshark.Error();
    EXPECT_EQ(responses[0], (std::vector<std::string>{"HTTP/1.1", "200", "OK", "text/xml", "kva-test",
                                                      std::to_string(xml.size())}));
    EXPECT_EQ(responses[1], (std::vector<std::string>{"HTTP/1.1", "404", "Not Found", "", "", "0"}));
    // The whole upload body was taken as that request's body.
    auto sizes = tshark.Fields("http.request.method == \"PUT\"", {"http.content_length"});
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0][0], "8192");

    EXPECT_EQ(tshark.Problems(), std::vector<std::string>{}) << tshark.Verbose("http");
}

TEST_F(TsharkPeer, RtspExchangeIsWellFormed)
{
    const std::string url = "rtsp://127.0.0.1:8554/live/ch1";
    const std::string sdp =
        "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=live\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\n"
        "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:track1\r\n";
    std::vector<std::string> sent;  // requests and answers in turn

    auto request = [&](int32_t method, const std::string& uri, int cseq, auto fill) {
        HTTPRequest m;
        m.m_nMethod = method;
        strcpy(m.m_szRequestURI, uri.c_str());
        strcpy(m.m_szCSeq, std::to_string(cseq).c_str());
        strcpy(m.m_szUserAgent, "kva-test");
        fill(m);
        sent.push_back(Wire(m));
    };
    auto answer = [&](int cseq, auto fill) {
        HTTPResponse m;
        m.m_nVersionType = HTTP_VERSION_RTSP;
        strcpy(m.m_szCSeq, std::to_string(cseq).c_str());
        fill(m);
        sent.push_back(Wire(m));
    };
    auto none = [](HTTPCommon&) {};
    request(HTTP_METHOD_OPTIONS, url, 1, none);
    answer(1, [](HTTPCommon& m) { strcpy(m.m_szPublic, "OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN"); });
    request(HTTP_METHOD_DESCRIBE, url, 2, [](HTTPCommon& m) { strcpy(m.m_szAccept, "application/sdp"); });
    answer(2, [&](HTTPCommon& m) {
        m.m_nContentType = HTTP_CONTENT_SDP;
        strcpy(m.m_szContentBase, (url + "/").c_str());
        strcpy(m.m_body, sdp.c_str());
    });
    request(HTTP_METHOD_SETUP, url + "/track1", 3,
            [](HTTPCommon& m) { strcpy(m.m_szTransport, "RTP/AVP;unicast;client_port=50000-50001"); });
    answer(3, [](HTTPCommon& m) {
        strcpy(m.m_szSession, "66334873;timeout=60");
        strcpy(m.m_szTransport, "RTP/AVP;unicast;client_port=50000-50001;server_port=6970-6971");
    });
    request(HTTP_METHOD_PLAY, url, 4, [](HTTPCommon& m) {
        strcpy(m.m_szSession, "66334873");
        strcpy(m.m_szRange, "npt=0.000-");
    });
    answer(4, [&](HTTPCommon& m) {
        strcpy(m.m_szSession, "66334873");
        strcpy(m.m_szRTPInfo, ("url=" + url + "/track1;seq=1;rtptime=0").c_str());
    });
    request(HTTP_METHOD_GET_PARAMETER, url, 5, [](HTTPCommon& m) { strcpy(m.m_szSession, "66334873"); });
    answer(5, [](HTTPCommon& m) { strcpy(m.m_szSession, "66334873"); });
    request(HTTP_METHOD_TEARDOWN, url, 6, [](HTTPCommon& m) { strcpy(m.m_szSession, "66334873"); });
    answer(6, [](HTTPResponse& m) {
        m.m_nStatusCode = 454;
        strcpy(m.m_szReason, "Session Not Found");
    });

    int flow = m_writer.OpenTcp(40002, 8554);
    for (size_t i = 0; i < sent.size(); ++i) {
        ASSERT_FALSE(sent[i].empty());
        ASSERT_TRUE(m_writer.SendTcp(flow, i % 2 ? kva_test::kToClient : kva_test::kToServer, sent[i]));
    }
    ASSERT_TRUE(m_writer.CloseTcp(flow));
    ASSERT_TRUE(m_writer.Close());

    kva_test::Tshark tshark(m_pcap);
    tshark.DecodeAs("tcp.port==8554,rtsp");
    auto requests =
        tshark.Fields("rtsp.request", {"rtsp.method", "rtsp.url", "rtsp.session", "rtsp.transport"});
    ASSERT_EQ(requests.size(), 6u) << tshark.Error();
    const std::vector<std::vector<std::string>> expected = {
        {"OPTIONS", url, "", ""},
        {"DESCRIBE", url, "", ""},
        {"SETUP", url + "/track1", "", "RTP/AVP;unicast;client_port=50000-50001"},
        {"PLAY", url, "66334873", ""},
        {"GET_PARAMETER", url, "66334873", ""},
        {"TEARDOWN", url, "66334873", ""},
    };
    EXPECT_EQ(requests, expected);

    auto answers = tshark.Fields("rtsp.response",
                                 {"rtsp.status", "rtsp.session", "rtsp.content-type", "rtsp.content-length"});
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[1],
              (std::vector<std::string>{"200", "", "application/sdp", std::to_string(sdp.size())}));
    EXPECT_EQ(answers[2][1], "66334873;timeout=60");
    EXPECT_EQ(answers[5][0], "454");

    // The SDP body was handed on whole.
    auto media = tshark.Fields("sdp", {"sdp.media", "sdp.media_attr"});
    ASSERT_EQ(media.size(), 1u);
    EXPECT_EQ(media[0][0], "video 0 RTP/AVP 96");

    EXPECT_EQ(tshark.Problems(), std::vector<std::string>{}) << tshark.Verbose("rtsp");
}

TEST_F(TsharkPeer, SipMessagesAreWellFormed)
{
    const std::string sdp =
        "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=call\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
        "m=audio 40000 RTP/AVP 8\r\n";
    HTTPRequest invite;
    invite.m_nMethod = HTTP_METHOD_INVITE;
    strcpy(invite.m_szRequestURI, "sip:1001@127.0.0.1");
    strcpy(invite.m_szVia, "SIP/2.0/TCP 127.0.0.1:5070;branch=z9hG4bK776asdhds");
    invite.m_nMaxForwards = 70;
    strcpy(invite.m_szFrom, "<sip:1000@127.0.0.1>;tag=1928301774");
    strcpy(invite.m_szTo, "<sip:1001@127.0.0.1>");
    strcpy(invite.m_szCallID, "a84b4c76e66710@127.0.0.1");
    strcpy(invite.m_szCSeq, "314159 INVITE");
    strcpy(invite.m_szContact, "<sip:1000@127.0.0.1:5070;transport=tcp>");
    invite.m_nContentType = HTTP_CONTENT_SDP;
    strcpy(invite.m_body, sdp.c_str());

    HTTPResponse ok;
    ok.m_nVersionType = HTTP_VERSION_SIP;
    strcpy(ok.m_szVia, invite.m_szVia);
    strcpy(ok.m_szFrom, invite.m_szFrom);
    strcpy(ok.m_szTo, "<sip:1001@127.0.0.1>;tag=a6c85cf");
    strcpy(ok.m_szCallID, invite.m_szCallID);
    strcpy(ok.m_szCSeq, invite.m_szCSeq);

    int flow = m_writer.OpenTcp(5070, 5060);
    ASSERT_TRUE(m_writer.SendTcp(flow, kva_test::kToServer, Wire(invite)));
    ASSERT_TRUE(m_writer.SendTcp(flow, kva_test::kToClient, Wire(ok)));
    ASSERT_TRUE(m_writer.CloseTcp(flow));
    ASSERT_TRUE(m_writer.Close());

    kva_test::Tshark tshark(m_pcap);
    tshark.DecodeAs("tcp.port==5060,sip");
    auto rows = tshark.Fields("sip", {"sip.Method", "sip.r-uri", "sip.Status-Code", "sip.Call-ID",
                                      "sip.CSeq.seq", "sip.CSeq.method", "sip.Max-Forwards"});
    ASSERT_EQ(rows.size(), 2u) << tshark.Error();
    EXPECT_EQ(rows[0], (std::vector<std::string>{"INVITE", "sip:1001@127.0.0.1", "",
                                                 "a84b4c76e66710@127.0.0.1", "314159", "INVITE", "70"}));
    EXPECT_EQ(rows[1][2], "200");
    EXPECT_EQ(rows[1][3], "a84b4c76e66710@127.0.0.1");
    EXPECT_EQ(tshark.Problems(), std::vector<std::string>{}) << tshark.Verbose("sip");
}

// The checks above mean something only if tshark does complain about bad
// framing: a cut Content-Length value, as an unbounded writer would send it.
TEST_F(TsharkPeer, ProblemsAreReported)
{
    int flow = m_writer.OpenTcp(40004, 8554);
    ASSERT_TRUE(
        m_writer.SendTcp(flow, kva_test::kToServer,
                         std::string("OPTIONS rtsp://127.0.0.1/ RTSP/1.0\r\nContent-Length: 1x\r\n\r\n")));
    ASSERT_TRUE(m_writer.CloseTcp(flow));
    ASSERT_TRUE(m_writer.Close());
    kva_test::Tshark tshark(m_pcap);
    tshark.DecodeAs("tcp.port==8554,rtsp");
    EXPECT_FALSE(tshark.Problems().empty());
}

// Reads until the head and Content-Length bytes are in, or the peer stops.
std::string ReadMessage(int fd, int timeoutMs)
{
    std::string data;
    char chunk[4096];
    for (;;) {
        HTTPRequest probe;
        int32_t r = probe.ParseMessage(data.data(), static_cast<int32_t>(data.size()));
        if (r < 0 && r != -100)
            return data;
        if (r >= 0 && data.size() >= static_cast<size_t>(r - probe.m_nBodyLength + probe.m_nContentLength))
            return data;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) != 1)
            return data;
        ssize_t n = recv(fd, chunk, sizeof(chunk), 0);
        if (n <= 0)
            return data;
        data.append(chunk, static_cast<size_t>(n));
    }
}

void SendAll(int fd, const std::string& data)
{
    for (size_t done = 0; done < data.size();) {
        ssize_t n = send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

class CurlPeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (kva_test::FindProgram("curl").empty())
            GTEST_SKIP() << "curl is not installed";
        ASSERT_GT(m_listener.Port(), 0);
    }

    // Runs curl against our socket, hands what it sent to `check`, answers
    // with `answer` and returns curl's exit code; its output is in m_output.
    template <class Check>
    int Exchange(std::vector<std::string> args, const std::string& path, Check check, HTTPResponse& answer)
    {
        std::vector<std::string> argv = {"curl",      "-sS", "--max-time",   "10",
                                         "--http1.1", "-w",  "|%{http_code}"};
        argv.insert(argv.end(), args.begin(), args.end());
        argv.push_back("http://127.0.0.1:" + std::to_string(m_listener.Port()) + path);
        kva_test::Process curl;
        if (!curl.Start(argv))
            return -1;
        int fd = m_listener.Accept(10000);
        if (fd >= 0) {
            check(ReadMessage(fd, 10000));
            SendAll(fd, Wire(answer));
            close(fd);
        }
        int rc = curl.Wait(15000);
        m_output = curl.Output() + curl.Errors();
        return rc;
    }

    kva_test::Listener m_listener;
    std::string m_output;
};

TEST_F(CurlPeer, PostWithCustomHeadersIsReadFieldByField)
{
    const std::string form = "loginType=1&userName=admin&password=&clientType=3";
    const std::string asynch = "operation=cuLogin&session=0&sequence=12&unit=UnKnown&id=0";
    HTTPResponse answer;
    answer.m_nContentType = HTTP_CONTENT_TEXT_XML;
    strcpy(answer.m_body, "<body>ok</body>");
    strcpy(answer.m_szConnection, "close");

    int rc = Exchange(
        {"-X", "POST", "-A", "kva-peer/1.0", "-H", "CFL_Asynch: " + asynch, "-H", "X-Transaction-ID: tx-77",
         "-H", "Cookie: sid=abc", "-H", "CSeq: 9", "-H", "Content-Type: application/x-www-form-urlencoded",
         "--data-binary", form},
        "/cuLogin?x=1",
        [&](const std::string& bytes) {
            int32_t consumed = 0;
            HookedRequest request;
            consumed = request.ParseMessage(bytes.data(), static_cast<int32_t>(bytes.size()));
            ASSERT_EQ(consumed, static_cast<int32_t>(bytes.size())) << bytes;
            EXPECT_EQ(request.m_nMethod, HTTP_METHOD_POST);
            EXPECT_EQ(request.m_nVersionType, HTTP_VERSION_HTTP);
            EXPECT_STREQ(request.m_szRequestURI, "/cuLogin?x=1");
            EXPECT_EQ(std::string(request.m_szHost), "127.0.0.1:" + std::to_string(m_listener.Port()));
            EXPECT_STREQ(request.m_szUserAgent, "kva-peer/1.0");
            EXPECT_STREQ(request.m_szAccept, "*/*");
            EXPECT_STREQ(request.m_szTransactionID, "tx-77");
            EXPECT_STREQ(request.m_szCookie, "sid=abc");
            EXPECT_STREQ(request.m_szCSeq, "9");
            EXPECT_EQ(request.m_nContentType, HTTP_CONTENT_NONE);
            EXPECT_STREQ(request.m_szContentType, "application/x-www-form-urlencoded");
            EXPECT_EQ(request.m_nContentLength, static_cast<int32_t>(form.size()));
            EXPECT_EQ(std::string(request.m_body, static_cast<size_t>(request.m_nBodyLength)), form);
            // The unknown line reaches the hook trimmed, blank after the colon kept.
            EXPECT_EQ(request.m_lines, std::vector<std::string>{"CFL_Asynch: " + asynch});

            int32_t again = 0;
            MessagePtr made = Create(bytes, &again);
            ASSERT_TRUE(made);
            EXPECT_EQ(made->m_nMessageKind, HTTP_MESSAGE_REQUEST);
            EXPECT_EQ(again, consumed);
        },
        answer);
    EXPECT_EQ(rc, 0) << m_output;
    EXPECT_EQ(m_output, "<body>ok</body>|200");
}

TEST_F(CurlPeer, LongUploadIsCutAtTheBodyBuffer)
{
    const std::string data(9000, 'k');
    HTTPResponse answer;
    answer.m_nStatusCode = 413;
    strcpy(answer.m_szReason, "Payload Too Large");
    strcpy(answer.m_body, "too long");

    int rc = Exchange(
        {"-X", "PUT", "-H", "Expect:", "-H", "Content-Type: application/octet-stream", "--data-binary", data},
        "/upload",
        [&](const std::string& bytes) {
            HTTPRequest request;
            int32_t consumed = request.ParseMessage(bytes.data(), static_cast<int32_t>(bytes.size()));
            int32_t head = static_cast<int32_t>(bytes.size() - data.size());
            EXPECT_EQ(consumed, head + HTTPCommon::kBodySize);
            EXPECT_EQ(request.m_nMethod, HTTP_METHOD_PUT);
            EXPECT_EQ(request.m_nContentType, HTTP_CONTENT_OCTET_STREAM);
            EXPECT_EQ(request.m_nContentLength, 9000);
            EXPECT_EQ(request.m_nBodyLength, HTTPCommon::kBodySize);
            int32_t made = 0;
            EXPECT_FALSE(Create(bytes, &made));
            EXPECT_EQ(made, consumed);
        },
        answer);
    EXPECT_EQ(rc, 0) << m_output;
    EXPECT_EQ(m_output, "too long|413");
}

}  // namespace
