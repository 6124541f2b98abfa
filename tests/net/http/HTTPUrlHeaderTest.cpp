#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AX_API/AX_ParseResult.h"
#include "net/HTTPCommon.h"

namespace {

std::string Url(size_t length)
{
    std::string url = "rtsp://10.0.0.1:554/";
    while (url.size() < length)
        url += static_cast<char>('a' + url.size() % 26);
    return url.substr(0, length);
}

// Headers whose cut would change their meaning (URLs, Session, Transport)
// are read whole up to their stated maximum; a longer one refuses the message
// instead of handing on a cut value.
TEST(HTTPUrlHeader, UrlValuesAreKeptWholeOrRefused)
{
    struct Case {
        const char* name;
        char* (*field)(HTTPResponse&);
        size_t length;
        bool accepted;
    };
    const size_t kUrl = HTTPCommon::kUrlSize - 1;
    const size_t kLong = HTTPCommon::kLongValueSize - 1;
    const size_t kInfo = HTTPCommon::kRtpInfoSize - 1;
    const Case cases[] = {
        {"Content-Base", [](HTTPResponse& m) { return m.m_szContentBase; }, 200, true},
        {"Content-Base", [](HTTPResponse& m) { return m.m_szContentBase; }, kUrl, true},
        {"Content-Base", [](HTTPResponse& m) { return m.m_szContentBase; }, kUrl + 1, false},
        {"RTP-Info", [](HTTPResponse& m) { return m.m_szRTPInfo; }, 300, true},
        {"RTP-Info", [](HTTPResponse& m) { return m.m_szRTPInfo; }, 2200, true},
        {"RTP-Info", [](HTTPResponse& m) { return m.m_szRTPInfo; }, kInfo, true},
        {"RTP-Info", [](HTTPResponse& m) { return m.m_szRTPInfo; }, kInfo + 1, false},
        {"Location", [](HTTPResponse& m) { return m.m_szLocation; }, 64, true},
        {"location", [](HTTPResponse& m) { return m.m_szLocation; }, kUrl, true},
        {"Location", [](HTTPResponse& m) { return m.m_szLocation; }, kUrl + 1, false},
        {"Transport", [](HTTPResponse& m) { return m.m_szTransport; }, 400, true},
        {"Transport", [](HTTPResponse& m) { return m.m_szTransport; }, kLong, true},
        {"Transport", [](HTTPResponse& m) { return m.m_szTransport; }, kLong + 1, false},
        {"Session", [](HTTPResponse& m) { return m.m_szSession; }, 64, true},
        {"Session", [](HTTPResponse& m) { return m.m_szSession; }, kLong, true},
        {"Session", [](HTTPResponse& m) { return m.m_szSession; }, kLong + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.length));
        std::string value = Url(c.length);
        std::string text =
            "RTSP/1.0 200 OK\r\nCSeq: 4\r\n" + std::string(c.name) + ":  " + value + "  \r\nCSeq: 77\r\n\r\n";
        HTTPResponse response;
        int32_t result = response.ParseMessage(text.data(), static_cast<int32_t>(text.size()));
        if (c.accepted) {
            ASSERT_EQ(result, static_cast<int32_t>(text.size()));
            EXPECT_EQ(std::string(c.field(response)), value);
            EXPECT_STREQ(response.m_szCSeq, "77");
        } else {
            EXPECT_EQ(result, AX_PARSE_ERROR);
        }
    }
}

TEST(HTTPUrlHeader, RtpTimeOfALongRtpInfoSurvives)
{
    std::string info = "url=" + Url(120) + "/trackID=0;seq=65530;rtptime=3735928559";
    std::string text = "RTSP/1.0 200 OK\r\nCSeq: 5\r\nRTP-Info: " + info + "\r\n\r\n";
    HTTPResponse response;
    ASSERT_GT(response.ParseMessage(text.data(), static_cast<int32_t>(text.size())), 0);
    EXPECT_NE(strstr(response.m_szRTPInfo, "rtptime=3735928559"), nullptr);
}

TEST(HTTPUrlHeader, LongUrlsAreWrittenWholeAndReadBack)
{
    HTTPResponse out;
    out.m_nVersionType = HTTP_VERSION_RTSP;
    std::string base = Url(900);
    strcpy(out.m_szContentBase, base.c_str());
    strcpy(out.m_szLocation, Url(500).c_str());
    strcpy(out.m_szCSeq, "2");
    char* wire = out.Serialize();
    ASSERT_NE(wire, nullptr);
    HTTPResponse in;
    ASSERT_EQ(in.ParseMessage(wire, out.m_nOutputLength), out.m_nOutputLength);
    EXPECT_EQ(std::string(in.m_szContentBase), base);
    EXPECT_EQ(std::string(in.m_szLocation), Url(500));
    // An empty Location writes no line.
    HTTPResponse bare;
    bare.m_nVersionType = HTTP_VERSION_RTSP;
    ASSERT_NE(bare.Serialize(), nullptr);
    EXPECT_EQ(strstr(bare.m_szOutput, "Location"), nullptr);
}

// A head well over 2 KiB: the lines after the long URLs are read too.
TEST(HTTPUrlHeader, LinesAfterALongHeadAreRead)
{
    std::string text = "RTSP/1.0 200 OK\r\nCSeq: 6\r\nContent-Base: " + Url(1000) +
                       "\r\nRTP-Info: url=" + Url(900) + ";seq=1;rtptime=2\r\nLocation: " + Url(600) +
                       "\r\nTransport: RTP/AVP/UDP;unicast;client_port=4588-4589;server_port=6970-6971"
                       "\r\nSession: 12345678;timeout=60\r\n\r\n";
    ASSERT_GT(text.size(), 2600u);
    HTTPResponse response;
    ASSERT_EQ(response.ParseMessage(text.data(), static_cast<int32_t>(text.size())),
              static_cast<int32_t>(text.size()));
    EXPECT_STREQ(response.m_szSession, "12345678;timeout=60");
    EXPECT_NE(strstr(response.m_szTransport, "server_port=6970-6971"), nullptr);
    EXPECT_EQ(std::string(response.m_szLocation), Url(600));
}

}  // namespace
