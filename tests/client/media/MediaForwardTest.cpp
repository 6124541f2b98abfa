// Forwarding of playback blocks and speed texts to a matrix peer, read back
// by a TCP listener playing the peer.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>

#include "client/media/CMediaForwarder.h"
#include "client/media/CMyRTPPacket.h"
#include "client/media/Render.h"
#include "platform/player/PlayerTestUtil.h"
#include "support/Listener.h"

namespace {

// n bytes from fd, or fewer after 30 s.
std::vector<uint8_t> ReadExactly(int fd, size_t n)
{
    std::vector<uint8_t> got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (got.size() < n && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        uint8_t buf[65536];
        ssize_t r = ::recv(fd, buf, std::min(sizeof buf, n - got.size()), 0);
        if (r <= 0)
            break;
        got.insert(got.end(), buf, buf + r);
    }
    return got;
}

// True once the peer closed fd (EOF) within 30 s.
bool SeesEof(int fd)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        uint8_t buf[4096];
        if (::recv(fd, buf, sizeof buf, 0) <= 0)
            return true;
    }
    return false;
}

// Every byte until the peer closes (empty when it never does).
std::vector<uint8_t> ReadToEof(int fd)
{
    std::vector<uint8_t> got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        uint8_t buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return got;
        got.insert(got.end(), buf, buf + n);
    }
    return got;
}

struct States {
    static int OnMsg(int, const GXM::RenderMsg* msg, void* user)
    {
        auto* self = static_cast<States*>(user);
        if (msg->nType != GXM::RenderMsg::kMediaSession)
            return 0;
        auto* m = static_cast<const GXM::MediaSessionMsg*>(msg);
        {
            std::lock_guard<std::mutex> lock(self->waiter.Mutex());
            self->seen.emplace_back(m->nPlayPort, m->nPort);
        }
        self->waiter.Notify();
        return 0;
    }
    bool Has(int port, int state)
    {
        return waiter.WaitUntil(
            [&] { return std::find(seen.begin(), seen.end(), std::make_pair(port, state)) != seen.end(); },
            30000);
    }
    player_test::Waiter waiter;
    std::vector<std::pair<int, int>> seen;
};

std::vector<uint8_t> Block(size_t n)
{
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(i * 7 + 3);
    return b;
}

TEST(CMyRTPPacket, WrapsABlockBehindTwentyBytes)
{
    const std::vector<uint8_t> block = Block(1000);
    auto packets = GXM::CMyRTPPacket::Wrap(block.data(), int(block.size()));
    ASSERT_EQ(1u, packets.size());
    const std::vector<uint8_t> head(packets[0].begin(), packets[0].begin() + 20);
    EXPECT_EQ((std::vector<uint8_t>{0x90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0xFC, 0x03, 0, 0}),
              head);
    EXPECT_EQ(20, GXM::CMyRTPPacket::HeaderLength(packets[0].data(), int(packets[0].size())));
    EXPECT_TRUE(std::equal(block.begin(), block.end(), packets[0].begin() + 20));

    // A block the 512000-byte packet cannot hold goes in pieces, one header each.
    const std::vector<uint8_t> big = Block(600000);
    packets = GXM::CMyRTPPacket::Wrap(big.data(), int(big.size()));
    ASSERT_EQ(2u, packets.size());
    EXPECT_EQ(512000u, packets[0].size());
    EXPECT_EQ(88040u, packets[1].size());
    EXPECT_EQ(88040 & 0xFF, packets[1][16]);
    EXPECT_EQ((88040 >> 8) & 0xFF, packets[1][17]);
    EXPECT_EQ(512000 & 0xFF, packets[0][16]);
    EXPECT_EQ((512000 >> 8) & 0xFF, packets[0][17]);
    EXPECT_TRUE(std::equal(big.begin() + 511980, big.end(), packets[1].begin() + 20));

    EXPECT_TRUE(GXM::CMyRTPPacket::Wrap(nullptr, 10).empty());
    EXPECT_TRUE(GXM::CMyRTPPacket::Wrap(big.data(), 0).empty());
    const uint8_t shortHead[] = {0x90, 0, 0, 0};
    EXPECT_EQ(-1, GXM::CMyRTPPacket::HeaderLength(shortHead, 4));
}

TEST(MediaForward, SpeedTextsAreFiftyBytes)
{
    const std::string text = GXM::CMediaForwarder::SpeedText(2.0f, 105);
    ASSERT_EQ(50u, text.size());
    EXPECT_EQ(std::string("speed=2.000000&port=105") + std::string(27, '\0'), text);
    const std::string huge = GXM::CMediaForwarder::SpeedText(3e38f, 65535);
    EXPECT_EQ(50u, huge.size());
    EXPECT_EQ(0u, huge.find("speed=3"));
    EXPECT_EQ('\0', huge[49]) << "cut, never past the buffer";
}

