// The stack against sipp on 127.0.0.1: registration with a digest challenge,
// calls placed (answered, busy, cancelled, unanswered) and received, and
// MESSAGE both ways.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/sipua/SippPeer.h"
#include "sipua/SipMessageFactory.h"
#include "sipua/SipStack.h"

namespace {

using kva_test::SippPeer;
using sipua::SipEventPtr;
using sipua::SipEventType;
using sipua::SipStack;

// Copies by the stored length and gives an empty string for a null message or one without a body,
// so the tests can search the result directly.
std::string Body(osip_message_t* m)
{
    osip_body_t* body = nullptr;
    if (!m || osip_message_get_body(m, 0, &body) != 0 || !body)
        return {};
    return std::string(body->body, body->length);
}

class SipStackSippTest : public ::testing::Test {
protected:
    // A skip here also keeps the test's own body from running. The addresses are built last
    // because from needs LocalPort(), which is known only once Listen has bound a port.
    void SetUp() override
    {
        if (!SippPeer::Available())
            GTEST_SKIP() << "sipp is not installed";
        ASSERT_EQ(0, stack.Init());
        ASSERT_EQ(0, stack.Listen(17, "127.0.0.1", 0, 2, 0));
        // The peer's port is chosen before sipp starts. The URIs and each StartServer or
        // StartClient call have to use this same number, or the two sides miss each other.
        peerPort = SippPeer::FreeUdpPort();
        peer = "sip:7001@127.0.0.1:" + std::to_string(peerPort);
        route = "<sip:127.0.0.1:" + std::to_string(peerPort) + ";lr>";
        from = "sip:12#127.0.0.1@127.0.0.1:" + std::to_string(stack.LocalPort());
    }

    // The next event of type, skipping others; null after 30 s.
    SipEventPtr WaitFor(SipEventType type)
    {
        // The steady clock keeps the limit right if the system time is changed. Waiting in slices
        // of 200 lets the loop look at the deadline again while no event comes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            SipEventPtr e = stack.WaitEvent(0, 200);
            if (e && e->type == type)
                return e;
            // Skipped events are gone from the stack, so a test has to wait for events in the
            // order they arrive. Their names stay in seen, for failure messages and for checks on
            // what came earlier; the event that matches is not added.
            if (e)
                seen += std::string(sipua::SipEventTypeName(e->type)) + " ";
        }
        return nullptr;
    }

    // Returns the positive call id that later events carry as cid, or -1 when the INVITE could not
    // be built. Once sent, the message is no longer touched or freed here.
    int PlaceCall()
    {
        osip_message_t* invite = nullptr;
        if (stack.CallBuildInitialInvite(&invite, peer.c_str(), from.c_str(), route.c_str(), "7001:1,12:1") !=
            0)
            return -1;
        const std::string sdp = "v=0\r\na=CallType: IndividualCall\r\n";
        osip_message_set_body(invite, sdp.c_str(), sdp.size());
        osip_message_set_content_type(invite, "application/sdp");
        return stack.CallSendInitialInvite(invite);
    }

    // Members are destroyed in reverse order, so the sipp peer goes before the stack it talks to.
    SipStack stack;
    SippPeer sipp;
    int peerPort = 0;
    std::string peer, route, from, seen;
};

