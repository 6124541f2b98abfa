#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <vector>

#include "Module/RWSDKModule.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKModuleServices.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {

class OrgChangeMsg;

// The reply queue of every facade request ("msgCallBack"): every answer and
// notification of the SDK ends here, and its thread calls the callbacks
// registered for the function module that owns the message's type id.
//
// A callback may register or unregister callbacks while it runs. Unregistering
// from another thread returns only when no call of that callback is running,
// and no message still queued reaches it afterwards.
class MsgCallbackModule : public RWSDKModule, public IRWSDKCallbackRegistry {
public:
    explicit MsgCallbackModule(IRWSDKHost* host);
    ~MsgCallbackModule() override;

    int AddCallbackInfo(int funcMdl, RWSDKMsgCallBack callback, void* userData) override;
    int DelCallbackInfo(int funcMdl, RWSDKMsgCallBack callback, void* userData) override;
    int GetCallbackCount(int funcMdl) override;

    // The function module whose callbacks receive the payload, or -1.
    static int FuncMdlOf(const RWSDKCBMessage* payload);

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSDKMessage* msg) override;
    // Delivers the message to its function module's callbacks.
    int DealWithOneMsg(RWSDKMessage* msg) override;

private:
    struct Registration {
        Registration(RWSDKMsgCallBack cb, void* user) : callback(cb), userData(user) {}
        const RWSDKMsgCallBack callback;
        void* const userData;
        std::atomic<bool> removed{false};
    };
    // A call marks its registration running and then tests removed; an
    // unregistering thread marks removed and then tests running: with both
    // sequentially consistent, either the call is skipped or the thread waits
    // for it, and no call needs the list lock.
    struct FuncList {
        wbl::DMutex mutex;
        std::condition_variable_any idle;  // a call ended
        std::vector<std::shared_ptr<Registration>> registrations;
        // Bumped under the lock at every change of registrations.
        std::atomic<uint64_t> version{1};
        std::atomic<const Registration*> running{nullptr};
        std::atomic<int> waiters{0};  // unregistering threads waiting on idle
        // The registrations a delivery calls, copied again only when the
        // version moved (the thread that delivers only).
        std::vector<std::shared_ptr<Registration>> snapshot;
        uint64_t snapshotVersion = 0;
    };

    void ApplyOrgChange(const OrgChangeMsg* notice);

    FuncList m_lists[RWSDK_FUNC_MDL_COUNT];
};

}  // namespace RWSdk
