// Live video, device action and playback packets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/client/CFLCUIscsiPlaybackByTime.h"
#include "cfl/client/CFLCUSit.h"
#include "cfl/client/CFLCUSnap.h"
#include "cfl/client/CFLCUSnapBak.h"
#include "cfl/client/CFLCUStartPlayBack.h"
#include "cfl/client/CFLCUStartTalk.h"
#include "cfl/client/CFLCUStopIscsiPlayBack.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "cfl/client/CFLCUVideo.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Copy;
using clienttest::DecodeInto;
using clienttest::Encode;
using clienttest::ExpectWire;
using clienttest::Receive;
using clienttest::RequestCase;
using clienttest::RequestWire;
using clienttest::ResponseWire;

TEST(MediaPackets, RequestsGoOutInTheirKeyOrder)
{
    const std::string longText(300, 'm');
    const RequestCase cases[] = {
        {"a video request from the constructor: no msg1 pair, no \"&\" at the end",
         [] { return new CFLCUVideoRequest(); }, "cuRequestVideo",
         "cameraid=&type=0&mobile=0&planId=0&_trackID=701&streamtype=0"},
        {"only the first 186 characters of the additional text are sent",
         [&] {
             auto* p = new CFLCUVideoRequest();
             Copy(p->m_szCameraId, sizeof p->m_szCameraId, "DEV1$2");
             p->m_nType = 102;
             Copy(p->m_szMsg1, sizeof p->m_szMsg1, longText.c_str());
             return p;
         },
         "cuRequestVideo",
         "cameraid=DEV1$2&type=102&mobile=0&planId=0&_trackID=701&streamtype=0&msg1=" +
             longText.substr(0, 186)},
        {"cuSit keys in their order",
         [] {
             auto* p = new CFLCUSitRequest();
             p->m_nClientId = 7;
             p->m_nPointX = 1;
             p->m_nPointY = 2;
             p->m_nPointZ = 3;
             p->m_nChannelNo = 4;
             Copy(p->m_szDevId, sizeof p->m_szDevId, "DEV1");
             p->m_nExtend = 5;
             Copy(p->m_szSn, sizeof p->m_szSn, "SN");
             return p;
         },
         "cuSit",
         "clientid=7&pointX=1&pointY=2&pointZ=3&channelno=4&devid=DEV1&extend=5&stepX=0&stepY=0&cameraid=&sn="
         "SN"},
        {"a playback start from the constructor: nine pairs, the last without \"&\"",
         [] { return new CFLCUStartPlayBackRequest(); }, "cuStartPlayBack",
         "id=0&source=0&ssId=0&handle=0&diskid=&cameraid=&filename=&nvrId=&playbackMode=0"},
        {"no pair of a playback start is cut",
         [] {
             auto* p = new CFLCUStartPlayBackRequest();
             p->m_nSource = 2;
             Copy(p->m_szFileName, sizeof p->m_szFileName, std::string(63, 'f').c_str());
             Copy(p->m_szCameraId, sizeof p->m_szCameraId, std::string(63, 'c').c_str());
             return p;
         },
         "cuStartPlayBack",
         "id=0&source=2&ssId=0&handle=0&diskid=&cameraid=" + std::string(63, 'c') +
             "&filename=" + std::string(63, 'f') + "&nvrId=&playbackMode=0"},
        {"an iSCSI playback",
         [] {
             auto* p = new CFLCUIscsiPlaybackByTimeRequest();
             p->m_nId = 3;
             Copy(p->m_szCameraId, sizeof p->m_szCameraId, "DEV1$0");
             p->m_nBeginTime = 10;
             p->m_nEndTime = 20;
             p->m_nStreamType = 1;
             p->m_nSize = 9;
             Copy(p->m_szDiskId, sizeof p->m_szDiskId, "disk");
             return p;
         },
         "cuIssciTimePlayback",
         "id=3&cameraid=DEV1$0&begintime=10&endtime=20&streamtype=1&size=9&diskid=disk"},
        {"an iSCSI stop with the empty filler text ends with \"useless=\"",
         [] {
             auto* p = new CFLCUStopIscsiPlayBackRequest();
             p->m_nSession = 41;
             return p;
         },
         "cuStopIscsiPlayback", "session=41&useless="},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(MediaPackets, RequestsReadBack)
{
    struct Case {
        const char* what;
        const char* name;
        std::string body;
        std::function<void(CFLMessage*)> check;
    } cases[] = {
        {"msg1 is read through a 128-byte buffer: 122 characters", "cuRequestVideo",
         "type=1&msg1=" + std::string(300, 'm'),
         [](CFLMessage* m) {
             auto* p = dynamic_cast<CFLCUVideoRequest*>(m);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->m_nType, 1u);
             EXPECT_EQ(std::string(p->m_szMsg1), std::string(122, 'm'));
         }},
        {"a snapshot channel of 300 keeps 8 bits", "cuSnapPic", "id=DEV1&channelno=300",
         [](CFLMessage* m) {
             auto* p = dynamic_cast<CFLCUSnapRequest*>(m);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->m_nChannelNo, 44);
         }},
        {"a playback start source of 300 keeps 8 bits, values are not trimmed", "cuStartPlayBack",
         "id=5&source=300&cameraid= C1&filename=a=b&playbackMode=2",
         [](CFLMessage* m) {
             auto* p = dynamic_cast<CFLCUStartPlayBackRequest*>(m);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->m_nId, 5u);
             EXPECT_EQ(p->m_nSource, 44);
             EXPECT_STREQ(p->m_szCameraId, " C1");
             EXPECT_STREQ(p->m_szFileName, "a=b");
             EXPECT_EQ(p->m_nPlaybackMode, 2u);
         }},
        {"an iSCSI stream type of 70000 keeps 16 bits", "cuIssciTimePlayback", "streamtype=70000&diskid=d",
         [](CFLMessage* m) {
             auto* p = dynamic_cast<CFLCUIscsiPlaybackByTimeRequest*>(m);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->m_nStreamType, 4464);
             EXPECT_STREQ(p->m_szDiskId, "d");
         }},
        {"the iSCSI stop's useless goes into the filler text, at most 3 characters", "cuStopIscsiPlayback",
         "session=8&useless=abcdef",
         [](CFLMessage* m) {
             auto* p = dynamic_cast<CFLCUStopIscsiPlayBackRequest*>(m);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->m_nSession, 8u);
             EXPECT_STREQ(p->m_szUseless, "abc");
         }},
        {"the snapshot push keeps its body for the module", "cuSnapPicBak", "gate&1&AAAA",
         [](CFLMessage* m) {
             auto* p = dynamic_cast<CFLCUSnapBakRequest*>(m);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(std::string(p->Http().m_body, static_cast<size_t>(p->Http().m_nBodyLength)),
                       "gate&1&AAAA");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clienttest::PacketPtr packet = Receive(RequestWire(c.name, c.body));
        ASSERT_NE(packet, nullptr);
        c.check(packet.get());
    }

    // A key the playback start lacks clears its field.
    CFLCUStartPlayBackRequest start;
    Copy(start.m_szNvrId, sizeof start.m_szNvrId, "nvr");
    start.m_nHandle = 9;
    std::string wire = RequestWire("cuStartPlayBack", "id=1&diskid=D");
    ASSERT_GT(start.Decode(wire.c_str(), static_cast<int32_t>(wire.size())), 0);
    EXPECT_STREQ(start.m_szNvrId, "");
    EXPECT_EQ(start.m_nHandle, 0u);
    EXPECT_STREQ(start.m_szDiskId, "D");

    // The time playback's source is 8-bit too.
    int32_t result = 0;
    auto timePlay =
        DecodeInto<CFLCUTimePlayRequest>(RequestWire("cuStartTimePlayback", "source=258"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(timePlay->m_nSource, 2);
}

std::string Elements(const std::vector<std::pair<const char*, const char*>>& elements)
{
    std::string body = "<body>";
    for (const auto& e : elements)
        body += std::string("<") + e.first + ">" + e.second + "</" + e.first + ">";
    return body + "</body>";
}

TEST(MediaPackets, VideoAnswerNeedsEveryElementButTheTrack)
{
    const std::vector<std::pair<const char*, const char*>> all = {
        {"ip", "10.0.0.9"}, {"port", "65535"},     {"rate", "25"},        {"type", "65534"},
        {"stum", "255"},    {"protocol", "1"},     {"stumport", "65535"}, {"session", "77"},
        {"token", "88"},    {"url", "rtsp://m/1"}, {"model", "3"},        {"manufacturer", "4"},
        {"username", "u"},  {"password", "p"},     {"trackID", "701"},
    };
    auto without = [&](const char* name) {
        std::vector<std::pair<const char*, const char*>> less;
        for (const auto& e : all)
            if (strcmp(e.first, name) != 0)
                less.push_back(e);
        return less;
    };
    int32_t result = 0;
    auto answer = DecodeInto<CFLCUVideoResponse>(ResponseWire("cuRequestVideo", Elements(all)), &result);
    ASSERT_GT(result, 0);
    EXPECT_EQ(answer->m_nPort, -1) << "65535 in a signed 16-bit port";
    EXPECT_EQ(answer->m_nType, -2);
    EXPECT_EQ(answer->m_nStum, -1);
    EXPECT_EQ(answer->m_nStumPort, -1);
    EXPECT_EQ(answer->m_nRate, 25);
    EXPECT_EQ(answer->m_nModel, 3);
    EXPECT_EQ(answer->m_nManufacturer, 4);
    EXPECT_EQ(answer->m_nTrackId, 701u);
    // Printed back widened with the sign, it reads back as the same value.
    clienttest::Address(*answer);
    clienttest::Encoded encoded = Encode(*answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_NE(encoded.bytes.find("<port>4294967295</port>"), std::string::npos) << encoded.bytes;
    auto again = DecodeInto<CFLCUVideoResponse>(encoded.bytes, &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(again->m_nPort, -1);

    answer =
        DecodeInto<CFLCUVideoResponse>(ResponseWire("cuRequestVideo", Elements(without("trackID"))), &result);
    EXPECT_GT(result, 0) << "trackID is optional";

    // Missing password: -1, everything looked up before it already stored.
    answer = DecodeInto<CFLCUVideoResponse>(ResponseWire("cuRequestVideo", Elements(without("password"))),
                                            &result);
    EXPECT_EQ(result, -1);
    EXPECT_STREQ(answer->m_szIp, "10.0.0.9");
    EXPECT_EQ(answer->m_nSession, 77u);
    EXPECT_STREQ(answer->m_szUserName, "u");
    EXPECT_EQ(answer->m_nTrackId, 0u);

    // The ip is looked up after the token: without it the numbers are read,
    // the url is not.
    answer = DecodeInto<CFLCUVideoResponse>(ResponseWire("cuRequestVideo", Elements(without("ip"))), &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(answer->m_nToken, 88u);
    EXPECT_STREQ(answer->m_szUrl, "");
}

TEST(MediaPackets, DeviceActionAnswersNeedOnlyUseless)
{
    struct Case {
        const char* what;
        std::string body;
        int32_t result;  // above 0 for success
        const char* client;
        int level;
    } cases[] = {
        {"all three", "<body><clientname>ann</clientname><level>258</level><useless>abcd</useless></body>", 1,
         "ann", 2},
        {"an empty useless alone", "<body><useless/></body>", 1, "", 0},
        {"an empty useless pair of tags", "<body><useless></useless></body>", 1, "", 0},
        {"no useless fails after reading the others",
         "<body><clientname>bob</clientname><level>3</level></body>", -1, "bob", 3},
        {"no body", "<other><useless/></other>", -1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t result = 0;
        auto snap = DecodeInto<CFLCUSnapResponse>(ResponseWire("cuSnapPic", c.body), &result);
        EXPECT_EQ(result > 0, c.result > 0);
        EXPECT_STREQ(snap->m_szClientName, c.client);
        EXPECT_EQ(snap->m_nLevel, c.level);
        auto sit = DecodeInto<CFLCUSitResponse>(ResponseWire("cuSit", c.body), &result);
        EXPECT_EQ(result > 0, c.result > 0);
        EXPECT_STREQ(sit->m_szClientName, c.client);
        EXPECT_EQ(sit->m_nLevel, c.level);
    }
    int32_t result = 0;
    auto snap = DecodeInto<CFLCUSnapResponse>(
        ResponseWire("cuSnapPic", "<body><useless>abcd</useless></body>"), &result);
    EXPECT_STREQ(snap->m_szUseless, "abc") << "the filler text keeps 3 characters";

    CFLCUSitResponse sit;
    Copy(sit.m_szClientName, sizeof sit.m_szClientName, "ann");
    sit.m_nLevel = 2;
    clienttest::Address(sit);
    clienttest::Encoded encoded = Encode(sit);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_NE(encoded.bytes.find("<clientname>ann</clientname>\n  <level>2</level>\n  <useless></useless>"),
              std::string::npos)
        << encoded.bytes;
}

TEST(MediaPackets, PlaybackAnswersNeedAllFourElements)
{
    struct Case {
        const char* what;
        std::string body;
        bool ok;
        uint32_t token;
        int prot;
        uint32_t session;
    } cases[] = {
        {"all four, prot 257 keeps 8 bits",
         "<body><session>5</session><prot>257</prot><url>rtsp://m/2</url><token>6</token></body>", true, 6, 1,
         5},
        {"no prot: -1, token and url read, session not",
         "<body><session>5</session><url>rtsp://m/2</url><token>6</token></body>", false, 6, 0, 0},
        {"no token: -1 at once", "<body><session>5</session><prot>1</prot><url>u</url></body>", false, 0, 0,
         0},
        {"no session", "<body><prot>1</prot><url>u</url><token>6</token></body>", false, 6, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t result = 0;
        auto start = DecodeInto<CFLCUStartPlayBackResponse>(ResponseWire("cuStartPlayBack", c.body), &result);
        EXPECT_EQ(result > 0, c.ok);
        EXPECT_EQ(start->m_nToken, c.token);
        EXPECT_EQ(start->m_nProt, c.prot);
        EXPECT_EQ(start->m_nSession, c.session);
        auto time = DecodeInto<CFLCUTimePlayResponse>(ResponseWire("cuStartTimePlayback", c.body), &result);
        EXPECT_EQ(result > 0, c.ok);
        EXPECT_EQ(time->m_nProt, c.prot);
        clienttest::PacketPtr iscsi = Receive(ResponseWire("cuIssciTimePlayback", c.body));
        EXPECT_EQ(iscsi != nullptr, c.ok);
        if (iscsi) {
            auto* answer = clienttest::As<CFLCUIscsiPlaybackByTimeResponse>(iscsi);
            ASSERT_NE(answer, nullptr);
            EXPECT_EQ(answer->m_nSession, c.session);
        }
    }
    // Written in the order session, prot, url, token.
    CFLCUIscsiPlaybackByTimeResponse answer;
    answer.m_nSession = 1;
    answer.m_nProt = 2;
    Copy(answer.m_szUrl, sizeof answer.m_szUrl, "u");
    answer.m_nToken = 3;
    clienttest::Address(answer);
    clienttest::Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_NE(
        encoded.bytes.find("<session>1</session>\n  <prot>2</prot>\n  <url>u</url>\n  <token>3</token>"),
        std::string::npos)
        << encoded.bytes;

    // The field-less answers of the iSCSI stop and the snapshot push.
    clienttest::PacketPtr stop = Receive(ResponseWire("cuStopIscsiPlayback", "<body><useless/></body>"));
    EXPECT_NE(clienttest::As<CFLCUStopIscsiPlayBackResponse>(stop), nullptr);
    clienttest::PacketPtr bak = Receive(ResponseWire("cuSnapPicBak", "<body><useless/></body>"));
    EXPECT_NE(clienttest::As<CFLCUSnapBakResponse>(bak), nullptr);
}

TEST(MediaPackets, TalkAnswerNeedsTokenAudioTypeSessionAndUrl)
{
    const std::string full =
        "<token>6</token><autiotype>2</autiotype><session>9</session><url>rtsp://m/t</url>";
    struct Case {
        const char* what;
        std::string body;
        bool ok;
        uint32_t bits;
        uint32_t rate;
    } cases[] = {
        {"the four required: bits 8, rate 8000", "<body>" + full + "</body>", true, 8, 8000},
        {"all six", "<body>" + full + "<audiobit>16</audiobit><auSampleRate>16000</auSampleRate></body>",
         true, 16, 16000},
        {"no token", "<body><autiotype>2</autiotype><session>9</session><url>u</url></body>", false, 8, 8000},
        {"no audio type", "<body><token>6</token><session>9</session><url>u</url></body>", false, 8, 8000},
        {"no session", "<body><token>6</token><autiotype>2</autiotype><url>u</url></body>", false, 8, 8000},
        {"no url", "<body><token>6</token><autiotype>2</autiotype><session>9</session></body>", false, 8,
         8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t result = 0;
        auto talk = DecodeInto<CFLCUStartTalkResponse>(ResponseWire("cuStartTalk", c.body), &result);
        EXPECT_EQ(result > 0, c.ok);
        EXPECT_EQ(result < 0, !c.ok);
        EXPECT_EQ(talk->m_nAudioBits, c.bits);
        EXPECT_EQ(talk->m_nSampleRate, c.rate);
        if (c.ok) {
            EXPECT_EQ(talk->m_nToken, 6u);
            EXPECT_EQ(talk->m_nAudioType, 2u);
            EXPECT_EQ(talk->m_nSession, 9u);
            EXPECT_STREQ(talk->m_szUrl, "rtsp://m/t");
        }
    }
}

}  // namespace
