// Heartbeat, register and time-sync packets: the client sends the requests,
// the answers arrive from the server.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/server/CFLHeartBeat.h"
#include "cfl/server/CFLRegisterToBls.h"
#include "cfl/server/CFLSyncTime.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

// Each row pairs a factory lambda with the name and the exact body it must produce. ExpectWire
// compares the text as a whole, so a changed pair order or an extra pair breaks a row just as a
// wrong value does.
TEST(ServerSessionPackets, RequestsGoOutByteForByte)
{
    // The heartbeat row sets no field, so it also fixes the defaults: numbers are printed as 0
    // rather than left out.
    const clienttest::RequestCase cases[] = {
        {"heartbeat as the client sends it", [] { return new CFLHeartBeatRequest(); }, "heartbeat",
         "expires=0&capability=0&session=0&count=0"},
        {"register as the client sends it",
         [] {
             auto* r = new CFLRegisterToBlsRequest();
             // Only three fields are set. The unset texts path and sn still appear, as empty
             // values, while proxyPort, marryip and tcpAddr are missing altogether: those three
             // are the conditional pairs.
             r->m_nType = 6;
             r->m_nIdValue = 42;
             r->m_nCapability = 1000;
             return r;
         },
         "register", "type=6&id=42&capability=1000&session=0&path=&sn=&isCloud=0"},
        {"register with a negative proxy port leaves it out",
         [] {
             auto* r = new CFLRegisterToBlsRequest();
             // With -5 the body is the same as for a request whose port was not set, so the value
             // is dropped and not printed as a negative number.
             r->m_nProxyPort = -5;
             return r;
         },
         "register", "type=0&id=0&capability=0&session=0&path=&sn=&isCloud=0"},
        {"register with every conditional pair",
         [] {
             auto* r = new CFLRegisterToBlsRequest();
             // Once they have values, the three conditional pairs stand between sn and isCloud, in
             // the order proxyPort, marryip, tcpAddr.
             r->m_nProxyPort = 8080;
             strcpy(r->m_szMarryIp, "10.1.1.1");
             strcpy(r->m_szTcpAddr, "10.2.2.2:90");
             r->m_nIsCloud = 1;
             return r;
         },
         "register",
         "type=0&id=0&capability=0&session=0&path=&sn=&proxyPort=8080&marryip=10.1.1.1&tcpAddr=10.2.2.2:90&"
         "isCloud=1"},
        {"syncTime step 1",
         [] {
             auto* r = new CFLSyncTimeRequest();
             r->m_nStep = 1;
             // The time goes out as a plain decimal number. ip and _devId are printed even when
             // empty, unlike the conditional pairs of the register request.
             r->m_nTime = 1700000000u;
             return r;
         },
         "syncTime", "ip=&level=0&step=1&time=1700000000&_devId="},
    };
    for (const auto& c : cases)
        clienttest::ExpectWire(c);
}

TEST(ServerSessionPackets, SyncTimeWithoutAddressTargetsTheBareName)
{
    // Neither address nor port is set, so the target has an empty host and port 0, and encoding
    // still succeeds.
    CFLSyncTimeRequest request;
    request.m_nStep = 3;
    ASSERT_EQ(request.Encode(), 0);
    std::string out(request.m_szOutput, static_cast<size_t>(request.m_nOutputLength));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the headers and body after the request line are not compared.
    EXPECT_EQ(out.rfind("POST http://:0/syncTime HTTP/1.1\r\n", 0), 0u) << out;
}

TEST(ServerSessionPackets, RegisterRequestReadsEveryKey)
{
    // The values differ from what an untouched request holds, so a key that is not read shows up
    // as a failed comparison.
    std::string body =
        "type=6&id=9&capability=1000&session=3&path=/p&sn=SN1&proxyPort=8080&marryip=m&"
        "tcpAddr=t&isCloud=1";
    clienttest::PacketPtr packet = Receive(RequestWire("register", body));
    // As gives null for a packet of another class, hence the assertion before r is used. The
    // pointer belongs to packet, which must stay in scope as long as r is read.
    auto* r = clienttest::As<CFLRegisterToBlsRequest>(packet);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_nType, 6u);
    EXPECT_EQ(r->m_nIdValue, 9u);
    EXPECT_EQ(r->m_nSessionValue, 3u);
    EXPECT_STREQ(r->m_szPath, "/p");
    EXPECT_STREQ(r->m_szSn, "SN1");
    EXPECT_EQ(r->m_nProxyPort, 8080);
    EXPECT_STREQ(r->m_szMarryIp, "m");
    EXPECT_STREQ(r->m_szTcpAddr, "t");
    EXPECT_EQ(r->m_nIsCloud, 1u);
}

