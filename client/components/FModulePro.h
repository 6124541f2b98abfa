#pragma once

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>

#include "Src/RWSDKCBMessage.h"
#include "client/components/FModuleComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "client/data/ToolKit/XMLLinkResource.h"
#include "wbl/msg/DMessageQueue.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {
class IRWSDKPec;
}

namespace GXM {

// The door access component: commands to the platform's power-and-environment
// facade, answers to the module that asked (door commands, card queries) or to
// every module, on the component's own worker.
class FModulePro : public FModuleComponent, public IDeviceInfoListener, public wbl::DMessageQueue {
public:
    FModulePro();
    ~FModulePro() override;

    int Init(RWSdk::IRWSDKEntity* entity, IDeviceInfoComponent* deviceInfo) override;
    int AddListener(FModuleListener* listener) override;
    int DelListener(FModuleListener* listener) override;
    bool IsInSameBranch(const char* depA, const char* depB) override;
    bool HasNoAtSign(const char* text) override;
    int SetAHostCmd(const char* channelId, int targetKind, int command, int beginLow, int beginHigh,
                    int endLow, int endHigh) override;
    int SetDoorCmd(const char* channelId, int command, int64_t begin, int64_t end,
                   FModuleListener* listener) override;
    int RequestLinkResource() override;
    int GetLinkResource(const char* channelId, std::list<std::string>& linked) override;
    int QueryCardInfo(const char* id, FModuleListener* listener) override;
    int SaveDoorInfo(const FModuleDoorInfo& info) override;
    int SavePicUrl(int operation, const char* address, const char* path) override;
    int UnInit() override;
    int OnRWSDKMsg(RWSdk::RWSDKCBMessage* msg);

    // Device information.
    int OnStatusChange(const std::string&, int, int) override { return 0; }
    int OnGroupChange(int, const std::string&) override { return 0; }
    int OnGrantChange() override;
    int OnLinkResourceChange(const std::string* text) override;

    static int RWSDKCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);

protected:
    void DispatchMsg(wbl::DMessage* msg) override;

private:
    void ProcessRWSDKMsg();
    bool BelowOrSame(const std::string& top, const std::string& dep, int depth);

    std::atomic<RWSdk::IRWSDKPec*> m_pRWSDKPec{nullptr};
    std::unique_ptr<RWSdkToolKit::XMLLinkResource> m_pLinkResource;
    std::atomic<IDeviceInfoComponent*> m_pDeviceInfo{nullptr};
    std::mutex m_queueLock;
    std::mutex m_pendingLock;
    std::list<wbl::DRefPtr<RWSdk::RWSDKCBMessage>> m_pending;
    wbl::DMutex m_listenerLock;
    std::map<FModuleListener*, int> m_listeners;
    wbl::DMutex m_sequenceLock;
    std::map<int, FModuleListener*> m_mapCtrlDoorListener;
    std::map<int, FModuleListener*> m_mapQueryCardListener;
    std::atomic<bool> m_bLinkRequest{true};
};

// Holds the one door access component of the application.
class FModuleInstance {
public:
    FModuleInstance();
    ~FModuleInstance();
    FModuleInstance(const FModuleInstance&) = delete;
    FModuleInstance& operator=(const FModuleInstance&) = delete;
    FModuleComponent* CreateFModuleInstance();

private:
    std::mutex m_mutex;
    wbl::DRefPtr<FModulePro> m_pComponent;
};

}  // namespace GXM