TEST_F(SipStackSippTest, RegisterAnswersTheDigestChallenge)
{
    ASSERT_TRUE(sipp.StartServer("uas_register_auth.xml", peerPort));
    // The credentials go in before the REGISTER is sent, because the stack answers the challenge
    // with them by itself: the test sends only once and then waits for the final result.
    ASSERT_EQ(0, stack.AddAuthenticationInfo("alice", "alice", "secret", nullptr));
    osip_message_t* reg = nullptr;
    const std::string contact = "<sip:alice@127.0.0.1:" + std::to_string(stack.LocalPort()) + ">";
    // The returned id is what ties the later event to this registration.
    const int rid = stack.RegisterBuildInitial("sip:alice@127.0.0.1",
                                               ("sip:127.0.0.1:" + std::to_string(peerPort)).c_str(),
                                               contact.c_str(), 15, &reg);
    ASSERT_GT(rid, 0);
    ASSERT_EQ(0, stack.RegisterSend(rid, reg));
    SipEventPtr e = WaitFor(SipEventType::RegistrationSuccess);
    ASSERT_TRUE(e) << seen << sipp.Log();
    EXPECT_EQ(rid, e->rid);
    EXPECT_EQ(200, e->response->status_code);
    osip_header_t* date = nullptr;
    // The lookup returns the position of the header found, or a negative value when there is none,
    // so 0 is a hit.
    EXPECT_GE(osip_message_header_get_byname(e->response, "date", 0, &date), 0);
    // An exit code of 0 means sipp went through its scenario to the end, so this checks the
    // exchange from the peer's side too.
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(SipStackSippTest, RegisterWithAWrongPasswordFails)
{
    ASSERT_TRUE(sipp.StartServer("uas_register_auth.xml", peerPort));
    ASSERT_EQ(0, stack.AddAuthenticationInfo("alice", "alice", "wrong", nullptr));
    osip_message_t* reg = nullptr;
    const int rid = stack.RegisterBuildInitial("sip:alice@127.0.0.1",
                                               ("sip:127.0.0.1:" + std::to_string(peerPort)).c_str(),
                                               "<sip:alice@127.0.0.1:5999>", 15, &reg);
    ASSERT_EQ(0, stack.RegisterSend(rid, reg));
    SipEventPtr e = WaitFor(SipEventType::RegistrationFailure);
    ASSERT_TRUE(e) << seen;
    // The same scenario ends in 401 when no credentials are set, so 403 tells refused credentials
    // apart from a challenge left unanswered.
    EXPECT_EQ(403, e->response->status_code);
}

TEST_F(SipStackSippTest, RegisterWithoutCredentialsReportsTheChallenge)
{
    ASSERT_TRUE(sipp.StartServer("uas_register_auth.xml", peerPort));
    osip_message_t* reg = nullptr;
    const int rid = stack.RegisterBuildInitial("sip:alice@127.0.0.1",
                                               ("sip:127.0.0.1:" + std::to_string(peerPort)).c_str(),
                                               "<sip:alice@127.0.0.1:5999>", 15, &reg);
    ASSERT_EQ(0, stack.RegisterSend(rid, reg));
    // With nothing to answer the challenge with, the 401 itself is handed up as the failure, with
    // its header still there for the caller to read.
    SipEventPtr e = WaitFor(SipEventType::RegistrationFailure);
    ASSERT_TRUE(e) << seen;
    EXPECT_EQ(401, e->response->status_code);
    osip_www_authenticate_t* challenge = nullptr;
    EXPECT_EQ(0, osip_message_get_www_authenticate(e->response, 0, &challenge));
}

TEST_F(SipStackSippTest, AnsweredCallIsAcknowledgedAndHungUp)
{
    ASSERT_TRUE(sipp.StartServer("uas_invite.xml", peerPort));
    const int cid = PlaceCall();
    ASSERT_GT(cid, 0);
    SipEventPtr e = WaitFor(SipEventType::CallAnswered);
    ASSERT_TRUE(e) << seen << sipp.Log();
    // WaitFor stepped over the ringing event on its way to the answer, so its name must be in seen
    // by now.
    EXPECT_NE(std::string::npos, seen.find("CallRinging"));
    EXPECT_EQ(cid, e->cid);
    // The dialog id comes with the answer; the ACK and the hanging up below both need it.
    EXPECT_GT(e->did, 0);
    EXPECT_EQ(200, e->response->status_code);
    EXPECT_NE(std::string::npos, Body(e->response).find("a=SendChannel: up01 127.0.0.1 30000"));
    EXPECT_EQ("127.0.0.1", e->sourceIp);
    EXPECT_EQ(peerPort, e->sourcePort);
    osip_message_t* ack = nullptr;
    // The ACK for a 2xx is the application's to send, unlike that for a failure, which the
    // transaction layer sends. It has to go before the call is ended.
    ASSERT_EQ(0, stack.CallBuildAck(e->did, &ack));
    ASSERT_EQ(0, stack.CallSendAck(e->did, ack));
    // On an answered call this sends a BYE, and the reply to it arrives as CallMessageAnswered.
    ASSERT_EQ(0, stack.CallTerminate(e->cid, e->did));
    SipEventPtr bye = WaitFor(SipEventType::CallMessageAnswered);
    ASSERT_TRUE(bye) << seen;
    EXPECT_EQ(200, bye->response->status_code);
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
    // The call is over: ending it again does nothing.
    EXPECT_EQ(-1, stack.CallTerminate(e->cid, e->did));
}

TEST_F(SipStackSippTest, BusyCalleeGivesAFailureWithItsStatus)
{
    ASSERT_TRUE(sipp.StartServer("uas_busy.xml", peerPort));
    const int cid = PlaceCall();
    SipEventPtr e = WaitFor(SipEventType::CallRequestFailure);
    ASSERT_TRUE(e) << seen;
    EXPECT_EQ(cid, e->cid);
    EXPECT_EQ(486, e->response->status_code);
    // The transaction layer acknowledges the 486 itself.
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(SipStackSippTest, CallCancelledWhileRinging)
{
    ASSERT_TRUE(sipp.StartServer("uas_cancel.xml", peerPort));
    const int cid = PlaceCall();
    // SIP allows a CANCEL only after a provisional response, so the test waits for the ringing
    // before it ends the call.
    ASSERT_TRUE(WaitFor(SipEventType::CallRinging)) << seen;
    // There is no answered dialog to name yet, so the dialog id is 0 and the call id alone picks
    // the call.
    ASSERT_EQ(0, stack.CallTerminate(cid, 0));
    // The cancelled INVITE still gets a final response of its own, 487, and that is what reports
    // the end of the call.
    SipEventPtr e = WaitFor(SipEventType::CallRequestFailure);
    ASSERT_TRUE(e) << seen;
    EXPECT_EQ(487, e->response->status_code);
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(SipStackSippTest, UnansweredRequestsTimeOutWith408)
{
    // Set before the first request, so that both timeouts below come well within the 30 s of
    // WaitFor.
    stack.SetTransactionTimeout(1500);
    // Nothing listens on the peer's port.
    const int cid = PlaceCall();
    SipEventPtr e = WaitFor(SipEventType::CallNoAnswer);
    ASSERT_TRUE(e) << seen;
    EXPECT_EQ(cid, e->cid);
    EXPECT_EQ(408, e->response->status_code);
    // No peer sent this 408: the stack makes the response itself, so there is no source address to
    // report.
    EXPECT_TRUE(e->sourceIp.empty());

    osip_message_t* m = nullptr;
    ASSERT_EQ(0, stack.MessageBuildRequest(&m, "MESSAGE", peer.c_str(), from.c_str(), route.c_str()));
    const int tid = stack.MessageSendRequest(m);
    // The same timeout outside a call has its own event type and is matched by the transaction id
    // that the send returned.
    SipEventPtr me = WaitFor(SipEventType::MessageRequestFailure);
    ASSERT_TRUE(me) << seen;
    EXPECT_EQ(tid, me->tid);
    EXPECT_EQ(408, me->response->status_code);
}

TEST_F(SipStackSippTest, MessageIsAnsweredWithItsBody)
{
    ASSERT_TRUE(sipp.StartServer("uas_message.xml", peerPort));
    osip_message_t* m = nullptr;
    ASSERT_EQ(0,
              stack.MessageBuildRequest(&m, "MESSAGE", ("sip:@127.0.0.1:" + std::to_string(peerPort)).c_str(),
                                        from.c_str(), route.c_str()));
    const std::string json = "{\"method\":\"x\"}";
    osip_message_set_body(m, json.c_str(), json.size());
    osip_message_set_content_type(m, "application/json");
    // Read before the send, after which m is no longer ours to look at. The answer's event carries
    // the request as well, so a caller can pair the two by this tag.
    const std::string tag = sipua::SipMessageFactory::FromTag(m);
    ASSERT_GT(stack.MessageSendRequest(m), 0);
    SipEventPtr e = WaitFor(SipEventType::MessageAnswered);
    ASSERT_TRUE(e) << seen;
    EXPECT_EQ(tag, sipua::SipMessageFactory::FromTag(e->request));
    EXPECT_EQ("{\"result\":\"true\",\"params\":{}}\r\n", Body(e->response));
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(SipStackSippTest, IncomingCallIsAnsweredAndItsByeAnsweredOnce)
{
    const std::string us = "127.0.0.1:" + std::to_string(stack.LocalPort());
    // sipp is the caller here: it sends to the stack's address from peerPort, which the event's
    // source port must show.
    ASSERT_TRUE(sipp.StartClient("uac_call.xml", us, peerPort));
    SipEventPtr invite = WaitFor(SipEventType::CallInvite);
    ASSERT_TRUE(invite) << seen << sipp.Log();
    EXPECT_GT(invite->cid, 0);
    EXPECT_GT(invite->did, 0);
    EXPECT_NE(std::string::npos, Body(invite->request).find("s=GroupCall"));
    EXPECT_EQ(peerPort, invite->sourcePort);
    // A transaction takes one final answer. The second try fails and sends no second 200.
    ASSERT_EQ(0, stack.CallSendAnswer(invite->tid, 200, nullptr));
    EXPECT_EQ(-1, stack.CallSendAnswer(invite->tid, 200, nullptr));
    ASSERT_TRUE(WaitFor(SipEventType::CallAck)) << seen;
    // The BYE is a transaction of its own, so it is answered by its own tid, while its did is
    // still that of the INVITE.
    SipEventPtr bye = WaitFor(SipEventType::CallMessageNew);
    ASSERT_TRUE(bye) << seen;
    EXPECT_STREQ("BYE", bye->request->sip_method);
    EXPECT_EQ(invite->did, bye->did);
    ASSERT_EQ(0, stack.CallSendAnswer(bye->tid, 200, nullptr));
    EXPECT_EQ(-1, stack.CallSendAnswer(bye->tid, 200, nullptr));
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(SipStackSippTest, MessageFromAnotherAddressIsDropped)
{
    stack.SetTrustedPeer("127.0.0.1");
    const std::string us = "127.0.0.1:" + std::to_string(stack.LocalPort());
    ASSERT_TRUE(sipp.StartClient("uac_message.xml", us, peerPort, "127.0.0.2"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // A dropped message gives no event to wait for, so the counter is polled. The test does not
    // drive the stack meanwhile; receiving has to go on by itself.
    while (stack.DroppedCount() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(stack.DroppedCount(), 0u);
    EXPECT_FALSE(stack.WaitEvent(0, 0));
    // sipp gets no answer and gives up.
    EXPECT_NE(0, sipp.Wait());
}

TEST_F(SipStackSippTest, RequestForADialogWeDoNotHaveIsAnswered481)
{
    const std::string us = "127.0.0.1:" + std::to_string(stack.LocalPort());
    ASSERT_TRUE(sipp.StartClient("uac_stray.xml", us, peerPort));
    // The 481 is checked by sipp's scenario. Waiting for sipp first means the exchange is over
    // before the next line looks for an event that must not be there.
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
    EXPECT_FALSE(stack.WaitEvent(0, 0));
}

}  // namespace
