// Media transit's calls: the test plays the SCS module (answering the call
// set-up as the SIP exchange would) and the far party, a UDP socket that
// reads what we send and sends media back.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Module/CRTPCommUnit.h"
#include "Module/MediaSession.h"
#include "Module/SCSClientMdl.h"
#include "Module/ScsTestHost.h"
#include "Module/TransitGstServer.h"
#include "Module/TransitModule.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/CallMsg.h"
#include "Src/msg/CheckHBMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/GetServerListMsg.h"
#include "platform/sipua/SippPeer.h"
#include "support/Process.h"
#include "support/WaitUntil.h"

namespace {

using namespace RWSdk;

// A request the module answers at once (a resume of no live session).
constexpr int kMark = RWSDK_CMD_RESUME_VIDEO;

// Gives the transit module a collector in place of the SCS module. What transit sends to the SCS
// lands in scs, where a test takes it out, fills in an answer and returns it. Other kinds yield
// null.
class CallHost : public rwsdktest::ScsTestHost {
public:
    IRWSDKModule* GetModule(int kind) const override
    {
        if (kind == RWSDK_MDL_SCS)
            return scs.get();
        return nullptr;
    }
    wbl::DRefPtr<rwsdktest::CollectingModule> scs{new rwsdktest::CollectingModule};
};

// Guards g_media, which the media callback fills while a test polls it. The list is shared by the
// whole file because OnMedia is a plain function with no fixture to write to; SetUp empties it
// before each test of the fixture.
std::mutex g_mutex;
std::vector<std::string> g_media;
int OnMedia(int, int, const char*, int, const unsigned char* data, int length, void*)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    // The bytes are copied, so the test can read them after the callback has returned.
    g_media.emplace_back(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    return 0;
}

// A UDP socket bound to a free port of 127.0.0.1.
struct Party {
    // The port is left at zero in the address, which makes the system pick a free one; getsockname
    // then reads back which it was. Tests pass that number on as the remote port of the call.
    Party()
    {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
    }
    ~Party() { close(fd); }
    // The next RTP packet's second header byte and payload; false after 30 s.
    bool Next(int* secondByte, std::string* payload)
    {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 30000) != 1)
            return false;
        // Larger than the biggest UDP datagram, so recv does not cut a packet short.
        unsigned char buffer[70000];
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        // An RTP header has at least 12 bytes; a shorter packet, or a failed recv with -1, ends
        // here before the header is read.
        if (n < 12)
            return false;
        // The low four bits of the first byte count the contributing sources, each 4 bytes long. A
        // first byte of 0x80 gives a header of 12 bytes, 0x82 one of 20.
        const size_t header = 12 + 4 * (buffer[0] & 0x0F);
        *secondByte = buffer[1];
        payload->assign(reinterpret_cast<char*>(buffer) + header, static_cast<size_t>(n) - header);
        return true;
    }
    // The next packet whose payload starts with the call header (skipping
    // the opening packet and RTCP).
    bool NextCall(int* secondByte, std::string* payload)
    {
        // The limit keeps a steady flow of other packets from holding the test here for good.
        for (int i = 0; i < 50; ++i) {
            if (!Next(secondByte, payload))
                return false;
            // 16 is the length of what Header() builds and 0xFF its first byte. The size is tested
            // first, so an empty payload is not indexed.
            if (payload->size() >= 16 && static_cast<unsigned char>((*payload)[0]) == 0xFF)
                return true;
        }
        return false;
    }
    void SendTo(int toPort, const std::string& payload)
    {
        std::string packet(12, '\0');
        // RTP version 2 with no padding, extension or contributing sources, so the payload starts
        // right at byte 12. Sequence number, timestamp and source id stay zero in each packet sent
        // this way.
        packet[0] = static_cast<char>(0x80);
        packet += payload;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(toPort));
        sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    int fd = -1;
    int port = 0;
};

// Builds the 16 bytes expected in front of call audio, or alone as a keep-alive. Header(12) has
// 0xFF, 0x01 at the start, 0x80 at index 8, 12 at index 12 and zeros elsewhere; the channel is the
// byte value of the number, not its digits.
std::string Header(uint8_t channel)
{
    std::string h(16, '\0');
    h[0] = static_cast<char>(0xFF);
    h[1] = 0x01;
    h[8] = static_cast<char>(0x80);
    h[12] = static_cast<char>(channel);
    return h;
}

