#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "AX_API/ThreadBase.h"

#include "Module/CRTPCommUnit.h"
#include "Module/DeliveryGate.h"
#include "Module/IRTPCommListener.h"
#include "Module/RtpReorderList.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKModuleServices.h"
#include "wbl/ref/DRefObj.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {

// One media stream of media transit, keyed by the sequence number of the
// request that opened it. Its lock guards the callback pair, the state and
// the reorder list; the callback and the notices are called with it
// released, so that they may call back into the SDK. A state set by a caller
// takes effect from the next frame on, and SetDataCallback returns once the
// callback it replaced has ended. The session owns its RTP receive unit.
class MediaSession : public wbl::DRefObj, public IRTPCommListener {
public:
    enum {
        STATE_RUNNING = RWSDK_SESSION_RUNNING,
        STATE_PAUSED = RWSDK_SESSION_PAUSED,
        STATE_STOPPED = RWSDK_SESSION_STOPPED,
    };
    enum {
        MEDIA_STEP_REQTOCMS = 1,
        MEDIA_STEP_RTSP = 2,
        MEDIA_STEP_SETUP = 3,
        MEDIA_STEP_PLAY = 4,
    };

    MediaSession(int sessionId, int mediaType);
    ~MediaSession() override;

    void SetDataCallback(fMediaDataCallBack callback, void* userData);
    // A stop returns once no callback of this session is running.
    void SetState(int state);
    int GetState();
    int GetSessionId() const { return m_sessionId; }
    int GetMediaType() const { return m_mediaType; }
    void SetListener(IMediaSessListener* listener) { m_listener = listener; }
    CRTPCommUnit* GetRtpUnit() const { return m_rtpUnit.get(); }
    // The packets held for reordering, oldest first; m_mutex held.
    std::vector<CRTPPacket*> GetHeld() const { return m_packets.Packets(); }
    // The clock, in ms, that stamps the packets' arrivals for the reorder list's hold time; a
    // steady clock unless one is handed here.
    using ClockMs = std::function<int64_t()>;
    void SetClock(ClockMs nowMs);

    int onRTPData(int sessionId, const unsigned char* payload, int length, CRTPPacket* packet) override;
    int onRTPStop(int sessionId) override;
    // One datagram of the stream; the kinds that take it deliver it.
    int onMulticastData(int sessionId, const unsigned char* data, int length) override;

    wbl::DMutex m_mutex;
    fMediaDataCallBack m_dataCallback = nullptr;
    void* m_userData = nullptr;
    int m_state = STATE_RUNNING;
    int m_streamType = 0;
    const int m_mediaType;
    int m_mediaStep = 0;
    const int m_sessionId;
    std::string m_cameraId;
    int m_rtspMdlId = 0;
    int m_sessionForCMS = 0;
    std::string m_rtspUrl;
    uint32_t m_token = 0;
    std::string m_rtspSession;
    bool m_firstData = false;
    IMediaSessListener* m_listener = nullptr;
    bool m_redirect = false;
    std::string m_trackId;
    bool m_redirected = false;

protected:
    // Calls the callback with one payload, lock (on m_mutex) released.
    void Deliver(std::unique_lock<wbl::DMutex>& lock, const unsigned char* data, int length);
    // Raises a notice of kind to the listener, lock released.
    void Notify(std::unique_lock<wbl::DMutex>& lock, int kind);
    // Delivery of live and playback sessions: direct, or through the
    // reorder list; liveNotices raises kind 1 on an empty payload.
    int DeliverOrHold(const unsigned char* payload, int length, CRTPPacket* packet, bool direct,
                      bool liveNotices);

    RtpReorderList m_packets;
    ClockMs m_clock;
    DeliveryGate m_gate;

private:
    std::unique_ptr<CRTPCommUnit> m_rtpUnit;
};

// A live-video session. Its reorder list lets a gap go after the live hold time.
class RealSession : public MediaSession {
public:
    static constexpr int kDefaultHoldMs = 150;
    // The hold time of live sessions made from now on, in ms (0: held for the count only).
    static void SetHoldMs(int ms);
    static int HoldMs();

