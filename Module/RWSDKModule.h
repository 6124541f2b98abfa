#pragma once

#include <cstdint>
#include <map>

#include "Module/MsgFiltStrategy.h"
#include "Src/RWSDKMessage.h"
#include "wbl/msg/DMessageQueue.h"
#include "wbl/timer/DTimerHandler.h"

namespace RWSdk {

class RWSDKEntityImpl;

// Module kinds (and the thread names the entity gives them).
enum rwsdk_module_kind_e {
    RWSDK_MDL_CALLBACK = 0,  // "msgCallBack"
    RWSDK_MDL_CMS = 1,       // "cmsClient"
    RWSDK_MDL_PCS = 2,
    RWSDK_MDL_DMS = 3,
    RWSDK_MDL_ADS = 4,
    RWSDK_MDL_TRANSIT = 5,  // "transitMdl"
    RWSDK_MDL_RTSP = 6,
    RWSDK_MDL_FTP = 7,
    RWSDK_MDL_PES = 8,
    RWSDK_MDL_SERVER_MGR = 9,
    RWSDK_MDL_EXTRA = 10,
    RWSDK_MDL_CMS_SNVD = 11,
    RWSDK_MDL_SCS = 12,
};

// Base of every SDK module: one message queue with its own thread, a timer
// handler, an admission filter, and the requests that wait for an answer.
// Everything but PushMsg and the filter runs on the module's thread. A
// derived module stops its queue in its own destructor, so that no handler of
// it runs while it goes.
class RWSDKModule : public wbl::DMessageQueue, public wbl::DTimerHandler, public MsgFiltStrategy {
public:
    RWSDKModule(int kind, RWSDKEntityImpl* entity);
    ~RWSDKModule() override;

    int GetModuleKind() const { return m_nKind; }
    RWSDKEntityImpl* GetEntity() const { return m_pEntity; }
    int GetQueueSize() override { return QueueSize(); }

    // Keeps a reference to msg under key, replacing (and releasing) another
    // message held there. 0.
    int PushWaitingMsg(int key, RWSDKMessage* msg);
    // Takes the message under key out; -1 (out unchanged) when there is none.
    int PopWaitingMsg(int key, wbl::DRefPtr<RWSDKMessage>& out);

protected:
    // By the payload's kind: requests to DealWithOneRequest (a non-zero result
    // is returned to the caller at once as its result), answers of requests
    // this module posted on to DealWithOneResponse, notifications to
    // DealWithOneMsg, clean-up ticks to the expiry of waiting requests.
    void DispatchMsg(wbl::DMessage* msg) override;
    virtual int DealWithOneRequest(RWSDKMessage* msg);
    virtual int DealWithOneResponse(RWSDKMessage* msg);
    virtual int DealWithOneMsg(RWSDKMessage* msg);
    virtual int DealWithSendJson(RWSDKMessage* msg);
    // Answers every waiting request older than spanMs with
    // RWSDK_RET_SENDDATA_FAILED, so that no caller waits for ever.
    void ExpireWaitingMsgs(int64_t spanMs);

private:
    const int m_nKind;
    RWSDKEntityImpl* const m_pEntity;
    std::map<int, wbl::DRefPtr<RWSDKMessage>> m_waiting;
};

}  // namespace RWSdk