// An even port whose pair nobody holds, for the call's listen.
int FreePair()
{
    // The start depends on the process id, so test processes running side by side tend to look at
    // different ports. Process 12345 gives 12345 % 300 = 45 and starts at 31180; the highest start
    // is 32196. An even start and steps of 2 keep the result even.
    for (int p = 31000 + 4 * static_cast<int>(getpid() % 300); p < 33000; p += 2) {
        bool free = true;
        for (int q : {p, p + 1}) {
            int fd = socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<uint16_t>(q));
            // The address is left at zero, so the port must be free on all interfaces. Once one
            // port of the pair fails, the flag stays false and the other is not bound.
            free = free && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            // The pair is just probed: both sockets are closed again so that the call itself can
            // bind the ports.
            close(fd);
        }
        if (free)
            return p;
    }
    // Zero means that no pair was found; callers check for it before using the port.
    return 0;
}

// Runs a real TransitModule between two collectors. A test posts a request with host.Callback() as
// the sender, takes what transit passes on from host.scs, and reads the final answer from
// host.Callback(). seq keeps the sequence number of the last call request, which is also the
// session id under which GetCallSession finds the call.
class TransitCallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        transittest::SpreadRtpPorts();
        transit.reset(new TransitModule(&host));
        ASSERT_EQ(0, transit->Start());
        std::lock_guard<std::mutex> guard(g_mutex);
        g_media.clear();
    }
    void TearDown() override { transit->Stop(); }

    // Starts a call; the SCS answers with the party's address and channels.
    int StartCall(const char* group, int partyPort, const char* send, const char* receive, int callType = 0)
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_START_CALL));
        auto* p = msg->Payload<StartCallMsg>();
        seq = host.NewSequence();
        p->m_nSequence = seq;
        snprintf(p->m_szGroupId, sizeof p->m_szGroupId, "%s", group);
        p->m_pDataCallback = OnMedia;
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        // Without a group the module answers by itself and the SCS is not asked, so waiting for a
        // message there would be in vain.
        if (group[0]) {
            auto asked = host.scs->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
            // -900 means the request did not reach the SCS and -901 below that no answer came
            // back. Both are made up here, so a failed check tells them apart from the module's
            // own result codes.
            if (!asked)
                return -900;
            auto* q = asked->Payload<StartCallMsg>();
            // The answer is written into the very message the SCS was given, and ReturnMsg sends
            // it back to transit, which then opens the call with these values.
            q->m_strRemoteAddr = "127.0.0.1";
            q->m_nRemotePort = partyPort;
            q->m_strSendChannel = send;
            q->m_strReceiveChannel = receive;
            q->m_nCallType = callType;
            // Transaction 5 and dialog 6 are remembered by the call: the stop sent to the SCS
            // later has to carry the same two numbers.
            q->m_nTransId = 5;
            q->m_nDialogId = 6;
            ReturnMsg(asked.get(), 0);
        }
        auto back = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
        return back ? back->GetPayload()->m_nResult : -901;
    }

    // Plays an incoming call. Unlike StartCall, the address, channels and ids are already in the
    // request, so nothing has to be filled in at the SCS. The result is 0 once the SCS has been
    // given the message and -1 if it has not; it is not a code from the module.
    int Invite(int partyPort, const char* send, const char* receive, int callType)
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_INVITE_CALL));
        auto* p = msg->Payload<InviteCallMsg>();
        seq = host.NewSequence();
        p->m_nSequence = seq;
        snprintf(p->m_szSendChannel, sizeof p->m_szSendChannel, "%s", send);
        snprintf(p->m_szReceiveChannel, sizeof p->m_szReceiveChannel, "%s", receive);
        snprintf(p->m_szAnswerParty, sizeof p->m_szAnswerParty, "party");
        p->m_strRemoteAddr = "127.0.0.1";
        p->m_nRemotePort = partyPort;
        p->m_nCallType = callType;
        p->m_nTransId = 7;
        p->m_nDialogId = 8;
        p->m_nCallId = 9;
        p->m_pDataCallback = OnMedia;
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        // Answered only on failure; the SCS hears of an accepted one.
        auto passed = host.scs->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
        return passed ? 0 : -1;
    }

    // Posts a request that is not answered, then one that is (kMark): the
    // first answer to arrive tells whether the first was answered.
    wbl::DRefPtr<RWSDKMessage> PostThenMark(wbl::DRefPtr<RWSDKMessage> msg)
    {
        const int s = host.NewSequence();
        msg->GetPayload()->m_nSequence = s;
        EXPECT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        wbl::DRefPtr<RWSDKMessage> mark(new RWSDKMessage(kMark));
        // A message of the mark's type is answered itself, so it serves as its own mark and no
        // second one is posted.
        if (msg->GetPayload()->m_nTypeId == kMark)
            return host.Callback().Take([&](RWSDKMessage& x) { return x.GetPayload()->m_nSequence == s; });
        const int m = host.NewSequence();
        mark->GetPayload()->m_nSequence = m;
        EXPECT_EQ(0, PostMsg(&host.Callback(), mark.get(), transit.get(), true));
        // Relies on the module answering in the order of posting. If the first request is
        // answered, its number s turns up before m; if the mark comes back, the first was handled
        // without an answer. Callers tell the two apart by the message type.
        return host.Callback().Take([&](RWSDKMessage& x) {
            return x.GetPayload()->m_nSequence == s || x.GetPayload()->m_nSequence == m;
        });
    }

    void KeepAliveTick()
    {
        wbl::DRefPtr<RWSDKMessage> tick(new RWSDKMessage(RWSDK_CMD_CHECK_HB));
        // There is no sender, so no answer comes back. The call returns once the tick is queued; a
        // test that needs it handled must post a mark behind it.
        ASSERT_EQ(0, PostMsg(nullptr, tick.get(), transit.get(), true));
    }

    CallHost host;
    wbl::DRefPtr<TransitModule> transit;
    int seq = 0;
};

