/*
 * Creates the RTP or multicast session of one stream and hands what it receives to the listener
 * given at construction. A Create method has to run first, since ListenRtpPort and Open return -1
 * without an RTP session. A successful Open sets m_receiving, which Run needs before it polls; a
 * closed peer clears it again. Local ports come from one counter that the units share under a
 * mutex.
 */
#include "Module/CRTPCommUnit.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "Module/IRTPCommListener.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPSessStdTcp.h"
#include "RTP/CRTPSession.h"
#include "Src/RWSDKLog.h"

namespace RWSdk {

namespace {

// Guards g_nextRtpPort, which units on different threads may advance at the same time.
wbl::DMutex g_portMutex;
int g_nextRtpPort = CRTPCommUnit::kFirstRtpPort;

const char kTunnel[] = "tunnel";
// The RTP session's pacing of queued sends.
constexpr int64_t kSendIntervalMs = 10;

}  // namespace

CRTPCommUnit::CRTPCommUnit(int sessionId, IRTPCommListener* session)
    : m_sessionId(sessionId), m_session(session)
{
}

CRTPCommUnit::~CRTPCommUnit()
{
    // Run uses m_rtpSession, so the thread has to end before the session is deleted.
    Stop();
    DeleteRtpSession();
}

void CRTPCommUnit::DeleteRtpSession()
{
    delete m_rtpSession;
    // Open, ListenRtpPort and Run test this pointer, so it must not keep the address of a deleted
    // session.
    m_rtpSession = nullptr;
}

int CRTPCommUnit::CreateRtpSession(int transport)
{
    // An earlier session is replaced, so anything set on it, such as a listening port, has to be
    // set up again.
    DeleteRtpSession();
    if (transport == RTP_TRANSPORT_INTERLEAVED)
        m_rtpSession = new CRTPSessStdTcp(m_sessionId);
    else
        m_rtpSession = new CRTPSession(m_sessionId, RTP_ROLE_RECEIVER, transport);
    m_rtpSession->SetRTPListener(this);
    m_rtpSession->SetRTCPListener(this);
    m_rtpSession->SetSelectTimeout(0);
    m_rtpSession->SetSocketBufferSizes(kUnicastBufferSize, kUnicastBufferSize);
    // A local port that another program holds fails the listen, so the next
    // try takes another port instead of sharing (and losing) the stream.
    m_rtpSession->SetListenReuse(false);
    // Open chooses between connecting and setting peer addresses by this value.
    m_transport = transport;
    return 0;
}

int CRTPCommUnit::CreateMulticastSession()
{
    // No RTP session remains in this mode, so Open fails and Run just sleeps; the data arrives
    // through OnMulticastData.
    DeleteRtpSession();
    m_multicast.reset(new MulticastSession(m_sessionId));
    m_multicast->SetListener(this);
    m_multicast->SetBufferSizes(kUnicastBufferSize, kUnicastBufferSize);
    m_isMulticast = true;
    m_transport = RTP_TRANSPORT_UDP;
    return 0;
}

int CRTPCommUnit::OnMulticastData(int sessionId, const char* data, int length)
{
    return m_session
               ? m_session->onMulticastData(sessionId, reinterpret_cast<const unsigned char*>(data), length)
               : 0;
}

int CRTPCommUnit::CreateCallRtpSession()
{
    DeleteRtpSession();
    m_rtpSession = new CRTPSession(m_sessionId, RTP_ROLE_SENDER, RTP_TRANSPORT_UDP);
    m_rtpSession->SetRTPListener(this);
    m_rtpSession->SetRTCPListener(this);
    m_rtpSession->SetSelectTimeout(0);
    m_rtpSession->SetSocketBufferSizes(kUnicastBufferSize, kUnicastBufferSize);
    m_rtpSession->SetListenReuse(false);
    m_transport = RTP_TRANSPORT_UDP;
    return 0;
}

int CRTPCommUnit::Open(const char* serverAddr, int rtpPort, int rtcpPort)
{
    if (!m_rtpSession || !serverAddr)
        return -1;
    int result = -1;
    if (m_transport == RTP_TRANSPORT_TCP) {
        if (rtpPort <= 0)
            return -1;
        // The connect needs time to complete, so the select timeout is raised for this call and
        // then put back to 0, which keeps later polls from waiting.
        m_rtpSession->SetSelectTimeout(5);
        result = m_rtpSession->SetRemoteAddress(serverAddr, rtpPort);
        m_rtpSession->SetSelectTimeout(0);
    } else {
        std::string host = serverAddr;
        // Sockets take an IPv6 address without brackets: "[::1]" becomes "::1", while "::1" and
        // IPv4 hosts stay as they are.
        if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
            host = host.substr(1, host.size() - 2);
        // Without an RTCP port the result stays -1 and the session is deleted below. With an RTCP
        // port but no RTP port, just the RTCP address is set and no opening packet is sent.
        if (rtcpPort > 0) {
            result = m_rtpSession->SetRemoteRTCPAddress(host.c_str(), rtcpPort);
            if (result >= 0 && rtpPort > 0) {
                result = m_rtpSession->SetRemoteRTPAddress(host.c_str(), rtpPort);
                // Media counts only from the server the exchange named.
                if (result >= 0)
                    m_rtpSession->SetExpectedPeer(host.c_str(), 0);
                if (result >= 0) {
                    result = SendOpening();
                    // Out at once, unpaced: the server sends nothing before it.
                    if (result >= 0) {
                        m_rtpSession->SetSendInterval(0);
                        m_rtpSession->Poll();
                        m_rtpSession->SetSendInterval(kSendIntervalMs);
                    }
                }
            }
        }
    }
    if (result < 0) {
        DeleteRtpSession();
        return result;
    }
    m_receiving = true;
    return result;
}

int CRTPCommUnit::SendOpening()
{
    // Second header byte 0x80 (marker, payload type 0), payload "tunnel".
    CRTPPacket* packet = m_rtpSession->NewPacket();
    if (!packet)
        return -1;
    // The unit holds its own reference while it fills and sends the packet, and gives it back on
    // success and failure alike.
    packet->AddRef();
    // Six bytes go out, without the string's terminating zero.
    int result = packet->SetPayload(static_cast<int32_t>(sizeof kTunnel - 1), kTunnel);
    if (result >= 0) {
        packet->GetRTPData()[1] = 0x80;
        result = m_rtpSession->SendPacket(packet);
    }
    packet->Release();
    return result;
}

int CRTPCommUnit::AllocRtpPort()
{
    wbl::DMutexGuard guard(g_portMutex);
    int port = g_nextRtpPort;
    g_nextRtpPort += 2;
    // After 65532 is handed out the counter reaches 65534, which is 0xfffe, and returns to 4588.
    // Steps of two leave the odd port after each RTP port free.
    if (g_nextRtpPort >= 0xfffe)
        g_nextRtpPort = kFirstRtpPort;
    return port;
}

void CRTPCommUnit::SetNextRtpPort(int port)
{
    wbl::DMutexGuard guard(g_portMutex);
    g_nextRtpPort = port;
}

int CRTPCommUnit::ListenRtpPort(CRTPCommUnit* unit, bool ipv6, int* lastPort)
{
    if (!unit || !unit->m_rtpSession)
        return -1;
    for (int attempt = 0; attempt < kListenAttempts; ++attempt) {
        // Every attempt uses up a port: if 4588 and 4590 are taken, the third try listens on 4592
        // and the counter stands at 4594.
        int port = AllocRtpPort();
        if (lastPort)
            *lastPort = port;
        int result = unit->m_rtpSession->Listen(ipv6 ? "::" : "0.0.0.0", port);
        if (result >= 0)
            return port;
        char text[64];
        snprintf(text, sizeof text, "RTP listen failed at: %d, ret=%d\n", port, result);
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] listen times[%d] on %s", attempt, text);
    }
    return -1;
}

int32_t CRTPCommUnit::OnRTPPacket(int32_t, int32_t, CRTPPacket* packet)
{
    if (!packet)
        return -1;
    int32_t length = 0;
    uint8_t* payload = packet->GetPayload(&length);
    if (m_session)
        m_session->onRTPData(m_sessionId, payload, length, packet);
    return 0;
}

int32_t CRTPCommUnit::OnPeerClosed(int32_t, int32_t)
{
    // Cleared before the listener is told, so Run stops polling the closed connection and
    // IsReceiving already reads false in the callback.
    m_receiving = false;
    if (m_session)
        m_session->onRTPStop(m_sessionId);
    return 0;
}

int32_t CRTPCommUnit::Run()
{
    // The conditions are tested in this order so that Poll runs just for an existing, opened
    // session. The sleep keeps the thread from spinning when there is nothing to do.
    if (!m_rtpSession || !m_receiving || m_rtpSession->Poll() != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}

}  // namespace RWSdk
