#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "RTP/CRTCPPacket.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPSession.h"
#include "RTP/IRTPListener.h"

namespace rtp_test {

// A plain socket of the test's own, bound to ip on a port the system picks.
class PlainSocket {
public:
    PlainSocket(int type, const char* ip = "127.0.0.1", int port = 0)
    {
        m_fd = socket(AF_INET, type, 0);
        int one = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, ip, &a.sin_addr);
        m_bound = bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        if (type == SOCK_STREAM && port == 0 && m_bound)
            listen(m_fd, 4);
    }
    ~PlainSocket()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    PlainSocket(const PlainSocket&) = delete;
    PlainSocket& operator=(const PlainSocket&) = delete;

    int Fd() const { return m_fd; }
    bool Bound() const { return m_bound; }
    int Port() const
    {
        sockaddr_in a{};
        socklen_t l = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &l);
        return ntohs(a.sin_port);
    }
    bool SendTo(const std::vector<uint8_t>& bytes, int port, const char* ip = "127.0.0.1") const
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, ip, &a.sin_addr);
        return sendto(m_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a) ==
               static_cast<ssize_t>(bytes.size());
    }
    // One datagram (or stream bytes), waiting up to timeoutMs; empty on timeout.
    std::vector<uint8_t> Receive(int timeoutMs = 1000) const
    {
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0)
            return {};
        std::vector<uint8_t> buffer(70000);
        ssize_t n = recv(m_fd, buffer.data(), buffer.size(), 0);
        buffer.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return buffer;
    }

private:
    int m_fd = -1;
    bool m_bound = false;
};

// Records what a session hands its listeners.
struct Recorder : IRTPListener, IRTCPListener {
    struct Rtp {
        int32_t channel;
        std::vector<uint8_t> bytes;
        int32_t payloadLength;
    };
    struct Rtcp {
        int32_t channel;
        int32_t type;
        int32_t length;
    };
    struct Peer {
        int32_t channel;
        std::string ip;
        int32_t port;
    };
    std::vector<Rtp> rtp;
    std::vector<Rtcp> rtcp;
    std::vector<Peer> peers;
    int32_t closed = 0;
    int32_t peerAnswer = 0;
    std::function<void(CRTPPacket*)> onPacket;

    int32_t OnRTPPacket(int32_t, int32_t channel, CRTPPacket* packet) override
    {
        rtp.push_back(
            {channel,
             std::vector<uint8_t>(packet->GetRTPData(), packet->GetRTPData() + packet->GetPacketLength()),
             packet->GetPayloadLength()});
        if (onPacket)
            onPacket(packet);
        return 0;
    }
    int32_t OnPeerAddress(int32_t, int32_t channel, const char* ip, int32_t port) override
    {
        peers.push_back({channel, ip, port});
        return peerAnswer;
    }
    int32_t OnPeerClosed(int32_t, int32_t) override
    {
        ++closed;
        return 0;
    }
    int32_t OnRTCPPacket(int32_t, int32_t channel, CRTCPPacket* packet) override
    {
        rtcp.push_back({channel, packet->GetType(), packet->GetDataLength()});
        return 0;
    }
};

// A port of that type that was free a moment ago.
inline int32_t FreePort(int type)
{
    PlainSocket probe(type);
    return probe.Port();
}

// Listen on a free even port pair; returns the RTP port or -1.
inline int32_t ListenSomewhere(CRTPSession& session, const char* ip = "127.0.0.1")
{
    std::mt19937 random(std::random_device{}());
    // The session binds with SO_REUSEADDR, which would share a port already
    // in use: probe the pair without it first.
    auto freeHere = [](int32_t port) {
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        return ok;
    };
    for (int attempt = 0; attempt < 200; ++attempt) {
        int32_t port = 20000 + 2 * static_cast<int32_t>(random() % 6000);
        if (freeHere(port) && freeHere(port + 1) && session.Listen(ip, port) == 0)
            return port;
    }
    return -1;
}

inline std::vector<uint8_t> RtpBytes(uint16_t sequence, int payload, uint8_t first = 0x80)
{
    std::vector<uint8_t> v(12 + static_cast<size_t>(payload), 0xAB);
    v[0] = first;
    v[1] = 96;
    v[2] = static_cast<uint8_t>(sequence >> 8);
    v[3] = static_cast<uint8_t>(sequence);
    for (int i = 4; i < 12; ++i)
        v[static_cast<size_t>(i)] = 0;
    return v;
}

// RtpBytes whose payload bytes differ from place to place, so that a packet
// cut, joined or shifted anywhere is told from the one sent.
inline std::vector<uint8_t> PatternedRtpBytes(uint16_t sequence, int payload)
{
    std::vector<uint8_t> v = RtpBytes(sequence, payload);
    for (size_t i = 12; i < v.size(); ++i)
        v[i] = static_cast<uint8_t>(i * 31 + i / 251 + sequence);
    return v;
}

// The sequence number of RTP bytes.
inline uint16_t Seq(const std::vector<uint8_t>& d)
{
    return static_cast<uint16_t>((d[2] << 8) | d[3]);
}

// Polls until done() or the time is up.
inline bool PollUntil(const std::function<int32_t()>& poll, const std::function<bool()>& done, int ms = 30000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        if (poll() != 0)
            usleep(1000);
    }
    return done();
}

}  // namespace rtp_test
