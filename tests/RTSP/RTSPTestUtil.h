/*
 * Gives the RTSP tests both ends of a connection: a listener that turns each client callback into
 * a stored Notice, and a plain TCP server that sends whatever bytes a test supplies. ConnectTo
 * joins a client to that server, after which the test writes through RawServer, polls the client
 * and inspects the recorded notices. CapturingClient does the same for interleaved frames, keeping
 * their payloads instead of passing them on.
 */
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "RTSP/CRTSPClient.h"
#include "RTSP/CRTSPPdu.h"
#include "RTSP/CRTSPStdClient.h"
#include "RTSP/IRTSPListener.h"
#include "net/socket/SocketTestUtil.h"

namespace rtsptest {

using socktest::PollUntil;

// One notice of the client, with the message fields a test looks at.
struct Notice {
    std::string kind;
    int32_t socket = 0;
    // Remains -1 for a disconnect, which has no message; likewise status remains 0 for everything
    // but a response.
    int32_t method = -1;
    int32_t status = 0;
    std::string cseq;
    std::string session;
    std::string transport;
    std::string rtpInfo;
    std::string contentBase;
    std::string body;
};

class RecordingRTSPListener : public IRTSPListener {
public:
    int32_t OnDisconnect(int32_t, int32_t socket) override
    {
        Add("disconnect", socket, nullptr);
        return 0;
    }
    int32_t OnSetup(int32_t, int32_t socket, CRTSPPdu* unit) override { return Add("setup", socket, unit); }
    int32_t OnAnnounce(int32_t, int32_t socket, CRTSPPdu* unit) override
    {
        return Add("announce", socket, unit);
    }
    int32_t OnTeardown(int32_t, int32_t socket, CRTSPPdu* unit) override
    {
        return Add("teardown", socket, unit);
    }
    int32_t OnOptions(int32_t, int32_t socket, CRTSPPdu* unit) override
    {
        return Add("options", socket, unit);
    }
    int32_t OnDescribe(int32_t, int32_t socket, CRTSPPdu* unit) override
    {
        return Add("describe", socket, unit);
    }
    int32_t OnPlay(int32_t, int32_t socket, CRTSPPdu* unit) override { return Add("play", socket, unit); }
    int32_t OnPause(int32_t, int32_t socket, CRTSPPdu* unit) override { return Add("pause", socket, unit); }
    int32_t OnRecord(int32_t, int32_t socket, CRTSPPdu* unit) override { return Add("record", socket, unit); }
    int32_t OnGetParameter(int32_t, int32_t socket, CRTSPPdu* unit) override
    {
        return Add("get_parameter", socket, unit);
    }
    int32_t OnSetParameter(int32_t, int32_t socket, CRTSPPdu* unit) override
    {
        return Add("set_parameter", socket, unit);
    }
    int32_t OnMessage(int32_t, int32_t socket, CRTSPPdu* unit) override
    {
        return Add("message", socket, unit);
    }

    // Returns a copy made under the lock, so a test can walk through it while further notices are
    // added.
    std::vector<Notice> Notices()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_notices;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_notices.size();
    }

    // Called with every unit before it is recorded.
    std::function<void(CRTSPPdu*)> m_onUnit;

private:
    // Copies the fields out of the unit, so a Notice stays valid after the callback whatever
    // becomes of the unit. A null unit leaves the defaults in place.
    int32_t Add(const char* kind, int32_t socket, CRTSPPdu* unit)
    {
        Notice notice;
        notice.kind = kind;
        notice.socket = socket;
        if (unit && unit->GetMessage()) {
            HTTPCommon* message = unit->GetMessage();
            notice.method = message->m_nMethod;
            notice.cseq = message->m_szCSeq;
            notice.session = message->m_szSession;
            notice.transport = message->m_szTransport;
            notice.rtpInfo = message->m_szRTPInfo;
            notice.contentBase = message->m_szContentBase;
            // Copied by length, so zero bytes within a body survive.
            notice.body.assign(unit->GetBody(), static_cast<size_t>(unit->GetBodyLength()));
            // Only a response has a status code, so the kind must be checked before the cast.
            if (unit->GetMessageKind() == HTTP_MESSAGE_RESPONSE)
                notice.status = static_cast<HTTPResponse*>(message)->m_nStatusCode;
        }
        // Runs before the lock is taken: the mutex is not recursive, and a hook that calls Count
        // or Notices would otherwise deadlock.
        if (m_onUnit && unit)
            m_onUnit(unit);
        std::lock_guard<std::mutex> guard(m_lock);
        m_notices.push_back(notice);
        return 0;
    }

    std::mutex m_lock;
    std::vector<Notice> m_notices;
};

// An interleaved client that captures what would go to the bound session.
class CapturingClient : public CRTSPStdClient {
public:
    using CRTSPStdClient::CRTSPStdClient;
    std::vector<std::string> m_frames;

protected:
    void DeliverInterleaved(int32_t, int32_t, const char* payload, int32_t length) override
    {
        m_frames.emplace_back(payload, static_cast<size_t>(length));
    }
};

// A loopback listening socket standing in for a media server.
class RawServer {
public:
    RawServer()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        // No port is asked for here; the one actually bound is read back below for Port().
        socktest::BindLoopback(m_fd);
        listen(m_fd, 2);
        m_port = socktest::BoundPort(m_fd);
    }
    ~RawServer()
    {
        if (m_peer >= 0)
            close(m_peer);
        close(m_fd);
    }
    int32_t Port() const { return m_port; }
    int Accept()
    {
        m_peer = accept(m_fd, nullptr, nullptr);
        return m_peer;
    }
    // The socket blocks, so a body larger than the socket buffers waits here until the client
    // reads. Such writes need a thread of their own while the test polls.
    void Write(const std::string& bytes) { (void)!write(m_peer, bytes.data(), bytes.size()); }
    // Reads until `count` bytes arrived or the time is up.
    std::string Read(size_t count, int timeoutMs = 2000)
    {
        // Each recv waits 50 ms at most, so the loop returns to its deadline even when nothing
        // arrives. The result may exceed count, and is shorter if the peer closes or time runs
        // out.
        timeval tv{0, 50000};
        setsockopt(m_peer, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        std::string got;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        char buffer[65536];
        while (got.size() < count && std::chrono::steady_clock::now() < end) {
            ssize_t n = recv(m_peer, buffer, sizeof(buffer), 0);
            if (n > 0)
                got.append(buffer, static_cast<size_t>(n));
            else if (n == 0)
                break;
        }
        return got;
    }
    void ClosePeer()
    {
        close(m_peer);
        // Keeps the destructor from closing the same descriptor twice.
        m_peer = -1;
    }

private:
    int m_fd = -1;
    int m_peer = -1;
    int32_t m_port = 0;
};

// Connects client to server as a stream owner does (a 5 s connect, then
// polls that wait 1 ms); true once the server has the connection.
inline bool ConnectTo(CRTSPClient& client, RawServer& server)
{
    client.SetTimeout(5, 0);
    // The kernel completes the connection from the listen backlog, so Connect can return before
    // Accept is called and one thread can do both.
    if (client.Connect("127.0.0.1", server.Port()) < 0 || server.Accept() < 0)
        return false;
    return client.SetTimeout(0, 1000) == 0;
}

}  // namespace rtsptest
