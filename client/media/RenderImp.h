#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "client/media/CMediaForwarder.h"
#include "client/media/IRenderComponent.h"
#include "client/media/PlayerAX.h"
#include "client/media/PortMgr.h"
#include "client/media/RenderMsg.h"
#include "client/media/RtpVideoUnpacker.h"
#include "wbl/msg/DMessageQueueTpl.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace GXM {

// The render module: all port state under one lock, a message thread that
// answers picture requests and calls the message listeners, the flow-control
// and statistics timers.
class RenderImp : public wbl::DTimerHandler {
public:
    enum {
        kTalkPort = 99,
        kQueueCapacity = 1024,
        kFlowTimerMs = 100,
        kStatsTimerMs = 1000,
        kParserBufferBytes = 1048576,
        kFileBufferBytes = 5242880,
        kMinMaxRtpLen = 2097152,
        kTsPacket = 188,
        kMediaPlayback = 2,
        kMediaTalk = 3,
        // A stream whose data has come this long with nothing the player could open is said to
        // carry no video (a camera that set up its sound track alone).
        kNoVideoMs = 1000,
    };
    // Now in ms on a steady clock; a test hands its own.
    using Clock = std::function<int64_t()>;

    RenderImp();
    ~RenderImp() override;
    RenderImp(const RenderImp&) = delete;
    RenderImp& operator=(const RenderImp&) = delete;

    void Start();
    void Shutdown();

    // The data callback handed to the SDK; user is the render component (Render).
    static int fMediaDataCallBack(int session, int mediaType, const char* cameraId, int streamType,
                                  const unsigned char* data, int length, void* user);
    int OnMediaData(int session, int mediaType, const uint8_t* data, int length);
    static bool IsFramedAudio(const uint8_t* data, int length);

    void OnTimer(int timerId) override;
    void SetClock(Clock clock);

    int AddSoundListener(IRenderSoundListener* listener);
    int RemoveSoundListener(IRenderSoundListener* listener);
    int OpenPortAndBind(int providerType, PlayWnd wnd, int session, int* port, bool rawInput);
    int OpenPort(int providerType, PlayWnd wnd, int* port, bool rawInput);
    int OpenTalkPort(int providerType, int* port, bool recordTalk, FILE* receivedFile, FILE* sentFile);
    int SetPlayWnd(int port, PlayWnd wnd);
    int ClosePort(int port, bool keepSession);
    int ChangeSession(int oldSession, int newSession);
    int BindSession(int port, int session);
    int GetPortBySession(int session, int* port);
    int AddMsgListener(RenderMsgCallBack fn, void* user);
    int RemoveMsgListener(RenderMsgCallBack fn, void* user);
    int GetPictureSize(int port, int* width, int* height);
    int GetPicBuf(int port, uint8_t* buffer, int bufferSize, int* length, int format);
    int RequestLastFrame(int port, uint8_t* buffer, int bufferSize, int* length, int format);
    int SetDisplayRegion(int port, const ZEPRECT* rect, PlayWnd wnd, bool enable);
    int Fast(int port);
    int Slow(int port);
    int Resume(int port);
    int Play(int port);
    int Pause(int port);
    int Stop(int port);
    int PlayOneByOne(int port);
    int PlayOneByOneBack(int port);
    int GetVolume(int port);
    int SetVolume(int port, int volume);
    int OpenSound(int port);
    int CloseSound(int port, bool closeTalkFiles);
    int OpenSoundShare(int port);
    int CloseSoundShare(int port);
    int64_t GetPlayedTime(int port);
    int64_t GetPlayTime(int port);
    int OpenFile(int port, const char* path);
    bool IsFileEnd(int port);
    float GetPlayPos(int port);
    int SetPlayPos(int port, float pos);
    int CloseFile(int port);
    int SetColor(int port, int brightness, int contrast, int saturation, int hue);
    int GetColor(int port, int* brightness, int* contrast, int* saturation, int* hue);
    int SetDelayTime(int port, int ms);
    int SetFrameRateValue(int port, int value);
    int SetSmoothDelayTime(int port, int ms);
    int SetDelayLevel(int port, int level, int ms);
    int SetDefaultDelay(int minMs, int maxMs);
    int SetDisplayBufCount(int streamFrames, int fileFrames);
    int QueryPlayInfoType2(int port, int* value);
    int QueryPlayInfoType4(int port, int* value);
    int ResetBuffer(int port);
    int GetBitRate(int port, double* kbps);
    // Data blocks the port has taken since it opened, -1 for a port not open
    // (a test waits for one taken after it moved the clock).
    int64_t TakenBlocks(int port);
    int SetIVSCallBack(int port, RenderIVSCallBack fn, void* user);
    int AddDrawCallBack(int port, RenderDrawCallBack fn, void* user);
    int SetFileRefCallBack(int port, FileRefCallBack fn, void* user);
    int OpenAudioCapture(int port, int format, int bits, int sampleRate);
    int CloseAudioCapture(int port);
    int SetTalkDataCallBack(int port, TalkDataCallBack fn, void* user);
    int RefreshPlay(int port);
    int ClearFileEnd(int port);
    int GetSoundPort(int* port);
    PlayerAX* GetPlayer(int port);
    void SetPreRecordTime(int seconds);
    void StartTimeRecord(int port);
    void StopTimeRecord(int port, const char* path);
    int TimeRecordSpan(int port);
    int GetProviderType(int port);
    int SetDisplayBuf(int port, int frames);
    int StartFisheye(int port);
    int StopFisheye(int port);
    int FisheyeEptzUpdate(int port, int op, int x, int y);
    int SetFisheyeMode(int port, int mountType, int viewMode);
    // What the player is given for a picture of w x h, a mount type and a view mode.
    struct FisheyeParams {
        int nCentreX, nCentreY, nRadius, nMode;
    };
    static FisheyeParams FisheyeParamsOf(int width, int height, int mountType, int viewMode);
    // The player's operation for an electronic PTZ operation 0..8; others as they are.
    static int FisheyeEptzOp(int op);
    int StartForward(int port, const char* peer, int peerPort, RenderMsgCallBack fn, void* user, int framing);
    void StopForward(int port);
    int SendForwardSpeed(const char* peer, float speed, int port, RenderMsgCallBack fn, void* user);
    CMediaForwarder& Forwarder() { return m_forwarder; }
    int SetDisplayRegionEx(int port, PlayWnd wnd, bool enable, const ZEPRECT* rect);
    int SetRenderFlag(bool on);
    int SetSoundOnOpen(int port, bool on);
    int SetPlayDirection(int port, bool backward);
    int SetFileEnd(int port);
    int EnableLargePicAdjustment(int port, bool on);
    int GetPreRecordTime(int port);

private:
    struct Stats {
        int64_t nLastSecond = 0;
        int64_t nRunning = 0;
        int64_t nBlocks = 0;
        // The first whole picture parsed out of the stream is logged, once.
        bool bPictureParsed = false;
    };
    class InnerMsg;

