#include "Module/MediaSession.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

#include "RTP/CRTPPacket.h"
#include "Src/RWSDKLog.h"

namespace RWSdk {

MediaSession::MediaSession(int sessionId, int mediaType)
    : m_mediaType(mediaType), m_sessionId(sessionId), m_rtpUnit(new CRTPCommUnit(sessionId, this))
{
}

MediaSession::~MediaSession()
{
    // The unit goes first: no delivery may reach a half-destroyed session.
    m_rtpUnit.reset();
    wbl::DMutexGuard guard(m_mutex);
    m_packets.Clear();
}

void MediaSession::SetDataCallback(fMediaDataCallBack callback, void* userData)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    m_dataCallback = callback;
    m_userData = userData;
    m_gate.WaitIdle(lock);
}

void MediaSession::SetState(int state)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    m_state = state;
    // A stop returns once no payload is on its way to the callback, so that
    // nothing reaches the caller after the close.
    if (state == STATE_STOPPED)
        m_gate.WaitIdle(lock);
}

int MediaSession::GetState()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_state;
}

void MediaSession::Deliver(std::unique_lock<wbl::DMutex>& lock, const unsigned char* data, int length)
{
    const fMediaDataCallBack callback = m_dataCallback;
    if (!callback)
        return;
    void* const userData = m_userData;
    const std::string cameraId = m_cameraId;
    const int streamType = m_streamType;
    m_gate.Run(lock, [&] {
        callback(m_sessionId, m_mediaType, cameraId.c_str(), streamType, data, length, userData);
        return 0;
    });
}

void MediaSession::Notify(std::unique_lock<wbl::DMutex>& lock, int kind)
{
    IMediaSessListener* const listener = m_listener;
    if (listener)
        m_gate.Run(lock, [&] { return listener->OnMediaSessNotify(kind, this); });
}

int MediaSession::onRTPData(int, const unsigned char*, int, CRTPPacket*)
{
    return 0;
}

int MediaSession::onRTPStop(int)
{
    wbl::DMutexGuard guard(m_mutex);
    m_packets.Clear();
    return 0;
}

int MediaSession::onMulticastData(int, const unsigned char*, int)
{
    return 0;
}

void MediaSession::SetClock(ClockMs nowMs)
{
    wbl::DMutexGuard guard(m_mutex);
    m_clock = std::move(nowMs);
}

int MediaSession::DeliverOrHold(const unsigned char* payload, int length, CRTPPacket* packet, bool direct,
                                bool liveNotices)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    if (m_state == STATE_STOPPED)
        return 0;
    if (liveNotices && length == 0) {
        Notify(lock, 1);
    } else if (!m_firstData && payload && length > 0) {
        m_firstData = true;
        Notify(lock, 0);
    }
    if (direct || !packet) {
        Deliver(lock, payload, length);
        return 0;
    }
    // Not a fixed list that hands out its oldest packet only once 200 are
    // held: that would keep every frame 200 packets behind, seconds of delay
    // on a live view. Packets in order leave at once, a gap holds what is
    // behind it until it fills, 200 are held, or (live) the hold time passes.
    // The list is walked under the lock; what leaves it is delivered after.
    std::vector<CRTPPacket*> out;
    auto take = [&out](CRTPPacket* next) {
        next->AddRef();
        out.push_back(next);
    };
    const int64_t now = m_clock ? m_clock()
                                : std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                                      .count();
    m_packets.Add(packet, take, now);
    m_packets.TakeInOrder(take, now);
    for (CRTPPacket* oldest : out) {
        int32_t n = 0;
        uint8_t* data = oldest->GetPayload(&n);
        Deliver(lock, data, n);
        oldest->Release();
    }
    return 0;
}

namespace {
std::atomic<int> g_liveHoldMs{RealSession::kDefaultHoldMs};
}

void RealSession::SetHoldMs(int ms)
{
    g_liveHoldMs = ms > 0 ? ms : 0;
}

int RealSession::HoldMs()
{
    return g_liveHoldMs.load();
}

RealSession::RealSession(int sessionId) : MediaSession(sessionId, RWSDK_MEDIA_REAL)
{
    m_streamType = 1;
    m_packets.SetHoldMs(g_liveHoldMs.load());
}

void RealSession::SetRealMode(int mode)
{
    m_realMode = mode;
    m_streamType = mode;
}

int RealSession::onRTPData(int sessionId, const unsigned char* payload, int length, CRTPPacket* packet)
{
    RWSDK_LOG(RWSDK_LOG_DEBUG, "RealSession::onRTPData : sessionId[%d],nLen[%d]", sessionId, length);
    return DeliverOrHold(payload, length, packet, m_direct, true);
}

int RealSession::onMulticastData(int, const unsigned char* data, int length)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    if (m_state == STATE_STOPPED)
        return 0;
    if (!m_firstData && data && length > 0) {
        m_firstData = true;
        Notify(lock, 0);
    }
    Deliver(lock, data, length);
    return 0;
}

