/*
 * Checks how ScsSdp maps codec names to codes and picks single values out of an SDP-like text body
 * by line prefix, including that a failed read leaves the caller's variables as they were.
 */
#include <gtest/gtest.h>

#include "Module/ScsSdp.h"

namespace {

using RWSdk::ScsSdp;

TEST(ScsSdpTest, CodecNames)
{
    const struct {
        const char* name;
        int code;
    } cases[] = {{"PCM", 1},    {"G711A", 2},  {"AMR", 3}, {"G711U", 4}, {"G726", 5},
                 {"G72353", 6}, {"G72363", 7}, {"AAC", 8}, {"g711a", 0}, {"", 0}};
    // A name's position in the list is its code, and 0 stands for an unknown name: g711a fails
    // because case counts.
    for (const auto& c : cases)
        EXPECT_EQ(c.code, ScsSdp::CodecCode(c.name)) << c.name;
}

TEST(ScsSdpTest, Lines)
{
    const std::string body =
        "v=0\r\ns=GroupCall\r\na=rtpmap:8 G711U/16000\r\na=SendChannel: up 10.0.0.1 4000\r\n"
        "a=ReceiveChannel: down 10.0.0.2 4002\r\na=TransmitParty: Desk 3";
    int codec = -1, bits = -1, rate = -1;
    ASSERT_TRUE(ScsSdp::ReadRtpmap(body, codec, bits, rate));
    // The 4 is the code of the name G711U; the 8 in front of the name is not returned.
    EXPECT_EQ(4, codec);
    EXPECT_EQ(16, bits);
    EXPECT_EQ(16000, rate);
    std::string name, address, rest;
    int port = 0;
    ASSERT_TRUE(ScsSdp::ReadChannel(body, "a=ReceiveChannel: ", name, address, port));
    EXPECT_EQ("down", name);
    EXPECT_EQ("10.0.0.2", address);
    EXPECT_EQ(4002, port);
    ASSERT_TRUE(ScsSdp::ReadLine(body, "a=TransmitParty: ", rest));
    EXPECT_EQ("Desk 3", rest);
    ASSERT_TRUE(ScsSdp::ReadLine(body, "s=", rest));
    EXPECT_EQ("GroupCall", rest);
}

TEST(ScsSdpTest, MissingOrBrokenLinesChangeNothing)
{
    // The last body has the prefix one character into its line, so a match must start at a line's
    // beginning.
    const char* bodies[] = {"",
                            "v=0\r\n",
                            "a=rtpmap:8\r\na=SendChannel: only-name\r\n",
                            "a=SendChannel: name 1.2.3.4\r\n",
                            "a=rtpmap:",
                            "xa=SendChannel: a b 1\r\n"};
    for (const char* body : bodies) {
        int codec = 9, bits = 9, rate = 9, port = 9;
        std::string name = "n", address = "a";
        EXPECT_FALSE(ScsSdp::ReadRtpmap(body, codec, bits, rate)) << body;
        EXPECT_FALSE(ScsSdp::ReadChannel(body, "a=SendChannel: ", name, address, port)) << body;
        EXPECT_EQ(9, codec);
        EXPECT_EQ(9, port);
        EXPECT_EQ("n", name);
    }
}

}  // namespace
