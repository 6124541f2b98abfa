#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKDefine.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IClientInitComponent;
class ITalkStreamListener;

// Facade results pass through as they are.
namespace TalkStreamResult {
// The worker, a facade or an argument is missing.
constexpr int kMissing = -7001;
// The talk state or an argument does not allow the call.
constexpr int kBadState = -7002;
// The talk facade cannot be obtained.
constexpr int kNoFacade = -7003;
}  // namespace TalkStreamResult

// Voice talk with a device channel, broadcast to a list of channels and talk
// between two devices, through the SDK's talk facade. One of them at a time:
// the talk state is 0 idle, 1 talking (also device to device), 2 broadcasting.
//
//   Init(entity)                                  once, before any other call
//   StartTalk(camera, talkType, audioCb, user, state) -> session id
//   StopTalk(camera, talkType)                    -> the talk's session id
//   AddBroadCastCam / DelBroadCastCam / ClearBroadCastCam, then
//   StartBroadCast(audioCb, user, state) / StopBroadCast()
//   StartDevToDevTalk(talkDev, localDev, &local, &talk, state) / StopDevToDevTalk
//   AddListen / DeleteListen(listener, state)
//   UploadTalklog(...)                            the talk log through the extra facade
//   DetachComponent()
class ITalkStreamComponent {
public:
    virtual ~ITalkStreamComponent() = default;
    virtual int Init(RWSdk::IRWSDKEntity* entity) = 0;
    virtual int SetReGetStreamTime(int ms) = 0;
    virtual int SetDefaultMediaTran(int protocol, int audioType, int bitsPerSample, int samplesPerSecond) = 0;
    virtual int GetDefaultMediaTran(int* audioType, int* bitsPerSample, int* samplesPerSecond) = 0;
    virtual int SetAutoAdjust(uint8_t flag) = 0;
    virtual int GetAutoAdjust(uint8_t* flag) = 0;
    virtual int StartTalk(const char* cameraId, int talkType, RWSdk::fMediaDataCallBack audioCallback,
                          void* user, int callbackState) = 0;
    virtual int StopTalk(const char* cameraId, int talkType) = 0;
    virtual int AddListen(ITalkStreamListener* listener, int callbackState) = 0;
    virtual int DeleteListen(ITalkStreamListener* listener, int callbackState) = 0;
    virtual int RunStatus() = 0;
    virtual int PauseTalk(int session) = 0;
    virtual int ResumeTalk(int session) = 0;
    virtual std::string GetTalkCamID() = 0;
    virtual RWSdk::fMediaDataCallBack GetSdkAudioCallback() = 0;
    virtual void* GetSdkAudioUser() = 0;
    virtual int AddBroadCastCam(const char* cameraId, int talkType) = 0;
    virtual int DelBroadCastCam(const char* cameraId) = 0;
    virtual int ClearBroadCastCam() = 0;
    virtual int StartBroadCast(RWSdk::fMediaDataCallBack audioCallback, void* user, int callbackState) = 0;
    virtual int StopBroadCast() = 0;
    virtual int DetachComponent() = 0;
    virtual int StartDevToDevTalk(const char* talkDev, const char* localDev, int* localSession,
                                  int* talkSession, int callbackState) = 0;
    virtual int StopDevToDevTalk(const char* talkDev, const char* localDev) = 0;
    virtual int SetClientComponent(IClientInitComponent* component) = 0;
    // The operator's talk log: the user comes from the client component.
    virtual int UploadTalklog(int result, int talkType, int audioType, int64_t startTime, int64_t endTime,
                              const char* cameraId, const char* message) = 0;
    virtual int SetTalkOrBroadCastModule(uint8_t flag) = 0;
    virtual int GetTalkOrBroadCastModule(uint8_t* flag) = 0;
};

}  // namespace GXM
