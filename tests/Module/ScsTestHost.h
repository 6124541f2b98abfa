#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "Src/IRWSDKHost.h"
#include "Src/IRWSDKModule.h"
#include "Src/RWSDKMessage.h"
#include "wbl/timer/DTimerMgr.h"

namespace rwsdktest {

// The callback side of a module under test: keeps every message that
// reaches it (answers and notifications) for the test to look at.
class CollectingModule : public RWSdk::IRWSDKModule {
public:
    CollectingModule() : RWSdk::IRWSDKModule(1, 65536) { Start(); }
    ~CollectingModule() override { Stop(); }
    int GetModuleKind() const override { return RWSdk::RWSDK_MDL_CALLBACK; }
    bool Accept(RWSdk::RWSDKCBMessage*) override { return true; }
    // The first message that matches, taken out; null after timeoutMs.
    wbl::DRefPtr<RWSdk::RWSDKMessage> Take(const std::function<bool(RWSdk::RWSDKMessage&)>& match,
                                           int timeoutMs = 30000);
    size_t Count();

protected:
    void DispatchMsg(wbl::DMessage* msg) override;

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<wbl::DRefPtr<RWSdk::RWSDKMessage>> m_messages;
};

// An entity as far as the SCS and FTP modules need one: sequence numbers,
// timers and the callback queue.
class ScsTestHost : public RWSdk::IRWSDKHost {
public:
    int NewSequence() override { return ++m_nSequence; }
    int StartTimer(wbl::DTimerHandler* handler, int periodMs) override;
    int RestartTimer(int timerId, int periodMs) override { return m_timers.StartTimer(timerId, periodMs); }
    int PauseTimer(int timerId) override { return m_timers.PauseTimer(timerId); }
    int DestroyTimer(int timerId) override { return m_timers.DestroyTimer(timerId); }
    RWSdk::IRWSDKModule* GetModule(int) const override { return nullptr; }
    RWSdk::IRWSDKModule* GetCallbackQueue() const override { return m_callback.get(); }
    DGP::DGroupParser* GetGroupParser(int) override { return nullptr; }
    int GetChannelInfo(const char*, int, bool) override { return 0; }
    int GetClientType() const override { return 0; }
    int GetOption(int) const override { return 0; }
    bool GetFlag() const override { return false; }
    int GetDevInfoCompress() const override { return 0; }
    int GetPtzLockValue() const override { return 0; }

    CollectingModule& Callback() { return *m_callback; }

private:
    std::atomic<int> m_nSequence{0};
    wbl::DTimerMgr m_timers;
    wbl::DRefPtr<CollectingModule> m_callback{new CollectingModule};
};

}  // namespace rwsdktest
