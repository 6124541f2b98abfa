// Answers a server may send that do not fit the usual sizes or are
// malformed: each is handed on whole or refused, always consumed whole, and
// the next answer on the connection still arrives.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "RTSP/CRTSPClient.h"
#include "RTSP/CRTSPStdClient.h"
#include "RTSPTestUtil.h"

using namespace rtsptest;

namespace {

std::string AnswerText(const std::string& cseq, const std::string& headers, const std::string& body = "")
{
    return "RTSP/1.0 200 OK\r\nCSeq: " + cseq + "\r\n" + headers +
           (body.empty() ? "" : "Content-Length: " + std::to_string(body.size()) + "\r\n") + "\r\n" + body;
}

// Bytes that differ from place to place, with '$' and zero bytes among them,
// so that a body stepped over is never taken for a frame or a head.
std::string PatternBody(size_t size)
{
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i)
        body[i] = i % 97 == 0 ? '$' : static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return body;
}

std::string LongUrl(size_t length)
{
    std::string url = "rtsp://10.0.0.1:554/";
    while (url.size() < length)
        url += static_cast<char>('a' + url.size() % 26);
    return url.substr(0, length);
}

struct BadAnswerCase {
    const char* name;
    std::string bytes;
    // Handed on, with this field of the notice; or refused.
    bool delivered;
    std::string Notice::*field;
    std::string value;
};

std::vector<BadAnswerCase> BadAnswerCases()
{
    const size_t kMax = HTTPCommon::kLongValueSize - 1;
    const std::string sdp = "v=0\r\n" + PatternBody(8193 - 5);
    const std::string session(kMax, 's');
    const std::string transport =
        "RTP/AVP;unicast;client_port=4588-4589;" + std::string(200, 'x') + ";server_port=6970-6971";
    const std::string rtpInfo = "url=" + LongUrl(1020) + "/stream=0;seq=1;rtptime=2,url=" + LongUrl(1020) +
                                "/stream=1;seq=3;rtptime=4";
    const std::string base = LongUrl(HTTPCommon::kUrlSize - 2) + "/";
    return {
        {"SDP of 8193 bytes", AnswerText("1", "Content-Type: application/sdp\r\n", sdp), true, &Notice::body,
         sdp},
        {"body of 8192 bytes", AnswerText("1", "", PatternBody(8192)), true, &Notice::body,
         PatternBody(8192)},
        {"body of 400000 bytes", AnswerText("1", "", PatternBody(400000)), true, &Notice::body,
         PatternBody(400000)},
        {"Session of the longest kept", AnswerText("1", "Session: " + session + "\r\n"), true,
         &Notice::session, session},
        {"Transport past 127 characters", AnswerText("1", "Transport: " + transport + "\r\n"), true,
         &Notice::transport, transport},
        {"RTP-Info of two long track URLs", AnswerText("1", "RTP-Info: " + rtpInfo + "\r\n"), true,
         &Notice::rtpInfo, rtpInfo},
        {"Content-Base of the longest kept", AnswerText("1", "Content-Base: " + base + "\r\n"), true,
         &Notice::contentBase, base},
        // Refused, each with a body to step over.
        {"body over the receive buffer", AnswerText("1", "", PatternBody(600000)), false, nullptr, ""},
        {"Content-Base of 3000 characters",
         AnswerText("1", "Content-Base: " + LongUrl(3000) + "/\r\n", PatternBody(300)), false, nullptr, ""},
        {"Session too long", AnswerText("1", "Session: " + session + "s\r\n", PatternBody(300)), false,
         nullptr, ""},
        {"status 2OO", "RTSP/1.0 2OO OK\r\nCSeq: 1\r\nContent-Length: 300\r\n\r\n" + PatternBody(300), false,
         nullptr, ""},
        {"zero byte in a header line",
         std::string("RTSP/1.0 200 OK\r\nCSeq: 1\r\nServer: a\0b\r\nContent-Length: 300\r\n\r\n", 62) +
             PatternBody(300),
         false, nullptr, ""},
        {"unknown start line", "XYZZY 200 OK\r\nContent-Length: 300\r\n\r\n" + PatternBody(300), false,
         nullptr, ""},
        // No length to step over: the head alone goes.
        {"negative Content-Length", "RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: -300\r\n\r\n", false,
         nullptr, ""},
        {"Content-Length not a number", "RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: 3x\r\n\r\n", false,
         nullptr, ""},
    };
}

