#pragma once

#include <atomic>
#include <memory>

#include "client/data/DGP/DGroupParser.h"
#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKFuncBase.h"
#include "wbl/ref/DRefObj.h"
#include "wbl/sync/DAtomic.h"
#include "wbl/sync/DMutex.h"
#include "wbl/timer/DTimerMgr.h"

namespace RWSdk {

class CMSClientMdl;
class MsgCallbackModule;
class RWSDKEntityImpl;
class RWSDKModule;
class TransitModule;

// Makes the entity's server modules. The default makes the SDK's own; a host
// that serves a module itself (tests, benchmarks) derives and makes its own.
class RWSDKModuleCreator {
public:
    virtual ~RWSDKModuleCreator() = default;
    virtual CMSClientMdl* CreateCMSClientMdl(RWSDKEntityImpl* entity);
    virtual TransitModule* CreateTransitModule(RWSDKEntityImpl* entity);
};

class RWSDKEntityImpl : public IRWSDKEntity {
public:
    explicit RWSDKEntityImpl(int clientType, RWSDKModuleCreator* creator = nullptr);
    ~RWSDKEntityImpl() override;

    int Init() override;
    int UnInit() override;
    IRWSDKFuncBase* GetFuncMdl(int funcMdl) override;
    int SetOptions(int option1, int option2, int option3, int option4) override;
    void SetFlag(bool flag) override;
    int SetDevInfoCompress(int compress) override;
    // The next sequence number, from 1; after the largest int it starts at 1
    // again, so it is never 0, negative or -1.
    int NewSequence() override;

    // Services for the modules.
    int StartTimer(RWSDKModule* module, int periodMs);
    int RestartTimer(int timerId, int periodMs);
    int PauseTimer(int timerId);
    int DestroyTimer(int timerId);
    // Checks a channel before media is opened: 0, or 48 (empty id), 9 (unknown
    // channel), 7 (no right), 10 (device offline).
    int GetChannelInfo(const char* channelId, int rightMask, bool checkOnline);

    int GetClientType() const { return m_nClientType; }
    int GetOption(int n) const;
    bool GetFlag() const { return m_bFlag.load(); }
    int GetDevInfoCompress() const { return m_nDevInfoCompress.load(); }
    int GetPtzLockValue() const { return m_nPtzLockValue; }
    // Parsers 1 to 4; null for another number.
    DGP::DGroupParser* GetGroupParser(int n);

    MsgCallbackModule* GetCallbackModule() const { return m_pCallbackMdl.get(); }
    CMSClientMdl* GetCMSModule() const { return m_pCMSMdl.get(); }
    TransitModule* GetTransitModule() const { return m_pTransitMdl.get(); }

    // Entities alive in the process.
    static int GetLiveCount();

private:
    friend class RWSDKEntityTestPeer;
    IRWSDKFuncBase* CreateFacade(int funcMdl);

    DGP::DGroupParser m_groupParser1;
    const int m_nPtzLockValue = 5;
    wbl::DRefPtr<CMSClientMdl> m_pCMSMdl;
    wbl::DRefPtr<TransitModule> m_pTransitMdl;
    wbl::DRefPtr<MsgCallbackModule> m_pCallbackMdl;
    std::atomic<IRWSDKFuncBase*> m_pFuncs[RWSDK_FUNC_MDL_COUNT];
    wbl::DMutex m_funcMutex;
    wbl::DAtomic m_sequence{0};
    std::unique_ptr<wbl::DTimerMgr> m_pTimerMgr;
    DGP::DGroupParser m_groupParser2;
    DGP::DGroupParser m_groupParser3;
    DGP::DGroupParser m_groupParser4;
    const int m_nClientType;
    std::atomic<int> m_nOption1{0};
    std::atomic<int> m_nOption2{0};
    std::atomic<int> m_nOption4{0};
    std::atomic<bool> m_bFlag{false};
    std::atomic<int> m_nDevInfoCompress{0};
};

}  // namespace RWSdk
