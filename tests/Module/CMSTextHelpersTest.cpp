// The text helpers' cuts and codes, case by case.
#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Module/CMSTextHelpers.h"
#include "Module/SplitText.h"
#include "Src/RWSDKTime.h"

using namespace RWSdk;

namespace {

TEST(CMSTextHelpers, ParseUrl)
{
    // The longest host that is accepted: 46 characters pass, and one more gives -2 with nothing
    // written.
    const std::string host46(46, 'h');
    // With -1 and -2 both outputs keep their starting values. With -3 the host is already written
    // and only the port is left alone, as when the slash is missing or the port has 11 digits.
    const struct {
        std::string url;
        int result;
        const char* host;
        int port;
    } cases[] = {
        {"rtsp://10.1.1.5:554/live", 0, "10.1.1.5", 554},
        {"rtsp://10.1.1.5/live", -2, "", -1},
        {"rtsp://10.1.1.5:554", -3, "10.1.1.5", -1},
        {"10.1.1.5:554/live", -1, "", -1},
        {"rtsp://[fe80::1]:8554/a", 1, "[fe80::1]", 8554},
        {"rtsp://10.0.0.1:554/a?x=1:2:3", -3, "10.0.0.1:554/a?x=1:2", -1},
        {"rtsp://10.0.0.1:554/a?x=1:2:3/", 1, "10.0.0.1:554/a?x=1:2", 3},
        {"rtsp://" + host46 + ":1/x", 0, host46.c_str(), 1},
        {"rtsp://" + host46 + "h:1/x", -2, "", -1},
        {"rtsp://h:1234567890/x", 0, "h", 1234567890},
        {"rtsp://h:12345678901/x", -3, "h", -1},
    };
    for (const auto& c : cases) {
        // Both outputs are reset for every row, so an empty host or a port of -1 means that the
        // row wrote nothing there.
        char host[64] = {};
        int port = -1;
        EXPECT_EQ(c.result, ParseUrl(c.url.c_str(), host, &port)) << c.url;
        EXPECT_STREQ(c.host, host) << c.url;
        EXPECT_EQ(c.port, port) << c.url;
    }
}

// The result is 0 for one field as for five, so it does not tell how many outputs were filled. A
// fifth field is dropped, and an empty first field is written as an empty string.
TEST(CMSTextHelpers, SplitFieldsFillsUpToFourOutputs)
{
    const struct {
        const char* text;
        const char* out[4];
    } cases[] = {
        {"a|b", {"a", "b", "-", "-"}},
        {"a", {"a", "-", "-", "-"}},
        {"a|b|c|d|e", {"a", "b", "c", "d"}},
        {"|x", {"", "x", "-", "-"}},
    };
    for (const auto& c : cases) {
        // Each output starts as "-", which tells one that was never written from one that received
        // an empty field.
        char out[4][1024];
        for (auto& o : out)
            strcpy(o, "-");
        EXPECT_EQ(0, SplitFields(c.text, out[0], out[1], out[2], out[3]));
        for (int i = 0; i < 4; ++i)
            EXPECT_STREQ(c.out[i], out[i]) << c.text << " field " << i;
    }
    // SplitFields is given no buffer sizes. A field of 2000 characters is cut to 1023 plus the
    // terminator, so every output needs room for 1024 bytes.
    std::string longField(2000, 'z');
    char out[4][1024] = {};
    SplitFields(longField.c_str(), out[0], out[1], out[2], out[3]);
    EXPECT_EQ(1023u, strlen(out[0]));
}

TEST(CMSTextHelpers, TransportValues)
{
    int rtp = -1, rtcp = -1;
    // The client_port pair comes first in the text and must not be taken for the server's.
    EXPECT_EQ(0, ParseServerPort("RTP/AVP;unicast;client_port=4588-4589;server_port=8000-8001", &rtp, &rtcp));
    EXPECT_EQ(8000, rtp);
    EXPECT_EQ(8001, rtcp);
    // A single port sets the second output to 0, so the 8001 of the previous call does not
    // survive.
    EXPECT_EQ(0, ParseServerPort("RTP/AVP;server_port=8000", &rtp, &rtcp));
    EXPECT_EQ(8000, rtp);
    EXPECT_EQ(0, rtcp);
    // A missing key gives -1, as does null text, while a key without "=" gives -2.
    EXPECT_EQ(-1, ParseServerPort("RTP/AVP;client_port=1-2", &rtp, &rtcp));
    EXPECT_EQ(-2, ParseServerPort("RTP/AVP;server_port", &rtp, &rtcp));
    EXPECT_EQ(-1, ParseServerPort(nullptr, &rtp, &rtcp));

    std::string ssrc = "-", source = "-";
    // Spaces around "=" and after the value are skipped. A missing source leaves its output
    // untouched.
    EXPECT_EQ(0,
              ParseServerPortSsrc("RTP/AVP;server_port = 8000-8001 ;ssrc=1A2B", &rtp, &rtcp, &ssrc, &source));
    EXPECT_EQ(8000, rtp);
    EXPECT_EQ(8001, rtcp);
    EXPECT_EQ("1A2B", ssrc);
    EXPECT_EQ("-", source);
    ssrc = "-";
    // The source is not read here although it is present, because no ssrc came with it. The next
    // call has both and fills both.
    EXPECT_EQ(0, ParseServerPortSsrc("server_port=1-2;source=10.0.0.1", &rtp, &rtcp, &ssrc, &source));
    EXPECT_EQ("-", ssrc);
    EXPECT_EQ("-", source);
    EXPECT_EQ(0, ParseServerPortSsrc("server_port=1-2;ssrc=77;source=10.0.0.1", &rtp, &rtcp, &ssrc, &source));
    EXPECT_EQ("77", ssrc);
    EXPECT_EQ("10.0.0.1", source);

    std::string destination;
    int a = -1, b = -1;
    // Both the destination and the port are required, and a missing one of either gives -1. As
    // with the server port, a single port number sets the second one to 0.
    EXPECT_EQ(0, ParseMulticastTransport("RTP/AVP;multicast;destination=239.1.1.1;port=5000-5001;ttl=4", &a,
                                         &b, &destination));
    EXPECT_EQ("239.1.1.1", destination);
    EXPECT_EQ(5000, a);
    EXPECT_EQ(5001, b);
    EXPECT_EQ(0, ParseMulticastTransport("destination=239.1.1.1;port=5000", &a, &b, &destination));
    EXPECT_EQ(0, b);
    EXPECT_EQ(-1, ParseMulticastTransport("port=1-2", &a, &b, &destination));
    EXPECT_EQ(-1, ParseMulticastTransport("destination=239.1.1.1", &a, &b, &destination));
    EXPECT_EQ(-2, ParseMulticastTransport("destination", &a, &b, &destination));
}

TEST(CMSTextHelpers, VersionsAndIds)
{
    // The result says which parts differ, not which version is newer: 3 when the last two parts
    // differ and 15 when all four do. A missing fourth part counts as 0, but two parts are too few
    // and give -1.
    EXPECT_EQ(3, CompareVersion("10.1.2.3", "10.1.9.9"));
    EXPECT_EQ(-1, CompareVersion("1.2", "1.2.3.4"));
    EXPECT_EQ(0, CompareVersion("1.2.3", "1.2.3.0"));
    EXPECT_EQ(15, CompareVersion("1.2.3.4", "5.6.7.8"));
    EXPECT_EQ(-1, CompareVersion(nullptr, "1.2.3.4"));

    // An id needs at least two "$" to be cut. With fewer the result is -1, yet the device output
    // still receives the whole id.
    const struct {
        const char* id;
        const char* device;
        int result;
    } ids[] = {
        {"1000001$1$0$3", "1000001", 0},
        {"A$B", "A$B", -1},
        {"A$B$C", "A", 0},
        {"plain", "plain", -1},
    };
    for (const auto& c : ids) {
        std::string device;
        EXPECT_EQ(c.result, ChnlIdToDevId(c.id, device)) << c.id;
        EXPECT_EQ(c.device, device) << c.id;
    }
    // Only the first character of the last field is read, so "12" gives 1. A letter there gives 0,
    // and an id without "$" gives -1.
    EXPECT_EQ(1, GetLastFieldDigit("D$1$0$12"));
    EXPECT_EQ(0, GetLastFieldDigit("D$1$0$x"));
    EXPECT_EQ(-1, GetLastFieldDigit("D"));

    char device[64];
    EXPECT_EQ(3, SplitChannelId("DEV$1$0$3", device, '$'));
    EXPECT_STREQ("DEV", device);
    // Without a separator the call reports -1 but still copies the whole id, unlike -2 below,
    // which stands for null or a device part that does not fit.
    EXPECT_EQ(-1, SplitChannelId("DEV", device, '$'));
    EXPECT_STREQ("DEV", device);
    // A device part of 64 characters leaves no room for the terminator in a 64-byte buffer. No
    // size is passed, so callers have to provide that much.
    EXPECT_EQ(-2, SplitChannelId((std::string(64, 'd') + "$1").c_str(), device, '$'));
    EXPECT_EQ(-2, SplitChannelId(nullptr, device, '$'));
}

TEST(CMSTextHelpers, SmallPieces)
{
    // Neighbouring rows sit on both sides of a limit, and the limit itself belongs to the lower
    // level: 20 is still level 1 and 21 is level 2.
    const struct {
        uint64_t value;
        int level;
    } levels[] = {{0, 0}, {1, 1}, {20, 1}, {21, 2}, {100, 2}, {101, 3}, {1600, 8}, {1601, 9}};
    for (const auto& l : levels)
        EXPECT_EQ(l.level, LevelOfValue(l.value)) << l.value;
    std::string name;
    int index = 0;
    // The capital letter O separates name and index, so "cam12" without it is refused.
    // MakeIndexedName below builds the same form.
    EXPECT_EQ(0, ParseIndexedName("camO12", &name, &index));
    EXPECT_EQ("cam", name);
    EXPECT_EQ(12, index);
    EXPECT_EQ(-1, ParseIndexedName("cam12", &name, &index));
    char out[32];
    MakeIndexedName(out, sizeof out, "cam", 7);
    EXPECT_STREQ("camO7", out);
    EXPECT_TRUE(IsServerType("svr"));
    EXPECT_FALSE(IsServerType("server"));
    char host[64];
    int port = 0;
    EXPECT_EQ(0, ParseHostPort("10.0.0.1:8080", host, &port));
    EXPECT_STREQ("10.0.0.1", host);
    EXPECT_EQ(8080, port);
    // The cut is at the last colon, so an IPv6 address keeps its own colons without needing
    // brackets.
    EXPECT_EQ(0, ParseHostPort("fe80::1:9000", host, &port));
    EXPECT_STREQ("fe80::1", host);
    EXPECT_EQ(-2, ParseHostPort("10.0.0.1", host, &port));

    const char text[] = "an organisation document, compressed";
    unsigned char packed[128];
    uLongf packedLength = sizeof packed;
    // sizeof text includes the terminator, so the unpacked bytes can be compared as a C string.
    ASSERT_EQ(Z_OK, compress(packed, &packedLength, reinterpret_cast<const Bytef*>(text), sizeof text));
    unsigned char back[128];
    unsigned long backLength = sizeof back;
    EXPECT_EQ(Z_OK, Uncompress(back, &backLength, packed, packedLength));
    EXPECT_EQ(sizeof text, backLength);
    EXPECT_STREQ(text, reinterpret_cast<char*>(back));
    // The length is the buffer's capacity going in and the unpacked size coming out, so it has to
    // be set before each use. Four bytes are too few for this text.
    backLength = 4;
    EXPECT_EQ(Z_BUF_ERROR, Uncompress(back, &backLength, packed, packedLength));
    EXPECT_EQ(Z_DATA_ERROR, Uncompress(back, &backLength, reinterpret_cast<const unsigned char*>("junk"), 4));
}

// An empty field before or between others is kept, but a separator at the end adds none: "a,b,"
// gives two tokens. A lone "," gives no token at all, while ",," gives two empty ones.
TEST(CMSTextHelpers, TokensKeepTheirEmptyFields)
{
    const struct {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,b,", {"a", "b"}}, {",", {}}, {"", {}},
        {",,", {"", ""}},
    };
    for (const auto& c : cases) {
        // The tokenizer takes a writable buffer, so each literal is copied first. As with
        // strtok_r, the text is passed once, then null, and `context` keeps the position between
        // calls.
        std::string text = c.text;
        char* context = nullptr;
        std::vector<std::string> got;
        for (char* t = TokenizeKeepEmpty(&text[0], ",", &context); t;
             t = TokenizeKeepEmpty(nullptr, ",", &context))
            got.push_back(t);
        EXPECT_EQ(c.tokens, got) << c.text;
    }
}

TEST(CMSTextHelpers, FoldersOfAPathAndCodePages)
{
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/kva-dirpath-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    const std::string base = dir;
    struct stat st;
    EXPECT_EQ(0, MakeDirPath((base + "/a/b/file.txt").c_str()));
    EXPECT_EQ(0, stat((base + "/a/b").c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_NE(0, stat((base + "/a/b/file.txt").c_str(), &st)) << "the last part is not made";
    // Succeeds for a folder that already exists.
    EXPECT_EQ(0, MakeDirPath(base.c_str()));
    FILE* f = fopen((base + "/plain").c_str(), "w");
    ASSERT_NE(nullptr, f);
    fclose(f);
    EXPECT_EQ(-1, MakeDirPath((base + "/plain/x/y").c_str())) << "a file stands where a folder goes";
    EXPECT_EQ(-1, MakeDirPath(nullptr));
    // rmdir removes only empty folders, so the deepest goes first.
    rmdir((base + "/a/b").c_str());
    rmdir((base + "/a").c_str());
    remove((base + "/plain").c_str());
    rmdir(dir);

    char out[16] = "old";
    // Mode 0 turns GBK into UTF-8 and mode 1 goes back. Any stale text in the buffer, here "old",
    // is replaced.
    EXPECT_EQ(0,
              ConvertCodePage(out, sizeof out, "\xd6\xd0", 0));  // GBK for the first character of "Chinese"
    EXPECT_STREQ("\xe4\xb8\xad", out);
    char back[16];
    EXPECT_EQ(0, ConvertCodePage(back, sizeof back, out, 1));
    EXPECT_STREQ("\xd6\xd0", back);
    // An unknown mode fails and also empties the output, so the text from the earlier conversion
    // is gone.
    EXPECT_EQ(-1, ConvertCodePage(out, sizeof out, "x", 2));
    EXPECT_STREQ("", out);
    EXPECT_EQ(-1, ConvertCodePage(out, sizeof out, nullptr, 0));
    EXPECT_EQ(-1, ConvertCodePage(out, sizeof out, "\xff", 1)) << "not UTF-8";
}

TEST(CMSTextHelpers, TheClockOffsetStaysInTheSdk)
{
    const time_t before = time(nullptr);
    EXPECT_EQ(1, SetLocalClock(104));
    // The offset is given in seconds and kept in milliseconds.
    EXPECT_EQ(104000, RWSDKTime::GetClockOffset());
    int64_t skew = RWSDKTime::GetCurrentTime() / 1000 - static_cast<int64_t>(time(nullptr));
    // When the correction applies, the SDK's time runs a further hour ahead, which is taken off
    // before the offset is compared.
    if (RWSDKTime::CorrectionApplies())
        skew -= 3600;
    // Both clocks are cut to whole seconds and read one after the other, so the difference may be
    // slightly off 104.
    EXPECT_NEAR(104, skew, 2);
    // A target in 2036 changes nothing.
    const int64_t to2036 = 2082758400LL - static_cast<int64_t>(before);  // 2036-01-01
    // The argument is an offset and not a date: this one leads from now to one day past the start
    // of 2036. It is refused, and the 104 seconds set earlier stay in force.
    EXPECT_EQ(-1, SetLocalClock(to2036 + 86400));
    EXPECT_EQ(104000, RWSDKTime::GetClockOffset());
    EXPECT_EQ(1, SetLocalClock(0));
    EXPECT_GE(time(nullptr), before);  // the system clock is left alone
}

}  // namespace

namespace {

// Copies the pieces into standard strings, so that whole vectors can be compared and printed.
std::vector<std::string> Pieces(const char* text, const char* separator)
{
    std::vector<std::string> out;
    for (const wbl::DStr& piece : RWSdk::SplitText(text, separator))
        out.push_back(piece.str());
    return out;
}

TEST(SplitText, EmptyPiecesAreLeftOut)
{
    using V = std::vector<std::string>;
    // The parentheses around the braces are needed because the macro would otherwise split its
    // arguments at the comma.
    EXPECT_EQ((V{"a", "b"}), Pieces("a|b", "|"));
    EXPECT_EQ((V{"a", "b"}), Pieces("|a||b|", "|"));
    EXPECT_EQ((V{"whole"}), Pieces("whole", "|"));
    EXPECT_EQ(V{}, Pieces("", "|"));
    EXPECT_EQ((V{"10.0.0.1", "8080"}), Pieces("10.0.0.1:8080", ":"));
    // A separator of several characters is matched as a whole.
    EXPECT_EQ((V{"a", "b"}), Pieces("a<>b<>", "<>"));
}

TEST(SplitText, FindAndSubText)
{
    EXPECT_EQ(1, RWSdk::FindText("a|b", "|", 0));
    EXPECT_EQ(-1, RWSdk::FindText("a|b", "|", 2));
    // A negative start counts as 0. An empty search text is found at the start position itself,
    // here 2.
    EXPECT_EQ(1, RWSdk::FindText("a|b", "|", -2));
    EXPECT_EQ(2, RWSdk::FindText("abc", "", 2));
    EXPECT_EQ(-1, RWSdk::FindText("", "|", 0));
    EXPECT_EQ(-1, RWSdk::FindText("ab", "abc", 0));
    // The second argument is a count and the third the start. A count of -1 takes all the rest,
    // and a count that is too large stops at the end of the text.
    EXPECT_EQ("bc", RWSdk::SubText("abc", -1, 1).str());
    EXPECT_EQ("ab", RWSdk::SubText("abc", 2, 0).str());
    EXPECT_EQ("abc", RWSdk::SubText("abc", 10, 0).str());
    EXPECT_EQ("", RWSdk::SubText("abc", 1, 3).str());
    // Two characters from position -1 cover positions -1 and 0, and only the latter exists, so the
    // result is "a" and not "ab".
    EXPECT_EQ("a", RWSdk::SubText("abc", 2, -1).str());
}

}  // namespace
