// What the stack writes, read back by tshark's SIP dissector.
#include <gtest/gtest.h>

#include <string>

#include "sipua/SipMessageFactory.h"
#include "sipua/SipStack.h"
#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"

namespace {

using sipua::SipMessageFactory;
using sipua::SipStack;

// Builds four messages with the stack, writes them as UDP packets to a capture file and has tshark
// parse it, so the checks rest on an independent parser and not on the code that wrote the text.
TEST(SipWireTsharkTest, RequestsAndAnswersDissectCleanly)
{
    if (!kva_test::Tshark::Available())
        GTEST_SKIP() << "tshark is not installed";
    SipStack stack;
    ASSERT_EQ(0, stack.Init());
    stack.SetUserAgent("DIZODerezo");
    kva_test::TempDir dir;
    const std::string pcap = dir.File("sip.pcap");
    kva_test::PcapWriter writer;
    ASSERT_TRUE(writer.Open(pcap));

    osip_message_t* reg = nullptr;
    // Success is a value above zero here, while the other builders answer 0.
    ASSERT_GT(stack.RegisterBuildInitial("sip:5#10.0.0.1@10.0.0.1:4100", "sip:127.0.0.1:5060",
                                         "<sip:5#10.0.0.1@10.0.0.1:4100>", 15, &reg),
              0);
    osip_message_t* invite = nullptr;
    ASSERT_EQ(0,
              stack.CallBuildInitialInvite(&invite, "sip:7001@127.0.0.1:5060", "sip:5#10.0.0.1@10.0.0.1:4100",
                                           "<sip:127.0.0.1:5060;lr>", "7001:3,5#10.0.0.1:3"));
    const std::string sdp = "v=0\r\na=CallType: GroupCall\r\n";
    osip_message_set_body(invite, sdp.c_str(), sdp.size());
    osip_message_set_content_type(invite, "application/sdp");
    osip_message_t* message = nullptr;
    ASSERT_EQ(0, stack.MessageBuildRequest(&message, "MESSAGE", "sip:@127.0.0.1",
                                           "sip:5#10.0.0.1@10.0.0.1:4100", "<sip:127.0.0.1:5060;lr>"));
    const std::string json = "{\"method\":\"User.subscribeUserStatus\",\"params\":{\"Flag\":1}}";
    osip_message_set_body(message, json.c_str(), json.size());
    osip_message_set_content_type(message, "application/json");
    osip_message_t* answer = nullptr;
    // The answer is made from the INVITE, so invite must still be alive here; all four messages
    // are freed in the loop below.
    ASSERT_EQ(0, SipMessageFactory::BuildResponse(&answer, 200, invite, "a1b2", "DIZODerezo"));

    // The order of this list is the packet order and so the row order checked below: 0 REGISTER, 1
    // INVITE, 2 MESSAGE, 3 the answer.
    for (osip_message_t* m : {reg, invite, message, answer}) {
        const std::string text = SipMessageFactory::ToText(m);
        ASSERT_FALSE(text.empty());
        ASSERT_TRUE(writer.SendUdp(4100, 5060, text.data(), text.size()));
        osip_message_free(m);
    }
    // Closing comes first so that tshark reads a complete capture.
    ASSERT_TRUE(writer.Close());

    kva_test::Tshark tshark(pcap);
    EXPECT_EQ(std::vector<std::string>{}, tshark.Problems()) << tshark.Verbose();
    const auto rows = tshark.Fields("sip", {"sip.Method", "sip.Status-Code", "sip.from.user", "sip.Route",
                                            "sip.Subject", "sip.User-Agent", "sip.Content-Type"});
    // One row per message, with columns in the order of the field list: 0 the method, 1 the status
    // code, up to 6 the content type.
    ASSERT_EQ(4u, rows.size()) << tshark.Error();
    EXPECT_EQ("REGISTER", rows[0][0]);
    // A bare '#' is not allowed in the user part of a SIP URI, so it goes out as %23, its
    // hexadecimal ASCII code. The Subject below is plain text and keeps its '#'.
    EXPECT_EQ("5%2310.0.0.1", rows[0][2]);
    EXPECT_EQ("INVITE", rows[1][0]);
    EXPECT_EQ("<sip:127.0.0.1:5060;lr>", rows[1][3]);
    EXPECT_EQ("7001:3,5#10.0.0.1:3", rows[1][4]);
    EXPECT_EQ("DIZODerezo", rows[1][5]);
    EXPECT_EQ("application/sdp", rows[1][6]);
    EXPECT_EQ("MESSAGE", rows[2][0]);
    EXPECT_EQ("application/json", rows[2][6]);
    EXPECT_EQ("200", rows[3][1]);
}

}  // namespace
