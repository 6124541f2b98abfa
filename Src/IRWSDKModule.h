#pragma once

#include "wbl/msg/DMessageQueue.h"

namespace RWSdk {

class RWSDKCBMessage;

// Module kinds (and the thread names the entity gives the ones it owns).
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

// The entity has one slot per module kind.
const int RWSDK_MDL_KIND_COUNT = 13;

// A module as the entity and the facades see it: a message queue with its own
// thread that messages are posted to, its kind, and the admission filter that
// PostMsg asks before every push. The modules themselves are made above the
// SDK core and handed in through IRWSDKModuleFactory.
class IRWSDKModule : public wbl::DMessageQueue {
public:
    IRWSDKModule(int threadCount, int capacity) : wbl::DMessageQueue(threadCount, capacity) {}

    virtual int GetModuleKind() const = 0;
    // True admits the payload into the queue; called on the poster's thread.
    virtual bool Accept(RWSDKCBMessage* payload) = 0;
};

}  // namespace RWSdk