TEST_F(TransitCallTest, CallCarriesMediaBothWaysAndKeepsThePathOpen)
{
    Party party;
    const int local = FreePair();
    ASSERT_NE(local, 0);
    // Sets the port the next call listens on, so the test knows where the party has to send its
    // media.
    CRTPCommUnit::SetNextRtpPort(local);
    ASSERT_EQ(0, StartCall("g1", party.port, "12", "34"));
    wbl::DRefPtr<CallSession> session = transit->GetCallSession(seq);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->m_callState, 2);
    EXPECT_EQ(session->GetMediaType(), 5);

    // Our audio behind the header with the send channel.
    const std::string audio(320, 'a');
    ASSERT_EQ(0, transit->SendCallAudio(reinterpret_cast<const unsigned char*>(audio.data()),
                                        static_cast<int>(audio.size())));
    int second = 0;
    std::string payload;
    ASSERT_TRUE(party.NextCall(&second, &payload));
    // The send channel was given as the text "12" and goes out as the byte 12.
    EXPECT_EQ(payload, Header(12) + audio);
    // A keep-alive: the header alone with the receive channel, byte 1 0x80.
    KeepAliveTick();
    ASSERT_TRUE(party.NextCall(&second, &payload));
    EXPECT_EQ(second, 0x80);
    EXPECT_EQ(payload, Header(34));
    // The module's own 10 s timer sends the next one.
    ASSERT_TRUE(party.NextCall(&second, &payload));
    // No tick was posted for this one. Next() waits up to 30 s for a packet, which leaves room for
    // the 10 s timer.
    EXPECT_EQ(payload, Header(34));

    // The party's media reaches the callback without its header; a packet
    // shorter than the header is not delivered.
    party.SendTo(local, "short");
    // Sent after the short packet on purpose: when "hello" has arrived, the short one has had its
    // turn, so a list of exactly one entry shows that it was dropped.
    party.SendTo(local, Header(12) + "hello");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(g_mutex);
            // The loop also ends at the deadline with nothing received; the size check after it
            // then fails the test.
            if (!g_media.empty() || std::chrono::steady_clock::now() > deadline)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        ASSERT_EQ(g_media.size(), 1u);
        EXPECT_EQ(g_media[0], "hello");
    }

    // Stop removes the call, answers nobody and tells the SCS.
    wbl::DRefPtr<RWSDKMessage> stop(new RWSDKMessage(RWSDK_CMD_STOP_CALL));
    stop->Payload<StopCallMsg>()->m_nSessionId = seq;
    snprintf(stop->Payload<StopCallMsg>()->m_szGroupId, 64, "g1");
    auto first = PostThenMark(stop);
    ASSERT_TRUE(first);
    // The mark came back first, so the stop itself was not answered. It also means the stop has
    // been handled, and the session can be checked at once.
    EXPECT_EQ(first->GetPayload()->m_nTypeId, kMark);
    EXPECT_FALSE(transit->GetCallSession(seq));
    auto told =
        host.scs->Take([](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_STOP_CALL; });
    ASSERT_TRUE(told);
    // These are the ids StartCall put into the SCS's answer, kept by the call until now.
    EXPECT_EQ(told->Payload<StopCallMsg>()->m_nTransId, 5);
    EXPECT_EQ(told->Payload<StopCallMsg>()->m_nDialogId, 6);
}

