/*
 * Declares the vehicle-picture monitor in three layers: the queue-driven worker, the component
 * that forwards to it, and the holder that creates the component. Callers' threads, the SDK's
 * callbacks and the queue meet in the worker, so its state is split among several mutexes, each
 * for one group of members.
 */
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "client/components/CANPRRtpParser.h"
#include "client/components/CCarPicInfo.h"
#include "client/components/CPicPoolThread.h"
#include "client/components/IANPRMonitorComponent.h"
#include "wbl/msg/DMessageQueue.h"

namespace RWSdk {
class IRWSDKBay;
class IRWSDKGeneral;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

// The ANPR worker: SDK results and picture payloads are copied onto its
// queue; it drives one parser per monitor and reports to the listeners.
class CANPRMonitor : public wbl::DMessageQueue {
public:
    // The worker's own message ids; SDK results are queued under their SDK type id instead.
    enum { MSG_CONNECT = 5001, MSG_PAYLOAD = 5003 };

    CANPRMonitor();
    ~CANPRMonitor() override;

    int Init(RWSdk::IRWSDKEntity* entity);
    int StartPicMonitor(const char* channelId, const char* name);
    int StopPicMonitor(int sequence);
    int UnInit();
    int AddListener(IANPRMonitorListener* listener, int filter);
    int DelListener(IANPRMonitorListener* listener);
    int SetRefreshPaused(bool paused);
    int GetEmapAddress(char* address, int* port);
    size_t FreeRecords() { return m_pool.FreeCount(); }
    bool HasParser(int sequence);

    // Static because the SDK takes plain function pointers; user must be the CANPRMonitor that was
    // registered.
    static int ResultCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);
    static int DataCallback(int sequence, const char* nodeId, const unsigned char* data, int length,
                            void* user, int type);

protected:
    void DispatchMsg(wbl::DMessage* msg) override;

private:
    void OnResult(RWSdk::RWSDKCBMessage& msg);
    void OnMonitorResult(int type, int sequence, int result);
    template <class F>
    void ForListeners(F f);

    // Atomic, so that UnInit can withdraw it while other threads are starting or stopping
    // monitors.
    std::atomic<RWSdk::IRWSDKBay*> m_pBay{nullptr};
    // Declared before m_parsers and so destroyed after it: each parser keeps a pointer to this
    // pool.
    CCarPicPool m_pool;
    wbl::DRefPtr<CPicPoolThread> m_pDelivery;
    std::atomic<RWSdk::IRWSDKGeneral*> m_pGeneral{nullptr};
    // Channel id by sequence. It is unlocked, so touch it only while handling a queued message or
    // after the queue has stopped.
    std::map<int, std::string> m_connects;
    // Listener to filter, guarded by m_listenerLock; -1 selects state notices.
    std::map<IANPRMonitorListener*, int> m_listeners;
    std::map<int, std::unique_ptr<CANPRRtpParser>> m_parsers;
    char m_szEmapAddress[100] = {};
    int m_nEmapPort = 0;
    bool m_bRefreshPaused = false;
    std::mutex m_parserLock;
    std::mutex m_pauseLock;
    // Recursive, so a listener may call AddListener from within a notice on the same thread.
    std::recursive_mutex m_listenerLock;
    std::mutex m_poolLock;
    std::mutex m_deliveryLock;
    // Orders each connect record before the SDK's answer to it; it guards no data member.
    std::mutex m_connectLock;
};

// The component as callers hold it.
class CANPRMonitorOperation : public IANPRMonitorComponent {
public:
    CANPRMonitorOperation();
    ~CANPRMonitorOperation() override;
    int Init(RWSdk::IRWSDKEntity* entity) override;
    int StartPicMonitor(const char* channelId, const char* name) override;
    int StopPicMonitor(int sequence) override;
    int UnInit() override;
    int Stop() override { return UnInit(); }
    int AddListener(IANPRMonitorListener* listener, int filter) override;
    int DelListener(IANPRMonitorListener* listener, int filter) override;
    int SetRefreshPaused(bool paused) override;
    int GetEmapAddress(char* address, int* port) override;
    CANPRMonitor* Worker() { return m_pWorker.get(); }

private:
    wbl::DRefPtr<CANPRMonitor> m_pWorker;
};

// Holds the one ANPR component of the application.
class CANPRMonitorInstance {
public:
    CANPRMonitorInstance();
    ~CANPRMonitorInstance();
    CANPRMonitorInstance(const CANPRMonitorInstance&) = delete;
    CANPRMonitorInstance& operator=(const CANPRMonitorInstance&) = delete;
    IANPRMonitorComponent* CreateANPRMonitorInstance();

private:
    std::mutex m_mutex;
    std::unique_ptr<CANPRMonitorOperation> m_pComponent;
};

}  // namespace GXM
