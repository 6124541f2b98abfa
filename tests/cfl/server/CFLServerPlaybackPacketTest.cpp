// Playback and talk packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ServerPacketTools.h"
#include "cfl/server/CFLDomainPlay.h"
#include "cfl/server/CFLStartPlayback.h"
#include "cfl/server/CFLStartTalk.h"
#include "cfl/server/CFLStopPlayback.h"
#include "cfl/server/CFLStopTalk.h"
#include "cfl/server/CFLTimePlay.h"

namespace {

using servertest::ReceiveRequest;
using servertest::ReceiveResponse;

TEST(ServerPlaybackPackets, RequestsGoOutByteForByte)
{
    const clienttest::RequestCase cases[] = {
        {"stopPlayback",
         [] {
             auto* r = new CFLStopPlaybackRequest();
             r->m_nSessionValue = 12;
             return r;
         },
         "stopPlayback", "session=12"},
        {"startTimePlayback writes endtime before begintime",
         [] {
             auto* r = new CFLTimePlayRequest();
             r->m_nBeginTime = 100;
             r->m_nEndTime = 200;
             return r;
         },
         "startTimePlayback",
         "id=0&source=0&cameraid=&endtime=200&token=0&streamid=0&streamtype=0&begintime=100&remoteChnlIP="},
        {"startPlayback", [] { return new CFLStartPlaybackRequest(); }, "startPlayback",
         "token=0&id=0&ssId=0&handle=0&source=0&diskid=&cameraid=&filename=&remoteChnlIP=&playbackMode=0"},
        {"startDomainPlayback", [] { return new CFLDomainPlayRequest(); }, "startDomainPlayback",
         "id=0&cameraid=&devtype=0&url=&token=0"},
        {"startTalk", [] { return new CFLStartTalkRequest(); }, "startTalk",
         "cameraid=&devport=0&devip=&username=&userpsw=&autiotype=0&provider=&devtype=0&talkMode=0&type=0&"
         "channelno=0&url=&"
         "audiobit=0&auSampleRate=0&token=0"},
        {"stopTalk", [] { return new CFLStopTalkRequest(); }, "stopTalk",
         "cameraid=&session=0&type=0&channelno=0"},
    };
    for (const auto& c : cases)
        clienttest::ExpectWire(c);
}

TEST(ServerPlaybackPackets, RequestFieldsDecode)
{
    auto time = ReceiveRequest<CFLTimePlayRequest>(
        "startTimePlayback",
        "id=0&source=300&cameraid=&endtime=200&token=0&streamid=0&streamtype=0&begintime=100&remoteChnlIP=");
    ASSERT_NE(time.get(), nullptr);
    EXPECT_EQ(time->m_nSource, 44);
    EXPECT_EQ(time->m_nBeginTime, 100u);
    EXPECT_EQ(time->m_nEndTime, 200u);
    auto play =
        ReceiveRequest<CFLStartPlaybackRequest>("startPlayback", "source=300&diskid=" + std::string(40, 'd'));
    ASSERT_NE(play.get(), nullptr);
    EXPECT_EQ(play->m_nSource, 44);
    EXPECT_EQ(strlen(play->m_szDiskId), 31u);
    auto domain =
        ReceiveRequest<CFLDomainPlayRequest>("startDomainPlayback", "url=rtsp://a/b?x=1&y=2&token=5");
    ASSERT_NE(domain.get(), nullptr);
    EXPECT_STREQ(domain->m_szUrl, "rtsp://a/b?x=1");
    EXPECT_EQ(domain->m_nToken, 5u);
    auto talk = ReceiveRequest<CFLStartTalkRequest>("startTalk", "provider=0123456789&autiotype=3");
    ASSERT_NE(talk.get(), nullptr);
    EXPECT_STREQ(talk->m_szProvider, "0123456");
    EXPECT_EQ(talk->m_nAudioType, 3u);

    // A url holding "&" would add pairs: refused.
    CFLDomainPlayRequest refused;
    strcpy(refused.m_szUrl, "rtsp://a/b?x=1&y=2");
    EXPECT_EQ(refused.Encode(), -1);
}

TEST(ServerPlaybackPackets, AnswersOfThePart)
{
    const servertest::DecodeCase cases[] = {
        {"startPlayback", true, "<body><url>u</url><prot>1</prot><session>2</session></body>", true},
        {"startPlayback", true, "<body><url>u</url><session>2</session></body>", false},
        {"startTimePlayback", true, "<body><url>u</url><prot>1</prot><session>2</session></body>", true},
        {"startTimePlayback", true, "<body><prot>1</prot><session>2</session></body>", false},
        {"startDomainPlayback", true,
         "<body><url>u</url><prot>1</prot><session>2</session><token>3</token></body>", true},
        {"startDomainPlayback", true, "<body><url>u</url><prot>1</prot><session>2</session></body>", false},
        {"stopPlayback", true, "<body/>", false},
        {"stopPlayback", true, "<body><useless/></body>", true},
        {"stopTalk", true, "<body><cameraid>c</cameraid></body>", false},
        {"stopTalk", true, "<body><cameraid>c</cameraid><useless/></body>", true},
        {"startTalk", true,
         "<body><token>1</token><session>2</session><autiotype>3</autiotype><cameraid>c</cameraid></body>",
         false},
    };
    for (const auto& c : cases)
        servertest::ExpectDecodes(c);

    auto play = ReceiveResponse<CFLStartPlaybackResponse>(
        "startPlayback", "<body><url>u</url><prot>300</prot><session>2</session></body>");
    ASSERT_NE(play.get(), nullptr);
    EXPECT_EQ(play->m_nProt, 44);
    EXPECT_EQ(play->m_nToken, 0u);

    auto time = ReceiveResponse<CFLTimePlayResponse>(
        "startTimePlayback", "<body><url>u</url><prot>1</prot><session>2</session><md5Token>" +
                                 std::string(200, 'm') + "</md5Token><registerAddr>" +
                                 std::string(1100, 'r') + "</registerAddr></body>");
    ASSERT_NE(time.get(), nullptr);
    EXPECT_EQ(strlen(time->m_szMd5Token), 127u);
    EXPECT_EQ(strlen(time->m_szRegisterAddr), 1023u);

    auto talk = ReceiveResponse<CFLStartTalkResponse>(
        "startTalk",
        "<body><token>1</token><session>2</session><autiotype>3</autiotype><cameraid>c</cameraid><url>u</url>"
        "<_registerAddr>r</_registerAddr></body>");
    ASSERT_NE(talk.get(), nullptr);
    EXPECT_EQ(talk->m_nAudioBit, 8u);
    EXPECT_EQ(talk->m_nAuSampleRate, 8000u);
    EXPECT_STREQ(talk->m_szRegisterAddr, "r");
}

}  // namespace