// Who gets audio and who gets keep-alives: audio only in state 2,
// keep-alives for every individual call and for group calls in state 3.
TEST_F(TransitCallTest, StateAndGroupDecideAudioAndKeepAlives)
{
    // One row describes a call and what the party should hear from it. The row with a group call
    // changed to state 2, for example, expects audio but no keep-alive, while the same call left
    // in state 3 expects the reverse.
    struct Case {
        int callType;
        int modifyTo;  // -1: leave the invitation's state
        int state;
        bool audio, keepAlive;
    } cases[] = {
        {0, -1, 2, true, true},
        {RWSDK_CALL_GROUP, -1, 3, false, true},
        {RWSDK_CALL_GROUP, 2, 2, true, false},
        {0, 4, 4, false, true},
    };
    for (const Case& c : cases) {
        // Gives each row its own number in a failure report: the last row shows 0 * 10 + 4 = 4,
        // the first -1.
        SCOPED_TRACE(c.callType * 10 + c.modifyTo);
        Party party;
        ASSERT_EQ(0, Invite(party.port, "21", "43", c.callType));
        wbl::DRefPtr<CallSession> session = transit->GetCallSession(seq);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->GetMediaType(), RWSDK_MEDIA_TALK);
        if (c.modifyTo >= 0) {
            wbl::DRefPtr<RWSDKMessage> modify(new RWSDKMessage(RWSDK_CMD_MODIFY_CALL_STATUS));
            modify->Payload<ModifyCallStatusMsg>()->m_nSessionId = seq;
            // For this request the call type field carries the new state, so a value of 2 here is
            // later read back as m_callState 2.
            modify->Payload<ModifyCallStatusMsg>()->m_nCallType = c.modifyTo;
            auto first = PostThenMark(modify);
            ASSERT_TRUE(first);
            EXPECT_EQ(first->GetPayload()->m_nTypeId, kMark) << "a modify is not answered";
        }
        EXPECT_EQ(session->m_callState, c.state);
        // The tick is through before the audio goes, and a marker packet
        // closes the queue: whatever was sent arrives before the marker.
        KeepAliveTick();
        // The mark is queued behind the tick, so its answer shows that any keep-alive has already
        // been sent.
        ASSERT_TRUE(PostThenMark(wbl::DRefPtr<RWSDKMessage>(new RWSDKMessage(kMark))));
        const std::string audio = "voice";
        // The result is not checked, since some rows expect no audio; what the party receives
        // decides.
        transit->SendCallAudio(reinterpret_cast<const unsigned char*>(audio.data()), 5);
        const std::string marker = Header(99);
        // Channel 99 is used by neither direction of the call, so the marker cannot be confused
        // with a keep-alive on 43 or audio on 21. It leaves through the call's own RTP unit,
        // behind the packets sent before it.
        ASSERT_EQ(0, TransitModule::SendCallKeepAlive(session->GetRtpUnit(),
                                                      reinterpret_cast<const unsigned char*>(marker.data())));
        std::vector<std::string> got;
        int second = 0;
        std::string payload;
        while (party.NextCall(&second, &payload) && payload != marker)
            got.push_back(payload);
        // The loop also ends when no more packets come; this check separates that from a proper
        // end at the marker.
        ASSERT_EQ(payload, marker);
        std::vector<std::string> expected;
        // Keep-alive first, then audio, matching the order of sending above. The first row expects
        // Header(43) followed by Header(21) with "voice", the third just the latter.
        if (c.keepAlive)
            expected.push_back(Header(43));
        if (c.audio)
            expected.push_back(Header(21) + audio);
        EXPECT_EQ(got, expected);
        wbl::DRefPtr<RWSDKMessage> bye(new RWSDKMessage(RWSDK_CMD_BYE_CALL));
        bye->Payload<ByeCallMsg>()->m_nSessionId = seq;
        auto first = PostThenMark(bye);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->GetPayload()->m_nTypeId, kMark) << "a bye is not answered";
        EXPECT_FALSE(transit->GetCallSession(seq));
    }
}