TEST(ServerSessionPackets, AnswersNeedTheirRequiredElements)
{
    struct Case {
        const char* name;
        const char* body;
        bool decodes;
    };
    // Heartbeat needs expires and time, register needs id as well, and syncTime needs step. The
    // second register row shows that the order of the elements does not matter, and the last row
    // that _devId alone does not replace step.
    const Case cases[] = {
        {"heartbeat", "<body><expires>30</expires><time>5</time></body>", true},
        {"heartbeat", "<body><expires>30</expires></body>", false},
        {"register", "<body><expires>30</expires><time>5</time><id>7</id></body>", true},
        {"register", "<body><id>7</id><time>5</time><expires>30</expires></body>", true},
        {"register", "<body><expires>30</expires><time>5</time></body>", false},
        {"syncTime", "<body><step>2</step></body>", true},
        {"syncTime", "<body><_devId>d</_devId></body>", false},
    };
    for (const Case& c : cases) {
        // Starting from 0 makes the check for -1 below meaningful: the value can only come from
        // Receive.
        int32_t consumed = 0;
        clienttest::PacketPtr packet = Receive(ResponseWire(c.name, c.body), &consumed);
        EXPECT_EQ(packet != nullptr, c.decodes) << c.name << " " << c.body;
        if (!c.decodes) {
            // -1 stands for a message that is refused for good, not for one that waits for more
            // bytes.
            EXPECT_EQ(consumed, -1) << c.name;
        }
    }
    clienttest::PacketPtr reg = Receive(ResponseWire("register",
                                                     "<body><expires>30</expires><time>5</time>"
                                                     "<id>7</id></body>"));
    auto* answer = clienttest::As<CFLRegisterToBlsResponse>(reg);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->m_nExpires, 30u);
    EXPECT_EQ(answer->m_nTime, 5u);
    EXPECT_EQ(answer->m_nIdValue, 7u);
}

TEST(ServerSessionPackets, StrictBodiesNeverTakeAnOversizedBody)
{
    // Under the strict check a body above 8192 bytes never decodes; one of
    // exactly 8192 does once it is whole.
    std::string pad(8192 - 47, ' ');
    // The markup takes 47 characters, so 8145 spaces of padding bring the body to exactly 8192.
    // The spaces after the closing tag do not disturb the parse.
    std::string exact = "<body><expires>1</expires><time>2</time></body>" + pad;
    ASSERT_EQ(exact.size(), 8192u);
    int32_t consumed = 0;
    EXPECT_NE(Receive(ResponseWire("heartbeat", exact), &consumed), nullptr);
    // One space more gives 8193 bytes. The elements are as valid as before, so the length alone
    // causes the refusal.
    std::string over = exact + " ";
    EXPECT_EQ(Receive(ResponseWire("heartbeat", over), &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
    // A URL-form request the same.
    EXPECT_EQ(Receive(RequestWire("register", std::string(9000, 'a')), &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
    // Pairs that are not the packet's keys, or have no "=", set nothing.
    clienttest::PacketPtr packet = Receive(RequestWire("heartbeat", "&expires=5"));
    ASSERT_NE(clienttest::As<CFLHeartBeatRequest>(packet), nullptr);
    // The body that opens with "&" still makes a packet, but its expires=5 is not taken and the
    // field stays at 0.
    EXPECT_EQ(clienttest::As<CFLHeartBeatRequest>(packet)->m_nExpires, 0u);
    packet = Receive(RequestWire("heartbeat", "count&expires = 7 &Expires=9&expires=8"));
    ASSERT_NE(clienttest::As<CFLHeartBeatRequest>(packet), nullptr);
    // The last pair, expires=8, decides the result; neither the 7 nor the 9 before it remains. The
    // word count without "=" leaves m_nCount at 0 and does not stop the pairs after it from being
    // read.
    EXPECT_EQ(clienttest::As<CFLHeartBeatRequest>(packet)->m_nExpires, 8u);
    EXPECT_EQ(clienttest::As<CFLHeartBeatRequest>(packet)->m_nCount, 0u);
}

TEST(ServerSessionPackets, AnswersEncodeTheirElements)
{
    CFLRegisterToBlsResponse reg;
    reg.m_nExpires = 30;
    reg.m_nTime = 5;
    reg.m_nIdValue = 7;
    // The sequence has to be the one ResponseWire puts into the expected message, since the
    // encoded bytes are compared in full.
    reg.m_nSequence = clienttest::kSequence;
    clienttest::Encoded encoded = clienttest::Encode(reg);
    ASSERT_EQ(encoded.result, 0);
    // Encoding prints a declaration and indents each element by two spaces, while the decoding
    // tests above pass compact bodies without either. Both forms are valid input, but only this
    // one is output.
    EXPECT_EQ(encoded.bytes,
              ResponseWire("register",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <expires>30</expires>\n"
                           "  <time>5</time>\n  <id>7</id>\n</body>\n"));
    CFLHeartBeatResponse beat;
    beat.m_nSequence = clienttest::kSequence;
    encoded = clienttest::Encode(beat);
    ASSERT_EQ(encoded.result, 0);
    // An untouched heartbeat answer prints its zeros and adds an empty useless element, which the
    // register answer does not have.
    EXPECT_EQ(encoded.bytes,
              ResponseWire("heartbeat",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <expires>0</expires>\n"
                           "  <time>0</time>\n  <useless></useless>\n</body>\n"));
}

}  // namespace
