#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "DGP/DGroupParser.h"
#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKFuncBase.h"
#include "Src/IRWSDKHost.h"
#include "Src/IRWSDKModule.h"
#include "wbl/net/DNetEngine.h"
#include "wbl/ref/DRefObj.h"
#include "wbl/sync/DAtomic.h"
#include "wbl/sync/DMutex.h"
#include "wbl/timer/DTimerMgr.h"

namespace RWSdk {

class IRWSDKModuleFactory;

class RWSDKEntityImpl : public IRWSDKEntity, public IRWSDKHost {
public:
    // Asks the factory for every module kind the entity owns; without a
    // factory (or for a kind it does not make) that module is missing, and
    // the facade calls that need it fail with -1.
    explicit RWSDKEntityImpl(int clientType, IRWSDKModuleFactory* factory = nullptr);
    // As above, the modules' timers on the manager given (a driven one lets a
    // case move their time on; null: one of the entity's own).
    RWSDKEntityImpl(int clientType, IRWSDKModuleFactory* factory, std::unique_ptr<wbl::DTimerMgr> timers);
    ~RWSDKEntityImpl() override;

    int Init() override;
    int UnInit() override;
    IRWSDKFuncBase* GetFuncMdl(int funcMdl) override;
    int SetOptions(int option1, int option2, int option3, int option4) override;
    void SetFlag(bool flag) override;
    int SetDevInfoCompress(int compress) override;
    int SetReDealTimeKey(const char* key) override;
    // The next sequence number, from 1; after the largest int it starts at 1
    // again, so it is never 0, negative or -1.
    int NewSequence() override;

    // Services for the modules.
    int StartTimer(wbl::DTimerHandler* handler, int periodMs) override;
    int RestartTimer(int timerId, int periodMs) override;
    int PauseTimer(int timerId) override;
    int DestroyTimer(int timerId) override;
    IRWSDKModule* GetModule(int kind) const override;
    IRWSDKModule* GetCallbackQueue() const override { return GetModule(RWSDK_MDL_CALLBACK); }
    DGP::DGroupParser* GetGroupParser(int n) override;
    int GetChannelInfo(const char* channelId, int rightMask, bool checkOnline) override;
    int GetClientType() const override { return m_nClientType; }
    int GetOption(int n) const override;
    bool GetFlag() const override { return m_bFlag.load(); }
    int GetDevInfoCompress() const override { return m_nDevInfoCompress.load(); }
    int GetPtzLockValue() const override { return m_nPtzLockValue; }
    std::string GetReDealTimeKey() const override;
    wbl::DNetEngine* GetNetEngine() override;

    // The module that serves Service (see RWSDKModuleServices.h), or null.
    template <class Service>
    Service* GetService() const
    {
        return dynamic_cast<Service*>(GetModule(Service::kModuleKind));
    }

    // Entities alive in the process.
    static int GetLiveCount();

private:
    friend class RWSDKEntityTestPeer;
    IRWSDKFuncBase* CreateFacade(int funcMdl);

    IRWSDKModuleFactory* const m_pFactory;
    std::unique_ptr<wbl::DTimerMgr> m_pTimerMgr;
    std::mutex m_engineMutex;
    std::unique_ptr<wbl::DNetEngine> m_pNetEngine;  // after the modules' sockets are gone
    DGP::DGroupParser m_groupParser1;
    const int m_nPtzLockValue = 5;
    wbl::DRefPtr<IRWSDKModule> m_modules[RWSDK_MDL_KIND_COUNT];
    std::atomic<IRWSDKFuncBase*> m_pFuncs[RWSDK_FUNC_MDL_COUNT];
    wbl::DMutex m_funcMutex;
    wbl::DAtomic m_sequence{0};
    DGP::DGroupParser m_groupParser2;
    DGP::DGroupParser m_groupParser3;
    DGP::DGroupParser m_groupParser4;
    const int m_nClientType;
    std::atomic<int> m_nOption1{0};
    std::atomic<int> m_nOption2{0};
    std::atomic<int> m_nOption4{0};
    std::atomic<bool> m_bFlag{false};
    std::atomic<int> m_nDevInfoCompress{0};
    mutable std::mutex m_keyMutex;
    std::string m_strReDealTimeKey = kDefaultReDealTimeKey;
};

}  // namespace RWSdk
