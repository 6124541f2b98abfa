#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "Src/IRWSDKEntity.h"
#include "Src/RWSDKCBMessage.h"
#include "client/data/DeviceInfo/CDeviceInfoQueries.h"
#include "client/data/DeviceInfo/CDeviceStatus.h"
#include "client/data/DeviceInfo/CDeviceStatusCache.h"
#include "client/data/DeviceInfo/COrgNotices.h"

namespace RWSdk {
class IRWSDKGeneral;
class IRWSDKPec;
class IRWSDKFuncBase;
}  // namespace RWSdk

namespace GXM {

// The device information component's worker: one callback on eight SDK
// facades copies every state notice on the SDK's callback thread; its own
// thread applies them in order to the caches and tells the listeners.
class CDeviceInfo {
public:
    static constexpr size_t kQueueLimit = 65535;

    CDeviceInfo();
    ~CDeviceInfo();
    CDeviceInfo(const CDeviceInfo&) = delete;
    CDeviceInfo& operator=(const CDeviceInfo&) = delete;

    // 0; DeviceInfoResult::kMissing for no entity; DeviceInfoResult::kNoFacade when one of the first seven
    // facades is missing; -1 without the alarm facade. Starts the worker on success.
    int SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity);
    int SetInitCallback(IInitCallback* callback);
    int AddListener(IDeviceInfoListener* listener) { return m_status.AddListener(listener); }
    int RemoveListener(IDeviceInfoListener* listener) { return m_status.RemoveListener(listener); }
    void ClearStatus() { m_status.ClearStatus(); }
    int UnInit();
    // The organisation request; its answer completes the log-in step.
    int GetOrgFromSvr();

    CDeviceInfoQueries& Queries() { return m_queries; }
    CDeviceStatus& Status() { return m_status; }
    // Blocks until everything queued before the call has been handled.
    void WaitIdle();

    static int RWSDKCallback(int reserved, RWSdk::RWSDKCBMessage* payload, void* user);

private:
    using Work = std::function<void()>;
    void Push(Work work);
    void Run();
    void Stop();
    void Accept(const RWSdk::RWSDKCBMessage& payload);

    CDeviceStatusCache m_cache;
    CDeviceStatus m_status{m_cache};
    COrgNotices m_org{m_cache, m_status};
    CDeviceInfoQueries m_queries{m_cache};

    std::mutex m_facadeLock;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    RWSdk::IRWSDKFuncBase* m_facades[8] = {};
    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;
    RWSdk::IRWSDKPec* m_pPec = nullptr;

    std::mutex m_queueLock;
    std::condition_variable m_queueSignal;
    std::deque<Work> m_queue;
    bool m_bStop = false;
    bool m_bBusy = false;
    std::thread m_worker;
};

}  // namespace GXM