PlaybackSession::PlaybackSession(int sessionId) : MediaSession(sessionId, RWSDK_MEDIA_PLAYBACK) {}

int PlaybackSession::onRTPData(int, const unsigned char* payload, int length, CRTPPacket* packet)
{
    RWSDK_LOG(RWSDK_LOG_DEBUG, "PlaybackSession::OnRtpData:%d", length);
    return DeliverOrHold(payload, length, packet, m_direct, false);
}

TalkSession::TalkSession(int sessionId) : MediaSession(sessionId, RWSDK_MEDIA_TALK) {}

TalkSession::~TalkSession()
{
    StopRelay();
    std::lock_guard<std::mutex> guard(m_relayMutex);
    for (CRTPPacket* packet : m_relayPackets)
        packet->Release();
    m_relayPackets.clear();
}

void TalkSession::StartRelay(ITalkRelay* module, bool speaker, bool group)
{
    {
        wbl::DMutexGuard guard(m_mutex);
        m_relay = true;
        m_relaySpeaker = speaker;
        m_relayGroup = group;
    }
    {
        std::lock_guard<std::mutex> guard(m_relayMutex);
        m_relayModule = module;
    }
    Start();
}

void TalkSession::StopRelay()
{
    ITalkRelay* module = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_relayMutex);
        module = m_relayModule;
        m_relayModule = nullptr;
    }
    m_relayWake.notify_all();
    Stop();
    if (module)
        module->DropRelayPackets(GetSessionId());
}

size_t TalkSession::RelayHeldCount()
{
    std::lock_guard<std::mutex> guard(m_relayMutex);
    return m_relayPackets.size();
}

int32_t TalkSession::Run()
{
    CRTPPacket* packet = nullptr;
    ITalkRelay* module = nullptr;
    bool speaker = false;
    bool group = false;
    {
        std::unique_lock<std::mutex> lock(m_relayMutex);
        if (!m_relayModule)
            return -1;
        if (m_relayPackets.empty())
            m_relayWake.wait_for(lock, std::chrono::milliseconds(10));
        if (m_relayPackets.empty() || !m_relayModule)
            return 0;
        packet = m_relayPackets.front();
        m_relayPackets.pop_front();
        module = m_relayModule;
        speaker = m_relaySpeaker;
        group = m_relayGroup;
    }
    module->RelayFromSession(packet, speaker, GetSessionId(), group);
    packet->Release();
    return 0;
}

int TalkSession::onRTPData(int, const unsigned char* payload, int length, CRTPPacket* packet)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    if (m_state != STATE_RUNNING || !payload || length <= 0)
        return 0;
    if (!m_firstData) {
        m_firstData = true;
        Notify(lock, 0);
    }
    if (m_preBuffering && m_preCount < kPreMin) {
        const int n = std::min(length, kPreMax - m_preCount);
        memcpy(m_preBuffer + m_preCount, payload, static_cast<size_t>(n));
        m_preCount += n;
        return 0;
    }
    if (m_relay) {
        // The device's own bytes go on to the other talks, unconverted.
        if ((!m_relaySpeaker && m_relayGroup) || !packet)
            return 0;
        ITalkRelay* module = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_relayMutex);
            module = m_relayModule;
            if (!module)
                return 0;
            packet->AddRef();
            m_relayPackets.push_back(packet);
            if (m_relayPackets.size() > kRelayLimit) {
                m_relayPackets.front()->Release();
                m_relayPackets.pop_front();
            }
        }
        m_relayWake.notify_one();
        m_gate.Run(lock, [&] {
            module->QueueRelayPacket(GetSessionId(), packet);
            module->PostRelayNotice(GetSessionId());
            return 0;
        });
        return 0;
    }
    // Audio type 0 arrives offset by 128 from what the caller plays.
    auto shift = [](unsigned char* data, int n) {
        for (int i = 0; i < n; ++i)
            data[i] = static_cast<unsigned char>(data[i] + 128);
    };
    if (m_preBuffering) {
        if (m_audioType == 0)
            shift(m_preBuffer, m_preCount);
        // The block is handed on from a copy: the lock is released meanwhile.
        const std::vector<unsigned char> block(m_preBuffer, m_preBuffer + m_preCount);
        m_preBuffering = false;
        m_preCount = 0;
        Deliver(lock, block.data(), static_cast<int>(block.size()));
        // The packet that let the block go is delivered too: dropped, a
        // packet of audio would be lost at every talk start.
    }
    if (m_audioType == 0)
        shift(const_cast<unsigned char*>(payload), length);
    Deliver(lock, payload, length);
    return 0;
}

CallSession::CallSession(int sessionId, int mediaType) : MediaSession(sessionId, mediaType) {}

int CallSession::onRTPData(int, const unsigned char* payload, int length, CRTPPacket*)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    if (!payload || length < kHeaderSize)
        return 0;
    Deliver(lock, payload + kHeaderSize, length - kHeaderSize);
    return 0;
}

}  // namespace RWSdk