    explicit RealSession(int sessionId);
    void SetRealMode(int mode);
    void SetDirect(bool direct) { m_direct = direct; }
    void SetRealOption(int option) { m_realOption = option; }
    int onRTPData(int sessionId, const unsigned char* payload, int length, CRTPPacket* packet) override;
    // Delivers unless the session is stopped; a paused session still delivers.
    int onMulticastData(int sessionId, const unsigned char* data, int length) override;

    int m_realMode = 1;
    bool m_direct = false;
    int m_realOption = 0;
};

// A playback or download session.
class PlaybackSession : public MediaSession {
public:
    explicit PlaybackSession(int sessionId);
    void SetDirect(bool direct) { m_direct = direct; }
    int onRTPData(int sessionId, const unsigned char* payload, int length, CRTPPacket* packet) override;

    int m_byTime = 0;
    int m_playMode = 1;
    uint64_t m_rangeStart = 0;
    uint64_t m_rangeEnd = 0;
    bool m_direct = true;
    bool m_reverse = false;
    bool m_redirect = false;  // the server sends the stream to another destination
};

// The module side of talk relaying (media transit): audio that one relay
// session receives goes on to the other talks.
class ITalkRelay {
public:
    virtual ~ITalkRelay() = default;
    // Keeps a reference to packet in the module's queue of that session.
    virtual void QueueRelayPacket(int sessionId, CRTPPacket* packet) = 0;
    // Tells the module's thread that sessionId received a packet.
    virtual void PostRelayNotice(int sessionId) = 0;
    // Sends the packet's payload on the other talks, as the flags say.
    virtual int RelayFromSession(CRTPPacket* packet, bool speaker, int sessionId, bool group) = 0;
    // Releases whatever the module still queues for the session.
    virtual void DropRelayPackets(int sessionId) = 0;
};

// A talk session: the device's audio, gathered at first into one block. A
// relay session hands its audio to the other talks instead of the callback;
// its own thread forwards what it received.
class TalkSession : public MediaSession, public ThreadBase {
public:
    static constexpr int kPreMin = 1200;
    static constexpr int kPreMax = 3000;
    // Packets a relay session holds before the oldest is dropped.
    static constexpr size_t kRelayLimit = 256;

    explicit TalkSession(int sessionId);
    ~TalkSession() override;
    using MediaSession::GetState;  // the session's state, not its thread's
    int onRTPData(int sessionId, const unsigned char* payload, int length, CRTPPacket* packet) override;
    // Makes this a relay session of module and starts its relay thread.
    void StartRelay(ITalkRelay* module, bool speaker, bool group);
    // Ends relaying: the thread stops and the module is no longer called.
    void StopRelay();
    // The relay thread's pass: forwards the oldest packet received, or waits
    // up to 10 ms for one; -1 for a session that does not relay.
    int32_t Run() override;
    size_t RelayHeldCount();

    bool m_relay = false;
    ITalkRelay* m_relayModule = nullptr;
    bool m_relaySpeaker = false;
    bool m_relayGroup = false;

    int m_audioType = 1;
    int m_talkType = 1;
    int m_bitsPerSample = 0;
    int m_samplesPerSecond = 0;
    bool m_preBuffering = true;
    int m_preCount = 0;
    unsigned char m_preBuffer[kPreMax] = {};

private:
    std::mutex m_relayMutex;
    std::condition_variable m_relayWake;
    std::deque<CRTPPacket*> m_relayPackets;  // each with a reference of its own
};

// A call with the call server's party: media arrives behind a 16-byte call
// header, which is cut off before delivery, in every state and without
// notices.
class CallSession : public MediaSession {
public:
    static constexpr int kHeaderSize = 16;
    static constexpr size_t kChannelSize = 255;

    // mediaType 5 for started calls, as the data callback and the stream
    // notices carry it (the SDK's RWSDK_MEDIA_CALL, 4, is not what goes out),
    // RWSDK_MEDIA_TALK for invitations.
    CallSession(int sessionId, int mediaType);
    int onRTPData(int sessionId, const unsigned char* payload, int length, CRTPPacket* packet) override;

    unsigned char m_callData[kHeaderSize] = {};
    int m_callState = 0;
    int m_groupCall = 0;
    std::string m_sendChannel;
    std::string m_receiveChannel;
    int m_callParam1 = 0;
    int m_callParam2 = 0;
    int m_callParam3 = 0;
};

}  // namespace RWSdk
