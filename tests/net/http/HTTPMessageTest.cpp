#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/HTTPCommon.h"
#include "net/http/HTTPTestUtil.h"

namespace {

using namespace http_test;

TEST(HTTPMessage, ConstructorDefaults)
{
    HTTPRequest request;
    EXPECT_EQ(request.m_nMethod, -1);
    EXPECT_EQ(request.m_nMaxForwards, -1);
    EXPECT_EQ(request.m_nContentType, -1);
    EXPECT_EQ(request.m_nContentLength, 0);
    EXPECT_EQ(request.m_nBandwidth, -1);
    EXPECT_EQ(request.m_nBlockSize, -1);
    EXPECT_EQ(request.m_nToken, 0);
    EXPECT_EQ(request.m_nMessageKind, HTTP_MESSAGE_REQUEST);
    EXPECT_EQ(request.m_nVersionType, HTTP_VERSION_HTTP);
    EXPECT_EQ(request.RefCount(), 0);
    HTTPResponse response;
    EXPECT_EQ(response.m_nMessageKind, HTTP_MESSAGE_RESPONSE);
    EXPECT_EQ(response.m_nStatusCode, 200);
    EXPECT_STREQ(response.m_szReason, "OK");
}

struct MethodCase {
    const char* line;
    int32_t code;
    int32_t versionType;
    const char* uri;
};

TEST(HTTPMessage, RequestLineMethodTable)
{
    const MethodCase cases[] = {
        {"GET /index HTTP/1.1", 0, 1, "/index"},
        {"PUT /a HTTP/1.1", 1, 1, "/a"},
        {"POST /cuLogin HTTP/1.1", 2, 1, "/cuLogin"},
        {"OPTIONS rtsp://h/s RTSP/1.0", 5, 3, "rtsp://h/s"},
        // A SIP OPTIONS is still read as RTSP.
        {"OPTIONS sip:alice@h SIP/2.0", 5, 3, "sip:alice@h"},
        {"DELETE /x HTTP/1.1", 9, 1, "/x"},
        {"CONNECT h:443 HTTP/1.1", 9, 1, "h:443"},
        {"TRACE / HTTP/1.1", 9, 1, "/"},
        {"INVITE sip:bob@h SIP/2.0", 11, 2, "sip:bob@h"},
        {"ACK sip:bob@h SIP/2.0", 12, 2, "sip:bob@h"},
        {"BYE sip:bob@h SIP/2.0", 13, 2, "sip:bob@h"},
        {"INFO sip:bob@h SIP/2.0", 14, 2, "sip:bob@h"},
        {"REGISTER sip:h SIP/2.0", 15, 2, "sip:h"},
        {"DESCRIBE rtsp://h/s RTSP/1.0", 22, 3, "rtsp://h/s"},
        {"ANNOUNCE rtsp://h/s RTSP/1.0", 23, 3, "rtsp://h/s"},
        {"SETUP rtsp://h/s/track1 RTSP/1.0", 24, 3, "rtsp://h/s/track1"},
        {"PLAY rtsp://h/s RTSP/1.0", 25, 3, "rtsp://h/s"},
        {"PAUSE rtsp://h/s RTSP/1.0", 26, 3, "rtsp://h/s"},
        {"TEARDOWN rtsp://h/s RTSP/1.0", 27, 3, "rtsp://h/s"},
        {"GET_PARAMETER rtsp://h/s RTSP/1.0", 28, 3, "rtsp://h/s"},
        {"SET_PARAMETER rtsp://h/s RTSP/1.0", 29, 3, "rtsp://h/s"},
        {"REDIRECT rtsp://h/s RTSP/1.0", 30, 3, "rtsp://h/s"},
        {"RECORD rtsp://h/s RTSP/1.0", 31, 3, "rtsp://h/s"},
        // Prefix matching.
        {"GETX /a HTTP/1.1", 0, 1, "/a"},
        {"PLAYBACK rtsp://h/s RTSP/1.0", 25, 3, "rtsp://h/s"},
        // REGISTER is found anywhere in the line once the words before it
        // in the table have failed.
        {"DESCRIBE rtsp://h/REGISTER RTSP/1.0", 15, 2, "rtsp://h/REGISTER"},
        {"SETUP rtsp://h/REGISTER/t1 RTSP/1.0", 15, 2, "rtsp://h/REGISTER/t1"},
        {"POST /REGISTER HTTP/1.1", 2, 1, "/REGISTER"},
        {"  \tGET /trimmed HTTP/1.1  ", 0, 1, "/trimmed"},
        // The URI after a word not followed by a blank, or after two blanks.
        {"POST\t/tab HTTP/1.1", 2, 1, "HTTP/1.1"},
        {"POST", 2, 1, "POST"},
        {"GET  /x HTTP/1.1", 0, 1, ""},
        {"INFOREGISTER x SIP/2.0", 14, 2, "x"},
        {"XREGISTER sip:h SIP/2.0", 15, 2, "sip:h"},
        {"GET_PARAMETERS r RTSP/1.0", 28, 3, "r"},
        {"GET_PARAMETE r HTTP/1.1", 0, 1, "r"},
    };
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.line);
        HTTPRequest request;
        std::string text = std::string(c.line) + "\r\nCSeq: 4\r\n\r\n";
        EXPECT_EQ(request.ParseMessage(text.data(), static_cast<int32_t>(text.size())),
                  static_cast<int32_t>(text.size()));
        EXPECT_EQ(request.m_nMethod, c.code);
        EXPECT_EQ(request.m_nVersionType, c.versionType);
        EXPECT_STREQ(request.m_szRequestURI, c.uri);
        EXPECT_STREQ(request.m_szCSeq, "4");
    }
}

TEST(HTTPMessage, UnknownMethodIsRefusedAndReadsNothingElse)
{
    for (const char* line : {"get / HTTP/1.1", "FOO /x HTTP/1.1", "HTTP/1.1 200 OK"}) {
        SCOPED_TRACE(line);
        HTTPRequest request;
        std::string text = std::string(line) + "\r\nCSeq: 9\r\n\r\n";
        EXPECT_EQ(request.ParseMessage(text.data(), static_cast<int32_t>(text.size())), -1);
        EXPECT_EQ(request.m_nMethod, HTTP_METHOD_UNKNOWN);
        EXPECT_STREQ(request.m_szRequestURI, "");
        EXPECT_STREQ(request.m_szCSeq, "");
        EXPECT_EQ(request.ParseStartLine(text.c_str()), -101);
    }
}