TEST(MediaForward, BlocksAndSpeedsReachThePeer)
{
    kva_test::Listener data;
    kva_test::Listener control;
    ASSERT_GT(data.Port(), 0);
    GXM::CMediaForwarder forwarder;
    forwarder.SetSpeedPort(control.Port());
    States states;
    EXPECT_EQ(-1, forwarder.StartForward(105, nullptr, data.Port(), &States::OnMsg, &states, 1));
    ASSERT_EQ(0, forwarder.StartForward(105, "127.0.0.1", data.Port(), &States::OnMsg, &states, 1));
    const int rtp = data.Accept(30000);
    ASSERT_GE(rtp, 0);
    ASSERT_TRUE(states.Has(105, 0));
    ASSERT_EQ(0, forwarder.StartForward(106, "127.0.0.1", data.Port(), &States::OnMsg, &states, 0));
    const int raw = data.Accept(30000);
    ASSERT_GE(raw, 0);

    const std::vector<uint8_t> block = Block(1000);
    forwarder.Forward(105, block.data(), int(block.size()));
    forwarder.Forward(106, block.data(), int(block.size()));
    forwarder.Forward(107, block.data(), int(block.size()));  // not forwarded: nothing happens
    forwarder.Forward(105, nullptr, 10);
    std::vector<uint8_t> wrapped = ReadExactly(rtp, 1020);
    ASSERT_EQ(1020u, wrapped.size());
    EXPECT_EQ(0x90, wrapped[0]);
    EXPECT_EQ((std::vector<uint8_t>{0xFC, 0x03, 0, 0}),
              std::vector<uint8_t>(wrapped.begin() + 16, wrapped.begin() + 20));
    EXPECT_TRUE(std::equal(block.begin(), block.end(), wrapped.begin() + 20));
    EXPECT_EQ(block, ReadExactly(raw, 1000)) << "raw framing sends the block unchanged";

    EXPECT_EQ(0, forwarder.SendForwardSpeed("127.0.0.1", 2.0f, 105, &States::OnMsg, &states));
    const int speed = control.Accept(30000);
    ASSERT_GE(speed, 0);
    const std::vector<uint8_t> text = ReadExactly(speed, 50);
    EXPECT_EQ(GXM::CMediaForwarder::SpeedText(2.0f, 105), std::string(text.begin(), text.end()));
    EXPECT_EQ(0, forwarder.SendForwardSpeed("127.0.0.1", 0.5f, 106, &States::OnMsg, &states));
    const std::vector<uint8_t> again = ReadExactly(speed, 50);
    EXPECT_EQ(0, memcmp(again.data(), "speed=0.500000&port=106", 23)) << "the same control connection";

    // One of two ports to the peer stops: the control connection stays.
    forwarder.StopForward(105);
    EXPECT_TRUE(SeesEof(rtp));
    EXPECT_TRUE(forwarder.HasSpeedSession("127.0.0.1"));
    forwarder.StopForward(106);
    EXPECT_TRUE(SeesEof(raw));
    EXPECT_FALSE(forwarder.HasSpeedSession("127.0.0.1"));
    EXPECT_TRUE(SeesEof(speed));
    close(rtp);
    close(raw);
    close(speed);
}

TEST(MediaForward, APeerThatGoesAwayDropsTheSession)
{
    kva_test::Listener data;
    GXM::CMediaForwarder forwarder;
    States states;
    ASSERT_EQ(0, forwarder.StartForward(120, "127.0.0.1", data.Port(), &States::OnMsg, &states, 1));
    const int fd = data.Accept(30000);
    ASSERT_GE(fd, 0);
    ::shutdown(fd, SHUT_RDWR);
    close(fd);
    ASSERT_TRUE(states.Has(120, -1)) << "the close is reported";
    const std::vector<uint8_t> block = Block(4000);
    EXPECT_TRUE(player_test::PollUntil(
        [&] {
            forwarder.Forward(120, block.data(), int(block.size()));
            return !forwarder.IsForwarding(120);
        },
        30000));
    // Nothing listens any more on a closed listener's port.
    kva_test::Listener* gone = new kva_test::Listener;
    const int port = gone->Port();
    delete gone;
    EXPECT_EQ(-1, forwarder.StartForward(121, "127.0.0.1", port, &States::OnMsg, &states, 1));
    EXPECT_FALSE(forwarder.IsForwarding(121));
    EXPECT_EQ(-1, forwarder.SendForwardSpeed("127.0.0.1", 1.0f, 121, &States::OnMsg, &states));
}

// Parsed ports forward their playback blocks; raw-input ports forward nothing.
TEST(MediaForward, PlaybackBlocksOfParsedPortsAreForwarded)
{
    GXM::Render render;
    ASSERT_TRUE(render.Init());
    GXM::MediaDataCallBack cb = render.GetDataCallback();
    const std::vector<uint8_t> block = Block(1000);
    const struct {
        const char* what;
        bool raw;
    } cases[] = {{"parsed", false}, {"raw input", true}};
    int session = 77;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kva_test::Listener data;
        int port = 0;
        ASSERT_EQ(0, render.OpenPortAndBind(1, 0, ++session, &port, c.raw));
        States states;
        ASSERT_EQ(0, render.StartForward(port, "127.0.0.1", data.Port(), &States::OnMsg, &states, 1));
        const int fd = data.Accept(30000);
        ASSERT_GE(fd, 0);
        cb(session, 1, nullptr, 0, block.data(), int(block.size()), &render);  // live: not forwarded
        cb(session, 2, nullptr, 0, block.data(), int(block.size()), &render);  // playback
        if (!c.raw) {
            std::vector<uint8_t> got = ReadExactly(fd, 1020);
            ASSERT_EQ(1020u, got.size());
            EXPECT_TRUE(std::equal(block.begin(), block.end(), got.begin() + 20));
        }
        render.StopForward(port);
        EXPECT_EQ(0u, ReadToEof(fd).size()) << "nothing more came before the close";
        close(fd);
        EXPECT_EQ(0, render.ClosePort(port, false));
    }
}

}  // namespace