const std::string kNextAnswer = "RTSP/1.0 200 OK\r\nCSeq: 9\r\nSession: 77\r\n\r\n";

// What the listener saw after case c and the next answer.
void CheckNotices(const BadAnswerCase& c, RecordingRTSPListener& listener, int64_t refused)
{
    std::vector<Notice> notices = listener.Notices();
    ASSERT_EQ(notices.size(), c.delivered ? 2u : 1u);
    if (c.delivered) {
        EXPECT_EQ(notices[0].cseq, "1");
        EXPECT_TRUE(notices[0].*c.field == c.value) << (notices[0].*c.field).size() << " " << c.value.size();
    }
    EXPECT_EQ(notices.back().cseq, "9") << "the next answer arrives";
    EXPECT_EQ(notices.back().session, "77");
    EXPECT_EQ(refused, c.delivered ? 0 : 1);
}

std::string RtpFrame(const std::string& payload)
{
    std::string frame = "$";
    frame += '\0';
    frame += static_cast<char>((payload.size() >> 8) & 0xff);
    frame += static_cast<char>(payload.size() & 0xff);
    return frame + payload;
}

}  // namespace

TEST(RTSPBadAnswer, EachIsConsumedWholeAndTheNextArrives)
{
    std::string rtp(40, 'r');
    rtp[0] = static_cast<char>(0x80);
    for (const BadAnswerCase& c : BadAnswerCases()) {
        for (size_t piece : {size_t{0}, size_t{997}}) {
            SCOPED_TRACE(std::string(c.name) + (piece ? ", in pieces" : ", whole"));
            const std::string bytes = c.bytes + kNextAnswer;
            // "Whole" is as whole as a receive comes: at most the 65536 bytes
            // of the connection's receive buffer at a time.
            auto feed = [&](auto& client, const std::string& text) {
                const size_t step = piece ? piece : 65536;
                for (size_t at = 0; at < text.size(); at += step) {
                    const std::string part = text.substr(at, step);
                    client.OnData(0, 9, part.data(), static_cast<int32_t>(part.size()));
                }
            };
            RecordingRTSPListener plainListener;
            CRTSPClient plain(&plainListener);
            feed(plain, bytes);
            CheckNotices(c, plainListener, plain.GetRefusedCount());

            // With interleaved frames before and after.
            RecordingRTSPListener listener;
            CapturingClient interleaved(&listener);
            feed(interleaved, RtpFrame(rtp) + bytes);
            feed(interleaved, RtpFrame(rtp));
            CheckNotices(c, listener, interleaved.GetRefusedCount());
            EXPECT_EQ(interleaved.m_frames.size(), 2u);
            EXPECT_EQ(interleaved.GetResetCount(), 0);
        }
    }
}

// A scripted server on a real connection: every bad answer, a body of 70 MB
// among them, is followed by a good one, which arrives.
TEST(RTSPBadAnswer, ScriptedServerOverLoopback)
{
    std::vector<BadAnswerCase> cases = BadAnswerCases();
    const size_t kHuge = 70u * 1024 * 1024;
    cases.push_back({"Content-Length of 70 MB",
                     "RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: " + std::to_string(kHuge) + "\r\n\r\n" +
                         PatternBody(kHuge),
                     false, nullptr, ""});
    RawServer server;
    RecordingRTSPListener listener;
    CRTSPClient client(&listener);
    ASSERT_TRUE(ConnectTo(client, server));
    int64_t refused = 0;
    for (const BadAnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> written{false};
        std::thread writer([&] {
            server.Write(c.bytes + kNextAnswer);
            written = true;
        });
        const size_t before = listener.Count();
        const size_t wanted = before + (c.delivered ? 2 : 1);
        EXPECT_TRUE(
            PollUntil([&] { client.Poll(); }, [&] { return written && listener.Count() >= wanted; }, 60000));
        writer.join();
        std::vector<Notice> notices = listener.Notices();
        ASSERT_EQ(notices.size(), wanted);
        if (c.delivered) {
            EXPECT_TRUE(notices[before].*c.field == c.value);
        }
        EXPECT_EQ(notices.back().cseq, "9");
        refused += c.delivered ? 0 : 1;
        EXPECT_EQ(client.GetRefusedCount(), refused);
    }
    EXPECT_EQ(client.Close(), 0);
}