TEST_F(TransitCallTest, FailuresAnswerOnceAndTellTheScs)
{
    // No group: refused at once, no session kept.
    EXPECT_EQ(RWSDK_RET_MSG_INVALID_CMD, StartCall("", 9, "1", "1"));
    EXPECT_FALSE(transit->GetCallSession(seq));
    // The SCS refuses: its code, no session.
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_START_CALL));
        seq = host.NewSequence();
        msg->GetPayload()->m_nSequence = seq;
        snprintf(msg->Payload<StartCallMsg>()->m_szGroupId, 64, "g2");
        ASSERT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
        auto asked = host.scs->Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
        ASSERT_TRUE(asked);
        ReturnMsg(asked.get(), 1003486);
        auto back = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
        ASSERT_TRUE(back);
        // The SCS's code must reach the caller unchanged.
        EXPECT_EQ(back->GetPayload()->m_nResult, 1003486);
        EXPECT_FALSE(transit->GetCallSession(seq));
    }
    // Four listen ports held by others: the invitation is answered once with
    // 12 and the SCS is told to stop that call.
    const int local = FreePair();
    ASSERT_NE(local, 0);
    std::vector<int> held;
    for (int i = 0; i < 4; ++i) {
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // Takes the even ports local, local + 2, local + 4 and local + 6. FreePair checked just
        // the first pair, so another program may hold one of the rest; the count below then stops
        // the test.
        a.sin_port = htons(static_cast<uint16_t>(local + 2 * i));
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
            held.push_back(fd);
        else
            close(fd);
    }
    ASSERT_EQ(held.size(), 4u);
    CRTPCommUnit::SetNextRtpPort(local);
    Party party;
    wbl::DRefPtr<RWSDKMessage> invite(new RWSDKMessage(RWSDK_CMD_INVITE_CALL));
    snprintf(invite->Payload<InviteCallMsg>()->m_szAnswerParty, 64, "party");
    invite->Payload<InviteCallMsg>()->m_strRemoteAddr = "127.0.0.1";
    invite->Payload<InviteCallMsg>()->m_nRemotePort = party.port;
    invite->Payload<InviteCallMsg>()->m_nTransId = 7;
    invite->Payload<InviteCallMsg>()->m_nDialogId = 8;
    // Here the invitation itself is answered, so its own type comes back ahead of the mark, unlike
    // an accepted one.
    auto first = PostThenMark(invite);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetPayload()->m_nTypeId, RWSDK_CMD_INVITE_CALL);
    EXPECT_EQ(first->GetPayload()->m_nResult, RWSDK_RET_RTP_LISTEN_FAILED);
    auto told =
        host.scs->Take([](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_STOP_CALL; });
    ASSERT_TRUE(told);
    // The answering party's name serves as the group id when the SCS is told to stop an invited
    // call.
    EXPECT_STREQ(told->Payload<StopCallMsg>()->m_szGroupId, "party");
    EXPECT_EQ(told->Payload<StopCallMsg>()->m_nTransId, 7);
    EXPECT_EQ(told->Payload<StopCallMsg>()->m_nDialogId, 8);
    // The ports stay taken until the answer is in, as the module must find them busy while it
    // tries to listen.
    for (int fd : held)
        close(fd);
    // Stop and bye of an unknown call: 16.
    for (int type : {RWSDK_CMD_STOP_CALL, RWSDK_CMD_BYE_CALL}) {
        // No session id is filled in, so the request names none of the module's calls.
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(type));
        auto answer = PostThenMark(msg);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->GetPayload()->m_nResult, RWSDK_RET_UNKNOWN_SESSION);
    }
}

