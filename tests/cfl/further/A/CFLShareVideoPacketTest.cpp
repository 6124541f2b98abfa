#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUShareVideo.h"
#include "cfl/further/CFLFunShareVideo.h"

namespace {

using namespace clienttest;

TEST(CFLShareVideoPacket, DocumentBothWays)
{
    CFLCUShareVideoRequest request;
    strcpy(request.m_szMessage, "look & see");
    strcpy(request.m_szName, "alice");
    CFLSharedVideo video;
    strcpy(video.id, "D1$1$0$0");
    video.type = 1;
    video.planID = static_cast<uint64_t>(static_cast<int64_t>(-1));  // a plan id of -1, widened
    video.playbackTime = 1700000000;
    request.m_videos = {video};
    request.m_users = {5, 6};
    ASSERT_EQ(request.BuildBody(), 0);
    std::string text(request.GetBody(), request.GetBodyLen());
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Video>\n  <Message>look &amp; see</Message>\n"
              "  <Name>alice</Name>\n  <VideoList id=\"D1$1$0$0\" type=\"1\" subStream=\"0\" mobile=\"0\">\n"
              "    <planID>18446744073709551615</planID>\n    <playbackTime>1700000000</playbackTime>\n"
              "  </VideoList>\n</Video>\n<userId>\n  <userIdList id=\"5\" />\n  <userIdList id=\"6\" />\n"
              "</userId>\n");
    // Two top-level elements: xmllint checks it inside a wrapper.
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint("<w>" + text.substr(text.find('\n') + 1) + "</w>"), "");
    }

    CFLCUShareVideoRequest got;
    ASSERT_EQ(got.ParseBody(text.c_str(), static_cast<int32_t>(text.size())), 0);
    ASSERT_EQ(got.m_videos.size(), 1u);
    EXPECT_EQ(got.m_videos[0].planID, 18446744073709551615ull);
    EXPECT_STREQ(got.m_szMessage, "look & see");
    EXPECT_EQ(got.m_users, (std::vector<uint32_t>{5, 6}));

    CFLFunShareVideoRequest pushed;
    pushed.m_videos = {video};
    ASSERT_EQ(pushed.BuildBody(), 0);
    EXPECT_EQ(std::string(pushed.GetBody()).find("userId"), std::string::npos);
}

TEST(CFLShareVideoPacket, ReadingEdges)
{
    struct Case {
        const char* text;
        int32_t cu;   // CFLCUShareVideoRequest
        int32_t fun;  // CFLFunShareVideoRequest
        size_t videos;
    } cases[] = {
        {"<Video><Message/><Name/></Video><userId/>", 0, 0, 0},
        {"<Video><Message/><Name/></Video>", -1, 0, 0},  // no userId
        {"<Video><Message/></Video><userId/>", -1, -1, 0},
        {"<Video><Message/><Name/><VideoList id=\"a\" type=\"1\" subStream=\"0\" "
         "mobile=\"0\"/></Video><userId/>",
         0, 0, 1},
        {"<Video><Message/><Name/><VideoList id=\"a\" type=\"1\"/></Video><userId/>", -1, -1, 0},
        {"<userId/><Video><Message/><Name/><userId/></Video>", 0, 0, 0},
        {"junk", -1, -1, 0},
    };
    for (const Case& c : cases) {
        CFLCUShareVideoRequest cu;
        EXPECT_EQ(cu.ParseBody(c.text, static_cast<int32_t>(strlen(c.text))), c.cu) << c.text;
        EXPECT_EQ(cu.m_videos.size(), c.videos) << c.text;
        CFLFunShareVideoRequest fun;
        EXPECT_EQ(fun.ParseBody(c.text, static_cast<int32_t>(strlen(c.text))), c.fun) << c.text;
    }
}

TEST(CFLShareVideoPacket, Framing)
{
    CFLCUShareVideoRequest request;
    Address(request);
    request.m_videos.resize(200);
    ASSERT_EQ(request.BuildBody(), 0);
    ASSERT_GE(request.GetBodyLen(), 8192);
    request.m_nContentLength = request.GetBodyLen();
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes.rfind("POST  HTTP/1.1\r\n", 0), 0u);
    int32_t consumed = 0;
    PacketPtr head = Receive(encoded.bytes, &consumed);  // the large path: the head alone
    EXPECT_TRUE(As<CFLCUShareVideoRequest>(head));
    EXPECT_GT(consumed, 0);
}

}  // namespace
