// The SIP user agent of the SCS module against sipp on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "Module/CSIPRegRequest.h"
#include "Module/CSIPRegResponse.h"
#include "Module/CSIPRequest.h"
#include "Module/CSIPResponse.h"
#include "Module/ISip.h"
#include "platform/sipua/SippPeer.h"
#include "sipua/SipStack.h"
#include "support/WaitUntil.h"

namespace {

using kva_test::SippPeer;
using namespace RWSdk;

class Sink : public ISipEvent {
public:
    int OnSipPacket(CSIPPacket* packet, void* context) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_contexts.push_back(context);
        m_packets.emplace_back(packet);
        m_cv.notify_all();
        return 0;
    }
    // The next packet of method, skipping others; null after 30 s.
    wbl::DRefPtr<CSIPPacket> Next(int method, int direction)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            while (!m_packets.empty()) {
                wbl::DRefPtr<CSIPPacket> p = m_packets.front();
                m_packets.pop_front();
                if (p->m_nMethod == method && p->GetDirection() == direction)
                    return p;
            }
            if (m_cv.wait_until(lock, deadline) == std::cv_status::timeout && m_packets.empty())
                return {};
        }
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_packets.size();
    }
    void* LastContext()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_contexts.empty() ? nullptr : m_contexts.back();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<wbl::DRefPtr<CSIPPacket>> m_packets;
    std::deque<void*> m_contexts;
};

int g_localPort = 0;

class ISipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ISip::StackStart();
        g_localPort = SippPeer::FreeUdpPort();
        ISip::Listen("127.0.0.1", g_localPort);
    }
    static void TearDownTestSuite() { ISip::StackEnd(); }
    void SetUp() override
    {
        if (!SippPeer::Available())
            GTEST_SKIP() << "sipp is not installed";
        peerPort = SippPeer::FreeUdpPort();
        sip.SetSink(&sink, this);
        ASSERT_EQ(0, sip.Start("sipagent"));
    }
    void TearDown() override { sip.Stop(); }

    template <class T>
    T* Packet(int method, const char* body = nullptr)
    {
        T* p = new T(body ? static_cast<int>(strlen(body)) : 0);
        p->m_nMethod = method;
        p->SetBody(body);
        CSIPPacket::CopyText(p->m_szFromUser, "12#127.0.0.1");
        CSIPPacket::CopyText(p->m_szFromHost, ("127.0.0.1:" + std::to_string(g_localPort)).c_str());
        CSIPPacket::CopyText(p->m_szToUser, "7001");
        CSIPPacket::CopyText(p->m_szToHost, ("127.0.0.1:" + std::to_string(peerPort)).c_str());
        CSIPPacket::CopyText(p->m_szServerIp, "127.0.0.1");
        p->m_nServerPort = peerPort;
        held.emplace_back(p);
        return p;
    }

    Sink sink;
    ISip sip;
    SippPeer sipp;
    int peerPort = 0;
    std::deque<wbl::DRefPtr<CSIPPacket>> held;
};

TEST_F(ISipTest, SendRefusesWhatItCannotSend)
{
    EXPECT_EQ(-1, sip.Send(nullptr));
    for (int method : {4, 11, 0})
        EXPECT_EQ(-1, sip.Send(Packet<CSIPRequest>(method))) << method;
    for (int method : {1, 6, 7, 13, 4})
        EXPECT_EQ(-1, sip.Send(Packet<CSIPResponse>(method))) << method;
    EXPECT_EQ(0u, sip.PendingCount());
}

