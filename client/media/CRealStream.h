#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "client/media/ConnectInfo.h"
#include "client/media/ReConnectInfo.h"
#include "wbl/msg/DMessageQueueTpl.h"
#include "wbl/sync/DMutex.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
class IRWSDKReal;
}  // namespace RWSdk

namespace GXM {

class IRealStreamListener;

// The real-stream worker: one message thread that owns the connect and
// reconnect maps and calls the listeners, and the re-get timer. Callers'
// threads only call the facade and queue messages.
class CRealStream : public wbl::DTimerHandler {
public:
    enum {
        kMsgClose = 5003,
        kMsgReGetTick = 5006,
        kMsgTimeOutTick = 5009,
        kMsgSilenceTick = 5010,
        kDefaultReGetMs = 5000,
        kDefaultFirstDataMs = 30000,
        kDefaultNoMediaMs = 10000,
        kSilenceCheckMs = 250,
        kVariantCode = 901,
    };

    CRealStream();
    ~CRealStream() override;
    CRealStream(const CRealStream&) = delete;
    CRealStream& operator=(const CRealStream&) = delete;

    int Init(RWSdk::IRWSDKEntity* entity);
    int SetReGetStreamTime(int ms);
    // How long an open may wait for its first data (30000 ms by default).
    int SetFirstDataTimeOut(int ms);
    // How long a stream that has sent media may stay silent before it is taken as cut (10000 ms
    // by default): a camera that stops sending without closing is reopened as a closed one is.
    int SetNoMediaTimeOut(int ms);
    // Silence checks run to their end so far: a test waits for one that began after it moved
    // the silence clock.
    int64_t SilenceChecksDone() const { return m_nSilenceChecks.load(); }
    // Now in ms, as the first-data time-out reads it (the SDK's clock unless a test hands one).
    void SetClock(std::function<int64_t()> nowMs);
    // First-data time-out checks run to their end so far.
    int64_t TimeOutChecksDone() const { return m_nTimeOutChecks.load(); }
    int EnableMultiCast(bool enable);
    int SetDefaultMediaTran(int protocolType, int dataType);
    int GetStream(const char* cameraId, int streamType, RWSdk::fMediaDataCallBack callback, void* user,
                  int callbackState, bool variant);
    int GetStreamPreview(const char* cameraId, int streamType, int previewArg,
                         RWSdk::fMediaDataCallBack callback, void* user, int callbackState, bool variant);
    int CloseStream(int session);
    int AddListen(IRealStreamListener* listener, int callbackState);
    int DeleteListen(IRealStreamListener* listener);
    int RunStatus();
    int PauseVideo(int session);
    int ResumeVideo(int session);
    int LockVideo(const char* cameraId, bool lock);
    int QueryHDDeviceInfo(const char* deviceId);
    int QueryHDDeviceStatus(const char* deviceId);
    int QueryHDPlatformFlow(const char* departmentId);
    int DetachComponent();

    // The facades' message callback: copies the message and queues it.
    static int RWSDKCallback(int reserved, RWSdk::RWSDKCBMessage* message, void* user);
    void OnTimer(int timerId) override;

private:
    int Open(const char* cameraId, int streamType, int preview, int previewArg,
             RWSdk::fMediaDataCallBack callback, void* user, int callbackState, bool variant);
    // Opens through the facade with a new media watch; the session, or a negative result.
    int CallOpen(RWSdk::IRWSDKReal* real, const ConnectFields& f);
    void* WatchOf(int session);
    void ForgetWatch(int session);
    void HandleMsg(wbl::DMessage* msg);
    void OnOpenResult(const RWSdk::RWSDKCBMessage& m);
    void OnFirstData(int session, int result);
    void OnCut(int session, int result);
    void OnCloseResult(int session, int result);
    void OnCloseRequest(int session, bool failed);
    void OnReGetTick();
    void OnTimeOutTick();
    void OnSilenceTick();
    void OnSdkMessage(const RWSdk::RWSDKCBMessage& m);
    bool Reachable(const std::string& cameraId);
    // Calls fn(listener, its filter) for the listeners of the callback state;
    // all listeners when every is set.
    void Notify(int callbackState, bool every, const std::function<void(IRealStreamListener*, int)>& fn);
    ReConnectInfo* FindReConnect(int session, bool byCurrent, bool byOld);
    // A reopen that ended without its stream: waits for the next tick.
    void EndReopen(ReConnectInfo& r);

    wbl::DMessageQueueTpl<CRealStream> m_queue;
    wbl::DTimerMgr m_timers;
    std::atomic<int> m_nReGetMs{kDefaultReGetMs};
    std::atomic<int> m_nFirstDataMs{kDefaultFirstDataMs};
    std::atomic<int> m_nNoMediaMs{kDefaultNoMediaMs};
    std::atomic<int64_t> m_nSilenceChecks{0};
    std::atomic<int64_t> m_nTimeOutChecks{0};
    std::mutex m_clockMutex;
    std::function<int64_t()> m_clock;  // under m_clockMutex
    int64_t NowMs();
    std::atomic<int> m_nSilenceTimerId{-1};
    // The media watch key of each session the facade opened; guarded, as opens run on callers' threads.
    std::mutex m_watchMutex;
    std::map<int, void*> m_watches;
    // Worker thread only: silent sessions closed here, whose close results concern nobody.
    std::set<int> m_silentClosed;
    std::mutex m_timerMutex;
    int m_nTimerId = -1;
    std::atomic<int> m_nProtocolType{1};
    std::atomic<int> m_nDataType{3};
    std::atomic<RWSdk::IRWSDKReal*> m_pReal{nullptr};
    std::atomic<RWSdk::IRWSDKGeneral*> m_pGeneral{nullptr};
    wbl::DMutex m_listenerMutex;
    std::map<IRealStreamListener*, int> m_listeners;
    // Worker thread only.
    std::map<int, ConnectInfo> m_connects;
    std::map<int, ReConnectInfo> m_reconnects;
    std::mutex m_openMutex;
    std::mutex m_multicastMutex;
    bool m_bMultiCast = false;
    std::mutex m_initMutex;
    bool m_bInited = false;
};

}  // namespace GXM
