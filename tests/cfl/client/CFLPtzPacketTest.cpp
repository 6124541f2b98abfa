// PTZ and preset point packets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPointResponse.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/client/CFLCUPtzNotify.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Encode;
using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

TEST(PtzPackets, RequestsTheClientSends)
{
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        std::string body;
    } cases[] = {
        {"cuPtz",
         [] {
             auto* p = new CFLCUPtzRequest();
             p->m_nDirect = 3;
             p->m_nStepX = p->m_nStepY = 5;
             p->m_nClientId = 1001;
             p->m_nChannelNo = 2;
             strcpy(p->m_szId, "DEV01");
             p->m_nExtend = 1;
             p->m_nStop = 1;
             strcpy(p->m_szSn, "SN-7");
             return p;
         },
         "direct=3&stepX=5&stepY=5&clientid=1001&channelno=2&id=DEV01&extend=1&stop=1&sn=SN-7"},
        {"cuPtz",  // infrared on: stepY 27
         [] {
             auto* p = new CFLCUPtzRequest();
             p->m_nDirect = 21;
             p->m_nStepY = 27;
             p->m_nExtend = 1;
             strcpy(p->m_szId, "D");
             return p;
         },
         "direct=21&stepX=0&stepY=27&clientid=0&channelno=0&id=D&extend=1&stop=0&sn="},
        {"cuPtzArrange",
         [] {
             auto* p = new CFLCUPtzArrangeRequest();
             p->m_nClientId = 1001;
             p->m_nChannelNo = 4;
             p->m_nCommand = 1;
             p->m_nExtend = 1;
             strcpy(p->m_szId, "DEV01");
             strcpy(p->m_szSn, "SN-7");
             return p;
         },
         "clientid=1001&channelno=4&command=1&timelen=0&extend=1&level=0&id=DEV01&sn=SN-7&clientname="},
        {"cuPrePoint",  // plain: go to point 12
         [] {
             auto* p = new CFLCUPointRequest();
             p->m_nChannelNo = 1;
             p->m_nType = 1;
             p->m_nPoint = 12;
             p->m_nClientId = 1001;
             strcpy(p->m_szDevId, "DEV01");
             p->m_nExtend = 1;
             strcpy(p->m_szFileName, "gate");
             strcpy(p->m_szSn, "SN-7");
             return p;
         },
         "channelno=1&type=1&point=12&clientid=1001&devid=DEV01&extend=1&filename=gate&begintime=&endtime=&"
         "sn=SN-7"},
        {"cuPrePoint",  // timed
         [] {
             auto* p = new CFLCUPointRequest();
             p->m_nType = 2;
             p->m_nPoint = 255;
             p->m_nExtend = 4294967295u;
             strcpy(p->m_szBeginTime, "08:00:00");
             strcpy(p->m_szEndTime, "18:00:00");
             return p;
         },
         "channelno=0&type=2&point=255&clientid=0&devid=&extend=4294967295&filename=&begintime=08:00:00&"
         "endtime=18:00:00&sn="},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessage> packet(c.make());
        clienttest::Address(*packet);
        clienttest::Encoded encoded = Encode(*packet);
        ASSERT_EQ(encoded.result, 0) << c.body;
        EXPECT_EQ(encoded.bytes, RequestWire(c.name, c.body)) << c.body;
    }
}

TEST(PtzPackets, RequestDecodeCutsAndQuirks)
{
    // Numbers keep their low 8 bits; a pair without "=" is ignored.
    clienttest::PacketPtr ptz =
        Receive(RequestWire("cuPtz", "direct=300&stepX=260&stepY=511&stop&id=" + std::string(100, 'i')));
    auto* request = clienttest::As<CFLCUPtzRequest>(ptz);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->m_nDirect, 44);
    EXPECT_EQ(request->m_nStepX, 4);
    EXPECT_EQ(request->m_nStepY, 255);
    EXPECT_EQ(request->m_nStop, 0u);
    EXPECT_EQ(strlen(request->m_szId), 63u);

    // A piece longer than the 128-byte decode buffer is cut before "=" is
    // looked for.
    clienttest::PacketPtr cut = Receive(RequestWire("cuPtz", "sn=" + std::string(200, 's') + "&channelno=9"));
    auto* cutRequest = clienttest::As<CFLCUPtzRequest>(cut);
    ASSERT_NE(cutRequest, nullptr);
    EXPECT_EQ(strlen(cutRequest->m_szSn), 63u);
    EXPECT_EQ(cutRequest->m_nChannelNo, 9u);

    // command and msgtype are 0 when their pair is missing.
    CFLCUPtzArrangeRequest arrange;
    arrange.m_nCommand = 2;
    std::string wire = RequestWire("cuPtzArrange", "clientid=5&channelno=1");
    ASSERT_GT(arrange.Decode(wire.c_str(), static_cast<int32_t>(wire.size())), 0);
    EXPECT_EQ(arrange.m_nCommand, 0u);
    EXPECT_EQ(arrange.m_nClientId, 5u);

    clienttest::PacketPtr notice =
        Receive(RequestWire("cuPtzNotify", "level=300&channelno=3&id=D1&clientname=ann"));
    auto* notify = clienttest::As<CFLCUPtzNotifyRequest>(notice);
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(notify->m_nMsgType, 0u);
    EXPECT_EQ(notify->m_nLevel, 44);
    EXPECT_EQ(notify->m_nChannelNo, 3u);
    EXPECT_STREQ(notify->m_szId, "D1");
    EXPECT_STREQ(notify->m_szClientName, "ann");
}

