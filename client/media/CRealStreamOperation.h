#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "client/media/IRealStreamComponent.h"

namespace GXM {

class CRealStream;

// The real-stream component: forwards every operation to its worker.
class CRealStreamOperation : public IRealStreamComponent {
public:
    CRealStreamOperation();
    ~CRealStreamOperation() override;
    CRealStreamOperation(const CRealStreamOperation&) = delete;
    CRealStreamOperation& operator=(const CRealStreamOperation&) = delete;

    int Init(RWSdk::IRWSDKEntity* entity) override;
    int SetReGetStreamTime(int ms) override;
    // How long an open may wait for its first data; 30000 ms by default.
    int SetFirstDataTimeOut(int ms);
    int SetNoMediaTimeOut(int ms);
    // Silence checks run so far, -1 before Init.
    int64_t SilenceChecksDone() const;
    // The clock of the first-data time-out (empty: the SDK's), and its checks run so far (-1 before Init).
    void SetClock(std::function<int64_t()> nowMs);
    int64_t TimeOutChecksDone() const;
    int EnableMultiCast(bool enable) override;
    int SetDefaultMediaTran(int protocolType, int dataType) override;
    int GetStream(const char* cameraId, int streamType, RWSdk::fMediaDataCallBack callback, void* user,
                  int callbackState, bool variant) override;
    int GetStreamPreview(const char* cameraId, int streamType, int previewArg,
                         RWSdk::fMediaDataCallBack callback, void* user, int callbackState,
                         bool variant) override;
    int CloseStream(int session) override;
    int AddListen(IRealStreamListener* listener, int callbackState) override;
    int DeleteListen(IRealStreamListener* listener, int callbackState) override;
    int RunStatus() override;
    int PauseVideo(int session) override;
    int ResumeVideo(int session) override;
    int ExchangeStreamType(int oldSession, const char* cameraId, int streamType,
                           RWSdk::fMediaDataCallBack callback, void* user, int callbackState) override;
    int LockVideo(const char* cameraId, bool lock) override;
    int DetachComponent() override;
    int QueryHDDeviceInfo(const char* deviceId) override;
    int QueryHDDeviceStatus(const char* deviceId) override;
    int QueryHDPlatformFlow(const char* departmentId) override;

private:
    std::unique_ptr<CRealStream> m_worker;
};

}  // namespace GXM