// A JSON request about a call goes on to the SCS; its answer comes back to
// the caller once, and "transmission ceased" marks the call.
TEST_F(TransitCallTest, JsonAboutACallPassesThroughTheScs)
{
    Party party;
    ASSERT_EQ(0, StartCall("g3", party.port, "1", "2"));
    const int call = seq;
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GENERAL_JSON_TRANSPORT));
    auto* json = msg->Payload<GeneralJsonTransportMsg>();
    json->m_nTransportType = RWSDK_JSON_REQUEST;
    json->m_request["id"] = 77;
    json->m_request["method"] = "CallManager.apply";
    // This id ties the JSON request to the running call.
    json->m_request["params"]["SessionID"] = call;
    json->m_request["params"]["CalledUserID"] = "u1";
    json->m_request["params"]["method"] = "apply";
    ASSERT_EQ(0, PostMsg(&host.Callback(), msg.get(), transit.get(), true));
    auto atScs = host.scs->Take(
        [](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_GENERAL_JSON_TRANSPORT; });
    ASSERT_TRUE(atScs);
    // The request was posted without a sequence number; the SCS sees the id of the call instead.
    EXPECT_EQ(atScs->GetPayload()->m_nSequence, call);
    // The answer is written into the same message. Its method and session id are what move the
    // call to state 4.
    atScs->Payload<GeneralJsonTransportMsg>()->m_answer["method"] = "CallManager.uTxCeased";
    atScs->Payload<GeneralJsonTransportMsg>()->m_answer["params"]["SessionID"] = call;
    ReturnMsg(atScs.get(), 0);
    auto back = host.Callback().Take(
        [](RWSDKMessage& m) { return m.GetPayload()->m_nTypeId == RWSDK_CMD_GENERAL_JSON_TRANSPORT; });
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPayload()->m_nResult, 0);
    // Read after the answer was taken, by which time transit has dealt with the SCS's reply.
    EXPECT_EQ(transit->GetCallSession(call)->m_callState, 4);
    // Odd JSON (params not an object) is refused without a throw.
    wbl::DRefPtr<RWSDKMessage> odd(new RWSDKMessage(RWSDK_CMD_GENERAL_JSON_TRANSPORT));
    odd->Payload<GeneralJsonTransportMsg>()->m_request["params"] = "x";
    odd->GetPayload()->m_nSequence = host.NewSequence();
    ASSERT_EQ(0, PostMsg(&host.Callback(), odd.get(), transit.get(), true));
    // A stop that names no call is answered, so getting this answer shows that the module survived
    // the odd request and is through with it. That makes the count below meaningful: neither
    // message was passed to the SCS.
    auto first = PostThenMark(wbl::DRefPtr<RWSDKMessage>(new RWSDKMessage(RWSDK_CMD_STOP_CALL)));
    ASSERT_TRUE(first);
    EXPECT_EQ(host.scs->Count(), 0u);
}

// The whole road with the SCS module itself against sipp as the call server:
// the call's SDP names the party (127.0.0.2 at a free port, channels "up01" and
// "down01", which read as channel 0), our audio reaches it there, and the
// stop ends the SIP call with a BYE.
class ScsTransitHost : public rwsdktest::ScsTestHost {
public:
    IRWSDKModule* GetModule(int kind) const override { return kind == RWSDK_MDL_SCS ? scs : nullptr; }
    // Not owned here: the test holds the reference. Both modules need the host when they are
    // built, so this is filled in afterwards and GetModule returns null until then.
    IRWSDKModule* scs = nullptr;
};

