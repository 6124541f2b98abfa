// The stack's receive path with hand-made datagrams: what is dropped, what
// becomes an event, and the messages it builds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "sipua/SipMessageFactory.h"
#include "sipua/SipStack.h"

namespace {

using sipua::SipEventType;
using sipua::SipMessageFactory;
using sipua::SipStack;

// Content-Length 11 is the nine characters of the JSON and its CRLF. The tests below edit this
// text by searching for exact pieces of it, so a change here has to be made in their search
// strings and lengths too. To has no tag, which puts the request outside a dialog.
const char kMessage[] =
    "MESSAGE sip:7001@127.0.0.1:5070 SIP/2.0\r\n"
    "Via: SIP/2.0/UDP 127.0.0.1:5080;branch=z9hG4bK1;rport\r\n"
    "From: <sip:scs@127.0.0.1:5080>;tag=a1\r\n"
    "To: <sip:7001@127.0.0.1:5070>\r\n"
    "Call-ID: c1@127.0.0.1\r\n"
    "CSeq: 1 MESSAGE\r\n"
    "Content-Type: application/json\r\n"
    "Content-Length: 11\r\n"
    "\r\n"
    "{\"a\":\"b\"}\r\n";

// Takes out the first occurrence and returns the text unchanged if the line is not found. A header
// reworded only in kMessage would leave the case well formed, and the test of malformed datagrams
// would fail.
std::string Without(const std::string& text, const std::string& line)
{
    std::string s = text;
    const size_t at = s.find(line);
    if (at != std::string::npos)
        s.erase(at, line.size());
    return s;
}

class SipStackTest : public ::testing::Test {
protected:
    // Listen is not called, so there is no socket: datagrams are handed in directly and answers
    // have no way out.
    void SetUp() override { ASSERT_EQ(0, stack.Init()); }
    void Feed(const std::string& text, const char* ip = "127.0.0.1")
    {
        stack.ReceiveDatagram(text.data(), text.size(), ip, 5080);
    }
    SipStack stack;
};

TEST_F(SipStackTest, MessageOutsideACallBecomesAnEventWithItsBodyAndSource)
{
    Feed(kMessage);
    // A timeout of 0 does not wait, so the event has to be queued by the time ReceiveDatagram
    // returns.
    auto e = stack.WaitEvent(0, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(SipEventType::MessageNew, e->type);
    EXPECT_GT(e->tid, 0);
    EXPECT_EQ("127.0.0.1", e->sourceIp);
    EXPECT_EQ(5080, e->sourcePort);
    osip_body_t* body = nullptr;
    ASSERT_EQ(0, osip_message_get_body(e->request, 0, &body));
    EXPECT_EQ(std::string("{\"a\":\"b\"}\r\n"), std::string(body->body, body->length));
    EXPECT_EQ(0u, stack.DroppedCount());

    // A retransmission is absorbed by its transaction.
    Feed(kMessage);
    // The repeat has the same Via branch and method, which is how a transaction knows its own
    // request.
    EXPECT_FALSE(stack.WaitEvent(0, 0));
}

TEST_F(SipStackTest, MalformedDatagramsAreDroppedAndCounted)
{
    // In turn: nothing at all, no SIP start line, one required header missing, a status outside
    // 100 to 699, a message cut inside its Via header, and more bytes than a UDP datagram can
    // hold.
    const std::string cases[] = {
        "",
        "garbage\r\n\r\n",
        Without(kMessage, "Call-ID: c1@127.0.0.1\r\n"),
        Without(kMessage, "CSeq: 1 MESSAGE\r\n"),
        Without(kMessage, "Via: SIP/2.0/UDP 127.0.0.1:5080;branch=z9hG4bK1;rport\r\n"),
        Without(kMessage, "From: <sip:scs@127.0.0.1:5080>;tag=a1\r\n"),
        "SIP/2.0 999 Odd\r\nVia: SIP/2.0/UDP 1.2.3.4;branch=z9hG4bKx\r\nFrom: <sip:a@b>;tag=1\r\n"
        "To: <sip:c@d>\r\nCall-ID: x\r\nCSeq: 1 MESSAGE\r\n\r\n",
        std::string(kMessage, 60),
        std::string(70000, 'A'),
    };
    uint64_t expected = 0;
    for (const std::string& text : cases) {
        Feed(text);
        ++expected;
        // Checked after each case, so one datagram counted twice cannot make up for another not
        // counted.
        EXPECT_EQ(expected, stack.DroppedCount()) << text.substr(0, 80);
        EXPECT_FALSE(stack.WaitEvent(0, 0));
    }
}

TEST_F(SipStackTest, OnlyTheTrustedPeerIsHeard)
{
    stack.SetTrustedPeer("127.0.0.1");
    Feed(kMessage, "10.1.2.3");
    EXPECT_EQ(1u, stack.DroppedCount());
    EXPECT_FALSE(stack.WaitEvent(0, 0));
    Feed(kMessage, "127.0.0.1");
    // The text is the same as that refused above. Had the refused one opened a transaction, this
    // would be absorbed as a retransmission and give no event.
    EXPECT_TRUE(stack.WaitEvent(0, 0));
}

TEST_F(SipStackTest, InDialogRequestForAnUnknownDialogIsNotReported)
{
    // The method is changed in the request line and in CSeq, which have to agree. The To tag makes
    // it a request within a dialog, and no answer of this stack gave out the tag zz.
    std::string bye = kMessage;
    bye.replace(bye.find("MESSAGE sip"), 7, "BYE");
    bye.replace(bye.find("CSeq: 1 MESSAGE"), 15, "CSeq: 1 BYE");
    bye.replace(bye.find("To: <sip:7001@127.0.0.1:5070>"), 29, "To: <sip:7001@127.0.0.1:5070>;tag=zz");
    Feed(bye);
    EXPECT_FALSE(stack.WaitEvent(0, 0));
}

TEST_F(SipStackTest, AnswerToAServerTransactionGoesOnce)
{
    Feed(kMessage);
    auto e = stack.WaitEvent(0, 0);
    ASSERT_TRUE(e);
    osip_message_t* answer = nullptr;
    ASSERT_EQ(0, stack.MessageBuildAnswer(e->tid, 200, &answer));
    // The template's To has no tag, so the one found here was added by the stack while building
    // the answer.
    EXPECT_FALSE(SipMessageFactory::ToTag(answer).empty());
    // No socket: the answer cannot leave, but the transaction has its answer.
    stack.MessageSendAnswer(e->tid, 200, answer);
    // The two failures differ: this transaction already has its answer, and the id 9999 was never
    // given out.
    EXPECT_EQ(-1, stack.MessageSendAnswer(e->tid, 200, nullptr));
    EXPECT_EQ(-1, stack.MessageSendAnswer(9999, 200, nullptr));
}

TEST_F(SipStackTest, RequestNeverAnsweredIsDroppedAfterTheTimeout)
{
    stack.SetTransactionTimeout(100);
    Feed(kMessage);
    auto e = stack.WaitEvent(0, 0);
    ASSERT_TRUE(e);
    osip_message_t* answer = nullptr;
    // Shows that the transaction can still be answered before the timeout, so the failure after
    // the loop comes from its expiry. An answer built but not sent is freed by the caller.
    ASSERT_EQ(0, stack.MessageBuildAnswer(e->tid, 200, &answer));
    osip_message_free(answer);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Building an answer serves as the probe: it succeeds as long as the transaction lives, and
    // each success leaves a message to free. Pump lets the stack act on the time that has passed.
    while (stack.MessageBuildAnswer(e->tid, 200, &answer) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        osip_message_free(answer);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stack.Pump();
    }
    // The pointer last held a message already freed, so null here shows that a failed build clears
    // it.
    EXPECT_EQ(nullptr, answer);
    EXPECT_EQ(-1, stack.MessageSendAnswer(e->tid, 200, nullptr));
}

TEST_F(SipStackTest, RequestsCarryTheGivenUrisRouteAndSubject)
{
    stack.SetUserAgent("UA-Test");
    osip_message_t* m = nullptr;
    ASSERT_EQ(0, stack.CallBuildInitialInvite(&m, "sip:7001@127.0.0.1:5080", "sip:12#10.0.0.1@10.0.0.1:5070",
                                              "<sip:127.0.0.1:5080;lr>", "7001:3,12#10.0.0.1:3"));
    const std::string text = SipMessageFactory::ToText(m);
    EXPECT_NE(std::string::npos, text.find("INVITE sip:7001@127.0.0.1:5080 SIP/2.0\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Route: <sip:127.0.0.1:5080;lr>\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Subject: 7001:3,12#10.0.0.1:3\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("User-Agent: UA-Test\r\n")) << text;
    // The port is left out of the check because no socket is bound.
    EXPECT_NE(std::string::npos, text.find("Via: SIP/2.0/UDP 127.0.0.1:")) << text;
    EXPECT_FALSE(SipMessageFactory::FromTag(m).empty());
    osip_message_free(m);

    // m still holds the address freed just above. The failing build must set it to null, or a
    // caller could free it again.
    EXPECT_EQ(-1, stack.MessageBuildRequest(&m, "MESSAGE", "not a uri", "sip:a@b", nullptr));
    EXPECT_EQ(nullptr, m);
    // An INVITE is refused here even with good URIs; it is built by CallBuildInitialInvite.
    EXPECT_EQ(-1, stack.MessageBuildRequest(&m, "INVITE", "sip:a@b", "sip:a@b", nullptr));
    // An empty user part is accepted and goes out without its @, as the request line below shows.
    ASSERT_EQ(0, stack.MessageBuildRequest(&m, "MESSAGE", "sip:@127.0.0.1", "sip:a@127.0.0.1", nullptr));
    EXPECT_NE(std::string::npos, SipMessageFactory::ToText(m).find("MESSAGE sip:127.0.0.1 SIP/2.0\r\n"));
    osip_message_free(m);
}

TEST_F(SipStackTest, OperationsOnUnknownIdsFail)
{
    osip_message_t* m = nullptr;
    // The stack is new, so 5 names no dialog, call, transaction or registration.
    EXPECT_EQ(-1, stack.CallBuildAck(5, &m));
    EXPECT_EQ(-1, stack.CallBuildRequest(5, "INFO", &m));
    EXPECT_EQ(-1, stack.CallTerminate(5, 5));
    EXPECT_EQ(-1, stack.CallBuildAnswer(5, 200, &m));
    EXPECT_EQ(-1, stack.RegisterRemove(5));
    // A double quote would end the quoted user name early in a digest header, so such a name is
    // refused.
    EXPECT_EQ(-1, stack.AddAuthenticationInfo("a\"b", "a", "p", nullptr));
    EXPECT_EQ(nullptr, m);
}

TEST_F(SipStackTest, SubscriptionsWeTakeAreRefreshedUnderTheTagOfOurAnswer)
{
    // Each cseq also gives a new branch, such as z9hG4bKs2; with a shared one the later requests
    // would count as retransmissions. Event and Expires are put in behind CSeq by the same
    // replacement. An empty toTag makes the first request of a subscription.
    auto subscribe = [](int cseq, const std::string& toTag, int expires) {
        std::string s = kMessage;
        s.replace(s.find("MESSAGE sip"), 7, "SUBSCRIBE");
        s.replace(s.find("branch=z9hG4bK1"), 15, "branch=z9hG4bKs" + std::to_string(cseq));
        s.replace(s.find("CSeq: 1 MESSAGE"), 15,
                  "CSeq: " + std::to_string(cseq) +
                      " SUBSCRIBE\r\nEvent: presence\r\nExpires: " + std::to_string(expires));
        if (!toTag.empty())
            s.replace(s.find("To: <sip:7001@127.0.0.1:5070>"), 29,
                      "To: <sip:7001@127.0.0.1:5070>;tag=" + toTag);
        return s;
    };
    // Answers with 200 and returns the To tag of that answer. The tag is read before the send,
    // which hands the message over.
    auto answer = [&](int tid) {
        osip_message_t* m = nullptr;
        EXPECT_EQ(0, stack.MessageBuildAnswer(tid, 200, &m));
        const std::string tag = SipMessageFactory::ToTag(m);
        // No socket: the answer cannot leave, but the stack has taken it.
        stack.MessageSendAnswer(tid, 200, m);
        return tag;
    };
    Feed(subscribe(1, "", 80));
    auto e = stack.WaitEvent(0, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(SipEventType::InSubscriptionNew, e->type);
    const std::string tag = answer(e->tid);
    ASSERT_FALSE(tag.empty());

    // The subscriber repeats the tag it got from the first answer. That makes this a refresh
    // instead of a new subscription, and the answer to it must carry the same tag.
    Feed(subscribe(2, tag, 80));
    e = stack.WaitEvent(0, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(SipEventType::SubscriptionUpdate, e->type);
    EXPECT_EQ(tag, answer(e->tid));
    // Another tag names no subscription of ours.
    Feed(subscribe(3, "other", 80));
    EXPECT_FALSE(stack.WaitEvent(0, 0));
    // An expiry of 0 ends it.
    Feed(subscribe(4, tag, 0));
    // The ending request is still reported as an update and needs its answer. Only the next one,
    // under the same tag, finds no subscription.
    e = stack.WaitEvent(0, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(SipEventType::SubscriptionUpdate, e->type);
    answer(e->tid);
    Feed(subscribe(5, tag, 80));
    EXPECT_FALSE(stack.WaitEvent(0, 0));

    // A NOTIFY of a subscription we never made is not reported.
    std::string notify = kMessage;
    // Built with a To tag like a real NOTIFY, which arrives within a dialog; t1 belongs to none
    // here.
    notify.replace(notify.find("MESSAGE sip"), 7, "NOTIFY");
    notify.replace(notify.find("CSeq: 1 MESSAGE"), 15, "CSeq: 1 NOTIFY");
    notify.replace(notify.find("To: <sip:7001@127.0.0.1:5070>"), 29, "To: <sip:7001@127.0.0.1:5070>;tag=t1");
    Feed(notify);
    EXPECT_FALSE(stack.WaitEvent(0, 0));
}

}  // namespace