TEST_F(ISipTest, RegistrationResultCarriesTheRequestAndTheServerDate)
{
    // The local time conversion runs before the agent's, not beside it.
    struct tm t;
    ASSERT_TRUE(ISip::ParseDate("2026-12-17 08:09:10", t));
    const int64_t expected =
        static_cast<int64_t>(mktime(&t)) * 1000 - std::chrono::duration_cast<std::chrono::milliseconds>(
                                                      std::chrono::system_clock::now().time_since_epoch())
                                                      .count();
    ASSERT_TRUE(sipp.StartServer("uas_register_auth.xml", peerPort));
    auto* reg = Packet<CSIPRegRequest>(SIP_METHOD_REGISTER);
    CSIPPacket::CopyText(reg->m_szAuthUser, "alice");
    CSIPPacket::CopyText(reg->m_szAuthPassword, "secret");
    CSIPPacket::CopyText(reg->m_szPeerIp, "127.0.0.1");
    reg->m_nPeerPort = g_localPort;
    reg->m_nRegExpires = 15;
    reg->m_nSequence = 41;
    reg->m_nContext = 5;
    ASSERT_EQ(0, sip.Send(reg));
    EXPECT_EQ(1u, sip.PendingCount());
    wbl::DRefPtr<CSIPPacket> p = sink.Next(SIP_METHOD_REGISTER, CSIPPacket::DIRECTION_RESPONSE);
    ASSERT_TRUE(p) << sipp.Log();
    auto* answer = dynamic_cast<CSIPRegResponse*>(p.get());
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->m_bSuccess);
    EXPECT_EQ(200, answer->m_nStatus);
    EXPECT_EQ(41, answer->m_nSequence);
    EXPECT_EQ(5, answer->m_nContext);
    EXPECT_EQ(sip.RegistrationId(), answer->m_nRegId);
    EXPECT_STREQ("2026-12-17 08:09:10", answer->m_szDate);
    EXPECT_STREQ("127.0.0.1", answer->m_szPeerIp);
    EXPECT_EQ(peerPort, answer->m_nPeerPort);
    EXPECT_EQ(this, sink.LastContext());
    EXPECT_EQ(0u, sip.PendingCount());

    // The clock offset follows the delivery of the packet.
    kva_test::WaitUntil([&] { return ISip::ServerClockOffsetMs() != 0; }, 30000, 10);
    EXPECT_NEAR(static_cast<double>(expected), static_cast<double>(ISip::ServerClockOffsetMs()), 60000.0);
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(ISipTest, PlacedCallIsAnsweredAcknowledgedAndEnded)
{
    ASSERT_TRUE(sipp.StartServer("uas_invite.xml", peerPort));
    auto* invite = Packet<CSIPRequest>(SIP_METHOD_INVITE, "v=0\r\na=CallType: IndividualCall\r\n");
    CSIPPacket::CopyText(invite->m_szContentType, "application/sdp");
    invite->m_nSequence = 7;
    ASSERT_EQ(0, sip.Send(invite));
    wbl::DRefPtr<CSIPPacket> p = sink.Next(SIP_METHOD_INVITE, CSIPPacket::DIRECTION_RESPONSE);
    ASSERT_TRUE(p) << sipp.Log();
    auto* answer = dynamic_cast<CSIPResponse*>(p.get());
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->m_bSuccess);
    EXPECT_EQ(200, answer->m_nStatus);
    EXPECT_STREQ("OK", answer->m_szReason);
    EXPECT_EQ(7, answer->m_nSequence);
    EXPECT_STREQ("application/sdp", answer->m_szContentType);
    ASSERT_TRUE(answer->GetBody());
    EXPECT_NE(nullptr, strstr(answer->GetBody(), "a=ReceiveChannel: down01 127.0.0.1 30002"));
    EXPECT_GT(answer->m_nDid, 0);

    auto* bye = Packet<CSIPRequest>(SIP_METHOD_BYE);
    bye->m_nCid = answer->m_nCid;
    bye->m_nDid = answer->m_nDid;
    EXPECT_EQ(0, sip.Send(bye));
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(ISipTest, BusyAnswerIsAFailureWithItsStatus)
{
    ASSERT_TRUE(sipp.StartServer("uas_busy.xml", peerPort));
    ASSERT_EQ(0, sip.Send(Packet<CSIPRequest>(SIP_METHOD_INVITE)));
    wbl::DRefPtr<CSIPPacket> p = sink.Next(SIP_METHOD_INVITE, CSIPPacket::DIRECTION_RESPONSE);
    ASSERT_TRUE(p);
    auto* answer = dynamic_cast<CSIPResponse*>(p.get());
    EXPECT_FALSE(answer->m_bSuccess);
    EXPECT_EQ(486, answer->m_nStatus);
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(ISipTest, IncomingCallIsAcceptedAndItsByeAnsweredBeforeTheOwnerSeesIt)
{
    const std::string us = "127.0.0.1:" + std::to_string(g_localPort);
    ASSERT_TRUE(sipp.StartClient("uac_call.xml", us, peerPort));
    wbl::DRefPtr<CSIPPacket> invite = sink.Next(SIP_METHOD_INVITE, CSIPPacket::DIRECTION_REQUEST);
    ASSERT_TRUE(invite) << sipp.Log();
    EXPECT_STREQ("1001", invite->m_szFromUser);
    EXPECT_STREQ("7001", invite->m_szToUser);
    ASSERT_TRUE(invite->GetBody());
    EXPECT_NE(nullptr, strstr(invite->GetBody(), "a=TransmitParty: 1001"));
    auto* accept = Packet<CSIPResponse>(SIP_METHOD_INVITE);
    accept->m_nTid = invite->m_nTid;
    accept->m_nCid = invite->m_nCid;
    accept->m_nDid = invite->m_nDid;
    ASSERT_EQ(0, sip.Send(accept));
    wbl::DRefPtr<CSIPPacket> bye = sink.Next(SIP_METHOD_BYE, CSIPPacket::DIRECTION_REQUEST);
    ASSERT_TRUE(bye) << sipp.Log();
    EXPECT_EQ(invite->m_nDid, bye->m_nDid);
    // The agent has answered the BYE already; a second answer changes nothing.
    auto* ack = Packet<CSIPResponse>(SIP_METHOD_CALL_INFO);
    ack->m_nTid = bye->m_nTid;
    EXPECT_NE(0, sip.Send(ack));
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(ISipTest, MessageAnswerCarriesItsJsonBody)
{
    ASSERT_TRUE(sipp.StartServer("uas_message.xml", peerPort));
    auto* m = Packet<CSIPRequest>(SIP_METHOD_MESSAGE, "{\"method\":\"User.subscribeUserStatus\"}");
    CSIPPacket::CopyText(m->m_szToUser, "");
    CSIPPacket::CopyText(m->m_szToHost, "127.0.0.1");
    m->m_nSequence = 3;
    ASSERT_EQ(0, sip.Send(m));
    wbl::DRefPtr<CSIPPacket> p = sink.Next(SIP_METHOD_MESSAGE, CSIPPacket::DIRECTION_RESPONSE);
    ASSERT_TRUE(p) << sipp.Log();
    EXPECT_EQ(3, p->m_nSequence);
    EXPECT_STREQ("application/json", p->m_szContentType);
    EXPECT_STREQ("{\"result\":\"true\",\"params\":{}}\r\n", p->GetBody());
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(ISipTest, AnswerToARequestTheAgentDidNotSendIsDropped)
{
    ASSERT_TRUE(sipp.StartServer("uas_message.xml", peerPort));
    sipua::SipStack& stack = ISip::Stack();
    osip_message_t* m = nullptr;
    const std::string to = "sip:@127.0.0.1:" + std::to_string(peerPort);
    ASSERT_EQ(0, stack.MessageBuildRequest(&m, "MESSAGE", to.c_str(), "sip:x@127.0.0.1", nullptr));
    ASSERT_GT(stack.MessageSendRequest(m), 0);
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
    // The agent's own MESSAGE after it shows the first answer was consumed.
    SippPeer second;
    ASSERT_TRUE(second.StartServer("uas_message.xml", peerPort));
    auto* own = Packet<CSIPRequest>(SIP_METHOD_MESSAGE, "{}");
    CSIPPacket::CopyText(own->m_szToHost, "127.0.0.1");
    own->m_nSequence = 9;
    ASSERT_EQ(0, sip.Send(own));
    wbl::DRefPtr<CSIPPacket> p = sink.Next(SIP_METHOD_MESSAGE, CSIPPacket::DIRECTION_RESPONSE);
    ASSERT_TRUE(p);
    EXPECT_EQ(9, p->m_nSequence);
    EXPECT_EQ(0u, sink.Count());
}

TEST_F(ISipTest, SubscriptionIsAnsweredAndItsNotifyDelivered)
{
    ASSERT_TRUE(sipp.StartServer("uas_subscribe.xml", peerPort));
    auto* sub = Packet<CSIPRequest>(SIP_METHOD_SUBSCRIBE);
    CSIPPacket::CopyText(sub->m_szToExtra, ("127.0.0.1:" + std::to_string(peerPort)).c_str());
    sub->m_nSequence = 11;
    ASSERT_EQ(0, sip.Send(sub));
    wbl::DRefPtr<CSIPPacket> p = sink.Next(SIP_METHOD_SUBSCRIBE, CSIPPacket::DIRECTION_RESPONSE);
    ASSERT_TRUE(p) << sipp.Log();
    auto* answer = dynamic_cast<CSIPResponse*>(p.get());
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->m_bSuccess);
    EXPECT_EQ(200, answer->m_nStatus);
    EXPECT_EQ(11, answer->m_nSequence);
    // The NOTIFY of that subscription is an in-subscription notice; the agent
    // has answered it, which sipp checks.
    wbl::DRefPtr<CSIPPacket> notify = sink.Next(SIP_METHOD_CALL_NOTIFY, CSIPPacket::DIRECTION_REQUEST);
    ASSERT_TRUE(notify) << sipp.Log();
    EXPECT_STREQ("scs", notify->m_szFromUser);
    ASSERT_TRUE(notify->GetBody());
    EXPECT_STREQ("{\"status\":\"online\"}\r\n", notify->GetBody());
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(ISipTest, NotifyWithoutCallIdFieldsIsAPlainNotify)
{
    ASSERT_TRUE(sipp.StartServer("uas_notify_plain.xml", peerPort));
    auto* notify = Packet<CSIPRequest>(SIP_METHOD_NOTIFY, "{}");
    CSIPPacket::CopyText(notify->m_szSubscribeTag, "t1");
    notify->m_nSequence = 14;
    ASSERT_EQ(0, sip.Send(notify));
    wbl::DRefPtr<CSIPPacket> p = sink.Next(SIP_METHOD_NOTIFY, CSIPPacket::DIRECTION_RESPONSE);
    ASSERT_TRUE(p) << sipp.Log();
    EXPECT_EQ(14, p->m_nSequence);
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(ISipTest, IncomingSubscriptionAndItsRefreshAreDelivered)
{
    const std::string us = "127.0.0.1:" + std::to_string(g_localPort);
    ASSERT_TRUE(sipp.StartClient("uac_subscribe.xml", us, peerPort));
    wbl::DRefPtr<CSIPPacket> last;
    for (int round = 0; round < 2; ++round) {
        wbl::DRefPtr<CSIPPacket> sub = sink.Next(SIP_METHOD_SUBSCRIBE, CSIPPacket::DIRECTION_REQUEST);
        ASSERT_TRUE(sub) << round << sipp.Log();
        EXPECT_EQ(80, sub->m_nExpires);
        EXPECT_NE('\0', sub->m_szCallIdNumber[0]);
        EXPECT_NE('\0', sub->m_szSubscribeTag[0]);
        auto* accept = Packet<CSIPResponse>(SIP_METHOD_SUBSCRIBE);
        accept->m_nTid = sub->m_nTid;
        EXPECT_EQ(0, sip.Send(accept)) << round;
        last = sub;
    }
    // A NOTIFY that continues it: its Call-ID, the subscriber's tag on To and
    // the tag of our answer on From.
    auto* notify = Packet<CSIPRequest>(SIP_METHOD_NOTIFY, "{}");
    CSIPPacket::CopyText(notify->m_szToUser, "scs");
    CSIPPacket::CopyText(notify->m_szCallIdNumber, last->m_szCallIdNumber);
    CSIPPacket::CopyText(notify->m_szCallIdHost, last->m_szCallIdHost);
    CSIPPacket::CopyText(notify->m_szSubscribeTag, last->m_szSubscribeTag);
    notify->m_nSequence = 13;
    ASSERT_EQ(0, sip.Send(notify));
    wbl::DRefPtr<CSIPPacket> p = sink.Next(SIP_METHOD_NOTIFY, CSIPPacket::DIRECTION_RESPONSE);
    ASSERT_TRUE(p) << sipp.Log();
    EXPECT_EQ(13, p->m_nSequence);
    EXPECT_EQ(0, sipp.Wait()) << sipp.Log();
}

TEST_F(ISipTest, CallNobodyAnswersIsAFailure)
{
    ISip::Stack().SetTransactionTimeout(1500);
    // Nothing listens on the peer's port.
    auto* invite = Packet<CSIPRequest>(SIP_METHOD_INVITE);
    invite->m_nSequence = 12;
    ASSERT_EQ(0, sip.Send(invite));
    wbl::DRefPtr<CSIPPacket> p = sink.Next(SIP_METHOD_INVITE, CSIPPacket::DIRECTION_RESPONSE);
    ISip::Stack().SetTransactionTimeout(32000);
    ASSERT_TRUE(p);
    auto* answer = dynamic_cast<CSIPResponse*>(p.get());
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->m_bSuccess);
    EXPECT_EQ(408, answer->m_nStatus);
    EXPECT_EQ(12, answer->m_nSequence);
    EXPECT_EQ(0u, sip.PendingCount());
}

TEST(ISipDateTest, DateLayout)
{
    struct tm t;
    ASSERT_TRUE(ISip::ParseDate("2026-12-17T08:09:10.123", t));
    EXPECT_EQ(126, t.tm_year);
    EXPECT_EQ(11, t.tm_mon);
    EXPECT_EQ(17, t.tm_mday);
    EXPECT_EQ(8, t.tm_hour);
    EXPECT_EQ(9, t.tm_min);
    EXPECT_EQ(10, t.tm_sec);
    for (const char* bad : {"", "2026-12-17 08:09", "Thu, 17 Dec 2026 08:09:10 GMT", "2026-13-17 08:09:10",
                            "20x6-12-17 08:09:10"})
        EXPECT_FALSE(ISip::ParseDate(bad, t)) << bad;
}

}  // namespace