TEST(HTTPMessage, RequestLineIsWrittenFromTheMethodCodeAlone)
{
    struct Case {
        int32_t code;
        const char* line;
    };
    const Case cases[] = {
        {0, "GET /u HTTP/1.1\r\n"},
        {1, "PUT /u HTTP/1.1\r\n"},
        {2, "POST /u HTTP/1.1\r\n"},
        {5, "OPTIONS /u RTSP/1.0\r\n"},
        {11, "INVITE /u SIP/2.0\r\n"},
        {12, "ACK /u SIP/2.0\r\n"},
        {13, "BYE /u SIP/2.0\r\n"},
        {14, "INFO /u SIP/2.0\r\n"},
        {15, "REGISTER /u SIP/2.0\r\n"},
        {22, "DESCRIBE /u RTSP/1.0\r\n"},
        {23, "ANNOUNCE /u RTSP/1.0\r\n"},
        {24, "SETUP /u RTSP/1.0\r\n"},
        {25, "PLAY /u RTSP/1.0\r\n"},
        {26, "PAUSE /u RTSP/1.0\r\n"},
        {27, "TEARDOWN /u RTSP/1.0\r\n"},
        {28, "GET_PARAMETER /u RTSP/1.0\r\n"},
        {29, "SET_PARAMETER /u RTSP/1.0\r\n"},
        {30, "REDIRECT /u RTSP/1.0\r\n"},
        {31, "RECORD /u RTSP/1.0\r\n"},
        // No word: the output starts with the first header line.
        {-1, "Content-Length: 0\r\n"},
        {3, "Content-Length: 0\r\n"},
        {7, "Content-Length: 0\r\n"},
        {9, "Content-Length: 0\r\n"},
        {32, "Content-Length: 0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        HTTPRequest request;
        request.m_nMethod = c.code;
        request.m_nVersionType = HTTP_VERSION_SIP;  // ignored when writing
        strcpy(request.m_szRequestURI, "/u");
        EXPECT_EQ(FirstLine(Output(request)), c.line);
    }
}

TEST(HTTPMessage, SipOptionsIsWrittenBackAsRtsp)
{
    int32_t consumed = 0;
    MessagePtr m = Create("OPTIONS sip:bob@h SIP/2.0\r\nCSeq: 1 OPTIONS\r\n\r\n", &consumed);
    ASSERT_TRUE(m);
    EXPECT_EQ(FirstLine(Output(*m)), "OPTIONS sip:bob@h RTSP/1.0\r\n");
}

TEST(HTTPMessage, EmptyBodyStillCarriesContentLengthFirst)
{
    HTTPRequest request;
    request.m_nMethod = HTTP_METHOD_GET;
    strcpy(request.m_szRequestURI, "/");
    strcpy(request.m_szHost, "h");
    EXPECT_EQ(Output(request), "GET / HTTP/1.1\r\nContent-Length: 0\r\nHost: h\r\n\r\n");
    HTTPResponse response;
    EXPECT_EQ(Output(response), "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
}

TEST(HTTPMessage, ContentTypeParsing)
{
    struct Case {
        const char* value;
        int32_t code;
    };
    const Case cases[] = {
        {"text/xml", 1},
        {"application/sdp", 2},
        {"application/http", 3},
        {"text/html", 4},
        {"application/octet-stream", 5},
        {"image/jpeg", 6},
        {"application/json", 7},
        // Whole text, case-sensitive.
        {"application/json; charset=utf-8", -1},
        {"Text/XML", -1},
        {"application/x-www-form-urlencoded", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        HTTPResponse response;
        std::string text = std::string("HTTP/1.1 200 OK\r\ncontent-TYPE:   ") + c.value + "  \r\n\r\n";
        ASSERT_GT(response.ParseMessage(text.data(), static_cast<int32_t>(text.size())), 0);
        EXPECT_EQ(response.m_nContentType, c.code);
        EXPECT_STREQ(response.m_szContentType, c.value);
        // Written back unchanged either way.
        EXPECT_NE(Output(response).find(std::string("\r\nContent-Type: ") + c.value + "\r\n"),
                  std::string::npos);
    }
}

TEST(HTTPMessage, ContentTypeWriting)
{
    struct Case {
        int32_t code;
        const char* text;
        const char* line;  // nullptr: no Content-Type line
    };
    const Case cases[] = {
        {1, "ignored", "Content-Type: text/xml\r\n"},
        {2, "", "Content-Type: application/sdp\r\n"},
        {7, "", "Content-Type: application/json\r\n"},
        {0, "", "Content-Type: \r\n"},
        {0, "a/b", "Content-Type: a/b\r\n"},
        {8, "x/y", "Content-Type: x/y\r\n"},
        {-1, "", nullptr},
        {-1, "free/text", "Content-Type: free/text\r\n"},
        {-5, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        HTTPResponse response;
        response.m_nContentType = c.code;
        strcpy(response.m_szContentType, c.text);
        std::string out = Output(response);
        if (c.line)
            EXPECT_EQ(out.substr(out.find("\r\n", 17) + 2, strlen(c.line)), c.line) << out;
        else
            EXPECT_EQ(out.find("Content-Type"), std::string::npos) << out;
    }
}

// Fills every header field with a value of its own.
void FillAll(HTTPCommon& m)
{
    strcpy(m.m_szFrom, "<sip:a@h>;tag=1");
    strcpy(m.m_szTo, "<sip:b@h>");
    strcpy(m.m_szCSeq, "7 INVITE");
    strcpy(m.m_szCallID, "abc@h");
    m.m_nMaxForwards = 70;
    strcpy(m.m_szContact, "<sip:a@10.0.0.1>");
    m.m_nContentType = HTTP_CONTENT_SDP;
    strcpy(m.m_szVia, "SIP/2.0/TCP 10.0.0.1:5060;branch=z9hG4bK1");
    strcpy(m.m_szAccept, "application/sdp");
    strcpy(m.m_szUserAgent, "ua/1");
    strcpy(m.m_szHost, "h:80");
    strcpy(m.m_szClientAddress, "10.0.0.2");
    strcpy(m.m_szTransactionID, "tx1");
    strcpy(m.m_szSetCookie, "s=1");
    strcpy(m.m_szDate, "Mon, 01 Jan 2024 00:00:00 GMT");
    strcpy(m.m_szServer, "srv/2");
    strcpy(m.m_szCookie, "c=2");
    strcpy(m.m_szAcceptEncoding, "gzip");
    strcpy(m.m_szAcceptLanguage, "en");
    strcpy(m.m_szAllow, "INVITE, ACK");
    m.m_nBandwidth = 384000;
    m.m_nBlockSize = 1400;
    strcpy(m.m_szScale, "1.0");
    strcpy(m.m_szSpeed, "2.0");
    strcpy(m.m_szConference, "conf");
    strcpy(m.m_szConnection, "keep-alive");
    strcpy(m.m_szContentBase, "rtsp://h/s/");
    strcpy(m.m_szContentEncoding, "identity");
    strcpy(m.m_szContentLanguage, "en");
    strcpy(m.m_szRange, "npt=0.000-");
    strcpy(m.m_szRTPInfo, "url=rtsp://h/s/t1;seq=1");
    strcpy(m.m_szSession, "12345678;timeout=60");
    strcpy(m.m_szTimestamp, "10");
    strcpy(m.m_szTransport, "RTP/AVP;unicast;client_port=5000-5001");
    strcpy(m.m_szAuthenticate, "Digest realm=\"r\"");
    strcpy(m.m_szUnsupported, "x");
    strcpy(m.m_szVary, "Accept");
    strcpy(m.m_szExpires, "3600");
    strcpy(m.m_szLastModified, "never");
    strcpy(m.m_szCacheControl, "no-cache");
    strcpy(m.m_szAcceptRetransmit, "our-retransmit");
    strcpy(m.m_szAcceptDynamicRate, "1");
    strcpy(m.m_szDynamicRate, "1");
    strcpy(m.m_szPublic, "OPTIONS, DESCRIBE");
    m.m_nToken = 5;
    m.m_nCompressType = 1;
    m.m_nBeforeCompressLength = 40000;
    m.m_nBeforeBase64Length = 30000;
    strcpy(m.m_body, "v=0\r\n");
}

TEST(HTTPMessage, HeaderWriteOrder)
{
    HookedRequest request;
    request.m_nMethod = HTTP_METHOD_INVITE;
    strcpy(request.m_szRequestURI, "sip:b@h");
    FillAll(request);
    request.m_extra = "CFL_Asynch:operation=x\r\n";
    std::string out = Output(request);
    const std::vector<std::string> expected = {"Content-Length",
                                               "Content-Type",
                                               "Content-Compress-TYPE",
                                               "Content-BeforeCompress-Length",
                                               "Content-BeforeBase64-Length",
                                               "From",
                                               "To",
                                               "Call-ID",
                                               "Contact",
                                               "CSeq",
                                               "Max-Forwards",
                                               "Date",
                                               "X-Client-Address",
                                               "X-Transaction-ID",
                                               "Via",
                                               "Server",
                                               "Set-Cookie",
                                               "Cookie",
                                               "Host",
                                               "Accept",
                                               "User-Agent",
                                               "Accept-Encoding",
                                               "Accept-Language",
                                               "Allow",
                                               "Conference",
                                               "Connection",
                                               "Content-Base",
                                               "Content-Encoding",
                                               "Content-Language",
                                               "Range",
                                               "RTP-Info",
                                               "Session",
                                               "Timestamp",
                                               "Transport",
                                               "WWW-Authenticate",
                                               "Scale",
                                               "Speed",
                                               "Unsupported",
                                               "Last-Modified",
                                               "Vary",
                                               "Expires",
                                               "Bandwidth",
                                               "Blocksize",
                                               "Cache-Control",
                                               "x-Accept-Retransmit",
                                               "x-Accept-Dynamic-Rate",
                                               "x-Dynamic-Rate",
                                               "Public",
                                               "Token",
                                               "CFL_Asynch"};
    EXPECT_EQ(HeaderNames(out, true), expected);
    EXPECT_NE(out.find("\r\nMax-Forwards: 70\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\nContent-Length: 5\r\n"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 9), "\r\n\r\nv=0\r\n");
}

TEST(HTTPMessage, EveryHeaderSurvivesARoundTripInAnyLetterCase)
{
    HTTPRequest sent;
    sent.m_nMethod = HTTP_METHOD_SETUP;
    strcpy(sent.m_szRequestURI, "rtsp://h/s/t1");
    FillAll(sent);
    std::string out = Output(sent);

    // Flip the case of every header name on the way.
    std::string mixed = out;
    for (size_t at = mixed.find("\r\n") + 2; at < mixed.size();) {
        size_t colon = mixed.find(':', at);
        size_t end = mixed.find("\r\n", at);
        if (end == at)
            break;
        for (size_t i = at; i < colon; i += 2)
            mixed[i] = static_cast<char>(isupper(mixed[i]) ? tolower(mixed[i]) : toupper(mixed[i]));
        at = end + 2;
    }

    HookedRequest got;
    ASSERT_EQ(got.ParseMessage(mixed.data(), static_cast<int32_t>(mixed.size())),
              static_cast<int32_t>(mixed.size()));
    EXPECT_TRUE(got.m_lines.empty());
    EXPECT_EQ(got.m_nVersionType, HTTP_VERSION_RTSP);
    EXPECT_EQ(got.m_nBodyLength, 5);
    // Written back with the names as the table spells them.
    EXPECT_EQ(Output(got), out);
}

// Every text field of m, by the name it is written under.
std::vector<std::pair<std::string, std::string>> TextFields(const HTTPCommon& m)
{
    return {{"From", m.m_szFrom},
            {"To", m.m_szTo},
            {"CSeq", m.m_szCSeq},
            {"Call-ID", m.m_szCallID},
            {"Contact", m.m_szContact},
            {"Request-URI", m.m_szRequestURI},
            {"Via", m.m_szVia},
            {"Content-Type", m.m_szContentType},
            {"Accept", m.m_szAccept},
            {"User-Agent", m.m_szUserAgent},
            {"Host", m.m_szHost},
            {"X-Client-Address", m.m_szClientAddress},
            {"X-Transaction-ID", m.m_szTransactionID},
            {"Set-Cookie", m.m_szSetCookie},
            {"Date", m.m_szDate},
            {"Server", m.m_szServer},
            {"Cookie", m.m_szCookie},
            {"Accept-Encoding", m.m_szAcceptEncoding},
            {"Accept-Language", m.m_szAcceptLanguage},
            {"Allow", m.m_szAllow},
            {"Scale", m.m_szScale},
            {"Speed", m.m_szSpeed},
            {"Conference", m.m_szConference},
            {"Connection", m.m_szConnection},
            {"Content-Base", m.m_szContentBase},
            {"Content-Encoding", m.m_szContentEncoding},
            {"Content-Language", m.m_szContentLanguage},
            {"Range", m.m_szRange},
            {"RTP-Info", m.m_szRTPInfo},
            {"Session", m.m_szSession},
            {"Timestamp", m.m_szTimestamp},
            {"Transport", m.m_szTransport},
            {"WWW-Authenticate", m.m_szAuthenticate},
            {"Unsupported", m.m_szUnsupported},
            {"Vary", m.m_szVary},
            {"Expires", m.m_szExpires},
            {"Last-Modified", m.m_szLastModified},
            {"Cache-Control", m.m_szCacheControl},
            {"x-Accept-Retransmit", m.m_szAcceptRetransmit},
            {"x-Accept-Dynamic-Rate", m.m_szAcceptDynamicRate},
            {"x-Dynamic-Rate", m.m_szDynamicRate},
            {"Public", m.m_szPublic},
            {"Location", m.m_szLocation}};
}

// A message made where another one lived reads and writes none of its
// headers: neither those of a filled message nor stray bytes without a zero.
TEST(HTTPMessage, MessageMadeOverAnotherReadsEveryFieldEmpty)
{
    alignas(HTTPRequest) static unsigned char
        storage[sizeof(HTTPRequest) > sizeof(HTTPResponse) ? sizeof(HTTPRequest) : sizeof(HTTPResponse)];
    struct Before {
        const char* name;
        void (*fill)(void* where);
    };
    const Before befores[] = {
        {"filled request",
         [](void* where) {
             auto* old = new (where) HTTPRequest;
             FillAll(*old);
             strcpy(old->m_szRequestURI, "rtsp://h/s");
             strcpy(old->m_szLocation, "http://h/elsewhere");
             old->~HTTPRequest();
         }},
        {"parsed request",
         [](void* where) {
             HTTPRequest sent;
             sent.m_nMethod = HTTP_METHOD_SETUP;
             strcpy(sent.m_szRequestURI, "rtsp://h/s/t1");
             FillAll(sent);
             std::string out = Output(sent);
             auto* old = new (where) HTTPRequest;
             ASSERT_GT(old->ParseMessage(out.data(), static_cast<int32_t>(out.size())), 0);
             ASSERT_STREQ(old->m_szCSeq, "7 INVITE");
             old->~HTTPRequest();
         }},
        {"stray bytes", [](void* where) { memset(where, 'x', sizeof(storage)); }},
    };
    for (const Before& before : befores) {
        SCOPED_TRACE(before.name);
        before.fill(storage);
        auto* request = new (storage) HTTPRequest;
        for (const auto& field : TextFields(*request))
            EXPECT_EQ(field.second, "") << field.first;
        request->m_nMethod = HTTP_METHOD_GET;
        strcpy(request->m_szRequestURI, "/");
        EXPECT_EQ(Output(*request), "GET / HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
        request->~HTTPRequest();

        before.fill(storage);
        auto* response = new (storage) HTTPResponse;
        for (const auto& field : TextFields(*response))
            EXPECT_EQ(field.second, "") << field.first;
        EXPECT_EQ(Output(*response), "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        response->~HTTPResponse();
    }
}

TEST(HTTPMessage, HeaderLineRules)
{
    struct Case {
        std::string line;
        const char* cseq;                // m_szCSeq afterwards
        const char* session;             // m_szSession afterwards
        std::vector<std::string> extra;  // lines handed to the hook
    };
    const std::string longValue(200, 'v');
    const Case cases[] = {
        {"CSeq: 5", "5", "", {}},
        {"  cseq  :   6  ", "6", "", {}},
        {"CSEQ:7", "7", "", {}},
        {"cSeQ\t:\t8\t", "8", "", {}},
        // The value ends at the first colon's right; later colons stay in it.
        {"Session: a:b:c", "", "a:b:c", {}},
        {"CFL_Asynch:operation=cuLogin&session=0", "", "", {"CFL_Asynch:operation=cuLogin&session=0"}},
        {"  X-Unknown:  1  ", "", "", {"X-Unknown:  1"}},
        {"no colon here", "", "", {"no colon here"}},
        {"C Seq: 5", "", "", {"C Seq: 5"}},
        {"CSeq_: 5", "", "", {"CSeq_: 5"}},
        {"CSeq\xe9: 5", "", "", {"CSeq\xe9: 5"}},
        {": 5", "", "", {": 5"}},
        {"   ", "", "", {""}},
        // A folded line is a line of its own.
        {"Session: a\r\n  b", "", "a", {"b"}},
        {"Session: a\r\n\tCSeq: 3", "3", "a", {}},
        // A CR alone ends a line; an LF alone does not.
        {"CSeq: 5\rSession: s", "5", "s", {}},
        {"CSeq: 5\nSession: s", "5\nSession: s", "", {}},
        {"CSeq: 5\r\rSession: s", "5", "s", {""}},
        // A zero byte ends the head's lines.
        {std::string("CSeq: 5\0Session: s", 19), "5", "", {}},
        {std::string("CSeq: 5\r\n\0Session: s", 21), "5", "", {}},
        // Blanks count in the name's 127 characters, before it is trimmed.
        {"CSeq" + std::string(123, ' ') + ": 5", "5", "", {}},
        {"CSeq" + std::string(124, ' ') + ": 5", "5", "", {}},
        {"CSeq" + std::string(200, ' ') + "x: 5", "5", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        HookedRequest request;
        std::string text = "GET / HTTP/1.1\r\n" + c.line + "\r\n\r\n";
        ASSERT_GT(request.ParseMessage(text.data(), static_cast<int32_t>(text.size())), 0);
        EXPECT_STREQ(request.m_szCSeq, c.cseq);
        EXPECT_STREQ(request.m_szSession, c.session);
        EXPECT_EQ(request.m_lines, c.extra);
    }
}

TEST(HTTPMessage, ValuesAndLinesAreCutToTheirWidths)
{
    const std::string v300(300, 'x');
    HookedRequest request;
    std::string text =
        "GET / HTTP/1.1\r\n"
        "CSeq: " +
        v300 +
        "\r\n"  // text[64]
        "Transport: " +
        v300 +
        "\r\n"                                    // kept whole
        "x-Accept-Dynamic-Rate: 12345\r\n"        // text[4]
        "x-Dynamic-Rate: 0123456789abcdefgh\r\n"  // text[16]
        "CSeq: second\r\n"                        // repeated: overwrites
        "X-Long: " +
        v300 + "\r\n\r\n";  // hook sees 255 characters
    ASSERT_EQ(request.ParseMessage(text.data(), static_cast<int32_t>(text.size())),
              static_cast<int32_t>(text.size()));
    EXPECT_STREQ(request.m_szCSeq, "second");
    EXPECT_EQ(std::string(request.m_szTransport), v300);
    EXPECT_STREQ(request.m_szAcceptDynamicRate, "123");
    EXPECT_STREQ(request.m_szDynamicRate, "0123456789abcde");
    ASSERT_EQ(request.m_lines.size(), 1u);
    EXPECT_EQ(request.m_lines[0], "X-Long: " + std::string(255 - 8, 'x'));

    HTTPRequest first;
    std::string one = "GET / HTTP/1.1\r\nCSeq: " + v300 + "\r\n\r\n";
    first.ParseMessage(one.data(), static_cast<int32_t>(one.size()));
    EXPECT_EQ(std::string(first.m_szCSeq), std::string(63, 'x'));

    // The request line is read from its first 255 characters.
    HTTPRequest uri;
    std::string line = "GET /" + std::string(1500, 'u') + " HTTP/1.1\r\n\r\n";
    uri.ParseMessage(line.data(), static_cast<int32_t>(line.size()));
    EXPECT_EQ(std::string(uri.m_szRequestURI), "/" + std::string(255 - 5, 'u'));
}

// Content-Length in the spellings peers use and the near ones they do not:
// the same value, line hand-over and refusal whatever way its name is found.
TEST(HTTPMessage, ContentLengthLineSpellings)
{
    struct Case {
        std::string line;
        int32_t result;  // ParseMessage: the whole text, -1, or head only
        int32_t length;  // m_nContentLength afterwards
        std::vector<std::string> extra;
    };
    const std::string body = "12345";
    const Case cases[] = {
        {"Content-Length: 5", 1, 5, {}},
        {"Content-Length:5", 1, 5, {}},
        {"Content-Length:\t5\t", 1, 5, {}},
        {"content-length: 5", 1, 5, {}},
        {"CONTENT-LENGTH: 5", 1, 5, {}},
        {"Content-Length : 5", 1, 5, {}},
        {"  Content-Length: 5", 1, 5, {}},
        {"Content-Length: 05", 1, 5, {}},
        {"Content-Length: 3", 1, 3, {}},  // the rest of the text is not read
        {"Content-Length: ", -1, 0, {}},
        {"Content-Length:", -1, 0, {}},
        {"Content-Length: 5x", -1, 0, {}},
        {"Content-Length: +5", -1, 0, {}},
        {"Content-Length: 12345678901", -1, 0, {}},
        {"Content-Length: 5:6", -1, 0, {}},
        {"Content-Length", 0, 0, {"Content-Length"}},
        {"Content-LengthX: 5", 0, 0, {"Content-LengthX: 5"}},
        {"Content-Lengt: 5", 0, 0, {"Content-Lengt: 5"}},
        {"Content_Length: 5", 0, 0, {"Content_Length: 5"}},
        {"XContent-Length: 5", 0, 0, {"XContent-Length: 5"}},
        // The value is cut to 127 characters before it is trimmed.
        {"Content-Length: 5" + std::string(100, ' ') + "9", -1, 0, {}},
        {"Content-Length: 5" + std::string(130, ' ') + "9", 1, 5, {}},
        // A line of 255 characters, and one past them, whose value is blanks
        // up to the cut.
        {"Content-Length:" + std::string(239, ' ') + "7", -1, 0, {}},
        {"Content-Length:" + std::string(240, ' ') + "7", -1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (const char* start : {"POST /x HTTP/1.1", "HTTP/1.1 200 OK"}) {
            const std::string head = std::string(start) + "\r\n" + c.line + "\r\n\r\n";
            const std::string text = head + body;
            const int32_t size = static_cast<int32_t>(text.size());
            const int32_t headSize = static_cast<int32_t>(head.size());
            const int32_t expected = c.result < 0 ? -1 : (c.result == 0 ? headSize : headSize + c.length);
            if (start[0] == 'H') {
                HTTPResponse response;
                EXPECT_EQ(response.ParseMessage(text.data(), size), expected);
                EXPECT_EQ(response.m_nContentLength, c.length);
                continue;
            }
            HookedRequest request;
            EXPECT_EQ(request.ParseMessage(text.data(), size), expected);
            EXPECT_EQ(request.m_nContentLength, c.length);
            EXPECT_EQ(request.m_lines, c.extra);
        }
    }
}

TEST(HTTPMessage, NumericHeadersUseThePlainDigitReader)
{
    HTTPRequest request;
    std::string text =
        "GET / HTTP/1.1\r\nMax-Forwards: 70\r\nBandwidth: 12a\r\nBlocksize: 1400\r\n"
        "Token: 99\r\nContent-Compress-TYPE: 1\r\nContent-BeforeCompress-Length: 40000\r\n"
        "Content-BeforeBase64-Length: 30000\r\n\r\n";
    ASSERT_GT(request.ParseMessage(text.data(), static_cast<int32_t>(text.size())), 0);
    EXPECT_EQ(request.m_nMaxForwards, 70);
    EXPECT_EQ(request.m_nBandwidth, 169);  // '1','2','a' as digits 1, 2, 49
    EXPECT_EQ(request.m_nBlockSize, 1400);
    EXPECT_EQ(request.m_nToken, 99);
    EXPECT_EQ(request.m_nCompressType, 1);
    EXPECT_EQ(request.m_nBeforeCompressLength, 40000);
    EXPECT_EQ(request.m_nBeforeBase64Length, 30000);
}

TEST(HTTPMessage, StatusLines)
{
    struct Case {
        const char* line;
        int32_t versionType;
        int32_t status;
        const char* reason;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK", 1, 200, "OK"},
        {"HTTP/1.0 404 Not Found", 1, 404, "Not Found"},
        {"SIP/2.0 180 Ringing", 2, 180, "Ringing"},
        {"RTSP/1.0 454 Session Not Found", 3, 454, "Session Not Found"},
        // No second blank: the reason is the whole line.
        {"RTSP/1.0 200", 3, 200, "RTSP/1.0 200"},
        {"HTTP/1.1 200 ", 1, 200, "HTTP/1.1 200"},
        // Unknown protocol word: the version type stays, no error.
        {"ICY 200 OK", 1, 200, "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        HTTPResponse response;
        std::string text = std::string(c.line) + "\r\nCSeq: 2\r\n\r\n";
        EXPECT_EQ(response.ParseMessage(text.data(), static_cast<int32_t>(text.size())),
                  static_cast<int32_t>(text.size()));
        EXPECT_EQ(response.m_nVersionType, c.versionType);
        EXPECT_EQ(response.m_nStatusCode, c.status);
        EXPECT_STREQ(response.m_szReason, c.reason);
        EXPECT_STREQ(response.m_szCSeq, "2");
    }
    HTTPResponse longReason;
    std::string text = "SIP/2.0 500 " + std::string(100, 'r') + "\r\n\r\n";
    longReason.ParseMessage(text.data(), static_cast<int32_t>(text.size()));
    EXPECT_EQ(std::string(longReason.m_szReason), std::string(63, 'r'));
}

// An RTSP or SIP status code is three digits or the answer is refused: "2OO"
// never reads as a number.
TEST(HTTPMessage, StatusCodesOtherThanThreeDigitsAreRefused)
{
    const char* const lines[] = {
        "RTSP/1.0 2OO OK",    "RTSP/1.0 20 OK",   "RTSP/1.0 2000 OK",   "RTSP/1.0 -20 OK",
        "RTSP/1.0 +200 OK",   "RTSP/1.0 099 Low", "RTSP/1.0 20\x01 OK", "RTSP/1.0",
        "SIP/2.0 1a0 Trying", "HTTP/1.1  200 OK",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        HTTPResponse response;
        std::string text = std::string(line) + "\r\nCSeq: 2\r\n\r\n";
        EXPECT_EQ(response.ParseMessage(text.data(), static_cast<int32_t>(text.size())), AX_PARSE_ERROR);
    }
    HTTPResponse highest;
    std::string text = "RTSP/1.0 999 Odd\r\n\r\n";
    EXPECT_EQ(highest.ParseMessage(text.data(), static_cast<int32_t>(text.size())),
              static_cast<int32_t>(text.size()));
    EXPECT_EQ(highest.m_nStatusCode, 999);
    // The platform's own answers are HTTP-framed with longer codes.
    HTTPResponse platform;
    text = "HTTP/1.1 1002100 Failed\r\n\r\n";
    EXPECT_EQ(platform.ParseMessage(text.data(), static_cast<int32_t>(text.size())),
              static_cast<int32_t>(text.size()));
    EXPECT_EQ(platform.m_nStatusCode, 1002100);
}

TEST(HTTPMessage, StartLineEndsAtItsFirstCrAndIsTrimmed)
{
    struct Case {
        const char* name;
        std::string start;  // the text before "\r\nCSeq: 4\r\n\r\n"
        bool response;
        int32_t code;      // method code, or status code
        const char* text;  // request URI, or reason
        const char* cseq;  // m_szCSeq afterwards
    };
    const std::string u248(248, 'u');
    const std::string cutUri = "/" + u248 + "xx";
    const std::string cutPostUri = "/" + u248 + "x";
    const Case cases[] = {
        // The start line stops at a CR alone; the header lines start after
        // the first CR LF.
        {"lone CR", "GET /a HTTP/1.1\rX: 1", false, 0, "/a", "4"},
        {"leading CR", "\rGET /a HTTP/1.1", false, HTTP_METHOD_UNKNOWN, "", ""},
        {"FF and BS trimmed", "\f\bGET /b HTTP/1.1\b\f", false, 0, "/b", "4"},
        {"zero byte", std::string("GET /c\0 HTTP/1.1", 16), false, 0, "/c", ""},
        // Cut to 255 characters first, then trimmed.
        {"cut, then trimmed", "GET /" + u248 + "   HTTP/1.1", false, 0, nullptr, "4"},
        {"blank line", " \t ", false, HTTP_METHOD_UNKNOWN, "", ""},
        // The URI is the second field between single blanks; a line without
        // a blank is a URI of its own.
        {"two blanks", "GET  /d HTTP/1.1", false, 0, "", "4"},
        {"tab is no separator", "GET\t/e HTTP/1.1", false, 0, "HTTP/1.1", "4"},
        {"no version", "GET /f", false, 0, "/f", "4"},
        {"no blank", "GETX", false, 0, "GETX", "4"},
        {"zero byte in the URI", std::string("GET /g\0h HTTP/1.1", 17), false, 0, "/g", ""},
        {"status trimmed", "  HTTP/1.1 404 Gone\t", true, 404, "Gone", "4"},
        {"status lone CR", "HTTP/1.1 200 Fine\rX: 1", true, 200, "Fine", "4"},
        // The header lines start after the first CR LF wherever the start
        // line's own CR was, or past its cut.
        {"CR before CR LF", "GET /h HTTP/1.1\r", false, 0, "/h", "4"},
        {"status CR before CR LF", "HTTP/1.1 200 Fine\r", true, 200, "Fine", "4"},
        {"CR LF past the cut", "GET /" + u248 + std::string(1000, 'x'), false, 0, cutUri.c_str(), "4"},
        {"lone CR past the cut", "GET /" + u248 + std::string(300, 'x') + "\rX: 1", false, 0, cutUri.c_str(),
         "4"},
        // The same with the table's first word, which is read in place.
        {"POST", "POST /p HTTP/1.1", false, 2, "/p", "4"},
        {"POST trimmed", " \tPOST /p HTTP/1.1 \f", false, 2, "/p", "4"},
        {"POST and a blank", "POST ", false, 2, "POST", "4"},
        {"POST two blanks", "POST  /p HTTP/1.1", false, 2, "", "4"},
        {"POST tab", "POST\t/p HTTP/1.1", false, 2, "HTTP/1.1", "4"},
        {"POST prefix", "POSTX /p HTTP/1.1", false, 2, "/p", "4"},
        {"POST lower case", "post /p HTTP/1.1", false, HTTP_METHOD_UNKNOWN, "", ""},
        {"POST lone CR", "POST /p HTTP/1.1\rX: 1", false, 2, "/p", "4"},
        {"POST zero byte", std::string("POST /q\0 HTTP/1.1", 17), false, 2, "/q", ""},
        {"POST cut, then trimmed", "POST /" + u248 + "   HTTP/1.1", false, 2, nullptr, "4"},
        {"POST CR LF past the cut", "POST /" + u248 + std::string(1000, 'x'), false, 2, cutPostUri.c_str(),
         "4"},
        {"POST URI at the cut", "POST /" + u248 + "x HTTP/1.1", false, 2, cutPostUri.c_str(), "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.start + "\r\nCSeq: 4\r\n\r\n";
        const int32_t size = static_cast<int32_t>(text.size());
        if (c.response) {
            HTTPResponse response;
            EXPECT_EQ(response.ParseMessage(text.data(), size), size);
            EXPECT_EQ(response.m_nStatusCode, c.code);
            EXPECT_STREQ(response.m_szReason, c.text);
            EXPECT_STREQ(response.m_szCSeq, c.cseq);
            continue;
        }
        HTTPRequest request;
        EXPECT_EQ(request.ParseMessage(text.data(), size), c.code == HTTP_METHOD_UNKNOWN ? -1 : size);
        EXPECT_EQ(request.m_nMethod, c.code);
        EXPECT_EQ(std::string(request.m_szRequestURI), c.text ? std::string(c.text) : "/" + u248);
        EXPECT_STREQ(request.m_szCSeq, c.cseq);
    }
}

// A head read in place ends at its blank line: nothing past the text is
// read, whether a start line fills the head or the text ends with it.
TEST(HTTPMessage, HeadsReadInPlaceStopAtTheirText)
{
    struct Case {
        std::string text;
        bool response;
        const char* value;  // request URI, or reason
        const char* cseq;
    };
    const Case cases[] = {
        {"GET /a HTTP/1.1\r\n\r\n", false, "/a", ""},
        {"GET /b\r\n\r\n", false, "/b", ""},
        {"GET\r\n\r\n", false, "GET", ""},
        {"GET /c HTTP/1.1\r\nCSeq: 5\r\n\r\n", false, "/c", "5"},
        {"GET /" + std::string(300, 'u') + "\r\n\r\n", false, nullptr, ""},
        {"HTTP/1.1 204 No Content\r\n\r\n", true, "No Content", ""},
        {"HTTP/1.1 200\r\nCSeq: 6\r\n\r\n", true, "HTTP/1.1 200", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Exactly the text, with no terminator after it.
        std::unique_ptr<char[]> exact(new char[c.text.size()]);
        memcpy(exact.get(), c.text.data(), c.text.size());
        const int32_t size = static_cast<int32_t>(c.text.size());
        if (c.response) {
            HTTPResponse response;
            ASSERT_EQ(response.ParseMessage(exact.get(), size), size);
            EXPECT_STREQ(response.m_szReason, c.value);
            EXPECT_STREQ(response.m_szCSeq, c.cseq);
            continue;
        }
        HTTPRequest request;
        ASSERT_EQ(request.ParseMessage(exact.get(), size), size);
        EXPECT_EQ(std::string(request.m_szRequestURI),
                  c.value ? std::string(c.value) : "/" + std::string(255 - 5, 'u'));
        EXPECT_STREQ(request.m_szCSeq, c.cseq);
    }
}

TEST(HTTPMessage, StatusLineIsWrittenFromTheVersionType)
{
    struct Case {
        int32_t versionType;
        const char* line;
    };
    const Case cases[] = {
        {1, "HTTP/1.1 454 Session Not Found\r\n"},
        {2, "SIP/2.0 454 Session Not Found\r\n"},
        {3, "RTSP/1.0 454 Session Not Found\r\n"},
        {0, "Content-Length: 0\r\n"},
        {4, "Content-Length: 0\r\n"},
    };
    for (const Case& c : cases) {
        HTTPResponse response;
        response.m_nVersionType = c.versionType;
        response.m_nStatusCode = 454;
        strcpy(response.m_szReason, "Session Not Found");
        EXPECT_EQ(FirstLine(Output(response)), c.line);
    }
}

// Every parse reads only the caller's bytes: the buffers here end exactly
// where `length` says, so AddressSanitizer catches any read past them.
TEST(HTTPMessage, CreateFromTextChoosesTheKind)
{
    const int32_t kUntouched = -12345;
    struct Case {
        std::string text;
        int32_t kind;  // 0: nothing made
        int32_t consumed;
    };
    const std::string tail = " /x HTTP/1.1\r\n\r\n";
    const int32_t n = static_cast<int32_t>(tail.size());
    const Case cases[] = {
        {"POST" + tail, HTTP_MESSAGE_REQUEST, n + 4},
        {"GET" + tail, HTTP_MESSAGE_REQUEST, n + 3},
        {"GETX" + tail, HTTP_MESSAGE_REQUEST, n + 4},
        {"PUT" + tail, HTTP_MESSAGE_REQUEST, n + 3},
        {"INVITE" + tail, HTTP_MESSAGE_REQUEST, n + 6},
        {"REGISTER" + tail, HTTP_MESSAGE_REQUEST, n + 8},
        {"TEARDOWN" + tail, HTTP_MESSAGE_REQUEST, n + 8},
        {"SET_PARAMETER" + tail, HTTP_MESSAGE_REQUEST, n + 13},
        {"  RECORD" + tail, HTTP_MESSAGE_REQUEST, n + 8},
        {"HTTP/1.1 200 OK\r\n\r\n", HTTP_MESSAGE_RESPONSE, 19},
        {"SIP/2.0 200 OK\r\n\r\n", HTTP_MESSAGE_RESPONSE, 18},
        {"RTSP/1.0 200 OK\r\n\r\n", HTTP_MESSAGE_RESPONSE, 19},
        {"DELETE" + tail, 0, kUntouched},
        {"CONNECT" + tail, 0, kUntouched},
        {"TRACE" + tail, 0, kUntouched},
        {"get" + tail, 0, kUntouched},
        {"x REGISTER" + tail, 0, kUntouched},
        {"garbage\r\n\r\n", 0, kUntouched},
        {"POST /x HTTP/1.1\r\nHost: h\r\n", 0, -100},
        {"RTSP/1.0 200 OK\r\nContent-Length: 1x\r\n\r\n", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int32_t consumed = kUntouched;
        MessagePtr m = Create(c.text, &consumed);
        EXPECT_EQ(m ? m->m_nMessageKind : 0, c.kind);
        EXPECT_EQ(consumed, c.consumed);
        if (m) {
            EXPECT_EQ(m->RefCount(), 0);
        }
    }
    EXPECT_EQ(HTTPCommon::CreateFromText(nullptr, 5, nullptr), nullptr);
    MessagePtr noCount(HTTPCommon::CreateFromText("RTSP/1.0 200 OK\r\n\r\n", 19, nullptr));
    EXPECT_TRUE(noCount);
}

// Messages as peers send them, with their headers in our write order, so that
// parsing and writing again gives the same bytes.
TEST(HTTPMessage, RoundTripsOfHttpRtspAndSip)
{
    struct Case {
        const char* name;
        std::string text;
        int32_t kind;
        int32_t versionType;
        int32_t method;
    };
    const std::string sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=s\r\nm=video 0 RTP/AVP 96\r\n";
    const std::string form = "loginType=1&userName=admin&clientType=3";
    const Case cases[] = {
        {"CFL request",
         "POST /cuLogin HTTP/1.1\r\nContent-Length: " + std::to_string(form.size()) +
             "\r\nHost: 10.0.0.1:9000\r\nConnection: keep-alive\r\n\r\n" + form,
         1, 1, HTTP_METHOD_POST},
        {"HTTP answer with XML",
         "HTTP/1.1 200 OK\r\nContent-Length: 14\r\nContent-Type: text/xml\r\nServer: "
         "s\r\n\r\n<body></body>\n",
         2, 1, HTTP_METHOD_NONE},
        {"HTTP error without body", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", 2, 1,
         HTTP_METHOD_NONE},
        {"RTSP OPTIONS", "OPTIONS rtsp://127.0.0.1:554/live RTSP/1.0\r\nContent-Length: 0\r\nCSeq: 1\r\n\r\n",
         1, 3, HTTP_METHOD_OPTIONS},
        {"RTSP OPTIONS answer",
         "RTSP/1.0 200 OK\r\nContent-Length: 0\r\nCSeq: 1\r\nPublic: OPTIONS, DESCRIBE, SETUP, PLAY\r\n\r\n",
         2, 3, HTTP_METHOD_NONE},
        {"RTSP DESCRIBE answer",
         "RTSP/1.0 200 OK\r\nContent-Length: " + std::to_string(sdp.size()) +
             "\r\nContent-Type: application/sdp\r\nCSeq: 2\r\nContent-Base: rtsp://127.0.0.1/live/\r\n\r\n" +
             sdp,
         2, 3, HTTP_METHOD_NONE},
        {"RTSP SETUP",
         "SETUP rtsp://127.0.0.1/live/track1 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: 3\r\n"
         "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n",
         1, 3, HTTP_METHOD_SETUP},
        {"RTSP PLAY",
         "PLAY rtsp://127.0.0.1/live RTSP/1.0\r\nContent-Length: 0\r\nCSeq: 4\r\nRange: npt=0.000-\r\n"
         "Session: 66334873\r\nScale: 1.0\r\n\r\n",
         1, 3, HTTP_METHOD_PLAY},
        {"RTSP PLAY answer",
         "RTSP/1.0 200 OK\r\nContent-Length: 0\r\nCSeq: 4\r\nRange: npt=0.000-\r\n"
         "RTP-Info: url=rtsp://127.0.0.1/live/track1;seq=1;rtptime=0\r\nSession: 66334873;timeout=60\r\n\r\n",
         2, 3, HTTP_METHOD_NONE},
        {"SIP INVITE",
         "INVITE sip:1001@10.0.0.2 SIP/2.0\r\nContent-Length: " + std::to_string(sdp.size()) +
             "\r\nContent-Type: application/sdp\r\nFrom: <sip:1000@10.0.0.1>;tag=a1\r\nTo: "
             "<sip:1001@10.0.0.2>\r\n"
             "Call-ID: c1@10.0.0.1\r\nContact: <sip:1000@10.0.0.1:5060>\r\nCSeq: 1 INVITE\r\nMax-Forwards: "
             "70\r\n"
             "Via: SIP/2.0/TCP 10.0.0.1:5060;branch=z9hG4bK1\r\n\r\n" +
             sdp,
         1, 2, HTTP_METHOD_INVITE},
        {"SIP answer",
         "SIP/2.0 200 OK\r\nContent-Length: 0\r\nFrom: <sip:1000@10.0.0.1>;tag=a1\r\n"
         "To: <sip:1001@10.0.0.2>;tag=b2\r\nCall-ID: c1@10.0.0.1\r\nCSeq: 1 INVITE\r\n"
         "Via: SIP/2.0/TCP 10.0.0.1:5060;branch=z9hG4bK1\r\n\r\n",
         2, 2, HTTP_METHOD_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t consumed = 0;
        MessagePtr m = Create(c.text, &consumed);
        ASSERT_TRUE(m);
        EXPECT_EQ(consumed, static_cast<int32_t>(c.text.size()));
        EXPECT_EQ(m->m_nMessageKind, c.kind);
        EXPECT_EQ(m->m_nVersionType, c.versionType);
        EXPECT_EQ(m->m_nMethod, c.method);
        EXPECT_EQ(Output(*m), c.text);
    }
}

}  // namespace
