#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "client/media/CClientMediaSession.h"
#include "client/media/RenderMsg.h"

namespace wbl {
class DNetEngine;
}

namespace GXM {

// The render module's forwarding of playback streams to a matrix peer: one
// data connection per play port carrying its playback blocks (raw or in the
// 20-byte RTP wrap) and one control connection per peer carrying the
// "speed=%06f&port=%d" texts.
class CMediaForwarder {
public:
    enum { kSpeedPort = 9127, kSpeedTextBytes = 50, kRtpFraming = 1 };

    CMediaForwarder();
    ~CMediaForwarder();
    CMediaForwarder(const CMediaForwarder&) = delete;
    CMediaForwarder& operator=(const CMediaForwarder&) = delete;

    // Connects the port's data session (replacing an older one): 0 or -1.
    int StartForward(int port, const char* peer, int peerPort, RenderMsgCallBack fn, void* user, int framing);
    // Drops the port's data session, and the peer's control session when no
    // other port still goes there.
    void StopForward(int port);
    // Sends the speed text on the peer's control session (made on first use):
    // the send result, -1 when it cannot connect.
    int SendForwardSpeed(const char* peer, float speed, int port, RenderMsgCallBack fn, void* user);
    // A playback block of the port, from the media data path.
    void Forward(int port, const uint8_t* data, int length);
    // The peer's control port (9127 by default).
    void SetSpeedPort(int port);
    bool IsForwarding(int port);
    bool HasSpeedSession(const std::string& peer);
    // The speed text as sent: 50 bytes, zero-filled.
    static std::string SpeedText(float speed, int port);

private:
    std::unique_ptr<wbl::DNetEngine> m_engine;
    std::mutex m_mutex;
    std::map<int, wbl::DRefPtr<CClientMediaSession>> m_data;
    std::map<std::string, wbl::DRefPtr<CClientMediaSession>> m_speed;
    int m_nSpeedPort = kSpeedPort;
};

}  // namespace GXM
