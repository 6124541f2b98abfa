#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "client/components/IOprLogHandleComponent.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {
class IRWSDKGeneral;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

// The operation log: uploads on the caller's thread, answers on the SDK's
// callback thread to the listeners that asked for them.
class COprLogHandle : public IOprLogHandleComponent {
public:
    COprLogHandle() = default;
    ~COprLogHandle() override;

    int Init(RWSdk::IRWSDKEntity* entity) override;
    void SetEnable(int enable) override { m_nEnable = enable; }
    int AddListener(IOprLogListener* listener, int callbackValue) override;
    int DeleteListener(IOprLogListener* listener) override;
    int DeleteAllListener() override;
    int UploadOprLog(int type, int64_t time, const char* cameraId, const char* description,
                     int callbackValue) override;
    int GetOprTypeCount(int* count) override;
    int GetOprTypeInfo(int* types, int capacity) override;
    int LockOprType() override;
    int UnlockOprType() override;
    int DetachComponent() override;

    static int RWSDKCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);

private:
    void HandleUploadOprLogResult(int sequence, int serverError);

    std::atomic<RWSdk::IRWSDKGeneral*> m_pIRWSDKGeneral{nullptr};
    std::map<IOprLogListener*, int> m_listeners;
    wbl::DMutex m_listenerLock;
    std::map<int, int> m_sequences;
    std::vector<int> m_vecOprType;
    wbl::DMutex m_typeLock;
    std::atomic<int> m_nEnable{1};
};

// Holds the one operation log component of the application.
class COprLogHandleInstance {
public:
    COprLogHandleInstance();
    ~COprLogHandleInstance();
    COprLogHandleInstance(const COprLogHandleInstance&) = delete;
    COprLogHandleInstance& operator=(const COprLogHandleInstance&) = delete;
    IOprLogHandleComponent* CreateOprLogHandleInstance();

private:
    std::mutex m_mutex;
    std::unique_ptr<COprLogHandle> m_pComponent;
};

}  // namespace GXM
