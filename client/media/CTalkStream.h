#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "client/media/TalkConnectInfo.h"
#include "wbl/msg/DMessageQueueTpl.h"
#include "wbl/sync/DMutex.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKExtra_A;
class IRWSDKTalk;
}  // namespace RWSdk

namespace GXM {

class IClientInitComponent;
class ITalkStreamListener;

// The talk worker: one message thread that handles the SDK's talk results
// and notices and calls the listeners, and the start check timer.
class CTalkStream : public wbl::DTimerHandler {
public:
    enum {
        kMsgNothing = 6005,
        kMsgCheck = 6009,
        kDefaultCheckMs = 5000,
        kStartTimeOutMs = 9999,
        kDevToDevTalk = 3,
        // The talk type a device-to-device talk's connections are kept under.
        kDevToDevKeptType = 1,
    };

    CTalkStream();
    ~CTalkStream() override;
    CTalkStream(const CTalkStream&) = delete;
    CTalkStream& operator=(const CTalkStream&) = delete;

    int Init(RWSdk::IRWSDKEntity* entity);
    int SetReGetStreamTime(int ms);
    int SetDefaultMediaTran(int protocol, int audioType, int bitsPerSample, int samplesPerSecond);
    int GetDefaultMediaTran(int* audioType, int* bitsPerSample, int* samplesPerSecond);
    int SetAutoAdjust(uint8_t flag);
    int GetAutoAdjust(uint8_t* flag);
    int StartTalk(const char* cameraId, int talkType, RWSdk::fMediaDataCallBack audioCallback, void* user,
                  int callbackState);
    int StopTalk(const char* cameraId, int talkType);
    int AddListen(ITalkStreamListener* listener, int callbackState);
    int DeleteListen(ITalkStreamListener* listener);
    int RunStatus();
    int PauseTalk(int session);
    int ResumeTalk(int session);
    std::string GetTalkCamID();
    RWSdk::fMediaDataCallBack GetSdkAudioCallback();
    void* GetSdkAudioUser();
    int AddBroadCastCam(const char* cameraId, int talkType);
    int DelBroadCastCam(const char* cameraId);
    int ClearBroadCastCam();
    int StartBroadCast(RWSdk::fMediaDataCallBack audioCallback, void* user, int callbackState);
    int StopBroadCast();
    int DetachComponent();
    int StartDevToDevTalk(const char* talkDev, const char* localDev, int* localSession, int* talkSession,
                          int callbackState);
    int StopDevToDevTalk(const char* talkDev, const char* localDev);
    int SetClientComponent(IClientInitComponent* component);
    int UploadTalklog(int result, int talkType, int audioType, int64_t startTime, int64_t endTime,
                      const char* cameraId, const char* message);
    int SetTalkOrBroadCastModule(uint8_t flag);
    int GetTalkOrBroadCastModule(uint8_t* flag);

    // The talk facade's message callback: copies the message and queues it.
    static int RWSDKCallback(int reserved, RWSdk::RWSDKCBMessage* message, void* user);
    void OnTimer(int timerId) override;

private:
    struct BroadcastEntry {
        std::string strCameraId;
        int nTalkType = 0;
        int nSession = -1;
    };

    // Starts on the facade under the start mutex and records the talk, under
    // keptType when that is 0 or more (else the type it started with).
    int StartOne(RWSdk::IRWSDKTalk* talk, const TalkConnectFields& fields, int keptType = -1);
    void HandleMsg(wbl::DMessage* msg);
    void OnStartTalkResult(const RWSdk::RWSDKCBMessage& m);
    void OnStopTalkResult(const RWSdk::RWSDKCBMessage& m);
    void OnTalkException(const RWSdk::RWSDKCBMessage& m);
    void OnRTSPCutNotify(const RWSdk::RWSDKCBMessage& m);
    void OnCheck();
    // Calls fn(listener, its filter) for the listeners of the callback state.
    void Notify(int callbackState, const std::function<void(ITalkStreamListener*, int)>& fn);
    // The first talk of the camera; null when none.
    TalkConnectFields* FindByCamera(const std::string& cameraId);

    wbl::DMessageQueueTpl<CTalkStream> m_queue;
    wbl::DTimerMgr m_timers;
    std::mutex m_timerMutex;
    int m_nCheckMs = kDefaultCheckMs;
    int m_nTimerId = -1;
    std::atomic<RWSdk::IRWSDKTalk*> m_pTalk{nullptr};
    std::atomic<RWSdk::IRWSDKExtra_A*> m_pExtra{nullptr};
    std::atomic<IClientInitComponent*> m_pClient{nullptr};
    std::mutex m_defaultsMutex;
    int m_nProtocol = 1;
    int m_nAudioType = 1;
    int m_nBitsPerSample = 16;
    int m_nSamplesPerSecond = 8000;
    std::atomic<uint8_t> m_bAutoAdjust{0};
    std::atomic<uint8_t> m_bTalkOrBroadcast{1};
    std::unique_ptr<int> m_pAudioUser;
    wbl::DMutex m_listenerMutex;
    std::map<ITalkStreamListener*, int> m_listeners;
    wbl::DMutex m_connMutex;  // the connections and the state
    std::map<int, TalkConnectFields> m_connections;
    int m_nState = 0;
    wbl::DMutex m_broadcastMutex;
    std::vector<BroadcastEntry> m_broadcast;
    // Held from a start's facade call until its connection is queued.
    std::mutex m_startMutex;
    std::mutex m_initMutex;
    bool m_bInited = false;
};

}  // namespace GXM