    void Post(const std::shared_ptr<RenderMsg>& msg);
    void OnMessage(wbl::DMessage* msg);
    void CheckBufferSize(PlayerAX& player, int dataLength, int port);
    void CheckDataEnd(PlayerAX& player, int port);
    void FirstOpen(PlayerAX& player, int port, int session, int mediaType, bool streamMode,
                   const uint8_t* header, int headerLength);
    void StartFlowTimer();
    // Tells, once, that a stream has brought data for kNoVideoMs and still no picture; under m_mutex.
    void CheckNoVideo(PlayerAX& player, int port, int session);
    void FeedParsed(PlayerAX& player, int port, int session, int mediaType, const uint8_t* data, int length,
                    int* result);
    // Takes the player out of the map; the caller drops it after the lock (its
    // capture thread is joined then, and may itself be waiting on the lock).
    std::shared_ptr<PlayerAX> ClosePlayer(std::map<int, std::shared_ptr<PlayerAX>>::iterator it);
    template <class R, class F>
    R WithPlayer(int port, R missing, F fn);

    std::mutex m_mutex;
    CMediaForwarder m_forwarder;
    std::atomic<int> m_nSequence{0};
    int m_nFlowTimer = -1;
    bool m_bFlowRunning = false;
    int m_nPreRecordTime = 15;
    std::vector<std::pair<RenderMsgCallBack, void*>> m_listeners;
    std::recursive_mutex m_listenerCallMutex;
    int m_nSoundPort = 0;
    PortMgr m_ports;
    std::map<int, std::shared_ptr<PlayerAX>> m_players;
    std::map<int, int> m_sessions;
    // By session: streams that carry their pictures straight in RTP, and the bytes of the latest payload.
    std::map<int, RtpVideoUnpacker> m_unpackers;
    std::vector<uint8_t> m_unpacked;
    std::set<int> m_unsupported;           // sessions whose format was reported as one the player cannot show
    std::map<int, int64_t> m_firstDataMs;  // by session: when its first data came, while it shows nothing
    Clock m_clock;
    std::mutex m_soundListenerMutex;
    std::vector<IRenderSoundListener*> m_soundListeners;
    int m_nDefaultMin = 40;
    int m_nDefaultMax = 80;
    int m_nStreamBufFrames = 30;
    int m_nFileBufFrames = 30;
    int m_nStatsTimer = -1;
    std::map<int, Stats> m_stats;
    bool m_bTalkRecord = false;
    FILE* m_pTalkRecordFile = nullptr;
    std::set<int> m_sharedSound;
    bool m_bRenderFlag = false;
    bool m_bStarted = false;

    wbl::DTimerMgr m_timers;
    std::unique_ptr<wbl::DMessageQueueTpl<RenderImp>> m_pQueue;
};

}  // namespace GXM