TEST(PtzPackets, AnswersReadTheLockHolder)
{
    const char* lockBody =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><body><clientname>ann</clientname><level>3</level>"
        "<useless>u</useless></body>";
    struct Case {
        const char* name;
        std::string body;
        bool ok;
        const char* client;
        int level;
    } cases[] = {
        {"cuPtz", lockBody, true, "ann", 3},
        {"cuPrePoint", lockBody, true, "ann", 3},
        {"prePoint", lockBody, true, "ann", 3},
        // Without useless the fields are read but Decode fails.
        {"cuPtz", "<body><clientname>bob</clientname><level>259</level></body>", false, "bob", 3},
        {"cuPtz", "<body><clientname>bob", false, "", 0},
        {"cuPtz", "<other><useless/></other>", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string wire = ResponseWire(c.name, c.body, "text/xml", 524, "Locked");
        CFLCUPtzResponse ptz;
        CFLCUPointResponse point;
        CFLXmlResponse* answer = strcmp(c.name, "cuPtz") == 0 ? static_cast<CFLXmlResponse*>(&ptz) : &point;
        int32_t result = answer->Decode(wire.c_str(), static_cast<int32_t>(wire.size()));
        EXPECT_EQ(result > 0, c.ok) << c.body;
        const char* client = answer == &ptz ? ptz.m_szClientName : point.m_szClientName;
        int level = answer == &ptz ? ptz.m_nLevel : point.m_nLevel;
        EXPECT_STREQ(client, c.client) << c.body;
        EXPECT_EQ(level, c.level) << c.body;
    }
    // The row of prePoint makes the answer class of cuPrePoint.
    clienttest::PacketPtr pre = Receive(ResponseWire("prePoint", lockBody));
    auto* preAnswer = clienttest::As<CFLCUPointResponse>(pre);
    ASSERT_NE(preAnswer, nullptr);
    EXPECT_EQ(preAnswer->m_nOperation, 79u);
    CFLCUPointResponse fresh;
    EXPECT_EQ(fresh.m_nOperation, 78u);
    // A short XML body is -1 here, not -2.
    std::string shortWire = ResponseWire("cuPtz", lockBody);
    shortWire.resize(shortWire.size() - 4);
    int32_t consumed = 0;
    EXPECT_EQ(Receive(shortWire, &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
}

TEST(PtzPackets, ArrangeAnswerNeedsIsLocked)
{
    struct Case {
        std::string body;
        bool ok;
        bool locked;
    } cases[] = {
        {"<body><level>2</level><clientname>ann</clientname><isLocked>1</isLocked></body>", true, true},
        {"<body><isLocked>7</isLocked></body>", true, true},
        {"<body><isLocked>0</isLocked></body>", true, false},
        {"<body><level>2</level><clientname>ann</clientname></body>", false, false},
    };
    for (const Case& c : cases) {
        clienttest::PacketPtr packet = Receive(ResponseWire("cuPtzArrange", c.body));
        int32_t consumed = 0;
        if (!c.ok) {
            EXPECT_EQ(packet, nullptr);
            CFLCUPtzArrangeResponse answer;
            std::string wire = ResponseWire("cuPtzArrange", c.body);
            consumed = answer.Decode(wire.c_str(), static_cast<int32_t>(wire.size()));
            EXPECT_EQ(consumed, -1);
            EXPECT_STREQ(answer.m_szClientName, "ann");
            EXPECT_EQ(answer.m_nLevel, 2);
            continue;
        }
        auto* answer = clienttest::As<CFLCUPtzArrangeResponse>(packet);
        ASSERT_NE(answer, nullptr) << c.body;
        EXPECT_EQ(answer->m_bIsLocked, c.locked) << c.body;
    }

    CFLCUPtzArrangeResponse answer;
    clienttest::Address(answer);
    strcpy(answer.m_szClientName, "a<b");
    answer.m_nLevel = 9;
    answer.m_bIsLocked = true;
    clienttest::Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              ResponseWire("cuPtzArrange",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <level>9</level>\n"
                           "  <clientname>a&lt;b</clientname>\n  <isLocked>1</isLocked>\n</body>\n"));
    clienttest::PacketPtr back = Receive(encoded.bytes);
    ASSERT_NE(clienttest::As<CFLCUPtzArrangeResponse>(back), nullptr);
    EXPECT_STREQ(clienttest::As<CFLCUPtzArrangeResponse>(back)->m_szClientName, "a<b");
}

TEST(PtzPackets, NoticeIsAnsweredByTheReplyMaker)
{
    clienttest::PacketPtr notice =
        Receive(RequestWire("cuPtzNotify", "msgtype=2&level=1&channelno=3&id=D1&clientname=ann"));
    ASSERT_NE(notice, nullptr);
    CFLMessageResponse* reply = CFLMessage::CreateResponseFor(notice.get(), 200, "OK");
    clienttest::PacketPtr held(reply);
    reply->AddRef();
    ASSERT_NE(dynamic_cast<CFLCUPtzNotifyResponse*>(reply), nullptr);
    clienttest::Encoded encoded = Encode(*reply);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              ResponseWire(
                  "cuPtzNotify",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless></useless>\n</body>\n"));
    clienttest::PacketPtr back = Receive(encoded.bytes);
    EXPECT_NE(clienttest::As<CFLCUPtzNotifyResponse>(back), nullptr);
    EXPECT_EQ(Receive(ResponseWire("cuPtzNotify", "<body/>")), nullptr);
}

}  // namespace
