// The simulator is as strict as a server: what a client must not send is
// noted as a failure, and an operation it does not play fails too.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/further/CFLShareRtspUrl.h"
#include "platformsim/PlatformSim.h"

namespace {

// The expectation does not end the case, so a descriptor comes back even when the connection
// failed. The caller closes it.
int Connect(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    EXPECT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a));
    return fd;
}

// Takes over a packet fresh from its maker: the reference taken here is dropped at the end, so
// callers do not touch the packet afterwards. The bytes are copied by their length before the
// release, because the output buffer belongs to the packet.
std::string Encode(CFLMessage* packet)
{
    packet->AddRef();
    EXPECT_EQ(0, packet->Encode());
    std::string bytes(packet->Http().m_szOutput, static_cast<size_t>(packet->Http().m_nOutputLength));
    packet->Release();
    return bytes;
}

// Looks for part anywhere in a noted failure; one match is enough. The cases call it after Stop.
bool SimFailed(platformsim::PlatformSim& sim, const std::string& part)
{
    for (const std::string& f : sim.Failures())
        if (f.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(PlatformSim, RequestsBeforeALogInAndUnknownOperationsAreFailures)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    int fd = Connect(sim.Port());
    auto* unknown = new CFLCUGetFileRequest;
    unknown->m_nUnit = 7;
    unknown->m_nSequence = 5;
    std::string bytes = Encode(unknown);
    auto* beat = new CFLCUHeartBeatRequest;
    beat->m_nUnit = 3;  // not a client's unit
    beat->m_nSequence = 6;
    // Both requests go out in a single send, so the simulator has to find the border between them
    // itself.
    bytes += Encode(beat);
    ASSERT_EQ(static_cast<ssize_t>(bytes.size()), ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    // The heart beat is the second request on the connection, so waiting for it gives the first
    // one its turn as well.
    ASSERT_TRUE(sim.WaitForCount(CFLCUHeartBeatRequest::kOperation, 1));
    // Zero-filled and read one byte short, so the answer is a terminated string whatever its
    // length.
    char answer[4096] = {};
    ssize_t n = ::recv(fd, answer, sizeof answer - 1, 0);
    ASSERT_GT(n, 0);
    EXPECT_EQ(0, strncmp(answer, "HTTP/1.1 400", 12)) << answer;
    ::close(fd);
    sim.Stop();
    // One request earns two failures: the missing log-in does not keep the operation from being
    // looked up. It is still counted too, as the last check shows.
    EXPECT_TRUE(SimFailed(sim, "operation 44 seq 5: sent before a log-in"));
    EXPECT_TRUE(SimFailed(sim, "operation 44 seq 5: unknown operation"));
    EXPECT_TRUE(SimFailed(sim, "operation 43 seq 6: unit 3"));
    EXPECT_EQ(1, sim.CountOf(CFLCUGetFileRequest::kOperation));
}

// A pushed stream offer may be taken once and given back once, under its own
// sequence; every other answer to a shared stream is a failure.
TEST(PlatformSim, AnswersToStreamOffersMustNameAnOpenOffer)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    auto* offer = new CFLShareRtspUrlRequest;
    offer->m_nSequence = 30;
    offer->AddRef();
    sim.Push(offer);  // noted as offered, though nobody is logged in to get it
    offer->Release();
    // Taking and giving back are tracked apart: code 1 and code 2 each pass once for sequence 30
    // and fail when repeated. Sequence 31 was not offered, so three failures are expected.
    const struct {
        uint32_t sequence;
        int code;
        bool fails;
    } answers[] = {
        {30, 1, false}, {30, 1, true}, {30, 2, false}, {30, 2, true}, {31, 1, true},
    };
    std::string bytes;
    int expected = 0;
    for (const auto& a : answers) {
        expected += a.fails ? 1 : 0;
        CFLShareRtspUrlRequest asked;
        asked.m_nSequence = a.sequence;
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(&asked, 200, "OK");
        auto* answer = dynamic_cast<CFLShareRtspUrlResponse*>(made);
        ASSERT_NE(nullptr, answer);
        answer->m_nSequence = a.sequence;
        answer->m_nOperateCode = a.code;
        bytes += Encode(answer);
    }
    int fd = Connect(sim.Port());
    ASSERT_EQ(static_cast<ssize_t>(bytes.size()), ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    ASSERT_TRUE(sim.WaitForPushAnswers(sizeof answers / sizeof answers[0]));
    ::close(fd);
    sim.Stop();
    int failures = 0;
    // Counts the failures instead of looking for one, so an accepted answer that was wrongly noted
    // would show as well.
    for (const std::string& f : sim.Failures())
        failures += f.find("answers no open offer") != std::string::npos ? 1 : 0;
    EXPECT_EQ(expected, failures);
    EXPECT_TRUE(SimFailed(sim, "seq 31: answers no open offer"));
}

}  // namespace
