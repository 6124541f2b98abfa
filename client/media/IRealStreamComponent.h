#pragma once

#include "Src/RWSDKDefine.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IRealStreamListener;

// Facade results pass through as they are.
namespace RealStreamResult {
// The worker, a facade or an argument is missing.
constexpr int kMissing = -7001;
// An argument or the stream's state does not allow the call.
constexpr int kBadState = -7002;
// The live-video facade cannot be obtained.
constexpr int kNoFacade = -7003;
// The run-state result of a stream that sent no media for the set time.
constexpr int kNoMedia = -7004;
}  // namespace RealStreamResult

// Live streams of cameras: opened through the SDK's live-video facade, kept
// alive (re-requested while the device is online after a failed open or a
// cut), closed when no first data comes in time. The media data go straight
// from the SDK to the caller's data callback.
//
//   Init(entity)                         once, before any other call
//   GetStream(camera, streamType, cb, user, callbackState, variant)
//                                        -> session id (negative on failure)
//   GetStreamPreview(..., previewArg, ...) as GetStream, opened by device channel
//   CloseStream(session)                 closes, also a re-open in progress
//   AddListen / DeleteListen(listener, filter)
//   ExchangeStreamType(old, ...)         close, then open again
//   PauseVideo / ResumeVideo / LockVideo facade calls
//   QueryHDDeviceInfo / Status / PlatformFlow  general-facade queries
//   DetachComponent()                    stops the worker and the timer
class IRealStreamComponent {
public:
    virtual ~IRealStreamComponent() = default;
    virtual int Init(RWSdk::IRWSDKEntity* entity) = 0;
    virtual int SetReGetStreamTime(int ms) = 0;
    virtual int EnableMultiCast(bool enable) = 0;
    virtual int SetDefaultMediaTran(int protocolType, int dataType) = 0;
    virtual int GetStream(const char* cameraId, int streamType, RWSdk::fMediaDataCallBack callback,
                          void* user, int callbackState, bool variant) = 0;
    virtual int GetStreamPreview(const char* cameraId, int streamType, int previewArg,
                                 RWSdk::fMediaDataCallBack callback, void* user, int callbackState,
                                 bool variant) = 0;
    virtual int CloseStream(int session) = 0;
    virtual int AddListen(IRealStreamListener* listener, int callbackState) = 0;
    virtual int DeleteListen(IRealStreamListener* listener, int callbackState) = 0;
    virtual int RunStatus() = 0;
    virtual int PauseVideo(int session) = 0;
    virtual int ResumeVideo(int session) = 0;
    virtual int ExchangeStreamType(int oldSession, const char* cameraId, int streamType,
                                   RWSdk::fMediaDataCallBack callback, void* user, int callbackState) = 0;
    virtual int LockVideo(const char* cameraId, bool lock) = 0;
    virtual int DetachComponent() = 0;
    virtual int QueryHDDeviceInfo(const char* deviceId) = 0;
    virtual int QueryHDDeviceStatus(const char* deviceId) = 0;
    virtual int QueryHDPlatformFlow(const char* departmentId) = 0;
};

}  // namespace GXM
