/*
 * Keeps network sessions to peers in two maps: m_data by play port for stream blocks, m_speed by
 * peer name for speed texts. StartForward must have connected a port before Forward sends anything
 * for it, while SendForwardSpeed makes its session on demand. Connecting happens outside m_mutex,
 * so both paths look at the map again afterwards, in case another thread filled the entry
 * meanwhile. A session whose send fails for good is closed and erased, and a later start or speed
 * call connects anew.
 */
#include "client/media/CMediaForwarder.h"

#include <cstdio>

#include "client/media/CMyRTPPacket.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/net/DNetEngine.h"

namespace GXM {

namespace {

const char* const kMediaForwarderLogModule = "media";

}  // namespace

CMediaForwarder::CMediaForwarder() : m_engine(new wbl::DNetEngine) {}

CMediaForwarder::~CMediaForwarder()
{
    std::map<int, wbl::DRefPtr<CClientMediaSession>> data;
    std::map<std::string, wbl::DRefPtr<CClientMediaSession>> speed;
    {
        // The maps are emptied under the lock and the sessions closed after it. The engine goes
        // last because each session was built with a raw pointer to it.
        std::lock_guard<std::mutex> lock(m_mutex);
        data.swap(m_data);
        speed.swap(m_speed);
    }
    for (auto& d : data)
        d.second->Close();
    for (auto& s : speed)
        s.second->Close();
    m_engine.reset();
}

int CMediaForwarder::StartForward(int port, const char* peer, int peerPort, RenderMsgCallBack fn, void* user,
                                  int framing)
{
    if (!peer)
        return -1;
    // The old session is taken out before the new connect, so a failed connect leaves the port
    // with no forwarding at all.
    wbl::DRefPtr<CClientMediaSession> old;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_data.find(port);
        if (it != m_data.end()) {
            old = it->second;
            m_data.erase(it);
        }
    }
    if (old)
        old->Close();
    wbl::DRefPtr<CClientMediaSession> session(new CClientMediaSession(m_engine.get(), fn, user, port));
    // Connected outside the lock: the data path never waits for a connect.
    if (session->Connect(peer, peerPort) != 0) {
        session->Close();
        return -1;
    }
    // Set before the session enters the map, since Forward and StopForward read these fields as
    // soon as they can find it.
    session->m_strPeer = peer;
    session->m_nFraming = framing;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Another StartForward for the same port may have finished during the connect; its session is
    // closed and the later one stays.
    wbl::DRefPtr<CClientMediaSession>& slot = m_data[port];
    if (slot)
        slot->Close();
    slot = session;
    return 0;
}

void CMediaForwarder::StopForward(int port)
{
    wbl::DRefPtr<CClientMediaSession> data;
    wbl::DRefPtr<CClientMediaSession> control;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_data.find(port);
        if (it == m_data.end())
            return;
        data = it->second;
        m_data.erase(it);
        // The port's own entry is already erased, so it cannot count itself. With ports 1 and 2 on
        // one peer, stopping 1 keeps the control session and stopping 2 then removes it.
        bool shared = false;
        for (const auto& d : m_data)
            shared = shared || d.second->m_strPeer == data->m_strPeer;
        if (!shared) {
            auto s = m_speed.find(data->m_strPeer);
            if (s != m_speed.end()) {
                control = s->second;
                m_speed.erase(s);
            }
        }
    }
    data->Close();
    if (control)
        control->Close();
}

std::string CMediaForwarder::SpeedText(float speed, int port)
{
    // The length is passed on so the padding zeros stay in the string: speed 2 and port 3 give
    // "speed=2.000000&port=3", 21 characters followed by 29 zeros. A longer text is cut to 49
    // characters and a zero.
    char text[kSpeedTextBytes] = {};
    snprintf(text, sizeof text, "speed=%06f&port=%d", double(speed), port);
    return std::string(text, sizeof text);
}

int CMediaForwarder::SendForwardSpeed(const char* peer, float speed, int port, RenderMsgCallBack fn,
                                      void* user)
{
    if (!peer)
        return -1;
    wbl::DRefPtr<CClientMediaSession> session;
    int controlPort;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_speed.find(peer);
        if (it != m_speed.end())
            session = it->second;
        controlPort = m_nSpeedPort;
    }
    if (!session) {
        // fn, user and port are bound to the session here; a call that finds an existing session
        // does not use its own fn and user.
        wbl::DRefPtr<CClientMediaSession> made(new CClientMediaSession(m_engine.get(), fn, user, port));
        if (made->Connect(peer, controlPort) != 0) {
            made->Close();
            return -1;
        }
        made->m_strPeer = peer;
        std::lock_guard<std::mutex> lock(m_mutex);
        wbl::DRefPtr<CClientMediaSession>& slot = m_speed[peer];
        // When two first calls race, the one that stored its session wins and the other sends on
        // that session instead of its own.
        if (slot)
            made->Close();  // another call made one meanwhile
        else
            slot = made;
        session = slot;
    }
    const std::string text = SpeedText(speed, port);
    const int result = session->Send(text.data(), int(text.size()));
    if (result != 0) {
        WBL_LOG(kMediaForwarderLogModule, wbl::DPrintLog::LEVEL_ERROR, "SendForwardSpeed to %s failed: %d",
                peer, result);
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_speed.find(peer);
        // The pointer is compared because the entry may by now hold a newer session, which this
        // failure must not close.
        if (it != m_speed.end() && it->second.get() == session.get()) {
            it->second->Close();
            m_speed.erase(it);
        }
    }
    return result;
}

void CMediaForwarder::Forward(int port, const uint8_t* data, int length)
{
    if (!data || length <= 0)
        return;
    // Held through the sends, so StopForward or a replacement cannot take the session out of the
    // map halfway through a block.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_data.find(port);
    if (it == m_data.end())
        return;
    CClientMediaSession& session = *it->second;
    int result = 0;
    if (session.m_nFraming == kRtpFraming) {
        for (const std::vector<uint8_t>& packet : CMyRTPPacket::Wrap(data, length)) {
            result = session.Send(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
            // The rest of the block's packets are given up after the first failed send.
            if (result != 0)
                break;
        }
    } else {
        result = session.Send(reinterpret_cast<const char*>(data), length);
    }
    // A full send buffer costs only this block and the session stays; any other error ends the
    // port's forwarding.
    if (result != 0 && result != wbl::DNetEngine::ERR_WOULD_BLOCK) {
        WBL_LOG(kMediaForwarderLogModule, wbl::DPrintLog::LEVEL_ERROR, "Forward: port %d lost its peer (%d)",
                port, result);
        // Closed before the erase, which may release the last reference and leave session
        // dangling.
        session.Close();
        m_data.erase(it);
    }
}

void CMediaForwarder::SetSpeedPort(int port)
{
    // Affects only control sessions made from now on; connected ones keep their port.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nSpeedPort = port;
}

bool CMediaForwarder::IsForwarding(int port)
{
    // The answer can be outdated on return, as Forward drops a port by itself when its peer is
    // lost.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data.count(port) > 0;
}

bool CMediaForwarder::HasSpeedSession(const std::string& peer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_speed.count(peer) > 0;
}

}  // namespace GXM