// Both modules are real here and the test plays just the caller and the party. The SCS module must
// be reachable through the host and know its server before the call is placed, so the steps up to
// IsScsReachable have to come first.
TEST(TransitCallScsTest, CallPlacedThroughTheScsModuleReachesTheParty)
{
    if (!kva_test::SippPeer::Available())
        GTEST_SKIP() << "sipp is not installed";
    // The party the call server's SDP names.
    int partyFd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in partyAddr{};
    partyAddr.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.2", &partyAddr.sin_addr);
    // Bound with port zero, so the system chooses; the port read back below is handed to sipp for
    // its SDP.
    ASSERT_EQ(0, bind(partyFd, reinterpret_cast<sockaddr*>(&partyAddr), sizeof partyAddr));
    socklen_t partyLength = sizeof partyAddr;
    ASSERT_EQ(0, getsockname(partyFd, reinterpret_cast<sockaddr*>(&partyAddr), &partyLength));

    ScsTransitHost host;
    wbl::DRefPtr<SCSClientMdl> scs(new SCSClientMdl(&host));
    scs->SetLoginInfo(5, "127.0.0.1", "127.0.0.1");
    scs->SetThreadName("scsmdl");
    ASSERT_EQ(0, scs->Start());
    host.scs = scs.get();
    wbl::DRefPtr<TransitModule> transit(new TransitModule(&host));
    ASSERT_EQ(0, transit->Start());

    kva_test::TempDir dir;
    const int scsPort = kva_test::SippPeer::FreeUdpPort();
    kva_test::SippPeer server;
    ASSERT_TRUE(server.StartService("scs_server.xml", scsPort, dir.File("scs.log"), "127.0.0.1",
                                    ntohs(partyAddr.sin_port)));
    wbl::DRefPtr<RWSDKMessage> servers(new RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
    auto* list = servers->Payload<GetServerListMsg>();
    // Marked as a response, because the list is delivered as if a request for it had been
    // answered, and pushed straight onto the module's queue.
    list->m_nKind = RWSDK_MSG_KIND_RESPONSE;
    list->m_nServerType = 28;
    ServerAddress address{};
    snprintf(address.szIp, sizeof address.szIp, "127.0.0.1");
    address.nPort = scsPort;
    list->m_addrs["scs0"].push_back(address);
    ASSERT_EQ(0, scs->PushMsg(servers.get()));
    kva_test::WaitUntil([&] { return scs->IsScsReachable(); }, 30000);
    // WaitUntil's result is not looked at; the state is checked again here so that a failure
    // prints sipp's log.
    ASSERT_TRUE(scs->IsScsReachable()) << server.Log();

    wbl::DRefPtr<RWSDKMessage> start(new RWSDKMessage(RWSDK_CMD_START_CALL));
    auto* call = start->Payload<StartCallMsg>();
    const int seq = host.NewSequence();
    call->m_nSequence = seq;
    call->m_nCallType = 0;
    snprintf(call->m_szGroupId, sizeof call->m_szGroupId, "7001");
    call->m_pDataCallback = OnMedia;
    ASSERT_EQ(0, PostMsg(&host.Callback(), start.get(), transit.get(), true));
    auto placed = host.Callback().Take([&](RWSDKMessage& m) {
        return m.GetPayload()->m_nTypeId == RWSDK_CMD_START_CALL && m.GetPayload()->m_nSequence == seq;
    });
    ASSERT_TRUE(placed) << server.Log();
    ASSERT_EQ(placed->GetPayload()->m_nResult, 0);
    wbl::DRefPtr<CallSession> session = transit->GetCallSession(seq);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->m_sendChannel, "up01");
    EXPECT_EQ(session->m_receiveChannel, "down01");
    EXPECT_GT(session->m_callParam1, 0);

    const std::string audio(160, 'v');
    ASSERT_EQ(0, transit->SendCallAudio(reinterpret_cast<const unsigned char*>(audio.data()), 160));
    std::string heard;
    // Looks at up to 20 packets, as others may come before the audio. Audio needs more than 28
    // bytes, 12 of RTP header and 16 of call header, with 0xFF at index 12. The packet sought has
    // 188 bytes, of which 176 are kept.
    for (int i = 0; i < 20 && heard.empty(); ++i) {
        pollfd p{partyFd, POLLIN, 0};
        ASSERT_EQ(1, poll(&p, 1, 30000));
        unsigned char buffer[2048];
        ssize_t n = recv(partyFd, buffer, sizeof buffer, 0);
        if (n > 12 + 16 && buffer[12] == 0xFF)
            heard.assign(reinterpret_cast<char*>(buffer) + 12, static_cast<size_t>(n) - 12);
    }
    std::string header(16, '\0');
    header[0] = static_cast<char>(0xFF);
    header[1] = 0x01;
    header[8] = static_cast<char>(0x80);
    EXPECT_EQ(heard, header + audio);

    wbl::DRefPtr<RWSDKMessage> stop(new RWSDKMessage(RWSDK_CMD_STOP_CALL));
    stop->Payload<StopCallMsg>()->m_nSessionId = seq;
    snprintf(stop->Payload<StopCallMsg>()->m_szGroupId, 64, "7001");
    ASSERT_EQ(0, PostMsg(&host.Callback(), stop.get(), transit.get(), true));
    // The call server hears the BYE of that call.
    auto sawBye = [&] {
        // The log is read anew on each try, since sipp keeps adding to it while the test waits.
        std::ifstream in(dir.File("scs.log"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str().find("BYE sip:") != std::string::npos;
    };
    kva_test::WaitUntil([&] { return sawBye(); }, 30000, 50);
    EXPECT_TRUE(sawBye()) << server.Log();
    EXPECT_FALSE(transit->GetCallSession(seq));
    // Transit stops first because it reaches the SCS module through the host's plain pointer.
    transit->Stop();
    scs->Stop();
    close(partyFd);
}

}  // namespace
